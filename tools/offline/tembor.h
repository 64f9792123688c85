#pragma once

#include "tools/offline/offlineadapter.h"
#include "tools/offline/transfers.h"
#include "widgets/waitcursor.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <thread>

class ChannalPageWidget;

namespace Ui {
class TemborClass;
}

/// The window that prepares a USB adapter to send frames by itself.
class Tembor : public QMainWindow
{
    Q_OBJECT

public:
    explicit Tembor(QWidget* parent = nullptr);
    ~Tembor() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void open_connect_clicked();
    void connectAdapter();
    void disconnectAdapter();
    void onComboxChange(int index);
    void onTabBarClicked(int index);

    void onPushButtonWrite();
    void onPushButtonRead();
    void onSwichButtonOfflineModelState(bool on);
    void onSwichButtonRelayModelState(bool on);
    void switchMode(bool offline::Modes::*mode, bool on);
    void ReadOffDataORRelay();

    /// Runs the commands on a thread, with the controls disabled. `success` is the message at their end, if any.
    void startTransfer(std::function<offline::Outcome()> commands, const QString& success = {});
    void finishTransfer(const offline::Outcome& outcome, const QString& success);
    static QString failureText(offline::Failure failure);
    void showModes();

    void onActionSave();
    void onActionLoad();

    void inform(const QString& text);
    void warn(const QString& text);

    std::unique_ptr<Ui::TemborClass> ui;
    /// Null while disconnected.
    std::unique_ptr<offline::OfflineAdapter> m_adapter;
    /// What the adapter last reported or accepted.
    offline::Modes m_modes;
    /// The pages of the last connection. The files still use them after it has ended.
    std::vector<ChannalPageWidget*> m_pages;

    QPointer<QWidget> m_focusBeforeTransfer;
    bool m_closeAfterTransfer = false;
    std::optional<WaitCursor> m_waitCursor;
    /// Has the adapter to itself while it is joinable. The last member, so that it ends before the adapter closes.
    std::jthread m_transfer;
};
