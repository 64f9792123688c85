#pragma once

#include "tarvelon/signals/window/signalwindow.h"
#include "testing/signalkit/signalkit.h"

#include <QLabel>

/// A frame whose first two bytes hold `raw`.
inline Ovix_CANFD_Data frameOf(std::uint32_t idWord, int raw, std::uint64_t timeStamp = 0)
{
    Ovix_CANFD_Data frame{.idWord = idWord, .timeStamp = timeStamp};
    frame.setBytes(std::array{std::uint8_t(raw), std::uint8_t(raw >> 8)});
    return frame;
}

template <typename Window>
class WindowTest : public testing::Test
{
protected:
    WindowTest() { window.show(); }

    void press(const QString& button) { signalkit::press(window, button); }
    void toggle(const QString& name, int occurrence = 0) { signalkit::toggle(window, name, occurrence); }
    void load(const QByteArray& dbc) { signalkit::loadDbc(window, dialogs, dbc); }
    void receive(const Ovix_CANFD_Data& frame) { window.recvDataFromCanFD({&frame, 1}); }

    /// Shows S0, S1… of signalkit::numberedSignals() and starts.
    void showSignals(int count, const QByteArray& scaling = "(1,0) [0|100] \"V\"")
    {
        load(signalkit::numberedSignals(count + 1, scaling));
        for (int index = 0; index < count; ++index)
            toggle(QString("S%1").arg(index));
        press("Start");
    }

    /// The cell that is labelled with the signal's name, or null.
    QWidget* cell(const QString& name) const
    {
        for (QLabel* label : window.template findChildren<QLabel*>()) {
            if (label->text() == name)
                return label->parentWidget();
        }
        return nullptr;
    }

    template <typename Gauge>
    Gauge& gauge(const QString& name) const
    {
        if (!cell(name))
            throw std::runtime_error("no gauge for " + name.toStdString());
        return testkit::child<Gauge>(*cell(name));
    }

    /// The names that SaveSignal writes.
    QByteArray savedNames()
    {
        dialogs.chooseFile(testkit::path("list.txt"));
        press("SaveSignal");
        return testkit::readFile("list.txt").split('\n').value(1);
    }

    /// The text of the one message box that the last step has caused.
    QString tip()
    {
        EXPECT_TRUE(testkit::waitFor([this] { return !dialogs.messages().isEmpty(); }));
        EXPECT_EQ(dialogs.titles(), QStringList{"Tips"});
        return dialogs.takeMessages().join('|');
    }

    testkit::Dialogs dialogs;
    Window window;
};
