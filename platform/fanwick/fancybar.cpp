#include "platform/fanwick/fancybar.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

namespace {

constexpr int kHeight = 30;
constexpr int kButtonWidth = 42;
constexpr int kIconSize = 18;
constexpr int kGap = 8;
const QColor kCloseHover(0xE8, 0x11, 0x23);

} // namespace

class FancyBar::Button : public QToolButton
{
public:
    enum Glyph { ActionIcon, Minimize, Maximize, Close };

    Button(FancyBar* bar, Glyph glyph, const QString& name) : QToolButton(bar), m_bar(bar), m_glyph(glyph)
    {
        setObjectName(name);
        setFixedSize(kButtonWidth, kHeight);
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_Hover);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        if (isDown())
            painter.fillRect(rect(), m_bar->m_pressColor);
        else if (underMouse())
            painter.fillRect(rect(), m_glyph == Close ? kCloseHover : m_bar->m_hoverColor);

        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(m_bar->m_textColor, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.translate(width() / 2, height() / 2);
        if (m_glyph == ActionIcon) {
            icon().paint(&painter, -kIconSize / 2, -kIconSize / 2, kIconSize, kIconSize);
            return;
        }
        painter.translate(0.5, 0.5);
        if (m_glyph == Minimize) {
            painter.drawLine(-5, 0, 4, 0);
        } else if (m_glyph == Close) {
            painter.drawLine(-5, -5, 4, 4);
            painter.drawLine(-5, 4, 4, -5);
        } else if (window()->isMaximized()) {
            painter.drawRect(-5, -3, 7, 7);
            painter.drawPolyline(QPolygon({{-3, -3}, {-3, -5}, {4, -5}, {4, 2}, {2, 2}}));
        } else {
            painter.drawRect(-5, -5, 9, 9);
        }
    }

private:
    FancyBar* m_bar;
    Glyph m_glyph;
};

FancyBar::FancyBar(QWidget* window, Buttons buttons)
    : QWidget(window), m_pQuickAccess(new QToolBar(this)), m_pMenuBar(new QMenuBar(this)), m_pControls(new QHBoxLayout),
      m_pMinimize(new Button(this, Button::Minimize, "minimizeButton")),
      m_pMaximize(new Button(this, Button::Maximize, "maximizeButton")),
      m_pClose(new Button(this, Button::Close, "closeButton"))
{
    setFixedHeight(kHeight);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addStretch();
    layout->addWidget(m_pQuickAccess);
    layout->addWidget(m_pMenuBar);
    layout->addLayout(m_pControls);
    for (Button* button : {m_pMinimize, m_pMaximize, m_pClose}) {
        layout->addWidget(button);
        button->setVisible(buttons == AllButtons || button == m_pClose);
    }
    showMenuBar(false);
    showQuickAccess(false);

    connect(m_pMinimize, &QToolButton::clicked, window, &QWidget::showMinimized);
    connect(m_pMaximize, &QToolButton::clicked, this, &FancyBar::toggleMaximized);
    connect(m_pClose, &QToolButton::clicked, window, &QWidget::close);
    window->installEventFilter(this);
    retranslate();
}

void FancyBar::showMenuBar(bool show)
{
    m_pMenuBar->setVisible(show);
}

void FancyBar::showQuickAccess(bool show)
{
    m_pQuickAccess->setVisible(show);
}

void FancyBar::setHoverColor(const QColor& color)
{
    setColor(m_hoverColor, color);
}

void FancyBar::setPressColor(const QColor& color)
{
    setColor(m_pressColor, color);
}

void FancyBar::setTextColor(const QColor& color)
{
    setColor(m_textColor, color);
}

void FancyBar::setBackgroundColor(const QColor& color)
{
    setColor(m_backgroundColor, color);
}

void FancyBar::setColor(QColor& member, const QColor& color)
{
    if (color.isValid())
        member = color;
    update();
}

void FancyBar::addAdditionalControl(QAction* action, int position)
{
    auto* button = new Button(this, Button::ActionIcon, "additionalControl");
    button->setDefaultAction(action);
    button->setPopupMode(QToolButton::InstantPopup);
    m_pControls->insertWidget(position, button);
}

void FancyBar::toggleMaximized()
{
    if (window()->isMaximized())
        window()->showNormal();
    else
        window()->showMaximized();
}

void FancyBar::retranslate()
{
    m_pMinimize->setToolTip(tr("Minimize"));
    m_pMaximize->setToolTip(window()->isMaximized() ? tr("Restore") : tr("Maximize"));
    m_pClose->setToolTip(tr("Close"));
}

bool FancyBar::eventFilter(QObject*, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::WindowTitleChange || type == QEvent::WindowIconChange || type == QEvent::WindowStateChange) {
        retranslate();
        update();
    }
    return false;
}

void FancyBar::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void FancyBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_backgroundColor);

    QRect free = layout()->itemAt(0)->geometry();
    free = QRect(kGap, 0, free.width() - 2 * kGap, height());
    if (!windowIcon().isNull()) {
        windowIcon().paint(&painter, free.left(), (height() - kIconSize) / 2, kIconSize, kIconSize);
        free.setLeft(free.left() + kIconSize + kGap);
    }
    painter.setPen(m_textColor);
    painter.drawText(free, Qt::AlignVCenter,
                     fontMetrics().elidedText(window()->windowTitle(), Qt::ElideRight, free.width()));
}

void FancyBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_grabOffset = event->globalPos() - window()->pos();
}

// The move starts here and not at the press: the window manager would swallow a double click's second half.
void FancyBar::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_grabOffset)
        return;
    if (window()->windowHandle()->startSystemMove())
        m_grabOffset.reset();
    else if (!window()->isMaximized())
        window()->move(event->globalPos() - *m_grabOffset);
}

void FancyBar::mouseReleaseEvent(QMouseEvent*)
{
    m_grabOffset.reset();
}

void FancyBar::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_pMaximize->isVisible())
        toggleMaximized();
}
