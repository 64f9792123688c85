#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class StatusContentWidget;
}

/// The frame counters in the status bar.
class StatusContentWidget : public QWidget
{
    Q_OBJECT

public:
    explicit StatusContentWidget(QWidget* parent = nullptr);
    ~StatusContentWidget() override;

    void setFrameCount(uint32_t received, uint32_t sent);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    std::unique_ptr<Ui::StatusContentWidget> ui;
};
