#include "platform/fanwick/fancytabbar.h"

#include <QAction>
#include <QBoxLayout>
#include <QLabel>
#include <QPainter>

namespace {

constexpr int kPadding = 5;
constexpr double kDisabledOpacity = 0.35;
const QColor kHover(255, 255, 255, 36);
const QColor kPress(0, 0, 0, 60);
constexpr QSize kAppIconBounds(200, 44);

} // namespace

FancyTab::FancyTab(QAction* action, QWidget* parent) : QToolButton(parent)
{
    // Repaints on entering and leaving, also while a menu is open, when hover events are held back.
    setAutoRaise(true);
    setFocusPolicy(Qt::TabFocus);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);

    // Not a default action, whose text would replace the button's at every change.
    const auto follow = [this, action] {
        setIcon(action->icon());
        setToolTip(action->toolTip());
        setEnabled(action->isEnabled());
        setHidden(!action->isVisible());
    };
    follow();
    setText(action->text());
    connect(action, &QAction::changed, this, follow);
    connect(this, &QToolButton::clicked, action, &QAction::trigger);
}

void FancyTab::setPreferredWidth(int width)
{
    m_preferredWidth = width;
    updateGeometry();
}

QSize FancyTab::sizeHint() const
{
    const QSize label = toolButtonStyle() == Qt::ToolButtonIconOnly ? QSize(0, 0) : fontMetrics().size(0, text());
    return {std::max(m_preferredWidth, std::max(iconSize().width(), label.width()) + 2 * kPadding),
            iconSize().height() + label.height() + 2 * kPadding};
}

void FancyTab::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled()) {
        painter.setOpacity(kDisabledOpacity);
    } else if (isDown() || underMouse() || hasFocus()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(isDown() ? kPress : kHover);
        painter.drawRoundedRect(rect(), 4, 4);
    }

    icon().paint(&painter, QRect(QPoint((width() - iconSize().width()) / 2, kPadding), iconSize()));
    if (toolButtonStyle() != Qt::ToolButtonIconOnly) {
        painter.setPen(Qt::white);
        painter.drawText(rect().adjusted(0, 0, 0, -kPadding), Qt::AlignHCenter | Qt::AlignBottom, text());
    }
}

FancyTabBar::FancyTabBar(QWidget* parent)
    : QWidget(parent), m_pLayout(new QBoxLayout(QBoxLayout::LeftToRight, this)), m_pAppIcon(new QLabel(this))
{
    // Keeps the first button from starting out with the focus, and so highlighted.
    setFocusPolicy(Qt::TabFocus);
    m_pLayout->setContentsMargins(6, 3, 16, 3);
    m_pLayout->setSpacing(4);
    m_pLayout->addStretch();
    m_pLayout->addWidget(m_pAppIcon);
}

void FancyTabBar::setDirection(int direction)
{
    m_pLayout->setDirection(QBoxLayout::Direction(direction));
}

void FancyTabBar::setTabIconSize(const QSize& size)
{
    m_iconSize = size;
    for (FancyTab* tab : std::as_const(m_tabs))
        tab->setIconSize(size);
}

void FancyTabBar::setAppIcon(const QString& file)
{
    m_pAppIcon->setPixmap(QIcon(file).pixmap(kAppIconBounds));
}

void FancyTabBar::addAction(QAction* action, int position)
{
    auto* tab = new FancyTab(action, this);
    tab->setIconSize(m_iconSize);
    m_tabs.insert(action, tab);
    m_pLayout->insertWidget(position == 0 ? m_leadingTabs++ : m_pLayout->indexOf(m_pAppIcon), tab);
}

void FancyTabBar::setActionStyle(QAction* action, int style)
{
    if (FancyTab* tab = tabButton(action))
        tab->setToolButtonStyle(Qt::ToolButtonStyle(style));
}

void FancyTabBar::setActionWidth(QAction* action, int width)
{
    if (FancyTab* tab = tabButton(action))
        tab->setPreferredWidth(width);
}

void FancyTabBar::setActionText(QAction* action, const QString& text)
{
    if (FancyTab* tab = tabButton(action))
        tab->setText(text);
}
