<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ChannelParamWidget</name>
    <message>
        <source>Protocol：</source>
        <translation>协议：</translation>
    </message>
    <message>
        <source>FD BRS</source>
        <translation>FD加速</translation>
    </message>
    <message>
        <source>Work mode：</source>
        <translation>工作模式：</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常模式</translation>
    </message>
    <message>
        <source>Listen only </source>
        <translation>只听模式</translation>
    </message>
    <message>
        <source>CANFD SPEC：</source>
        <translation>CANFD 标准：</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Non-ISO</source>
        <translation>Non-ISO</translation>
    </message>
    <message>
        <source>ID Filter</source>
        <translation>ID 过滤</translation>
    </message>
    <message>
        <source>Arbitration BitRate：</source>
        <translation>仲裁域波特率：</translation>
    </message>
    <message>
        <source>Data BitRate：</source>
        <translation>数据域波特率：</translation>
    </message>
    <message>
        <source>Unified channel：</source>
        <translation>统一通道：</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>自定义</translation>
    </message>
</context>
<context>
    <name>ChannelParamWidgetNet</name>
    <message>
        <source>Work mode：</source>
        <translation>工作模式：</translation>
    </message>
    <message>
        <source>UDP</source>
        <translation>UDP</translation>
    </message>
    <message>
        <source>TCP Server</source>
        <translation>TCP 服务端</translation>
    </message>
    <message>
        <source>TCP Client</source>
        <translation>TCP 客户端</translation>
    </message>
    <message>
        <source>Local IP：</source>
        <translation>本地 IP：</translation>
    </message>
    <message>
        <source>Local Port：</source>
        <translation>本地端口：</translation>
    </message>
    <message>
        <source>Dest IP：</source>
        <translation>目标 IP：</translation>
    </message>
    <message>
        <source>Dest Port：</source>
        <translation>目标端口：</translation>
    </message>
</context>
<context>
    <name>DeviceInfoDialog</name>
    <message>
        <source>Device information</source>
        <translation>设备信息</translation>
    </message>
    <message>
        <source>Device name：</source>
        <translation>设备名称：</translation>
    </message>
    <message>
        <source>Number of channels：</source>
        <translation>通道数：</translation>
    </message>
    <message>
        <source>Hardware version：</source>
        <translation>硬件版本：</translation>
    </message>
    <message>
        <source>Firmware version：</source>
        <translation>固件版本：</translation>
    </message>
    <message>
        <source>Serial number：</source>
        <translation>序列号：</translation>
    </message>
    <message>
        <source>Product version：</source>
        <translation>产品版本：</translation>
    </message>
    <message>
        <source>Interface type：</source>
        <translation>接口类型：</translation>
    </message>
    <message>
        <source>CANFD：</source>
        <translation>CANFD：</translation>
    </message>
</context>
<context>
    <name>FilterDialog</name>
    <message>
        <source>Hit</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Whether to commit changes</source>
        <translation>是否提交更改</translation>
    </message>
    <message>
        <source>Unable to write to file!</source>
        <translation>无法写入文件！</translation>
    </message>
</context>
<context>
    <name>OpenDeviceDialog</name>
    <message>
        <source>Port：</source>
        <translation>接口：</translation>
    </message>
    <message>
        <source>Device：</source>
        <translation>设备：</translation>
    </message>
    <message>
        <source>Index：</source>
        <translation>索引：</translation>
    </message>
    <message>
        <source> Parameter settings</source>
        <translation>参数设置</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Open device</source>
        <translation>打开设备</translation>
    </message>
    <message>
        <source>Hit</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Initialization of dynamic library failed.</source>
        <translation>动态库初始化失败。</translation>
    </message>
    <message>
        <source>Failed to open device.</source>
        <translation>打开设备失败。</translation>
    </message>
    <message>
        <source>Initialization channel failed.</source>
        <translation>初始化通道失败。</translation>
    </message>
</context>
</TS>
