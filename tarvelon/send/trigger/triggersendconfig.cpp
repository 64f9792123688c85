#include "tarvelon/send/trigger/triggersendconfig.h"
#include "ui_triggersendconfig.h"

#include "drivers/include/ovix.h"

TriggerSendConfig::TriggerSendConfig(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowCloseButtonHint), m_ui(std::make_unique<Ui::TriggerSendConfig>())
{
    m_ui->setupUi(this);
    setWindowIcon(QIcon(":/Tarvelon/Resources/trigger.png"));
    FrameTable* table = m_ui->m_pTableWidgetDatas;
    table->setColumns({0, 1, 2, 3, 4, 5, 6, 7, 8}, {60, 70, 126, 118, 74, 74, 80, 46, 170});

    connect(m_ui->pushButton_4, &QPushButton::clicked, this, &TriggerSendConfig::Add);
    connect(m_ui->pushButton_3, &QPushButton::clicked, table, &FrameTable::removeSelectedRow);
    connect(m_ui->pushButton, &QPushButton::clicked, table, &FrameTable::onPushButtonUP);
    connect(m_ui->pushButton_2, &QPushButton::clicked, table, &FrameTable::onPushButtonDown);
    connect(m_ui->pushButton_5, &QPushButton::clicked, this, &TriggerSendConfig::OK);
}

TriggerSendConfig::~TriggerSendConfig() = default;

void TriggerSendConfig::setData(const std::vector<TaskData>& list)
{
    for (const TaskData& frame : list)
        m_ui->m_pTableWidgetDatas->appendRow(frame, QString::number(frame.id, 16), ovix::ProtocolFdBrs);
}

std::vector<TaskData> TriggerSendConfig::getData() const
{
    std::vector<TaskData> list;
    for (int row = 0; row < m_ui->m_pTableWidgetDatas->rowCount(); ++row) {
        TaskData& frame = list.emplace_back(m_ui->m_pTableWidgetDatas->frameAt(row));
        frame.brs = frame.protocol == ovix::ProtocolFdBrs;
    }
    return list;
}

void TriggerSendConfig::Add()
{
    m_ui->m_pTableWidgetDatas->appendRow(FrameTable::newFrame(ovix::ProtocolCan), "00000000", ovix::ProtocolFdBrs);
}

void TriggerSendConfig::OK()
{
    if (m_ui->m_pTableWidgetDatas->checkIdentifiers())
        accept();
}
