<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>DataDetailsWdiget</name>
    <message>
        <source>Data details</source>
        <translation>数据详情</translation>
    </message>
    <message>
        <source>ID：</source>
        <translation>ID：</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>填充</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>数据</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>递增</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>递减</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>ASC：</source>
        <translation>ASC：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>数据</translation>
    </message>
    <message>
        <source>Ascending order</source>
        <translation>递增</translation>
    </message>
    <message>
        <source>Descending order</source>
        <translation>递减</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>AScall：</source>
        <translation>ASCII：</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>FilterEditor</name>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>List is empty</source>
        <translation>列表为空</translation>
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
        <source>Save successfully</source>
        <translation>保存成功</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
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
        <source>Standard frames cannot exceed 128</source>
        <translation>标准帧过滤不能超过 128 条</translation>
    </message>
    <message>
        <source>Extended frames cannot exceed 64</source>
        <translation>扩展帧过滤不能超过 64 条</translation>
    </message>
</context>
<context>
    <name>FilterWidget</name>
    <message>
        <source>Filter setting</source>
        <translation>过滤设置</translation>
    </message>
    <message>
        <source>Frame type</source>
        <translation>帧类型</translation>
    </message>
    <message>
        <source>Filter type</source>
        <translation>过滤类型</translation>
    </message>
    <message>
        <source>Frame type：</source>
        <translation>帧类型：</translation>
    </message>
    <message>
        <source>Standard ID</source>
        <translation>标准 ID</translation>
    </message>
    <message>
        <source>Extend ID</source>
        <translation>扩展 ID</translation>
    </message>
    <message>
        <source>Filter type：</source>
        <translation>过滤类型：</translation>
    </message>
    <message>
        <source>Range ID</source>
        <translation>范围 ID</translation>
    </message>
    <message>
        <source>Single ID</source>
        <translation>单个 ID</translation>
    </message>
    <message>
        <source>Mask ID</source>
        <translation>掩码 ID</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>加载</translation>
    </message>
</context>
</TS>
