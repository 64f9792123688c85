#pragma once

#include <QToolButton>

class QBoxLayout;
class QLabel;

/// A large button of the tab strip. It shows its action's icon and tool tip, and a text of its own.
class FancyTab : public QToolButton
{
    Q_OBJECT

public:
    FancyTab(QAction* action, QWidget* parent);

    /// The button grows beyond this where its text needs it.
    void setPreferredWidth(int width);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_preferredWidth = 0;
};

/// The strip of large buttons, with the application's picture at its far end.
class FancyTabBar : public QWidget
{
    Q_OBJECT

public:
    explicit FancyTabBar(QWidget* parent = nullptr);

    /// A QBoxLayout::Direction; 0 runs from left to right.
    void setDirection(int direction);
    void setTabIconSize(const QSize& size);
    void setAppIcon(const QString& file);

    /// Position 0 appends the button to those at the start of the strip, any other to those at its end.
    void addAction(QAction* action, int position);
    /// A Qt::ToolButtonStyle: 0 shows only the icon, 3 the text under it.
    void setActionStyle(QAction* action, int style);
    void setActionWidth(QAction* action, int width);
    void setActionText(QAction* action, const QString& text);
    FancyTab* tabButton(QAction* action) const { return m_tabs.value(action); }

private:
    QBoxLayout* m_pLayout;
    QLabel* m_pAppIcon;
    QHash<QAction*, FancyTab*> m_tabs;
    int m_leadingTabs = 0;
    QSize m_iconSize{32, 32};
};
