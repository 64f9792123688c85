#pragma once

#include "platform/fanwick/fancytabbar.h"

#include <QVector>

class QStackedWidget;
class QStatusBar;

/// The main window's content: the tab strip, the pages and the status bar, all on the window's skin.
class FancyTabWidget : public QWidget
{
    Q_OBJECT

public:
    explicit FancyTabWidget(QWidget* parent = nullptr);

    /// 0 puts the strip above the pages, any other value below them.
    void setTabPosition(int position);
    FancyTabBar* tabBar() const { return m_pTabBar; }
    QStatusBar* statusBar() const { return m_pStatusBar; }

    /// Takes the widget over as the last page, with a button in the strip that brings it to the front.
    void addPage(QWidget* widget, const QString& name);
    void setTabContentVisible(int page, bool visible);
    void setTabButtonVisible(int page, bool visible);

private:
    struct Page {
        QWidget* content;
        QAction* action;
    };

    QBoxLayout* m_pLayout;
    FancyTabBar* m_pTabBar;
    QStackedWidget* m_pStack;
    QStatusBar* m_pStatusBar;
    QVector<Page> m_pages;
};
