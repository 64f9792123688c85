#include "tarvelon/j1939obd/obd/obdwidget.h"

#include "common/files.h"
#include "tarvelon/core/uilanguage.h"
#include "ui_obdwidget.h"
#include "widgets/cthermometer.h"
#include "widgets/digitaldashboardwidget.h"
#include "widgets/filedialogs.h"

#include <QCloseEvent>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpressionValidator>
#include <QStandardItemModel>

#include <algorithm>
#include <cmath>

namespace {

enum GaugePid {
    EngineLoad = 0x04,
    CoolantTemperature = 0x05,
    EngineSpeed = 0x0C,
    VehicleSpeed = 0x0D,
    ThrottlePosition = 0x11,
    FuelLevel = 0x2F,
};

enum FrameKindItem { StandardFrame, ExtendFrame };

constexpr QSize kDialSize{140, 140};
constexpr const char* kNoValue = "--  ";

constexpr std::pair<PidTree::Column, int> kColumnWidths[] = {
    {PidTree::Pid, 62}, {PidTree::Value, 66}, {PidTree::Unit, 48}, {PidTree::Status, 58}};

} // namespace

OBDWidget::OBDWidget(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::OBDWidget>())
{
    ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowIcon(QIcon(":/Tarvelon/Resources/app.ico"));

    addDial(VehicleSpeed, 260, ui->verticalLayout_7, ui->lineEdit_5);
    addDial(EngineSpeed, 20000, ui->verticalLayout_8, ui->lineEdit_6);
    addDial(FuelLevel, 100, ui->verticalLayout_9, ui->lineEdit_7);
    addThermometer(CoolantTemperature, ui->verticalLayout_11);
    addThermometer(ThrottlePosition, ui->verticalLayout_12);
    addThermometer(EngineLoad, ui->verticalLayout_13);

    QHeaderView* header = ui->treeWidget->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(PidTree::Name, QHeaderView::Stretch);
    for (const auto& [column, width] : kColumnWidths)
        header->resizeSection(column, width);

    // Requests and answers always have standard identifiers.
    qobject_cast<QStandardItemModel*>(ui->m_pComboxBit->model())->item(ExtendFrame)->setEnabled(false);
    ui->m_pLineEditPID->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9A-Fa-f]{1,2}"), this));

    connect(&m_engine, &ObdEngine::frameToSend, this, &OBDWidget::OBDSend);
    connect(&m_engine, &ObdEngine::answered, this, &OBDWidget::ReadXml);
    connect(&m_engine, &ObdEngine::timedOut, this, &OBDWidget::showTimeout);
    connect(ui->m_pChenkRealdata, &QCheckBox::stateChanged, this, &OBDWidget::isCheckChange);
    connect(ui->m_pPushbuttonRealsave, &QPushButton::clicked, this, &OBDWidget::RealSave);
    connect(ui->m_pLineEditPID, &QLineEdit::returnPressed, ui->m_pPushbuttonGetPID, &QPushButton::click);
    connect(ui->m_pPushbuttonGetPID, &QPushButton::clicked, this, &OBDWidget::requestTypedPid);
    connect(ui->m_pPushbuttonReadVinCode, &QPushButton::clicked, this, &OBDWidget::ReadVinCode);
    connect(ui->m_pPushbuttonReadfaultCode, &QPushButton::clicked, this, &OBDWidget::ReadFaultCode);
    connect(ui->m_pPushbuttonClearFalutCode, &QPushButton::clicked, this, &OBDWidget::ClearFaultCode);
}

OBDWidget::~OBDWidget() = default;

void OBDWidget::addDial(int pid, int maximum, QBoxLayout* box, QLineEdit* field)
{
    auto* dial = new DigitalDashboardWidget;
    dial->setFixedSize(kDialSize);
    dial->setPrimaryColor(Qt::red);
    dial->setSecondaryColor(QColor(0, 128, 255));
    dial->setTitle(" ");
    dial->setValueAndRange(0, 0, maximum, maximum);
    dial->setAnimation(40, 4);
    dial->setBandColors({Qt::green, Qt::yellow, Qt::red});
    box->addWidget(dial, 0, Qt::AlignCenter);
    m_gauges[pid] = [dial, field](const QString& text) {
        // The dial shows the answer's own text, and its needle stops at the end of the scale.
        dial->setValueFormat(text);
        bool isNumber = false;
        if (const double value = text.toDouble(&isNumber); isNumber && !std::isnan(value))
            dial->setValue(std::clamp(value, dial->minimum(), dial->maximum()));
        dial->update();
        field->setText(text);
    };
}

void OBDWidget::addThermometer(int pid, QBoxLayout* box)
{
    auto* thermometer = new Cthermometer;
    thermometer->setMinValue(0);
    thermometer->setMaxValue(100);
    thermometer->setTubeStyle(8, 1);
    box->addWidget(thermometer);
    m_gauges[pid] = [thermometer](const QString& text) { thermometer->setValue(text.toDouble()); };
}

void OBDWidget::onSetCurrentLanguage(int ChorEn)
{
    ui->treeWidget->loadPidTree(ChorEn);
}

void OBDWidget::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange)
        Translate();
    QDialog::changeEvent(e);
}

void OBDWidget::Translate()
{
    ui->treeWidget->relabel(isChineseUi() ? 0 : 1);
    ui->m_pComboxBit->setItemText(StandardFrame, tr("StandardFrame"));
    ui->m_pComboxBit->setItemText(ExtendFrame, tr("ExtendFrame"));
    ui->m_pChenkRealdata->setText(tr("Get Real Data"));
    ui->m_pPushbuttonRealsave->setText(tr("RealSave"));
    ui->m_pLabelCarSPeed->setText(tr("Car Speed"));
    ui->m_pLabel_EngineSPeed->setText(tr("Engine speed"));
    ui->m_pLabelOilmass->setText(tr("Oil mass"));
    ui->m_pPushbuttonGetPID->setText(tr("GET PID"));
    ui->m_pLabelDis->setText(tr("Value:"));
    ui->m_pPushbuttonReadfaultCode->setText(tr("Read fault Code"));
    ui->m_pPushbuttonClearFalutCode->setText(tr("Clear falut Code"));
    ui->m_pPushbuttonReadVinCode->setText(tr("Read VIN Code"));
    ui->label_6->setText(tr("coolant T"));
    ui->label_7->setText(tr("TP PID"));
    ui->label_8->setText(tr("Nengine load"));
}

// Escape would otherwise hide the page and leave it running.
void OBDWidget::reject()
{
    close();
}

void OBDWidget::closeEvent(QCloseEvent* event)
{
    m_engine.stop();
    Q_EMIT Close();
    event->accept();
}

void OBDWidget::contextMenuEvent(QContextMenuEvent* event)
{
    const std::optional<int> pid = ui->treeWidget->currentPid();
    if (!pid)
        return;
    QMenu menu;
    menu.addAction(tr("Send"), this, [this, pid] { onActionRightClickSend(*pid); });
    menu.exec(event->globalPos());
}

void OBDWidget::isCheckChange(int state)
{
    const bool running = state == Qt::Checked;
    for (QPushButton* button : {ui->m_pPushbuttonGetPID, ui->m_pPushbuttonReadfaultCode,
                                ui->m_pPushbuttonClearFalutCode, ui->m_pPushbuttonReadVinCode})
        button->setEnabled(!running);
    if (running)
        m_engine.startRealData(ui->treeWidget->pids());
    else
        m_engine.stop();
}

void OBDWidget::onActionRightClickSend(int pid)
{
    m_engine.request({ObdService::CurrentData, pid});
}

void OBDWidget::requestTypedPid()
{
    if (!ui->m_pLineEditPID->hasAcceptableInput()) {
        ui->m_pLineEditPID->setFocus();
        return;
    }
    m_typedPid = pidNumber(ui->m_pLineEditPID->text());
    ui->m_pLabelValue->setText(kNoValue);
    m_engine.request({ObdService::CurrentData, *m_typedPid});
}

void OBDWidget::ReadVinCode()
{
    m_engine.request({ObdService::VehicleInformation, kVinInformationType});
}

void OBDWidget::ReadFaultCode()
{
    m_engine.request({ObdService::StoredFaultCodes});
}

void OBDWidget::ClearFaultCode()
{
    ui->m_pLineEditClearfalutcode->clear();
    m_engine.request({ObdService::ClearFaultCodes});
}

void OBDWidget::RealSave()
{
    const QString path = filedialogs::saveFile(this, tr("Save to file"), {}, tr("XML File(*.XML)"));
    if (!path.isEmpty() && !files::save(path, ui->treeWidget->toXml()))
        QMessageBox::information(this, tr("Hit"), tr("Unable to write to file!"));
}

void OBDWidget::recvData(const Ovix_CANFD_Data& data)
{
    m_engine.recvData(data);
}

void OBDWidget::ReadXml(ObdRequest request, const ObdAnswer& answer)
{
    // Read for every answer, so that a definition can be tried out while the page is open.
    const std::optional<PidFile> file = PidFile::read();
    switch (request.service) {
    case ObdService::CurrentData:
        if (file)
            showValues(pidValues(*file, request.pid, answer), request.pid);
        break;
    case ObdService::StoredFaultCodes:
        if (file)
            ui->m_pLineEditReadFalutCode->setText(faultCodesText(answer));
        break;
    case ObdService::VehicleInformation:
        if (file && file->definesVin)
            ui->m_pLineEditReadVINcode->setText(vinText(answer));
        break;
    case ObdService::ClearFaultCodes:
        ui->m_pLineEditClearfalutcode->setText(tr("Cleared"));
        break;
    }
}

void OBDWidget::showValues(const PidValues& values, int pid)
{
    ui->treeWidget->onShowData(values, pid);
    if (values.empty() || !values.front())
        return;
    const QString& first = values.front()->text;
    if (const auto gauge = m_gauges.find(pid); gauge != m_gauges.end())
        gauge->second(first);
    if (pid == m_typedPid)
        ui->m_pLabelValue->setText(first);
}

void OBDWidget::showTimeout(ObdRequest request)
{
    if (request.service == ObdService::CurrentData)
        ui->treeWidget->mark(request.pid, tr("timeout"));
    else if (request.service == ObdService::ClearFaultCodes)
        ui->m_pLineEditClearfalutcode->setText(tr("timeout"));
}
