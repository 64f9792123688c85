#pragma once

#include "platform/os/language.h"
#include "testing/qtkit/dialogs.h"
#include "testing/simulator/simulator.h"
#include "tools/netsetup/dialogs/waitdialog.h"
#include "tools/netsetup/quessa.h"

#include <QComboBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <QtTest/qtest_widgets.h>
#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>

using namespace testkit;

enum Code : std::uint8_t {
    ReadProperty = 0x03,
    WriteProperty,
    ReadCan,
    WriteCan,
    ReadFilters,
    WriteFilters,
    ReadLan,
    WriteLan,
    ReadWifi,
    WriteWifi,
    RestoreDefaults,
    Restart = 0xA0,
};

/// Of an adapter with two channels and Wi-Fi.
enum PageIndex { DevicePage, Can0, Can1, LanPage, WifiPage };

inline const QStringList kNoAnswer{"No device is online. Check the network connection"};
inline const QStringList kCommitted{"Commint complete"};

inline void chooseFromMenu(Dialogs& dialogs, QTableWidget& table, int row, const QString& action)
{
    dialogs.onNext<QMenu>([action](QMenu& menu) {
        for (QAction* entry : menu.actions()) {
            if (entry->text() == action)
                entry->trigger();
        }
        menu.close();
    });
    table.setCurrentCell(row, 0, QItemSelectionModel::ClearAndSelect);
    Q_EMIT table.customContextMenuRequested({});
}

inline void scrollOver(QWidget& widget)
{
    QWheelEvent scrolling({}, {}, {}, {0, -120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&widget, &scrolling);
}

/// The English window beside one simulated adapter.
class HollinTest : public testing::Test
{
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_PRIVATE_NETWORK();
        writeFile("Config.ini", "[Language]\nValue=1\n");
        start();
    }

    void TearDown() override
    {
        Ovix_Close();
        os::setLanguage(os::Language::English);
    }

    void start()
    {
        window = std::make_unique<Quessa>();
        window->show();
    }

    QPushButton& button(const char* name) { return child<QPushButton>(*window, name); }
    QTableWidget& table() { return child<QTableWidget>(*window, "m_pDeviceListWidget"); }
    QTreeWidget& tree() { return child<QTreeWidget>(*window); }

    /// Gives the messages that the click brought.
    QStringList press(const char* name)
    {
        click(button(name));
        return dialogs.takeMessages();
    }

    QStringList listed()
    {
        QStringList addresses;
        for (int row = 0; row < table().rowCount(); ++row)
            addresses << table().item(row, 1)->text();
        addresses.sort();
        return addresses;
    }

    /// Stops the next search as soon as that many adapters are listed.
    void stopSearchAt(int count)
    {
        dialogs.onNext<WaitDialog>([this, count](WaitDialog& dialog) {
            EXPECT_TRUE(waitFor([&] { return table().rowCount() == count; }));
            click(child<QPushButton>(dialog));
        });
    }

    void scan(int count = 1)
    {
        stopSearchAt(count);
        EXPECT_EQ(press("m_pSearch"), QStringList());
    }

    QStringList read(int row = 0)
    {
        const QPoint cell = table().visualItemRect(table().item(row, 1)).center();
        QTest::mouseClick(table().viewport(), Qt::LeftButton, {}, cell);
        QTest::mouseDClick(table().viewport(), Qt::LeftButton, {}, cell);
        return dialogs.takeMessages();
    }

    void scanAndRead()
    {
        scan();
        EXPECT_EQ(read(), QStringList());
        adapter.clearHistory();
    }

    QStringList pages()
    {
        QStringList titles;
        for (int i = 0; i < tree().topLevelItemCount(); ++i)
            titles << tree().topLevelItem(i)->text(0);
        return titles;
    }

    template <typename Editor = QLineEdit>
    Editor& editor(int page, const QString& label)
    {
        const QTreeWidgetItem* item = tree().topLevelItem(page);
        for (int row = 0; item && row < item->childCount(); ++row) {
            auto* found = qobject_cast<Editor*>(tree().itemWidget(item->child(row), 1));
            if (found && item->child(row)->text(0) == label)
                return *found;
        }
        throw std::runtime_error("no row " + label.toStdString());
    }

    QComboBox& choice(int page, const QString& label) { return editor<QComboBox>(page, label); }

    /// The requests since the last call. A restart is not answered, so a read behind it shows that it has arrived.
    sim::Bytes takeRequests()
    {
        DeviceBasicInfo info;
        EXPECT_TRUE(Ovix_ReadDeviceProperty(adapter.address().c_str(), &info));
        sim::Bytes codes;
        for (const sim::Command& command : adapter.commands())
            codes.push_back(command.code);
        codes.pop_back();
        adapter.clearHistory();
        return codes;
    }

    bool submitRestarts()
    {
        EXPECT_EQ(press("m_pCommit"), kCommitted);
        return takeRequests().back() == Restart;
    }

    sim::Bus bus;
    sim::NetAdapter adapter{bus, {.role = sim::Role::Udp, .targets = {{"127.0.0.1", 8080}, {"127.0.0.9", 4002}}}};
    Dialogs dialogs;
    std::unique_ptr<Quessa> window;
};
