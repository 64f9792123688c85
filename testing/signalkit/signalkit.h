// Works a signal window with the mouse, as its user would.
#pragma once

#include "testing/qtkit/dialogs.h"

class QTreeWidgetItem;
class SignalWindow;

namespace signalkit {

/// Clicks "Start", "LoadDBC" or another button, after going to its tab.
void press(SignalWindow& window, const QString& text);
/// Loads a DBC file with this content and takes the message that follows.
void loadDbc(SignalWindow& window, testkit::Dialogs& dialogs, const QByteArray& content);

/// The tree's row of a signal; `occurrence` counts among the messages that have that name.
QTreeWidgetItem* signalRow(SignalWindow& window, const QString& name, int occurrence = 0);
/// Clicks that row's check box.
void toggle(SignalWindow& window, const QString& name, int occurrence = 0);

/// A DBC file with the messages 0x100, 0x101…, whose only signals S0, S1… fill their first two bytes.
QByteArray numberedSignals(int count, const QByteArray& scaling = "(1,0) [0|100] \"V\"");

} // namespace signalkit
