#include "testing/signalkit/signalkit.h"

#include "tarvelon/signals/window/signalwindow.h"

#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

namespace signalkit {

namespace {

void showTabOf(SignalWindow& window, QWidget& widget)
{
    testkit::child<QTabWidget>(window).setCurrentWidget(widget.parentWidget());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

} // namespace

void press(SignalWindow& window, const QString& text)
{
    auto& button = testkit::child<QPushButton>(window, "m_pPushButton" + text);
    showTabOf(window, button);
    testkit::click(button);
}

void loadDbc(SignalWindow& window, testkit::Dialogs& dialogs, const QByteArray& content)
{
    dialogs.takeMessages();
    dialogs.chooseFile(testkit::writeFile("signals.dbc", content));
    press(window, "LoadDBC");
    if (!dialogs.waitForMessage(SignalWindow::tr("Load successful")))
        throw std::runtime_error("The DBC file was not loaded.");
    dialogs.takeMessages();
}

QTreeWidgetItem* signalRow(SignalWindow& window, const QString& name, int occurrence)
{
    const auto rows = testkit::child<QTreeWidget>(window).findItems(name, Qt::MatchExactly | Qt::MatchRecursive, 1);
    if (occurrence >= rows.size())
        throw std::runtime_error("no signal " + name.toStdString());
    return rows[occurrence];
}

void toggle(SignalWindow& window, const QString& name, int occurrence)
{
    QTreeWidgetItem* row = signalRow(window, name, occurrence);
    QTreeWidget& tree = *row->treeWidget();
    showTabOf(window, tree);
    row->parent()->setExpanded(true);
    tree.scrollToItem(row);
    const QRect area = tree.visualItemRect(row);
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, {area.left() + 9, area.center().y()});
}

QByteArray numberedSignals(int count, const QByteArray& scaling)
{
    QString content = "VERSION \"\"\nBU_: Ecu\n";
    for (int index = 0; index < count; ++index) {
        content += QString("BO_ %1 M%2: 8 Ecu\n SG_ S%2 : 0|16@1- %3 Ecu\n")
                       .arg(QString::number(0x100 + index), QString::number(index), scaling);
    }
    return content.toUtf8();
}

} // namespace signalkit
