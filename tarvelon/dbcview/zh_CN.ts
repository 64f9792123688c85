<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>DBCDataWidget</name>
    <message>
        <source>DBC File data</source>
        <translation>DBC 文件数据</translation>
    </message>
    <message>
        <source>Message list：</source>
        <translation>报文列表：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Num</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>注释</translation>
    </message>
</context>
<context>
    <name>DBCSendWidget</name>
    <message>
        <source>Send message</source>
        <translation>发送报文</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Transmission direction</source>
        <translation>传输方向</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Source address</source>
        <translation>源地址</translation>
    </message>
    <message>
        <source>Destination address</source>
        <translation>目的地址</translation>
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
        <source>Data lenght</source>
        <translation>数据长度</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>数据</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>注释</translation>
    </message>
    <message>
        <source>Send type：</source>
        <translation>发送方式：</translation>
    </message>
    <message>
        <source>Normal Send</source>
        <translation>正常发送</translation>
    </message>
    <message>
        <source>Self to self</source>
        <translation>自发自收</translation>
    </message>
    <message>
        <source>Send interval(ms)：</source>
        <translation>发送间隔(ms)：</translation>
    </message>
    <message>
        <source>Frequency：</source>
        <translation>发送次数：</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>范围</translation>
    </message>
    <message>
        <source>Hit</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The entered value is out of range</source>
        <translation>输入值超出范围</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Send successfully</source>
        <translation>发送成功</translation>
    </message>
    <message>
        <source>Fail to send</source>
        <translation>发送失败</translation>
    </message>
</context>
<context>
    <name>DBCTransmitWidget</name>
    <message>
        <source>DBCTransmitWidget</source>
        <translation>DBC 发送</translation>
    </message>
    <message>
        <source>Load DBC</source>
        <translation>加载 DBC</translation>
    </message>
    <message>
        <source>DBC protocol:</source>
        <translation>DBC 协议:</translation>
    </message>
    <message>
        <source>Message name</source>
        <translation>报文名称</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>注释</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
    <message>
        <source>Message Name</source>
        <translation>报文名称</translation>
    </message>
    <message>
        <source>Desc</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>反选</translation>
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
        <source>Clear</source>
        <translation>清空</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>SIgnal Name</source>
        <translation>信号名称</translation>
    </message>
    <message>
        <source>Raw Value(HEX)</source>
        <translation>原始值(HEX)</translation>
    </message>
    <message>
        <source>Actual Value</source>
        <translation>实际值</translation>
    </message>
    <message>
        <source>Value Desc</source>
        <translation>值描述</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>比例因子</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>偏移量</translation>
    </message>
    <message>
        <source>Start Bit</source>
        <translation>起始位</translation>
    </message>
    <message>
        <source>Bit len</source>
        <translation>位宽</translation>
    </message>
    <message>
        <source>ID(HEX)</source>
        <translation>ID(HEX)</translation>
    </message>
    <message>
        <source>CAN Type</source>
        <translation>CAN类型</translation>
    </message>
    <message>
        <source>Send Times</source>
        <translation>发送次数</translation>
    </message>
    <message>
        <source>Interval(ms)</source>
        <translation>间隔(ms)</translation>
    </message>
    <message>
        <source>Hit</source>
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
        <source>Frame Parsing - Unloaded DBC File</source>
        <translation>报文解析 - 未加载 DBC 文件</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Error parsing DBC file</source>
        <translation>DBC 文件解析错误</translation>
    </message>
    <message>
        <source>Load successful</source>
        <translation>加载成功</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Data len error</source>
        <translation>数据长度错误</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>The entered value is out of range</source>
        <translation>输入值超出范围</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Save successful</source>
        <translation>保存成功</translation>
    </message>
</context>
<context>
    <name>DBCWidget</name>
    <message>
        <source>Load DBC</source>
        <translation>加载 DBC</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清空</translation>
    </message>
    <message>
        <source>ID list</source>
        <translation>ID列表</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Pause or start parsing frames</source>
        <translation>暂停或开始解析报文</translation>
    </message>
    <message>
        <source>Display type：</source>
        <translation>显示方式：</translation>
    </message>
    <message>
        <source>Classified display</source>
        <translation>分类显示</translation>
    </message>
    <message>
        <source>Scroll display</source>
        <translation>滚动显示</translation>
    </message>
    <message>
        <source>Protocol Type：</source>
        <translation>协议类型：</translation>
    </message>
    <message>
        <source>Read file</source>
        <translation>读取文件</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Frame Parsing - Unloaded DBC File</source>
        <translation>报文解析 - 未加载 DBC 文件</translation>
    </message>
    <message>
        <source>Frame Parsing</source>
        <translation>报文解析</translation>
    </message>
    <message>
        <source>Stop read</source>
        <translation>停止读取</translation>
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
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Error parsing DBC file</source>
        <translation>DBC 文件解析错误</translation>
    </message>
    <message>
        <source>Load successful</source>
        <translation>加载成功</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>BLF File(*.blf);;ASC File(*.asc);;CSV File(*.csv)</source>
        <translation>BLF 文件(*.blf);;ASC 文件(*.asc);;CSV 文件(*.csv)</translation>
    </message>
    <message>
        <source>Hit</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>End of reading.</source>
        <translation>读取结束。</translation>
    </message>
    <message>
        <source>Data is empty</source>
        <translation>数据为空</translation>
    </message>
    <message>
        <source>Save CSV file</source>
        <translation>保存 CSV 文件</translation>
    </message>
    <message>
        <source>CSV File(*.csv)</source>
        <translation>CSV 文件(*.csv)</translation>
    </message>
    <message>
        <source>Save successful</source>
        <translation>保存成功</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Num</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Transmission direction</source>
        <translation>传输方向</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Source address</source>
        <translation>源地址</translation>
    </message>
    <message>
        <source>Destination address</source>
        <translation>目的地址</translation>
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
        <source>Data lenght</source>
        <translation>数据长度</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>数据</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>注释</translation>
    </message>
    <message>
        <source>Signal name</source>
        <translation>信号名称</translation>
    </message>
    <message>
        <source>Actual value</source>
        <translation>实际值</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Original value</source>
        <translation>原始值</translation>
    </message>
    <message>
        <source>Initial position</source>
        <translation>起始位</translation>
    </message>
    <message>
        <source>Bit width</source>
        <translation>位宽</translation>
    </message>
    <message>
        <source>Proportion</source>
        <translation>比例因子</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>偏移量</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>值描述</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>注释</translation>
    </message>
    <message>
        <source>Standard frame</source>
        <translation>标准帧</translation>
    </message>
    <message>
        <source>Extended frame</source>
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
    <message>
        <source>Unable to write to file!</source>
        <translation>无法写入文件！</translation>
    </message>
</context>
</TS>
