#pragma once

#include "common/hextext.h"
#include "platform/os/language.h"
#include "tarvelon/core/feeds.h"
#include "tarvelon/j1939obd/transmit/j1939sendlist.h"
#include "tarvelon/j1939obd/transmit/j1939transmit.h"
#include "tarvelon/j1939obd/transmit/segmenttable.h"
#include "testing/qtkit/dialogs.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

/// The J1939 composer of a two-channel device, with what it asks the channels to transmit.
class Composer : public testing::Test
{
protected:
    Composer()
    {
        QFile::remove(testkit::path("config_j1939.ini"));
        open();
    }
    ~Composer() override { os::setLanguage(os::Language::English); }

    void open()
    {
        window = std::make_unique<J1939transmit>(2);
        QObject::connect(window.get(), &J1939transmit::signalSendJ1939, window.get(),
                         [this](quint32 count, quint32, quint8, quint8 channel, const Ovix_CANFD_Transmit_Data& frame) {
                             requests.push_back({.count = count, .channel = channel, .frame = frame});
                             sent << text::hex(frame.id, 8) + ' ' + text::hexBytes({frame.data, frame.length});
                         });
        window->show();
    }

    QLineEdit& edit(const char* name) const { return testkit::child<QLineEdit>(*window, name); }
    QComboBox& box(const char* name) const { return testkit::child<QComboBox>(*window, name); }
    QPushButton& button(const char* name) const { return testkit::child<QPushButton>(*window, name); }
    SegmentTable& segments() const { return testkit::child<SegmentTable>(*window); }
    J1939SendList& list() const { return testkit::child<J1939SendList>(*window); }
    void click(const char* name) const { testkit::click(button(name)); }

    void enterIdentifier(const QString& text) const
    {
        testkit::type(edit("lineEdit"), text);
        QTest::keyClick(&edit("lineEdit"), Qt::Key_Return);
    }

    void compose(const QString& identifier, int length, const QString& data) const
    {
        enterIdentifier(identifier);
        testkit::type(edit("lineEdit_2"), QString::number(length));
        testkit::type(edit("lineEdit_3"), data);
    }

    /// Gives the message that the import ended with.
    QString import(const QByteArray& json)
    {
        dialogs.chooseFile(testkit::writeFile("import.json", json));
        click("pushButton_4");
        return dialogs.takeMessages().join('|');
    }

    void switchToChinese() const
    {
        os::setLanguage(os::Language::Chinese);
        ASSERT_TRUE(testkit::waitFor([this] { return window->windowTitle() == "J1939 发送"; }));
    }

    bool isIdle() const { return button("pushButton_2").isEnabled(); }
    /// Waits for the end of the send and for at least that many frames; gives them as "identifier word, bytes".
    QStringList takeSent(int count)
    {
        EXPECT_TRUE(testkit::waitFor([&] { return isIdle() && sent.size() >= count; }));
        return std::exchange(sent, {});
    }

    testkit::Dialogs dialogs;
    std::vector<J1939SendRequest> requests;
    QStringList sent;
    std::unique_ptr<J1939transmit> window;
};
