#pragma once

#include <QWidget>

#include <optional>

class QHBoxLayout;
class QMenuBar;
class QToolBar;

/// The title bar of a frameless window: icon, title, the window's buttons. Dragging it moves the window.
class FancyBar : public QWidget
{
    Q_OBJECT

public:
    enum Buttons { CloseOnly, AllButtons };

    FancyBar(QWidget* window, Buttons buttons);

    void showMenuBar(bool show);
    void showQuickAccess(bool show);

    void setHoverColor(const QColor& color);
    void setPressColor(const QColor& color);
    void setTextColor(const QColor& color);
    void setBackgroundColor(const QColor& color);

    /// A button for the action, left of the window's buttons; `position` counts these buttons from the left.
    /// It opens the action's menu if there is one.
    void addAdditionalControl(QAction* action, int position);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    class Button;

    void setColor(QColor& member, const QColor& color);
    void toggleMaximized();
    void retranslate();

    QColor m_hoverColor{255, 255, 255, 50};
    QColor m_pressColor{0, 0, 0, 50};
    QColor m_textColor{Qt::white};
    QColor m_backgroundColor{Qt::transparent};

    QToolBar* m_pQuickAccess;
    QMenuBar* m_pMenuBar;
    QHBoxLayout* m_pControls;
    Button* m_pMinimize;
    Button* m_pMaximize;
    Button* m_pClose;
    std::optional<QPoint> m_grabOffset;
};
