#include "tools/bittiming/titlewidget.h"

#include "tools/bittiming/pushbutton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

TitleWidget::TitleWidget(Type type, QWidget* parent) : QWidget(parent), m_pTitle(new QLabel(this))
{
    setFixedHeight(30);

    auto* icon = new QLabel(this);
    icon->setFixedSize(20, 25);
    icon->setContentsMargins(0, 5, 0, 0);
    icon->setScaledContents(true);
    icon->setPixmap(QPixmap(":/Kessin/Resources/CANFD.ico"));

    QFont font = m_pTitle->font();
    font.setPointSize(10);
    font.setBold(true);
    m_pTitle->setFont(font);
    QPalette palette = m_pTitle->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    m_pTitle->setPalette(palette);
    m_pTitle->setContentsMargins(10, 0, 0, 0);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 1, 0);
    row->setSpacing(0);
    row->addSpacing(5);
    row->addWidget(icon, 0, Qt::AlignTop);
    row->addWidget(m_pTitle);
    row->addStretch();

    const auto addButton = [&](const QString& name, const QString& toolTip, void (TitleWidget::*signal)()) {
        auto* button = new PushButton(this);
        button->setObjectName(name);
        button->setPicName(":/Kessin/Resources/sysButton/" + name);
        button->setToolTip(toolTip);
        connect(button, &PushButton::clicked, this, signal);
        row->addWidget(button, 0, Qt::AlignTop);
    };
    if (type == WithMenu)
        addButton("menu", tr("菜单"), &TitleWidget::showMainMenu);
    if (type != CloseOnly)
        addButton("min", tr("最小化"), &TitleWidget::showMin);
    addButton("close", tr("关闭"), &TitleWidget::closeWidget);
}

void TitleWidget::setTitle(const QString& title)
{
    m_pTitle->setText(title);
}

void TitleWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        Q_EMIT LeftDoubleClick();
}

void TitleWidget::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), QColor(40, 119, 192));
}
