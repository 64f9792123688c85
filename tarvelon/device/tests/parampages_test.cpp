#include "tarvelon/device/channelparamwidget.h"
#include "tarvelon/device/channelparamwidgetnet.h"

#include "common/filterfile.h"
#include "testing/qtkit/dialogs.h"

#include <QCheckBox>
#include <QLineEdit>

using namespace testkit;

namespace {

TEST(BitTiming, EveryPresetGivesTheRateOfItsName)
{
    const auto named = [](QString name) { return name.replace('K', "000").replace('M', "000000").toUInt(); };
    for (const auto& [name, word] : bittiming::kArbitrationPresets)
        EXPECT_EQ(bittiming::arbitrationRate(word), named(name));
    for (const auto& [name, word] : bittiming::kDataPresets)
        EXPECT_EQ(bittiming::dataRate(word), named(name));
}

TEST(ChannelParamWidget, OnlyTheWordsThatTheProtocolUsesCount)
{
    ChannelParamWidget page(0);
    auto& dataField = child<QLineEdit>(page, "m_pLineEditDVal");
    EXPECT_EQ(page.getArbitrationText(), "00181302");
    EXPECT_TRUE(dataField.isHidden() && dataField.isReadOnly());

    page.setProtocolIndex(ovix::ProtocolFd);
    EXPECT_EQ(page.getProtocolCode(), 2);
    EXPECT_EQ(page.getDataTiming(), 0u);
    EXPECT_EQ(page.getData().dataTiming, 0x001F0A20u);

    page.setDataIndex(ChannelParamWidget::kCustomDataIndex);
    EXPECT_EQ(page.getDataText(), "001F0A20");
    type(dataField, "1O930");
    EXPECT_TRUE(page.hasValidTiming());
    page.setProtocolIndex(ovix::ProtocolFdBrs);
    EXPECT_FALSE(dataField.isHidden());
    EXPECT_FALSE(page.hasValidTiming());

    page.setDataIndex(8);
    EXPECT_EQ(page.getDataTiming(), 0x00010930u);
    EXPECT_EQ(page.getProtocolCode(), 3);
    page.setArbitrationText("100070A02");
    EXPECT_FALSE(page.hasValidTiming());
}

TEST(ChannelParamWidget, TheFilterFileAppliesOnlyWhileItsBoxIsChecked)
{
    filterfile::save(path("FilterDatas2.json"), {{0, 1, "0x123", "0x0"}});
    ChannelParamWidget page(2);
    EXPECT_EQ(page.getData().standardFilters[0].id2, 0x7FFu);
    EXPECT_EQ(page.getData().extendedFilters[0].id2, 0x1FFFFFFFu);
    child<QCheckBox>(page, "checkFilter").setChecked(true);
    EXPECT_EQ(page.getData().standardFilters[0].id1, 0x123u);
    EXPECT_EQ(page.getData().extendedFilterCount, 0u);
}

TEST(ChannelParamWidget, WhatTheFilterFileCannotGiveIsToldOverTheOpeningWindow)
{
    filterfile::save(path("FilterDatas3.json"), FilterRows(129, {0, 0, "0x1", "0x2"}));
    writeFile("FilterDatas1.json", "{");
    QWidget window;
    window.setGeometry(250, 180, 500, 400);
    Dialogs dialogs;
    QStringList placed;
    for (const uint8_t channel : {3, 1}) {
        auto* page = new ChannelParamWidget(channel, &window);
        child<QCheckBox>(*page, "checkFilter").setChecked(true);
        window.show();
        dialogs.onNext<QMessageBox>([&](QMessageBox& box) {
            const QPoint offset = box.frameGeometry().center() - window.frameGeometry().center();
            // Qt leaves room for a frame above the box.
            placed << box.text() + (std::abs(offset.x()) <= 12 && std::abs(offset.y()) <= 42 ? " centred" : " aside");
            box.accept();
        });
        page->getData();
    }
    EXPECT_EQ(placed, (QStringList{"Standard frames cannot exceed 128 centred", "Error loading file centred"}));
}

TEST(ChannelParamWidgetNet, EachWorkModeTakesItsOwnFields)
{
    ChannelParamWidgetNet page;
    page.setLocalIP("127.0.0.1");
    page.setLocalIP("203.0.113.9");
    page.setLocalPort("4000");
    page.setDestIP(QString(30, '1'));
    page.setDestPort("4001");
    const auto record = [&](int mode) {
        page.setNetWork(mode);
        const IP_Info info = page.getData();
        return QString::asprintf("%d %s:%d %s:%d", info.workMode, info.localIp, info.localPort, info.destinationIp,
                                 info.destinationPort);
    };
    EXPECT_EQ(record(ovix::NetUdp), "0 127.0.0.1:4000 " + QString(25, '1') + ":4001");
    EXPECT_EQ(record(ovix::NetTcpServer), "1 127.0.0.1:4000 :0");
    EXPECT_TRUE(child<QLineEdit>(page, "lineEdit_IPaddr").isHidden());
    EXPECT_EQ(record(ovix::NetTcpClient), "2 :0 " + QString(25, '1') + ":4001");

    page.setLocalPort("70000");
    for (const auto& [port, valid] :
         {std::pair{"65535", true}, {"abc", true}, {"65536", false}, {"99999999999999999999999", false}}) {
        page.setDestPort(port);
        EXPECT_EQ(page.hasValidPorts(), valid) << port;
    }
}

} // namespace
