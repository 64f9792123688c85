<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>DataDashBoard</name>
    <message>
        <source>DataDashBoard</source>
        <translation>仪表盘</translation>
    </message>
</context>
<context>
    <name>DataGraph</name>
    <message>
        <source>DataGraph</source>
        <translation>曲线图</translation>
    </message>
    <message>
        <source>Merge Mode</source>
        <translation>合并模式</translation>
    </message>
    <message>
        <source>List Mode</source>
        <translation>列表模式</translation>
    </message>
    <message>
        <source>X_AXIS</source>
        <translation>X 轴</translation>
    </message>
    <message>
        <source>Y_AXIS</source>
        <translation>Y 轴</translation>
    </message>
    <message>
        <source>Please stop draw</source>
        <translation>请先停止绘图</translation>
    </message>
</context>
<context>
    <name>DataNumShow</name>
    <message>
        <source>DataNumShow</source>
        <translation>数值</translation>
    </message>
</context>
<context>
    <name>DataPercent</name>
    <message>
        <source>DataPercent</source>
        <translation>百分比</translation>
    </message>
</context>
<context>
    <name>DataSwitching</name>
    <message>
        <source>DataSwitching</source>
        <translation>开关量</translation>
    </message>
    <message>
        <source>ONValue=</source>
        <translation>ON 值=</translation>
    </message>
</context>
<context>
    <name>DataThermo</name>
    <message>
        <source>DataThermo</source>
        <translation>温度计</translation>
    </message>
    <message>
        <source>DAVI:</source>
        <translation>数值：</translation>
    </message>
</context>
<context>
    <name>SignalTree</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Signal name</source>
        <translation>信号名称</translation>
    </message>
</context>
<context>
    <name>SignalWindow</name>
    <message>
        <source>Graph</source>
        <translation>图形</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>DBCSignal</source>
        <translation>DBC 信号</translation>
    </message>
    <message>
        <source>LoadDBC</source>
        <translation>加载 DBC</translation>
    </message>
    <message>
        <source>SaveSignal</source>
        <translation>保存信号</translation>
    </message>
    <message>
        <source>LoadSignal</source>
        <translation>加载信号</translation>
    </message>
    <message>
        <source>Load successful</source>
        <translation>加载成功</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Open DBC File</source>
        <translation>打开 DBC 文件</translation>
    </message>
    <message>
        <source>DBC File(*.dbc)</source>
        <translation>DBC 文件(*.dbc)</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>保存到文件</translation>
    </message>
    <message>
        <source>TXT File(*.txt)</source>
        <translation>TXT 文件(*.txt)</translation>
    </message>
    <message>
        <source>Unable to write to file!</source>
        <translation>无法写入文件！</translation>
    </message>
    <message>
        <source>Error parsing DBC file</source>
        <translation>DBC 文件解析错误</translation>
    </message>
    <message>
        <source>Frame Parsing - Unloaded DBC File</source>
        <translation>报文解析 - 未加载 DBC 文件</translation>
    </message>
    <message>
        <source>add is max</source>
        <translation>添加的信号已达上限</translation>
    </message>
    <message>
        <source>repetition add</source>
        <translation>该信号已添加</translation>
    </message>
</context>
</TS>
