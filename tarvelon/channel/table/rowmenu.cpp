#include "tarvelon/channel/table/rowmenu.h"

#include "common/bytespan.h"
#include "common/hextext.h"
#include "tarvelon/channel/dialogs/historicaldatadialog.h"
#include "tarvelon/channel/dialogs/namesettingdialog.h"
#include "tarvelon/channel/pipeline/displaybuffer.h"
#include "tarvelon/channel/table/dataformat.h"
#include "tarvelon/core/datahub.h"
#include "widgets/datadetailswdiget.h"

#include <QPointer>

RowMenu::RowMenu(const DisplayBuffer& display, QWidget* parent) : QMenu(parent), m_display(display) {}

void RowMenu::popupFor(const Ovix_CANFD_Data& frame, const QPoint& position)
{
    m_frame = frame;
    clear();
    // Queued, so that no handler of the menu is left on the stack if the adapter is unplugged during a dialog.
    const auto add = [this](const QString& text, bool enabled, auto slot) {
        QAction* action = addAction(text);
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, this, slot, Qt::QueuedConnection);
    };
    const bool isFrame = !frame.isError();
    add(tr("Details"), isFrame, &RowMenu::onShowDataDetail);
    add(tr("Add to Send"), isFrame, [this] { Q_EMIT moveToSend(m_frame); });
    add(tr("Add to List"), isFrame, [this] { Q_EMIT moveToList(m_frame); });
    add(tr("Search ID"), true, &RowMenu::findRequested);
    add(tr("IDNameSetting"), isFrame, &RowMenu::onNamewithColor);
    add(tr("Copy"), true, &RowMenu::copyRequested);
    // Only the scroll buffer keeps more than an identifier's last frames.
    if (m_display.mode() == DisplayMode::Scroll) {
        addSeparator();
        add(tr("Historical data"), isFrame, &RowMenu::onDisplayHistoricalData);
    }
    popup(position);
}

void RowMenu::onShowDataDetail()
{
    const QByteArray bytes = toByteArray(m_frame.bytes());
    DataDetailsWdiget(bytes.size(), text::hex(m_frame.id(), 8), bytes, DataDetailsWdiget::ViewMode).exec();
}

void RowMenu::onNamewithColor()
{
    const NameMap names = DataHub::instance().nameMap.get();
    NameSettingDialog dialog(names);
    dialog.appendName(m_frame.id(), IdentifierLabel::find(names, m_frame.id()).name);
    const QPointer<RowMenu> alive(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    DataHub::instance().nameMap.set(dialog.names());
    if (alive)
        Q_EMIT namesChanged();
}

void RowMenu::onDisplayHistoricalData()
{
    HistoricalDataDialog(m_display.history(m_frame.id())).exec();
}
