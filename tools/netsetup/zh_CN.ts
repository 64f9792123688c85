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
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>All rights reserved</source>
        <translation>保留所有权</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>官网</translation>
    </message>
</context>
<context>
    <name>FilterDialog</name>
    <message>
        <source>ID set error</source>
        <translation>ID 设置错误</translation>
    </message>
    <message>
        <source>ID2 should be greater than or equal to ID1.</source>
        <translation>ID2 应大于或等于 ID1。</translation>
    </message>
    <message>
        <source>ID1 &gt; ID2</source>
        <translation>ID1 大于 ID2</translation>
    </message>
</context>
<context>
    <name>Hollin</name>
    <message>
        <source>Hollin</source>
        <translation>网卡配置</translation>
    </message>
    <message>
        <source>Please select one interface:</source>
        <translation>请选择网卡类型：</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Bind</source>
        <translation>绑定</translation>
    </message>
</context>
<context>
    <name>Quessa</name>
    <message>
        <source>Scan</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Scan Specific</source>
        <translation>指定搜索</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重启</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>恢复默认</translation>
    </message>
    <message>
        <source>Binding nic</source>
        <translation>绑定网卡</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>提交</translation>
    </message>
    <message>
        <source>Cultte</source>
        <translation>折叠</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Read Device</source>
        <translation>读取设备</translation>
    </message>
    <message>
        <source>Delete Device</source>
        <translation>删除设备</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>设备类型</translation>
    </message>
    <message>
        <source>IP Addr</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <source>Mac Addr</source>
        <translation>MAC地址</translation>
    </message>
    <message>
        <source>Property Name</source>
        <translation>属性名</translation>
    </message>
    <message>
        <source>Property Value</source>
        <translation>属性值</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>Write DeviceInfo error</source>
        <translation>写入设备信息失败</translation>
    </message>
    <message>
        <source>Write Can Protrol error</source>
        <translation>写入CAN参数失败</translation>
    </message>
    <message>
        <source>Write Can LAN Setting error</source>
        <translation>写入LAN设置失败</translation>
    </message>
    <message>
        <source>Write Can WIFI Setting error</source>
        <translation>写入WIFI设置失败</translation>
    </message>
    <message>
        <source>Commint complete</source>
        <translation>提交完成</translation>
    </message>
    <message>
        <source>The default configuration has been restored.Please read it again.</source>
        <translation>已恢复默认配置，请重新读取。</translation>
    </message>
    <message>
        <source>NO List.</source>
        <translation>列表为空。</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>展开</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>折叠</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>No content.</source>
        <translation>没有内容。</translation>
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
        <source>Save successful</source>
        <translation>保存成功</translation>
    </message>
    <message>
        <source>OPEN to file</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Device type is error</source>
        <translation>设备类型错误</translation>
    </message>
    <message>
        <source>Error loading file</source>
        <translation>加载文件出错</translation>
    </message>
    <message>
        <source>Hit</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>No device is online. Check the network connection</source>
        <translation>没有设备在线，请检查网络连接</translation>
    </message>
    <message>
        <source>NO Device.</source>
        <translation>没有设备。</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>NonSupport</source>
        <translation>不支持</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>支持</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>只听</translation>
    </message>
    <message>
        <source>CANFD BRS</source>
        <translation>CANFD加速</translation>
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
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>OPen</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>WEP64</source>
        <translation>WEP</translation>
    </message>
    <message>
        <source>LAN Enalbe</source>
        <translation>LAN使能</translation>
    </message>
    <message>
        <source>LANEnalbe</source>
        <translation>LAN使能</translation>
    </message>
    <message>
        <source>WIFI Enable</source>
        <translation>WIFI使能</translation>
    </message>
    <message>
        <source>WIFIEnable</source>
        <translation>WIFI使能</translation>
    </message>
    <message>
        <source>is CANFD</source>
        <translation>CANFD</translation>
    </message>
    <message>
        <source>Interface Type</source>
        <translation>接口类型</translation>
    </message>
    <message>
        <source>CAN Num</source>
        <translation>通道数量</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>固件版本</translation>
    </message>
    <message>
        <source>Hardware Version</source>
        <translation>硬件版本</translation>
    </message>
    <message>
        <source>Device Descriptor</source>
        <translation>设备描述符</translation>
    </message>
    <message>
        <source>Device Descriport</source>
        <translation>设备描述符</translation>
    </message>
    <message>
        <source>Device Serial</source>
        <translation>设备序列号</translation>
    </message>
    <message>
        <source>Device Serical</source>
        <translation>设备序列号</translation>
    </message>
    <message>
        <source>CAN Work Mode</source>
        <translation>工作模式</translation>
    </message>
    <message>
        <source>CAN Protocol</source>
        <translation>CAN协议</translation>
    </message>
    <message>
        <source>CANFD SPEC</source>
        <translation>CANFD标准</translation>
    </message>
    <message>
        <source>BTR_A</source>
        <translation>仲裁域波特率</translation>
    </message>
    <message>
        <source>BTR_A Value(0x)</source>
        <translation>寄存器值(0x)</translation>
    </message>
    <message>
        <source>BTR_D</source>
        <translation>数据域波特率</translation>
    </message>
    <message>
        <source>BTR_D Value(0x)</source>
        <translation>寄存器值(0x)</translation>
    </message>
    <message>
        <source>MAC Addr</source>
        <translation>物理地址</translation>
    </message>
    <message>
        <source>Device Port</source>
        <translation>设备端口</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation>子网掩码</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>默认网关</translation>
    </message>
    <message>
        <source>TCP Protocol</source>
        <translation>TCP协议</translation>
    </message>
    <message>
        <source>DHCP Enable</source>
        <translation>动态分配IP</translation>
    </message>
    <message>
        <source>Max Packages</source>
        <translation>封包帧数</translation>
    </message>
    <message>
        <source>Timeout Interval (ms)</source>
        <translation>超时封包间隔(ms)</translation>
    </message>
    <message>
        <source>WIFI Mode</source>
        <translation>WIFI模式</translation>
    </message>
    <message>
        <source>AP Name</source>
        <translation>AP名称</translation>
    </message>
    <message>
        <source>AP Password</source>
        <translation>AP密码</translation>
    </message>
    <message>
        <source>AP IP Addr</source>
        <translation>AP IP地址</translation>
    </message>
    <message>
        <source>AP Gateway</source>
        <translation>AP默认网关</translation>
    </message>
    <message>
        <source>AP Subnet Mask</source>
        <translation>AP子网掩码</translation>
    </message>
    <message>
        <source>AP Mac Addr</source>
        <translation>AP MAC地址</translation>
    </message>
    <message>
        <source>AP Mac</source>
        <translation>AP MAC地址</translation>
    </message>
    <message>
        <source>AP DHCP</source>
        <translation>AP动态分配IP</translation>
    </message>
    <message>
        <source>AP COMM Channel</source>
        <translation>AP信道</translation>
    </message>
    <message>
        <source>AP Encry Mode</source>
        <translation>AP加密模式</translation>
    </message>
    <message>
        <source>Target Name</source>
        <translation>目标WIFI名称</translation>
    </message>
    <message>
        <source>Target Password</source>
        <translation>目标WIFI密码</translation>
    </message>
    <message>
        <source>STA IP Addr</source>
        <translation>STA IP地址</translation>
    </message>
    <message>
        <source>STA Gateway</source>
        <translation>STA默认网关</translation>
    </message>
    <message>
        <source>STA Subnet Mask</source>
        <translation>STA子网掩码</translation>
    </message>
    <message>
        <source>STA MAC</source>
        <translation>STA MAC地址</translation>
    </message>
    <message>
        <source>STA DHCP</source>
        <translation>STA动态分配IP</translation>
    </message>
    <message>
        <source>STA COMM Channel</source>
        <translation>STA信道</translation>
    </message>
    <message>
        <source>STA Encry Mode</source>
        <translation>STA加密模式</translation>
    </message>
    <message>
        <source>Local Port</source>
        <translation>本地端口</translation>
    </message>
    <message>
        <source>WIFI TCP Protocol</source>
        <translation>TCP协议</translation>
    </message>
    <message>
        <source>BasiInformation</source>
        <translation>基本信息</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>CAN过滤器</translation>
    </message>
    <message>
        <source>LAN Set</source>
        <translation>LAN设置</translation>
    </message>
    <message>
        <source>LAN Target IP</source>
        <translation>LAN目标IP</translation>
    </message>
    <message>
        <source>WIFI Set</source>
        <translation>WIFI设置</translation>
    </message>
    <message>
        <source>WIFI Target Ip</source>
        <translation>WIFI目标IP</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
</context>
<context>
    <name>QuessaClass</name>
    <message>
        <source>Hollin</source>
        <translation>Hollin</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>搜索设备</translation>
    </message>
    <message>
        <source>Scan Specific</source>
        <translation>指定搜索</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除列表</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重启设备</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>恢复默认</translation>
    </message>
    <message>
        <source>Binding nic</source>
        <translation>绑定网卡</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>设备类型</translation>
    </message>
    <message>
        <source>IP Addr</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>Mac Addr</source>
        <translation>MAC地址</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>提交</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>折叠</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Property Name</source>
        <translation>属性名</translation>
    </message>
    <message>
        <source>Property Value</source>
        <translation>属性值</translation>
    </message>
</context>
<context>
    <name>SpecifyIPSearch</name>
    <message>
        <source>SpecifyIPSearch</source>
        <translation>指定IP搜索</translation>
    </message>
    <message>
        <source>Search for devices within the IP range:</source>
        <translation>搜索以下IP范围内的设备：</translation>
    </message>
    <message>
        <source>Start IP Addr:</source>
        <translation>起始IP地址：</translation>
    </message>
    <message>
        <source>End IP Addr:</source>
        <translation>结束IP地址：</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>TargetDialog</name>
    <message>
        <source>TargetAddrs</source>
        <translation>目标地址</translation>
    </message>
    <message>
        <source>TragetPort</source>
        <translation>目标端口</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>IP_Config</source>
        <translation>LAN目标IP设置</translation>
    </message>
    <message>
        <source>SetWifiTargetIP</source>
        <translation>WIFI目标IP设置</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>清空列表</translation>
    </message>
    <message>
        <source>Clear Current colom</source>
        <translation>清除当前行</translation>
    </message>
</context>
<context>
    <name>WaitDialog</name>
    <message>
        <source>WaitDialog</source>
        <translation>正在搜索</translation>
    </message>
    <message>
        <source>StopSerch</source>
        <translation>停止搜索</translation>
    </message>
    <message>
        <source>The current nic is :.</source>
        <translation>当前网卡：</translation>
    </message>
    <message>
        <source>If no device can be found, switch the NIC</source>
        <translation>如果搜索不到设备，请切换网卡</translation>
    </message>
</context>
</TS>
