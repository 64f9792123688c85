#pragma once

#include "tarvelon/j1939obd/obd/answertexts.h"
#include "tarvelon/j1939obd/obd/obdengine.h"

#include <QDialog>

#include <map>
#include <memory>

class QBoxLayout;
class QLineEdit;

namespace Ui {
class OBDWidget;
}

/// The OBD-II page. Its requests leave through OBDSend(), and the ECU's frames come back through recvData().
class OBDWidget : public QDialog
{
    Q_OBJECT

public:
    explicit OBDWidget(QWidget* parent = nullptr);
    ~OBDWidget() override;

Q_SIGNALS:
    void OBDSend(const Ovix_CANFD_Data& frame);
    void Close();

public Q_SLOTS:
    /// Fills the tree with the Chinese (0) or English (1) names.
    void onSetCurrentLanguage(int ChorEn);
    void recvData(const Ovix_CANFD_Data& data);
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* e) override;

private:
    void addDial(int pid, int maximum, QBoxLayout* box, QLineEdit* field);
    void addThermometer(int pid, QBoxLayout* box);
    void Translate();

    void isCheckChange(int state);
    void onActionRightClickSend(int pid);
    void requestTypedPid();
    void ReadVinCode();
    void ReadFaultCode();
    void ClearFaultCode();
    void RealSave();

    void ReadXml(ObdRequest request, const ObdAnswer& answer);
    void showValues(const PidValues& values, int pid);
    void showTimeout(ObdRequest request);

    std::unique_ptr<Ui::OBDWidget> ui;
    ObdEngine m_engine{this};
    /// By PID: what shows the text of its first value.
    std::map<int, std::function<void(const QString&)>> m_gauges;
    /// The PID that "GET PID" asked for last, whose first value stands beside that button.
    std::optional<int> m_typedPid;
};
