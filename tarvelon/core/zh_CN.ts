<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ControllerStatus</name>
    <message>
        <source>Bit stuffing error</source>
        <translation>位填充错误</translation>
    </message>
    <message>
        <source>Wrong format</source>
        <translation>格式错误</translation>
    </message>
    <message>
        <source>Response error</source>
        <translation>应答错误</translation>
    </message>
    <message>
        <source>Bit1 error</source>
        <translation>位1错误</translation>
    </message>
    <message>
        <source>Bit0 error</source>
        <translation>位0错误</translation>
    </message>
    <message>
        <source>CRC error</source>
        <translation>CRC错误</translation>
    </message>
    <message>
        <source>Wrong activity</source>
        <translation>错误主动</translation>
    </message>
    <message>
        <source>Negative error</source>
        <translation>错误被动</translation>
    </message>
    <message>
        <source>Error warning</source>
        <translation>错误警告</translation>
    </message>
    <message>
        <source>No warning</source>
        <translation>无警告</translation>
    </message>
    <message>
        <source>Off line</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>On line</source>
        <translation>在线</translation>
    </message>
    <message>
        <source>No error Type</source>
        <translation>无错误类型</translation>
    </message>
    <message>
        <source>REC:</source>
        <translation>REC:</translation>
    </message>
    <message>
        <source>No error</source>
        <translation>无错误</translation>
    </message>
</context>
</TS>
