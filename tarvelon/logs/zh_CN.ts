<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CsvWriter</name>
    <message>
        <source>Count</source>
        <translation>计数</translation>
    </message>
    <message>
        <source>Interval(ms)</source>
        <translation>间隔(ms)</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Rx </source>
        <translation>接收 </translation>
    </message>
    <message>
        <source>Tx </source>
        <translation>发送 </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>CAN type</source>
        <translation>CAN类型</translation>
    </message>
    <message>
        <source>FD BRS</source>
        <translation>FD加速</translation>
    </message>
    <message>
        <source>Frame format</source>
        <translation>帧格式</translation>
    </message>
    <message>
        <source>Data frame </source>
        <translation>数据帧 </translation>
    </message>
    <message>
        <source>Remote frame</source>
        <translation>远程帧</translation>
    </message>
    <message>
        <source>Frame type</source>
        <translation>帧类型</translation>
    </message>
    <message>
        <source>Standard frame </source>
        <translation>标准帧 </translation>
    </message>
    <message>
        <source>Extend frame</source>
        <translation>扩展帧</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>长度</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>数据</translation>
    </message>
</context>
<context>
    <name>FileClaims</name>
    <message>
        <source>This file is being recorded. Please choose another file.</source>
        <translation>该文件正在录制，请选择其他文件。</translation>
    </message>
    <message>
        <source>This file is being recorded by another window. Please choose another file.</source>
        <translation>该文件正由另一个窗口录制，请选择其他文件。</translation>
    </message>
    <message>
        <source>This file is being saved. Please choose another file.</source>
        <translation>该文件正在保存，请选择其他文件。</translation>
    </message>
    <message>
        <source>File format is incorrect</source>
        <translation>文件格式不正确</translation>
    </message>
</context>
<context>
    <name>LogNotices</name>
    <message>
        <source>1 frame in the file could not be read and was skipped.</source>
        <translation>文件中有 1 个帧无法读取，已跳过。</translation>
    </message>
    <message>
        <source>%1 frames in the file could not be read and were skipped.</source>
        <translation>文件中有 %1 个帧无法读取，已跳过。</translation>
    </message>
</context>
</TS>
