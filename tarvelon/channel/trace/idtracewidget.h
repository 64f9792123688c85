#pragma once

#include "tarvelon/channel/trace/identifiertrace.h"
#include "tarvelon/channel/updatepacer.h"

#include <QWidget>

#include <memory>

namespace Ui {
class IDTraceWidget;
}

/// Shows how the received frames of one identifier follow each other: their gaps, changes and repeats.
class IDTraceWidget : public QWidget
{
    Q_OBJECT

public:
    explicit IDTraceWidget(QWidget* parent = nullptr);
    ~IDTraceWidget() override;

    /// The channel's number, or the merge window's kind.
    void setChannel(unsigned char channel);

Q_SIGNALS:
    void slg_ID(int id, int type);
    void slg_close(int type);

public Q_SLOTS:
    void RecvDataFromChannel(const Ovix_CANFD_Data& frame);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void setUpTable();
    void Translate();
    void onPushbuttonStart(bool on);
    /// Draws the rows that end before row `position`.
    void onUpdata(int position);
    void showTail();
    void onTableKeyPress(int nKey);
    void onClear();

    IdentifierTrace m_trace;
    UpdatePacer m_pacer{this};
    int m_shownRows = 0;
    unsigned char m_channel = 0;
    std::unique_ptr<Ui::IDTraceWidget> m_ui;
};
