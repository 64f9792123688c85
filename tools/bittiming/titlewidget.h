#pragma once

#include <QWidget>

class QLabel;

/// The title bar of the calculator's windows.
class TitleWidget : public QWidget
{
    Q_OBJECT

public:
    enum Type { CloseOnly, WithMinimize, WithMenu };

    explicit TitleWidget(Type type, QWidget* parent = nullptr);

    void setTitle(const QString& title);

Q_SIGNALS:
    void showMin();
    void showMainMenu();
    void closeWidget();
    void LeftDoubleClick();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* m_pTitle;
};
