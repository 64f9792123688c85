#include "grelmar/tiles/value/valuetile.h"

#include "common/dbcdatabase.h"
#include "grelmar/tiles/tilehost.h"

#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

ValueTile::ValueTile(const TileHost& host, QWidget* page, QString kind) : Tile(host, page), m_kind(std::move(kind)) {}

landmark ValueTile::getProperty() const
{
    return settingsWith(titleEdit()->text(), background());
}

void ValueTile::setProperty(const QString& name, const QString& title)
{
    m_signalName = name;
    showName(name);
    if (!title.isEmpty())
        titleEdit()->setText(title);
    adoptScale();
}

QList<ValueTile::Scale> ValueTile::scales() const
{
    const DbcDatabasePtr database = host().database();
    if (!database)
        return {};
    // Of several messages with a signal of this name, that of the bound one is the signal that the tile shows.
    if (const std::optional<quint32> bound = host().boundMessage(this)) {
        const DbcMessage* message = database->findMessage(*bound);
        if (const DBC::Signal* signal = message ? message->findSignal(m_signalName) : nullptr)
            return {{SignalRange::of(*signal), QString::fromStdString(signal->unit)}};
    }
    QList<Scale> found;
    for (const auto& [id, message] : database->messages()) {
        if (const DBC::Signal* signal = message.findSignal(m_signalName))
            found.append({SignalRange::of(*signal), QString::fromStdString(signal->unit)});
    }
    return found;
}

void ValueTile::announceProperties()
{
    landmark settings = getProperty();
    Q_EMIT property(m_signalName, &settings);
}

void ValueTile::runContextMenu(QPoint globalPos)
{
    QMenu menu(tr("上下文菜单"), this);
    const QAction* remove = menu.addAction(tr("Delete"));
    const QAction* recolor = menu.addAction(tr("Background Color"));

    const QAction* chosen = menu.exec(globalPos);
    if (chosen == remove) {
        Q_EMIT on_DeleteWidget(this);
        close();
    } else if (chosen == recolor) {
        chooseBackground();
    }
}

void ValueTile::dropSignal(const QString& name)
{
    const bool bound = m_bound || !name.isEmpty();
    Q_EMIT message(name, this, bound, m_kind);
    if (!host().bindingAccepted())
        return;

    m_signalName = name;
    m_bound = bound;
    showName(name);
    if (resetValue())
        announceProperties();
    if (!adoptScale())
        warnOfRange();
}

void ValueTile::warnOfRange()
{
    QMessageBox box(QMessageBox::Information, tr("Warn"),
                    tr("The range of the maximum and minimum values of this signal is abnormal!"),
                    QMessageBox::NoButton, this);
    box.addButton(QMessageBox::Yes)->setText(tr("Yes"));
    box.exec();
}
