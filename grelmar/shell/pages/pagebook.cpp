#include "grelmar/shell/pages/pagebook.h"

#include "grelmar/shell/dialogs/setwindowssize.h"
#include "grelmar/shell/pages/page.h"
#include "grelmar/shell/prompts.h"

#include <QEvent>
#include <QPushButton>
#include <QTabBar>

namespace {

constexpr int kMaxPages = 5;
constexpr int kStripHeight = 28;
/// Also the default.
constexpr QSize kMinimumPageSize(1800, 1000);

constexpr char kTabStyle[] = R"(
QTabWidget::pane { border: 1px solid gray; background: white; }
QTabBar::tab { min-width: 80px; max-width: 80px; padding: 2px; border: 1px solid #9B9B9B; font-size: 14px; }
QTabBar::tab:selected {
    background: rgb(40, 58, 106); font-weight: bold; color: white; border-bottom-color: #C2C7CB;
}
QTabBar::tab:!selected { margin-top: 2px; background: lightgray; color: black; border-color: #9B9B9B; }
QTabBar::close-button { image: url(:/Grelmar/img/ClosePage.png); }
)";

/// Keeps its height without tabs, because the add-page button is never taller than the strip.
class TabStrip : public QTabBar
{
public:
    using QTabBar::QTabBar;

    QSize sizeHint() const override { return QTabBar::sizeHint().expandedTo({0, kStripHeight}); }
};

} // namespace

PageBook::PageBook(QWidget* parent) : QTabWidget(parent), m_newPageSize(kMinimumPageSize)
{
    setStyleSheet(kTabStyle);
    setTabBar(new TabStrip(this));
    setTabPosition(South);
    setTabsClosable(true);

    auto* addPage = new QPushButton(QIcon(":/Grelmar/img/AddPage.png"), {}, this);
    addPage->setObjectName("addPage");
    setCornerWidget(addPage, Qt::TopLeftCorner);

    connect(addPage, &QPushButton::clicked, this, &PageBook::RT_NewPage);
    connect(this, &QTabWidget::currentChanged, this, &PageBook::onTabChanged);
    connect(this, &QTabWidget::tabCloseRequested, this, &PageBook::RT_onTabCloseRequested);
}

QList<Page*> PageBook::pages() const
{
    QList<Page*> all;
    for (int index = 0; index < count(); ++index)
        all << page(index);
    return all;
}

Page* PageBook::currentPage() const
{
    return page(currentIndex());
}

Page* PageBook::page(int index) const
{
    return qobject_cast<Page*>(widget(index));
}

bool PageBook::isAnyPageRunning() const
{
    return std::ranges::any_of(pages(), &Page::isRunning);
}

Page* PageBook::RT_NewPage()
{
    if (count() == kMaxPages)
        return nullptr;
    auto* added = new Page(m_pageSerial++, m_newPageSize);
    addTab(added, added->title());
    Q_EMIT pageCountChanged(count());
    return added;
}

void PageBook::removePages()
{
    while (count() > 0)
        removePage(count() - 1);
    m_pageSerial = 0;
}

void PageBook::removePage(int index)
{
    const std::unique_ptr<Page> removed(page(index));
    removeTab(index);
    Q_EMIT pageCountChanged(count());
}

void PageBook::setNewPageSize(QSize size)
{
    m_newPageSize = size.isEmpty() ? kMinimumPageSize : size;
}

void PageBook::Rt_SetWindowsSize()
{
    if (!currentPage())
        return;
    SetWindowssize dialog(window());
    dialog.setSize(currentPage()->canvas()->size());
    connect(&dialog, &SetWindowssize::change_size, this, &PageBook::RT_getSize);
    dialog.exec();
}

void PageBook::RT_getSize(QSize size)
{
    if (size.expandedTo(kMinimumPageSize) != size) {
        Prompts::warn(window(), tr("Less than the minimum size W:1800 H:1000"));
        return;
    }
    for (const Page* each : pages())
        each->canvas()->setFixedSize(size);
}

void PageBook::onTabChanged(int index)
{
    if (Page* shown = page(index))
        shown->scrollToCorner();
}

void PageBook::RT_onTabCloseRequested(int index)
{
    if (page(index)->isRunning())
        Prompts::askToStopData(window());
    else if (count() > 1)
        removePage(index);
    else
        page(index)->deleteTiles();
}

void PageBook::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        for (int index = 0; index < count(); ++index)
            setTabText(index, page(index)->title());
    }
    QTabWidget::changeEvent(event);
}
