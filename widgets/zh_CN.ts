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
</TS>
