<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>J1939Decoder</name>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>接收</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Extended Frame</source>
        <translation>扩展帧</translation>
    </message>
    <message>
        <source>Data Frame</source>
        <translation>数据帧</translation>
    </message>
    <message>
        <source>Remote Frame</source>
        <translation>远程帧</translation>
    </message>
    <message>
        <source>FD BRS</source>
        <translation>FD加速</translation>
    </message>
</context>
<context>
    <name>J1939SendList</name>
    <message>
        <source>Serial Number</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Send Mode</source>
        <translation>发送方式</translation>
    </message>
    <message>
        <source>Message Description</source>
        <translation>报文描述</translation>
    </message>
    <message>
        <source>J1939 IDArea</source>
        <translation>J1939 ID域</translation>
    </message>
    <message>
        <source>Message Protocol</source>
        <translation>报文协议</translation>
    </message>
    <message>
        <source>Frame Information</source>
        <translation>帧信息</translation>
    </message>
    <message>
        <source>DATA</source>
        <translation>DATA</translation>
    </message>
    <message>
        <source>Number of Sends</source>
        <translation>发送次数</translation>
    </message>
    <message>
        <source>Interval(ms)</source>
        <translation>间隔(ms)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>J1939TableModel</name>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>报文描述</translation>
    </message>
    <message>
        <source>J1939 IDArea</source>
        <translation>J1939 ID域</translation>
    </message>
    <message>
        <source>CAN Frame</source>
        <translation>CAN 帧</translation>
    </message>
</context>
<context>
    <name>J1939log</name>
    <message>
        <source>J1939 Transmit</source>
        <translation>J1939 发送</translation>
    </message>
    <message>
        <source>Message Setup:</source>
        <translation>报文设置</translation>
    </message>
    <message>
        <source>Current Message:</source>
        <translation>当前报文:</translation>
    </message>
    <message>
        <source>Current Channel:</source>
        <translation>当前通道:</translation>
    </message>
    <message>
        <source>Corresponding Raw CAN Frame:</source>
        <translation>相应的原始CAN帧:</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>协议:</translation>
    </message>
    <message>
        <source>Frame Type:</source>
        <translation>帧类型：</translation>
    </message>
    <message>
        <source>Extended Frame</source>
        <translation>扩展帧</translation>
    </message>
    <message>
        <source>Frame Format:</source>
        <translation>帧格式：</translation>
    </message>
    <message>
        <source>Data Frame</source>
        <translation>数据帧</translation>
    </message>
    <message>
        <source>Data:0x</source>
        <translation>数据:0x</translation>
    </message>
    <message>
        <source>Send Setup</source>
        <translation>发送设置</translation>
    </message>
    <message>
        <source>Send Format:</source>
        <translation>发送格式</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常发送</translation>
    </message>
    <message>
        <source>Self to self</source>
        <translation>自发自收</translation>
    </message>
    <message>
        <source>Send Interval (ms):</source>
        <translation>发送间隔(ms):</translation>
    </message>
    <message>
        <source>Number of Sends:</source>
        <translation>发送的次数:</translation>
    </message>
    <message>
        <source>Add to Send List</source>
        <translation>添加到发送列表</translation>
    </message>
    <message>
        <source>Send List</source>
        <translation>发送列表</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>删除数据</translation>
    </message>
    <message>
        <source>import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Cycle-index:</source>
        <translation>循环次数：</translation>
    </message>
</context>
<context>
    <name>J1939transmit</name>
    <message>
        <source>JSON 文件 (*.json);;所有文件 (*.*)</source>
        <translation>JSON 文件 (*.json);;所有文件 (*.*)</translation>
    </message>
    <message>
        <source>Hit</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Please Stop sending data!</source>
        <translation>请先停止发送数据！</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Validation Failed</source>
        <translation>校验失败</translation>
    </message>
    <message>
        <source>In PDU2 mode, PF (bits 16-23 of the ID) must be greater than or equal to 0xF0 (240).</source>
        <translation>PDU2 模式下，PF（ID 的第 16-23 位）必须大于或等于 0xF0 (240)。</translation>
    </message>
    <message>
        <source>In PDU1 mode, PF (bits 16-23 of the ID) must be less than 0xF0 (240).</source>
        <translation>PDU1 模式下，PF（ID 的第 16-23 位）必须小于 0xF0 (240)。</translation>
    </message>
    <message>
        <source>Import J1939 Transmit List</source>
        <translation>导入 J1939 发送列表</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>导入失败</translation>
    </message>
    <message>
        <source>Unable to open file!</source>
        <translation>无法打开文件！</translation>
    </message>
    <message>
        <source>Format Error</source>
        <translation>格式错误</translation>
    </message>
    <message>
        <source>The file is not a valid JSON format!</source>
        <translation>文件不是有效的 JSON 格式！</translation>
    </message>
    <message>
        <source>Import Successful</source>
        <translation>导入成功</translation>
    </message>
    <message>
        <source>Successfully imported %1 records</source>
        <translation>成功导入 %1 条记录</translation>
    </message>
    <message>
        <source>Current list is empty, nothing to export!</source>
        <translation>当前列表为空，没有可导出的内容！</translation>
    </message>
    <message>
        <source>Export J1939 Transmit List</source>
        <translation>导出 J1939 发送列表</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation>导出成功</translation>
    </message>
    <message>
        <source>List successfully exported to: %1</source>
        <translation>列表已成功导出到：%1</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>导出失败</translation>
    </message>
    <message>
        <source>Unable to write to file!</source>
        <translation>无法写入文件！</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Single Frame Send</source>
        <translation>单帧发送</translation>
    </message>
    <message>
        <source>List send</source>
        <translation>列表发送</translation>
    </message>
</context>
<context>
    <name>J1939view</name>
    <message>
        <source>J1939 Analysis</source>
        <translation>J1939 解析</translation>
    </message>
    <message>
        <source>Current Channel:</source>
        <translation>当前通道:</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清空</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>详情</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Export Data</source>
        <translation>导出数据</translation>
    </message>
    <message>
        <source>CSV Files (*.csv);;All Files (*.*)</source>
        <translation>CSV 文件 (*.csv);;所有文件 (*.*)</translation>
    </message>
    <message>
        <source>Hit</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Data exported successfully!</source>
        <translation>数据导出成功！</translation>
    </message>
    <message>
        <source>Failed to create file!</source>
        <translation>创建文件失败！</translation>
    </message>
</context>
<context>
    <name>OBDWidget</name>
    <message>
        <source>OBDWidget</source>
        <translation>OBD-II 诊断</translation>
    </message>
    <message>
        <source>StandardFrame</source>
        <translation>标准帧</translation>
    </message>
    <message>
        <source>ExtendFrame</source>
        <translation>扩展帧</translation>
    </message>
    <message>
        <source>Get Real Data</source>
        <translation>获取实时数据</translation>
    </message>
    <message>
        <source>RealSave</source>
        <translation>保存实时数据</translation>
    </message>
    <message>
        <source>Car Speed</source>
        <translation>车速</translation>
    </message>
    <message>
        <source>Engine speed</source>
        <translation>发动机转速</translation>
    </message>
    <message>
        <source>Oil mass</source>
        <translation>燃油量</translation>
    </message>
    <message>
        <source>PID (hex)</source>
        <translation>PID（十六进制）</translation>
    </message>
    <message>
        <source>GET PID</source>
        <translation>获取 PID</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>值：</translation>
    </message>
    <message>
        <source>Read fault Code</source>
        <translation>读取故障码</translation>
    </message>
    <message>
        <source>Clear falut Code</source>
        <translation>清除故障码</translation>
    </message>
    <message>
        <source>Read VIN Code</source>
        <translation>读取 VIN 码</translation>
    </message>
    <message>
        <source>coolant T</source>
        <translation>冷却液温度</translation>
    </message>
    <message>
        <source>TP PID</source>
        <translation>节气门位置</translation>
    </message>
    <message>
        <source>Nengine load</source>
        <translation>发动机负荷</translation>
    </message>
    <message>
        <source>PID</source>
        <translation>PID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Statue</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>保存到文件</translation>
    </message>
    <message>
        <source>XML File(*.XML)</source>
        <translation>XML 文件(*.XML)</translation>
    </message>
    <message>
        <source>Hit</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Unable to write to file!</source>
        <translation>无法写入文件！</translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation>已清除</translation>
    </message>
    <message>
        <source>timeout</source>
        <translation>超时</translation>
    </message>
</context>
<context>
    <name>SegmentTable</name>
    <message>
        <source>Serial Number</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Segment Name</source>
        <translation>段名</translation>
    </message>
    <message>
        <source>Segment Value</source>
        <translation>段值</translation>
    </message>
    <message>
        <source>Validity Status</source>
        <translation>是否有效</translation>
    </message>
    <message>
        <source>Invalid Input</source>
        <translation>输入无效</translation>
    </message>
    <message>
        <source>The currently entered value does not conform to protocol specifications. The system will automatically restore to the last valid value.</source>
        <translation>当前输入的值不符合协议规范，系统将自动恢复为上一次的有效值。</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>有效</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>无效</translation>
    </message>
</context>
</TS>
