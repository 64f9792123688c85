<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CustomBar</name>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
</context>
<context>
    <name>CustomBarClass</name>
    <message>
        <source>Current Channel:</source>
        <translation>当前通道：</translation>
    </message>
</context>
<context>
    <name>DbcPanel</name>
    <message>
        <source>Load</source>
        <translation>加载</translation>
    </message>
    <message>
        <source>Search identifiers and signals</source>
        <translation>搜索 ID 或信号</translation>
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
        <source>Error parsing DBC file</source>
        <translation>DBC 文件解析错误</translation>
    </message>
</context>
<context>
    <name>GreldaAbout</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Live dashboard for CAN and CAN FD signals</source>
        <translation>CAN 与 CAN FD 信号实时仪表板</translation>
    </message>
    <message>
        <source>Built with &lt;a href=&apos;https://www.qt.io&apos;&gt;Qt&lt;/a&gt; and &lt;a href=&apos;https://www.qcustomplot.com&apos;&gt;QCustomPlot&lt;/a&gt;</source>
        <translation>基于 &lt;a href=&apos;https://www.qt.io&apos;&gt;Qt&lt;/a&gt; 和 &lt;a href=&apos;https://www.qcustomplot.com&apos;&gt;QCustomPlot&lt;/a&gt; 构建</translation>
    </message>
</context>
<context>
    <name>GrelmarClass</name>
    <message>
        <source>Grelda</source>
        <translation>Grelda</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>工程</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>DBC File</source>
        <translation>DBC 文件</translation>
    </message>
    <message>
        <source>Attribute</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>New Build</source>
        <translation>新建工程</translation>
    </message>
    <message>
        <source>save project</source>
        <translation>保存工程</translation>
    </message>
    <message>
        <source>Also save</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>open project</source>
        <translation>打开工程</translation>
    </message>
    <message>
        <source>View Size</source>
        <translation>视图大小</translation>
    </message>
    <message>
        <source>Set Port</source>
        <translation>设置端口</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Curved</source>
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
    <message>
        <source>Piechart</source>
        <translation>饼图</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Tool bar</source>
        <translation>工具栏</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Page</source>
        <translation>页面</translation>
    </message>
</context>
<context>
    <name>PageBook</name>
    <message>
        <source>Less than the minimum size W:1800 H:1000</source>
        <translation>小于最小尺寸（宽 1800，高 1000）</translation>
    </message>
</context>
<context>
    <name>ProjectCommands</name>
    <message>
        <source>Project File</source>
        <translation>工程文件</translation>
    </message>
    <message>
        <source>can&apos;t save Project</source>
        <translation>无法保存工程</translation>
    </message>
    <message>
        <source>save project</source>
        <translation>保存工程</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>保存失败</translation>
    </message>
    <message>
        <source>An error occurred while saving the project.</source>
        <translation>保存工程时发生错误。</translation>
    </message>
    <message>
        <source>Saved successfully</source>
        <translation>保存成功</translation>
    </message>
    <message>
        <source>the project has been successfully saved.</source>
        <translation>工程已成功保存。</translation>
    </message>
    <message>
        <source>open project</source>
        <translation>打开工程</translation>
    </message>
    <message>
        <source>Version inconsistency</source>
        <translation>版本不一致</translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <source>The file cannot be opened:</source>
        <translation>无法打开文件：</translation>
    </message>
    <message>
        <source>JSON parsing error:</source>
        <translation>JSON 解析错误：</translation>
    </message>
</context>
<context>
    <name>ProjectNameClass</name>
    <message>
        <source>New Project</source>
        <translation>新建工程</translation>
    </message>
    <message>
        <source>Project Name:</source>
        <translation>工程名称：</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>创建</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>Warn</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Please stop sending data first</source>
        <translation>请先停止发送数据</translation>
    </message>
    <message>
        <source>Do you want to save the file?</source>
        <translation>是否保存文件？</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>are you sure?</source>
        <translation>确定要删除吗？</translation>
    </message>
    <message>
        <source>The DBC path for this project is incorrect.(%1) Please open a valid DBC file.</source>
        <translation>此工程的 DBC 路径不正确（%1），请打开有效的 DBC 文件。</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>PropertyPanel</name>
    <message>
        <source>Change the ratio</source>
        <translation>变换比例</translation>
    </message>
    <message>
        <source>Signal information</source>
        <translation>信号信息</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Signal alias</source>
        <translation>信号别名</translation>
    </message>
    <message>
        <source>Signal %1 information</source>
        <translation>信号 %1 信息</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Signal Name</source>
        <translation>信号名称</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>偏移量</translation>
    </message>
    <message>
        <source>Bit width</source>
        <translation>位宽</translation>
    </message>
    <message>
        <source>Srarting position</source>
        <translation>起始位</translation>
    </message>
    <message>
        <source>Due to the fact that</source>
        <translation>比例因子</translation>
    </message>
    <message>
        <source>Minimum value</source>
        <translation>最小值</translation>
    </message>
    <message>
        <source>Maximum value</source>
        <translation>最大值</translation>
    </message>
    <message>
        <source>Locate</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>X-axis</source>
        <translation>X 坐标</translation>
    </message>
    <message>
        <source>Y-axis</source>
        <translation>Y 坐标</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>background-color</source>
        <translation>背景颜色</translation>
    </message>
    <message>
        <source>Color-value</source>
        <translation>颜色值</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Attribute</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Attribute value</source>
        <translation>属性值</translation>
    </message>
</context>
<context>
    <name>SetWindowssizeClass</name>
    <message>
        <source>View Size</source>
        <translation>视图大小</translation>
    </message>
    <message>
        <source>Wide:</source>
        <translation>宽度：</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高度：</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>SignalTree</name>
    <message>
        <source>Signal name</source>
        <translation>信号名称</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>报文</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>信号</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>IP:</source>
        <translation>IP：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>Project name</source>
        <translation>工程名称</translation>
    </message>
    <message>
        <source>Not loaded DBC</source>
        <translation>未加载 DBC</translation>
    </message>
    <message>
        <source>The Current DBC file:</source>
        <translation>当前 DBC 文件：</translation>
    </message>
</context>
<context>
    <name>TileBackground</name>
    <message>
        <source>Window Color Title</source>
        <translation>背景颜色</translation>
    </message>
</context>
<context>
    <name>TileBoard</name>
    <message>
        <source>NUll Page</source>
        <translation>没有页面</translation>
    </message>
    <message>
        <source>maximal</source>
        <translation>已达到数量上限</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version:</source>
        <translation>版本：</translation>
    </message>
</context>
<context>
    <name>intoPort</name>
    <message>
        <source>Set Port</source>
        <translation>设置端口</translation>
    </message>
    <message>
        <source>Local IP:</source>
        <translation>本地 IP：</translation>
    </message>
    <message>
        <source>Target port:</source>
        <translation>目标端口：</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
</context>
</TS>
