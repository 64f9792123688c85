<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>BaseSendWidget</name>
    <message>
        <source>Frame type</source>
        <translation>帧类型</translation>
    </message>
    <message>
        <source>Standard frame</source>
        <translation>标准帧</translation>
    </message>
    <message>
        <source>Extend frame</source>
        <translation>扩展帧</translation>
    </message>
    <message>
        <source>Frame format</source>
        <translation>帧格式</translation>
    </message>
    <message>
        <source>Data frame</source>
        <translation>数据帧</translation>
    </message>
    <message>
        <source>Remote frame</source>
        <translation>远程帧</translation>
    </message>
    <message>
        <source>Send type</source>
        <translation>发送方式</translation>
    </message>
    <message>
        <source>Normal send</source>
        <translation>正常发送</translation>
    </message>
    <message>
        <source>Self to self</source>
        <translation>自发自收</translation>
    </message>
    <message>
        <source>Frame per time</source>
        <translation>每次帧数</translation>
    </message>
    <message>
        <source>Send interval</source>
        <translation>发送间隔</translation>
    </message>
    <message>
        <source>Send times</source>
        <translation>发送次数</translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>固定</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>递增</translation>
    </message>
    <message>
        <source>Data lenght</source>
        <translation>数据长度</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>协议</translation>
    </message>
    <message>
        <source>Data(HEX)</source>
        <translation>数据(HEX)</translation>
    </message>
    <message>
        <source>Edit data</source>
        <translation>编辑数据</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>固定</translation>
    </message>
</context>
<context>
    <name>DataPlaybackDialog</name>
    <message>
        <source>Data playback</source>
        <translation>数据回放</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>回放速度</translation>
    </message>
    <message>
        <source>Step:</source>
        <translation>步长：</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Times:</source>
        <translation>次数：</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>单次</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>循环</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>单步</translation>
    </message>
    <message>
        <source>File END</source>
        <translation>已到文件末尾</translation>
    </message>
    <message>
        <source>File START</source>
        <translation>已到文件开头</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>CSV File(*.CSV);;ASC File(*.ASC)</source>
        <translation>CSV 文件(*.CSV);;ASC 文件(*.ASC)</translation>
    </message>
    <message>
        <source>File Total Time insufficient 1s 
 Can&apos;t use Scope of sending</source>
        <translation>文件总时长不足 1 秒
无法选择回放范围</translation>
    </message>
    <message>
        <source>Start Time Greater End time</source>
        <translation>开始时间大于结束时间</translation>
    </message>
</context>
<context>
    <name>FileSendWidget</name>
    <message>
        <source>File name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Send type</source>
        <translation>发送方式</translation>
    </message>
    <message>
        <source>Normal send</source>
        <translation>正常发送</translation>
    </message>
    <message>
        <source>Self to self</source>
        <translation>自发自收</translation>
    </message>
    <message>
        <source>Frame type</source>
        <translation>帧类型</translation>
    </message>
    <message>
        <source>Standard frame</source>
        <translation>标准帧</translation>
    </message>
    <message>
        <source>Extend frame</source>
        <translation>扩展帧</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>协议</translation>
    </message>
    <message>
        <source>Send times</source>
        <translation>发送次数</translation>
    </message>
    <message>
        <source>Interval(ms)</source>
        <translation>间隔(ms)</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Load File</source>
        <translation>加载文件</translation>
    </message>
    <message>
        <source>data File(*.*);;</source>
        <translation>数据文件(*.*);;</translation>
    </message>
    <message>
        <source>file is not exist</source>
        <translation>文件不存在</translation>
    </message>
</context>
<context>
    <name>FrameTable</name>
    <message>
        <source>Standard frame</source>
        <translation>标准帧</translation>
    </message>
    <message>
        <source>Extend frame</source>
        <translation>扩展帧</translation>
    </message>
    <message>
        <source>Data frame</source>
        <translation>数据帧</translation>
    </message>
    <message>
        <source>Remote frame</source>
        <translation>远程帧</translation>
    </message>
</context>
<context>
    <name>PanelParts</name>
    <message>
        <source>Hit</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Extend frame ID range is 0 - 0x1FFFFFFF</source>
        <translation>扩展帧 ID 范围为 0 - 0x1FFFFFFF</translation>
    </message>
    <message>
        <source>Stande frame ID range is 0 - 0x7FF</source>
        <translation>标准帧 ID 范围为 0 - 0x7FF</translation>
    </message>
    <message>
        <source>FD BRS</source>
        <translation>FD加速</translation>
    </message>
</context>
<context>
    <name>SendTabs</name>
    <message>
        <source>Fail to send</source>
        <translation>发送失败</translation>
    </message>
    <message>
        <source>Base send</source>
        <translation>基本发送</translation>
    </message>
    <message>
        <source>Task send</source>
        <translation>列表发送</translation>
    </message>
    <message>
        <source>File send</source>
        <translation>文件发送</translation>
    </message>
    <message>
        <source>PlayBack</source>
        <translation>数据回放</translation>
    </message>
    <message>
        <source>File format is incorrect</source>
        <translation>文件格式不正确</translation>
    </message>
    <message>
        <source>No frame was found in the file.</source>
        <translation>文件中没有找到任何帧。</translation>
    </message>
</context>
<context>
    <name>TaskListFile</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Send type</source>
        <translation>发送方式</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>帧格式</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>协议</translation>
    </message>
    <message>
        <source>Send times</source>
        <translation>发送次数</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>间隔</translation>
    </message>
    <message>
        <source>ID rule</source>
        <translation>ID 规则</translation>
    </message>
    <message>
        <source>Data rule</source>
        <translation>数据规则</translation>
    </message>
    <message>
        <source>Len</source>
        <translation>长度</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>数据</translation>
    </message>
</context>
<context>
    <name>TaskSendWidget</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Send type</source>
        <translation>发送方式</translation>
    </message>
    <message>
        <source>Frame type</source>
        <translation>帧类型</translation>
    </message>
    <message>
        <source>Frame format</source>
        <translation>帧格式</translation>
    </message>
    <message>
        <source>Protocal</source>
        <translation>协议</translation>
    </message>
    <message>
        <source>Send times</source>
        <translation>发送次数</translation>
    </message>
    <message>
        <source>Interval(ms)</source>
        <translation>间隔(ms)</translation>
    </message>
    <message>
        <source>ID rule</source>
        <translation>ID 规则</translation>
    </message>
    <message>
        <source>Data rule</source>
        <translation>数据规则</translation>
    </message>
    <message>
        <source>Len</source>
        <translation>长度</translation>
    </message>
    <message>
        <source>Data(HEX)</source>
        <translation>数据(HEX)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>加载</translation>
    </message>
    <message>
        <source>Sequential send</source>
        <translation>顺序发送</translation>
    </message>
    <message>
        <source>Cyclic send</source>
        <translation>循环发送</translation>
    </message>
    <message>
        <source>Timed send</source>
        <translation>定时发送</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>保存到文件</translation>
    </message>
    <message>
        <source>CSV File(*.csv)</source>
        <translation>CSV 文件(*.csv)</translation>
    </message>
    <message>
        <source>Save successfully</source>
        <translation>保存成功</translation>
    </message>
    <message>
        <source>Load File</source>
        <translation>加载文件</translation>
    </message>
    <message>
        <source>CSV File(*.csv);;</source>
        <translation>CSV 文件(*.csv);;</translation>
    </message>
    <message>
        <source>File format is incorrect</source>
        <translation>文件格式不正确</translation>
    </message>
    <message>
        <source>Normal send</source>
        <translation>正常发送</translation>
    </message>
    <message>
        <source>Self to self</source>
        <translation>自发自收</translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>固定</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>递增</translation>
    </message>
</context>
<context>
    <name>TriggerSendConfig</name>
    <message>
        <source>TriggerSendConfig</source>
        <translation>触发发送配置</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Frame type</source>
        <translation>帧类型</translation>
    </message>
    <message>
        <source>Frame format</source>
        <translation>帧格式</translation>
    </message>
    <message>
        <source>Protocal</source>
        <translation>协议</translation>
    </message>
    <message>
        <source>Send times</source>
        <translation>发送次数</translation>
    </message>
    <message>
        <source>Interval(ms)</source>
        <translation>间隔(ms)</translation>
    </message>
    <message>
        <source>Len</source>
        <translation>长度</translation>
    </message>
    <message>
        <source>Data(HEX)</source>
        <translation>数据(HEX)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>TriggerSettingDialog</name>
    <message>
        <source>Trigger setting</source>
        <translation>触发设置</translation>
    </message>
    <message>
        <source>Statue</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>条件</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>动作</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>通道：</translation>
    </message>
    <message>
        <source>FrameID:</source>
        <translation>帧 ID：</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Format =</source>
        <translation>帧格式 = </translation>
    </message>
    <message>
        <source>Data</source>
        <translation>数据帧</translation>
    </message>
    <message>
        <source>Remote</source>
        <translation>远程帧</translation>
    </message>
    <message>
        <source>DlC =</source>
        <translation>长度 =</translation>
    </message>
    <message>
        <source>Type =</source>
        <translation>帧类型 = </translation>
    </message>
    <message>
        <source>Standatd</source>
        <translation>标准帧</translation>
    </message>
    <message>
        <source>Extend</source>
        <translation>扩展帧</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>数据：</translation>
    </message>
    <message>
        <source>(Data: Scope is 0-63    value: spcoe is 0x0-0xFF)</source>
        <translation>（字节序号范围 0-63，数值范围 0x0-0xFF）</translation>
    </message>
    <message>
        <source>Pause Display</source>
        <translation>暂停显示</translation>
    </message>
    <message>
        <source>Send Data</source>
        <translation>发送数据</translation>
    </message>
    <message>
        <source>SendAndPause</source>
        <translation>发送并暂停</translation>
    </message>
    <message>
        <source>SendConfig</source>
        <translation>发送配置</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>提交</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>启动</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>加载</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Condition not set</source>
        <translation>条件未设置</translation>
    </message>
    <message>
        <source>send data not cofnig</source>
        <translation>未配置发送数据</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Trigger Started</source>
        <translation>触发已启动</translation>
    </message>
    <message>
        <source>Trigger Paused: All conditions cleared</source>
        <translation>触发已暂停：所有条件已清除</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>保存到文件</translation>
    </message>
    <message>
        <source>JSON File(*.json)</source>
        <translation>JSON 文件(*.json)</translation>
    </message>
    <message>
        <source>Load successful</source>
        <translation>加载成功</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Save successful</source>
        <translation>保存成功</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>通道 %1</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
</context>
<context>
    <name>TriggerTexts</name>
    <message>
        <source>Frame ID = 0x</source>
        <translation>帧 ID = 0x</translation>
    </message>
    <message>
        <source>Frame ID </source>
        <translation>帧 ID </translation>
    </message>
    <message>
        <source> = 0x</source>
        <translation> = 0x</translation>
    </message>
    <message>
        <source>Frame Format = </source>
        <translation>帧格式 = </translation>
    </message>
    <message>
        <source>Data</source>
        <translation>数据帧</translation>
    </message>
    <message>
        <source>Remote</source>
        <translation>远程帧</translation>
    </message>
    <message>
        <source>Frame type = </source>
        <translation>帧类型 = </translation>
    </message>
    <message>
        <source>Standatd</source>
        <translation>标准帧</translation>
    </message>
    <message>
        <source>Extend</source>
        <translation>扩展帧</translation>
    </message>
    <message>
        <source>Frame Len = </source>
        <translation>帧长度 = </translation>
    </message>
    <message>
        <source>Pause Display</source>
        <translation>暂停显示</translation>
    </message>
    <message>
        <source>Send Data</source>
        <translation>发送数据</translation>
    </message>
    <message>
        <source>SendAndPause</source>
        <translation>发送并暂停</translation>
    </message>
</context>
</TS>
