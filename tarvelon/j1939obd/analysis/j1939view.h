#pragma once

#include "tarvelon/core/lockedqueue.h"
#include "tarvelon/j1939obd/analysis/j1939displayitem.h"

#include <QWidget>

#include <atomic>
#include <memory>
#include <thread>

class J1939TableModel;
class QMenu;

namespace Ui {
class J1939view;
}

/// The J1939 analysis window: lists what the two J1939 feeds of the DataHub bring.
class J1939view : public QWidget
{
    Q_OBJECT

public:
    explicit J1939view(QWidget* parent = nullptr);
    ~J1939view() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void initUi();
    void retranslate();
    void showPauseState();
    void startReceiveWorker();
    void receiveLoop(const std::stop_token& stop);

    void onClearClicked();
    void onSaveClicked();
    void onPauseClicked();
    void onContextMenuRequested();
    void onShowDataDetail();

    std::unique_ptr<Ui::J1939view> m_ui;
    J1939TableModel* m_pModel;
    QMenu* m_pMenu;
    QAction* m_pActionDetails = nullptr;
    std::atomic<int> m_channel = 0; ///< 0 for all channels, else the channel's number plus 1
    std::atomic<bool> m_paused = false;
    /// Rows on their way to the model, under a lock that the thread sanitizer sees, as Qt's it does not.
    LockedQueue<J1939DisplayItem> m_rows;
    std::jthread m_worker; // reads the members above
};
