#include "platform/fanwick/fancytabwidget.h"

#include <QAction>
#include <QBoxLayout>
#include <QStackedWidget>
#include <QStatusBar>

FancyTabWidget::FancyTabWidget(QWidget* parent)
    : QWidget(parent), m_pLayout(new QVBoxLayout(this)), m_pTabBar(new FancyTabBar(this)),
      m_pStack(new QStackedWidget(this)), m_pStatusBar(new QStatusBar(this))
{
    m_pStack->setAutoFillBackground(true);
    m_pStatusBar->setSizeGripEnabled(false);
    m_pStatusBar->setContentsMargins(6, 0, 6, 0);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->setSpacing(0);
    m_pLayout->addWidget(m_pTabBar);
    m_pLayout->addWidget(m_pStack, 1);
    m_pLayout->addWidget(m_pStatusBar);
}

void FancyTabWidget::setTabPosition(int position)
{
    m_pLayout->removeWidget(m_pTabBar);
    m_pLayout->insertWidget(position == 0 ? 0 : 1, m_pTabBar);
}

void FancyTabWidget::addPage(QWidget* widget, const QString& name)
{
    // The holder keeps the page's place while its content is hidden.
    auto* holder = new QWidget;
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(widget);
    m_pStack->addWidget(holder);

    auto* action = new QAction(widget->windowIcon(), name, this);
    connect(action, &QAction::triggered, this, [this, holder] { m_pStack->setCurrentWidget(holder); });
    m_pTabBar->addAction(action, 0);
    m_pages.append({widget, action});
}

void FancyTabWidget::setTabContentVisible(int page, bool visible)
{
    if (page >= 0 && page < m_pages.size())
        m_pages[page].content->setVisible(visible);
}

void FancyTabWidget::setTabButtonVisible(int page, bool visible)
{
    if (page >= 0 && page < m_pages.size())
        m_pages[page].action->setVisible(visible);
}
