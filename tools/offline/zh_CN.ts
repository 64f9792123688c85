<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ChannalPageWidget</name>
    <message>
        <source>Protocol：</source>
        <translation>协议：</translation>
    </message>
    <message>
        <source>CAN</source>
        <translation>CAN</translation>
    </message>
    <message>
        <source>CANFD</source>
        <translation>CANFD</translation>
    </message>
    <message>
        <source>FD BRS</source>
        <translation>FD加速</translation>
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
        <source>Arbitration BitRate：</source>
        <translation>仲裁域波特率：</translation>
    </message>
    <message>
        <source>Data BitRate：</source>
        <translation>数据域波特率：</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>自定义</translation>
    </message>
</context>
<context>
    <name>SendListTable</name>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>ID(HEX)</source>
        <translation>ID(HEX)</translation>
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
        <source>Protocol</source>
        <translation>协议</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>次数</translation>
    </message>
    <message>
        <source>Interval(0.1ms)</source>
        <translation>间隔(0.1ms)</translation>
    </message>
    <message>
        <source>Len</source>
        <translation>长度</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>数据</translation>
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
        <source>ClearAll</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>FD BRS</source>
        <translation>FD加速</translation>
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
        <source>Data frame</source>
        <translation>数据帧</translation>
    </message>
    <message>
        <source>Remote frame</source>
        <translation>远程帧</translation>
    </message>
    <message>
        <source>Channel%1</source>
        <translation>通道%1</translation>
    </message>
</context>
<context>
    <name>Tembor</name>
    <message>
        <source>Write len error</source>
        <translation>输入的数据超出长度</translation>
    </message>
    <message>
        <source>Initialization of dynamic library failed.</source>
        <translation>动态库初始化失败。</translation>
    </message>
    <message>
        <source>Open Device Failt</source>
        <translation>打开设备失败</translation>
    </message>
    <message>
        <source>The current device version is too early to use this function</source>
        <translation>当前设备版本过低，无法使用此功能</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>DisConnect</source>
        <translation>断开连接</translation>
    </message>
    <message>
        <source>Read off or relay error</source>
        <translation>读取离线或中继模式失败</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Device not connect</source>
        <translation>设备未连接</translation>
    </message>
    <message>
        <source>Write config unsuccessful.</source>
        <translation>写入配置失败。</translation>
    </message>
    <message>
        <source>Channel number error</source>
        <translation>通道号错误</translation>
    </message>
    <message>
        <source>Return len error</source>
        <translation>设备应答错误</translation>
    </message>
    <message>
        <source>Frame num error</source>
        <translation>帧序号错误</translation>
    </message>
    <message>
        <source>Frame total error</source>
        <translation>帧总数错误</translation>
    </message>
    <message>
        <source>Set off data successful</source>
        <translation>离线数据设置成功</translation>
    </message>
    <message>
        <source>Return falit</source>
        <translation>读取离线列表失败</translation>
    </message>
    <message>
        <source>Read successful</source>
        <translation>读取成功</translation>
    </message>
    <message>
        <source>Save config</source>
        <translation>保存配置</translation>
    </message>
    <message>
        <source>Save successful</source>
        <translation>保存成功</translation>
    </message>
    <message>
        <source>Open config</source>
        <translation>打开配置</translation>
    </message>
    <message>
        <source>Open config unsuccessful.</source>
        <translation>打开配置文件失败。</translation>
    </message>
    <message>
        <source>analysis config file unsuccessful.</source>
        <translation>解析配置文件失败。</translation>
    </message>
    <message>
        <source>Hit</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Unsuccessful</source>
        <translation>失败</translation>
    </message>
</context>
<context>
    <name>TemborClass</name>
    <message>
        <source>Device type:</source>
        <translation>设备类型：</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Send Type:</source>
        <translation>发送方式：</translation>
    </message>
    <message>
        <source>Cyclic send</source>
        <translation>循环发送</translation>
    </message>
    <message>
        <source>Signal send</source>
        <translation>单次发送</translation>
    </message>
    <message>
        <source>Time send</source>
        <translation>定时发送</translation>
    </message>
    <message>
        <source>Off model:</source>
        <translation>离线模式：</translation>
    </message>
    <message>
        <source>Relay:</source>
        <translation>中继模式：</translation>
    </message>
    <message>
        <source>CANFD argument</source>
        <translation>CANFD 参数</translation>
    </message>
    <message>
        <source>Off list</source>
        <translation>离线列表</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>读取文件</translation>
    </message>
    <message>
        <source>Read config</source>
        <translation>读取配置</translation>
    </message>
    <message>
        <source>Write config</source>
        <translation>写入配置</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Doliwn</source>
        <translation>下移</translation>
    </message>
</context>
</TS>
