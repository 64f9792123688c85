#pragma once

#include <QWidget>

#include <deque>
#include <memory>

namespace QtCharts {
class QLineSeries;
}
namespace Ui {
class ChannelStatusWidget;
}

/// One channel's frame rate and bus usage, with a chart of the recent usage.
class ChannelStatusWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ChannelStatusWidget(QWidget* parent = nullptr);
    ~ChannelStatusWidget() override;

    void setTitle(const QString& title);
    void showValues(uint frames, uint usage);
    /// Hides the read-out; the chart stays.
    void hideUsage();

private:
    std::unique_ptr<Ui::ChannelStatusWidget> ui;
    QtCharts::QLineSeries* m_pSeries;
    std::deque<uint8_t> m_history;
};
