<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ChannelToolBar</name>
    <message>
        <source>Clear</source>
        <translation>清空</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Pause/Display</source>
        <translation>暂停/显示</translation>
    </message>
    <message>
        <source>Real time save</source>
        <translation>实时保存</translation>
    </message>
    <message>
        <source>IDCatch</source>
        <translation>ID捕获</translation>
    </message>
    <message>
        <source>SignleCatch</source>
        <translation>单帧捕获</translation>
    </message>
    <message>
        <source>MultipleCatch</source>
        <translation>多帧捕获</translation>
    </message>
    <message>
        <source>Error frame</source>
        <translation>错误帧</translation>
    </message>
    <message>
        <source>DBCShow</source>
        <translation>DBC显示</translation>
    </message>
    <message>
        <source>DBCSend</source>
        <translation>DBC发送</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>充电解析</translation>
    </message>
    <message>
        <source>Selective Display</source>
        <translation>选择显示</translation>
    </message>
    <message>
        <source>Display setting</source>
        <translation>显示设置</translation>
    </message>
    <message>
        <source>Message display</source>
        <translation>报文显示</translation>
    </message>
    <message>
        <source>Scroll display</source>
        <translation>滚动显示</translation>
    </message>
    <message>
        <source>Classi display</source>
        <translation>分类显示</translation>
    </message>
    <message>
        <source>Send frame display</source>
        <translation>发送帧显示</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Time display</source>
        <translation>时间显示</translation>
    </message>
    <message>
        <source>System time</source>
        <translation>系统时间</translation>
    </message>
    <message>
        <source>Relative time</source>
        <translation>相对时间</translation>
    </message>
    <message>
        <source>Data display</source>
        <translation>数据显示</translation>
    </message>
    <message>
        <source>HEX</source>
        <translation>十六进制</translation>
    </message>
    <message>
        <source>DEC</source>
        <translation>十进制</translation>
    </message>
    <message>
        <source>BIN</source>
        <translation>二进制</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Completing file...</source>
        <translation>正在写完文件...</translation>
    </message>
</context>
<context>
    <name>ChannelWidget</name>
    <message>
        <source>Hit</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>No matching ID was found.</source>
        <translation>未找到匹配的ID。</translation>
    </message>
</context>
<context>
    <name>DisplayBuffSetting</name>
    <message>
        <source>DisplayBuffSetting</source>
        <translation>显示缓存设置</translation>
    </message>
    <message>
        <source>Buff size</source>
        <translation>缓存大小</translation>
    </message>
    <message>
        <source>(Range 128 - 1000000)</source>
        <translation>(范围 128 - 1000000)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Hit</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Value range is error</source>
        <translation>数值超出范围</translation>
    </message>
</context>
<context>
    <name>ErrorFrameInfoDialog</name>
    <message>
        <source>Error Frame</source>
        <translation>错误帧</translation>
    </message>
    <message>
        <source>Error frame count：</source>
        <translation>错误帧数量：</translation>
    </message>
    <message>
        <source>Num</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>REC</translation>
    </message>
    <message>
        <source>TEC</source>
        <translation>TEC</translation>
    </message>
    <message>
        <source>BO</source>
        <translation>BO</translation>
    </message>
    <message>
        <source>EW</source>
        <translation>EW</translation>
    </message>
    <message>
        <source>EP</source>
        <translation>EP</translation>
    </message>
    <message>
        <source>LEC</source>
        <translation>LEC</translation>
    </message>
</context>
<context>
    <name>FindID</name>
    <message>
        <source>Search</source>
        <translation>查找</translation>
    </message>
    <message>
        <source>Find ID:</source>
        <translation>查找ID:</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>向上</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>向下</translation>
    </message>
    <message>
        <source>Input ID</source>
        <translation>输入ID</translation>
    </message>
    <message>
        <source>total quantity :</source>
        <translation>总数:</translation>
    </message>
</context>
<context>
    <name>FrameTablePresenter</name>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Num</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>DIR</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>计数</translation>
    </message>
    <message>
        <source>Period(ms)</source>
        <translation>周期(ms)</translation>
    </message>
    <message>
        <source>CAN type</source>
        <translation>CAN类型</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>帧格式</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>帧类型</translation>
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
        <source>Channel</source>
        <translation>通道</translation>
    </message>
</context>
<context>
    <name>HistoricalDataDialog</name>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Frame format</source>
        <translation>帧格式</translation>
    </message>
    <message>
        <source>Frame type</source>
        <translation>帧类型</translation>
    </message>
    <message>
        <source>Lenght</source>
        <translation>长度</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>数据</translation>
    </message>
</context>
<context>
    <name>HistoricalDataWidget</name>
    <message>
        <source>HistoricalDataWidget</source>
        <translation>历史数据</translation>
    </message>
</context>
<context>
    <name>IDCatchWidget</name>
    <message>
        <source>IDCatchWidget</source>
        <translation>ID捕获</translation>
    </message>
    <message>
        <source>ID:(HEX)</source>
        <translation>ID:(十六进制)</translation>
    </message>
    <message>
        <source>Start/Stop</source>
        <translation>开始/停止</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>数据</translation>
    </message>
</context>
<context>
    <name>IDTraceWidget</name>
    <message>
        <source>IDTraceWidget</source>
        <translation>ID跟踪</translation>
    </message>
    <message>
        <source>ID(HEX):</source>
        <translation>ID(十六进制):</translation>
    </message>
    <message>
        <source>Start/Stop</source>
        <translation>开始/停止</translation>
    </message>
    <message>
        <source>Current channel</source>
        <translation>当前通道</translation>
    </message>
    <message>
        <source>DisplayChange</source>
        <translation>显示变化</translation>
    </message>
    <message>
        <source>DisplayAll</source>
        <translation>显示全部</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清空</translation>
    </message>
    <message>
        <source>Buff Size</source>
        <translation>缓存大小</translation>
    </message>
    <message>
        <source>Period(ms)</source>
        <translation>周期(ms)</translation>
    </message>
    <message>
        <source>Len</source>
        <translation>长度</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>计数</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
</context>
<context>
    <name>IDfilterSetting</name>
    <message>
        <source>IDfilterSetting</source>
        <translation>ID过滤设置</translation>
    </message>
    <message>
        <source>Cunrrent model</source>
        <translation>当前模式</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Receive only</source>
        <translation>仅接收</translation>
    </message>
    <message>
        <source>Not receiving</source>
        <translation>不接收</translation>
    </message>
    <message>
        <source>Low ID(HEX）</source>
        <translation>起始ID(十六进制)</translation>
    </message>
    <message>
        <source>Hight ID(HEX)</source>
        <translation>结束ID(十六进制)</translation>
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
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>加载</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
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
        <source>Hit</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Save successfully</source>
        <translation>保存成功</translation>
    </message>
    <message>
        <source>Unable to write to file!</source>
        <translation>无法写入文件！</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>JSON File(*.json);;</source>
        <translation>JSON 文件(*.json);;</translation>
    </message>
    <message>
        <source>Error loading file</source>
        <translation>加载文件出错</translation>
    </message>
</context>
<context>
    <name>LogActions</name>
    <message>
        <source>Receiving data</source>
        <translation>正在接收数据</translation>
    </message>
    <message>
        <source>Sending data</source>
        <translation>正在发送数据</translation>
    </message>
    <message>
        <source>Data is empty</source>
        <translation>数据为空</translation>
    </message>
    <message>
        <source>Successfully saved</source>
        <translation>保存成功</translation>
    </message>
    <message>
        <source>File format is incorrect</source>
        <translation>文件格式不正确</translation>
    </message>
    <message>
        <source>Unable to write to file!</source>
        <translation>无法写入文件！</translation>
    </message>
    <message>
        <source>CSV File(*.CSV)</source>
        <translation>CSV 文件(*.CSV)</translation>
    </message>
    <message>
        <source>BLF File(*.BLF);;CSV File(*.CSV);;ASC File(*.ASC)</source>
        <translation>BLF 文件(*.BLF);;CSV 文件(*.CSV);;ASC 文件(*.ASC)</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>保存到文件</translation>
    </message>
    <message>
        <source>Hit</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The first %1 frames received while you chose the file were not recorded</source>
        <translation>选择文件期间最先收到的 %1 帧未被记录</translation>
    </message>
    <message>
        <source>The first frame received while you chose the file was not recorded</source>
        <translation>选择文件期间最先收到的 1 帧未被记录</translation>
    </message>
    <message>
        <source>The first frame received while you chose the file and while the recording waited for an earlier recording to complete it was not recorded</source>
        <translation>选择文件期间及等待先前的录制完成该文件期间最先收到的 1 帧未被记录</translation>
    </message>
    <message>
        <source>The first %1 frames received while you chose the file and while the recording waited for an earlier recording to complete it were not recorded</source>
        <translation>选择文件期间及等待先前的录制完成该文件期间最先收到的 %1 帧未被记录</translation>
    </message>
    <message>
        <source>The first frame received while you chose the file and while an earlier recording waited for a program to open the named pipe was not recorded</source>
        <translation>选择文件期间及先前的录制等待程序打开命名管道期间最先收到的 1 帧未被记录</translation>
    </message>
    <message>
        <source>The first %1 frames received while you chose the file and while an earlier recording waited for a program to open the named pipe were not recorded</source>
        <translation>选择文件期间及先前的录制等待程序打开命名管道期间最先收到的 %1 帧未被记录</translation>
    </message>
</context>
<context>
    <name>NameSettingDialog</name>
    <message>
        <source>NameSettingDialog</source>
        <translation>ID名称设置</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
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
        <source>Load</source>
        <translation>加载</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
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
        <source>Hit</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Save successfully</source>
        <translation>保存成功</translation>
    </message>
    <message>
        <source>Unable to write to file!</source>
        <translation>无法写入文件！</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
</context>
<context>
    <name>RowFormatter</name>
    <message>
        <source>Tx</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Rx</source>
        <translation>接收</translation>
    </message>
    <message>
        <source>FD BRS</source>
        <translation>FD加速</translation>
    </message>
    <message>
        <source>Remote frame</source>
        <translation>远程帧</translation>
    </message>
    <message>
        <source>Data frame</source>
        <translation>数据帧</translation>
    </message>
    <message>
        <source>Extend frame</source>
        <translation>扩展帧</translation>
    </message>
    <message>
        <source>Standard frame</source>
        <translation>标准帧</translation>
    </message>
    <message>
        <source>Error frame</source>
        <translation>错误帧</translation>
    </message>
</context>
<context>
    <name>RowMenu</name>
    <message>
        <source>Details</source>
        <translation>详情</translation>
    </message>
    <message>
        <source>Add to Send</source>
        <translation>添加到发送</translation>
    </message>
    <message>
        <source>Add to List</source>
        <translation>添加到列表</translation>
    </message>
    <message>
        <source>Search ID</source>
        <translation>查找ID</translation>
    </message>
    <message>
        <source>IDNameSetting</source>
        <translation>ID名称设置</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Historical data</source>
        <translation>历史数据</translation>
    </message>
</context>
<context>
    <name>SelectiveDisplay</name>
    <message>
        <source>Selective display</source>
        <translation>选择显示</translation>
    </message>
    <message>
        <source>Num</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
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
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>帧格式</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>帧类型</translation>
    </message>
    <message>
        <source>CAN type</source>
        <translation>CAN类型</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>长度</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>数据</translation>
    </message>
    <message>
        <source>True</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>WaitDialog</name>
    <message>
        <source>WaitDialog</source>
        <translation>请稍候</translation>
    </message>
    <message>
        <source>Please wait......</source>
        <translation>请稍候……</translation>
    </message>
</context>
</TS>
