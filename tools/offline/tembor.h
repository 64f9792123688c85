#pragma once

#include "tools/offline/offlineadapter.h"

#include <QMainWindow>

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
    /// These two stop at the first failure, and give the message for the user.
    QString writeToAdapter(const std::vector<offline::Ovix_CANParam>& params,
                           const std::vector<offline::TaskData>& tasks);
    QString readFromAdapter();

    void onSwichButtonOfflineModelState(bool on);
    void onSwichButtonRelayModelState(bool on);
    void switchMode(bool offline::Modes::*mode, bool on);
    bool ReadOffDataORRelay();
    bool writeModes(const offline::Modes& modes);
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
};
