<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Bus analyser for USB and network CAN FD adapters</source>
        <translation>用于 USB 和网络 CAN FD 适配器的总线分析软件</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
</context>
<context>
    <name>AutoUpdate</name>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Download and update</source>
        <translation>下载并更新</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>自动检查更新</translation>
    </message>
    <message>
        <source>CurrentVersion:</source>
        <translation>当前版本:</translation>
    </message>
    <message>
        <source>UpdateVersion:</source>
        <translation>更新版本:</translation>
    </message>
    <message>
        <source>UpdateContent</source>
        <translation>更新内容</translation>
    </message>
    <message>
        <source>Currently using the latest version.</source>
        <translation>当前已是最新版本。</translation>
    </message>
</context>
<context>
    <name>ChannelStatusWidget</name>
    <message>
        <source>Frames/s</source>
        <translation>帧/秒</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>帧率</translation>
    </message>
    <message>
        <source>Usage rate</source>
        <translation>利用率</translation>
    </message>
    <message>
        <source>Usage rate(%)</source>
        <translation>利用率(%)</translation>
    </message>
</context>
<context>
    <name>ChannelsStatusDialog</name>
    <message>
        <source>ChannelsStatusDialog</source>
        <translation>总线状态</translation>
    </message>
    <message>
        <source>Channel </source>
        <translation>通道</translation>
    </message>
</context>
<context>
    <name>DeviceSession</name>
    <message>
        <source>Device connected</source>
        <translation>设备已连接</translation>
    </message>
    <message>
        <source>UDP Connect</source>
        <translation>UDP 连接</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>设备未连接</translation>
    </message>
    <message>
        <source>Please stop sending data first</source>
        <translation>请先停止数据发送</translation>
    </message>
    <message>
        <source>Please stop real time preservation</source>
        <translation>请停止实时保存</translation>
    </message>
    <message>
        <source>Device disconnection</source>
        <translation>设备断开连接</translation>
    </message>
    <message>
        <source>TCP Connect:</source>
        <translation>TCP 连接:</translation>
    </message>
    <message>
        <source>Completing the recordings&apos; files...</source>
        <translation>正在写完录制文件...</translation>
    </message>
    <message>
        <source>Completing the saves...</source>
        <translation>正在写完保存的文件...</translation>
    </message>
</context>
<context>
    <name>MainMenus</name>
    <message>
        <source>Open device</source>
        <translation>打开设备</translation>
    </message>
    <message>
        <source>Close device</source>
        <translation>关闭设备</translation>
    </message>
    <message>
        <source>Bus status</source>
        <translation>总线状态</translation>
    </message>
    <message>
        <source>Operating status of each channel</source>
        <translation>每个通道运行状态</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>窗口</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Display setup</source>
        <translation>显示设置</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>Advanced Features</source>
        <translation>高级功能</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>设备信息</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Tiled</source>
        <translation>平铺</translation>
    </message>
    <message>
        <source>independent</source>
        <translation>独立</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>合并</translation>
    </message>
    <message>
        <source>ID Name setting</source>
        <translation>ID名称设置</translation>
    </message>
    <message>
        <source>ID Filter setting</source>
        <translation>ID过滤设置</translation>
    </message>
    <message>
        <source>Display buff size</source>
        <translation>显示缓存大小</translation>
    </message>
    <message>
        <source>BTR Detect</source>
        <translation>波特率探测</translation>
    </message>
    <message>
        <source>BTR Calculator</source>
        <translation>波特率计算器</translation>
    </message>
    <message>
        <source>Programmer</source>
        <translation>固件更新</translation>
    </message>
    <message>
        <source>Tembor</source>
        <translation>离线配置</translation>
    </message>
    <message>
        <source>Hollin</source>
        <translation>网络配置</translation>
    </message>
    <message>
        <source>Grelda</source>
        <translation>图表显示</translation>
    </message>
    <message>
        <source>TriggerSetting</source>
        <translation>触发设置</translation>
    </message>
    <message>
        <source>DBC PlayBack</source>
        <translation>DBC 回放</translation>
    </message>
    <message>
        <source>J1939 Agreement</source>
        <translation>J1939 协议</translation>
    </message>
    <message>
        <source>J1939 Transmit</source>
        <translation>J1939 发送</translation>
    </message>
    <message>
        <source>J1939 Analysis</source>
        <translation>J1939 解析</translation>
    </message>
    <message>
        <source>Signal windows</source>
        <translation>信号窗口</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>曲线图</translation>
    </message>
    <message>
        <source>DashBoard</source>
        <translation>仪表盘</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>百分比</translation>
    </message>
    <message>
        <source>Thermo</source>
        <translation>温度计</translation>
    </message>
    <message>
        <source>Switching</source>
        <translation>开关量</translation>
    </message>
    <message>
        <source>DataShow</source>
        <translation>数值</translation>
    </message>
</context>
<context>
    <name>OperateMode</name>
    <message>
        <source>Index </source>
        <translation>索引 </translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Merge Window</source>
        <translation>合并窗口</translation>
    </message>
</context>
<context>
    <name>StatusContentWidget</name>
    <message>
        <source>Receive frames</source>
        <translation>接收帧数</translation>
    </message>
    <message>
        <source>Send frames</source>
        <translation>发送帧数</translation>
    </message>
</context>
<context>
    <name>Tarvelon</name>
    <message>
        <source>Hit</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Unable to write to file!</source>
        <translation>无法写入文件！</translation>
    </message>
    <message>
        <source>Please Open Device</source>
        <translation>请打开设备</translation>
    </message>
</context>
<context>
    <name>ToolWindowManager</name>
    <message>
        <source>Trigger Setting Windows not Close</source>
        <translation>触发设置窗口没有关闭</translation>
    </message>
    <message>
        <source>J1939transmit Windows not Close</source>
        <translation>J1939发送窗口未关闭</translation>
    </message>
    <message>
        <source>J1939analysis Windows not Close</source>
        <translation>J1939解析窗口未关闭</translation>
    </message>
</context>
</TS>
