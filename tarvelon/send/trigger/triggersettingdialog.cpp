#include "tarvelon/send/trigger/triggersettingdialog.h"
#include "ui_triggersettingdialog.h"
#include "widgets/storedchoice.h"

#include "common/files.h"
#include "platform/os/program.h"
#include "tarvelon/send/panels/panelparts.h"
#include "tarvelon/send/trigger/conditioneditor.h"
#include "tarvelon/send/trigger/triggerfiles.h"
#include "tarvelon/send/trigger/triggersendconfig.h"
#include "widgets/filedialogs.h"

#include <QCloseEvent>
#include <QMessageBox>

namespace {

enum Column { StateColumn, ConditionColumn, ActionColumn, ChannelColumn };

constexpr int kChannelCount = 8;
constexpr int kConditionColumnWidth = 280;

QString settingsFile()
{
    return os::programFile("config_Trigger.ini");
}

} // namespace

TriggerSettingDialog::TriggerSettingDialog(QWidget* parent)
    : QDialog(parent, Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_ui(std::make_unique<Ui::TriggerSettingDialog>())
{
    m_ui->setupUi(this);
    setWindowIcon(QIcon(":/Tarvelon/Resources/trigger.png"));
    m_editor = std::make_unique<ConditionEditor>(*m_ui);
    QTableWidget* table = m_ui->m_pTableWidgetTriggerSet;
    table->setColumnWidth(ConditionColumn, kConditionColumnWidth);
    table->horizontalHeader()->setStretchLastSection(true);

    connect(table, &QTableWidget::itemClicked, this, &TriggerSettingDialog::CurrentRow);
    connect(m_ui->m_pBushButtonAdd, &QPushButton::clicked, this, &TriggerSettingDialog::onPushButtonAdd);
    connect(m_ui->m_pBushButtonUpdate, &QPushButton::clicked, this, &TriggerSettingDialog::onPushButtonModification);
    connect(m_ui->m_pBushButtonDelete, &QPushButton::clicked, this, &TriggerSettingDialog::onPushButtonDelete);
    connect(m_ui->m_pPushButtonOK, &QPushButton::clicked, this, &TriggerSettingDialog::onPushbButtonOK);
    connect(m_ui->m_pBushButtonLoad, &QPushButton::clicked, this, &TriggerSettingDialog::onPushButtonLaod);
    connect(m_ui->m_pBushButtonSave, &QPushButton::clicked, this, &TriggerSettingDialog::onPushButtonSave);
    connect(m_ui->m_pSendConfig, &QPushButton::clicked, this, &TriggerSettingDialog::onSendConfig);

    fillChannels();
    setRows(triggerfiles::readIni(settingsFile()));
}

TriggerSettingDialog::~TriggerSettingDialog() = default;

void TriggerSettingDialog::closeEvent(QCloseEvent* event)
{
    applyConditions(false);
    storeSettings();
    event->accept();
}

void TriggerSettingDialog::storeSettings() const
{
    triggerfiles::writeIni(settingsFile(), rows());
}

void TriggerSettingDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Translate();
    QDialog::changeEvent(event);
}

void TriggerSettingDialog::onPushButtonAdd()
{
    endEditing();
    m_editor->setCheckEnable();
}

void TriggerSettingDialog::onPushButtonModification()
{
    const auto edited = m_editor->getCondition();
    if (!edited) {
        PanelParts::inform(this, tr("Condition not set"));
        return;
    }
    if (edited->text.isEmpty())
        return;

    const int index = editedRow();
    const bool isNew = index == m_Conditions.size();
    if (edited->group.last().nAction == TriggerSettingData::PauseDisplay) {
        m_SendConfig.remove(index);
    } else if (isNew && m_SendConfig.value(index).empty()) {
        PanelParts::inform(this, tr("send data not cofnig"));
        return;
    }

    const TriggerRow row{.enabled = true,
                         .group = edited->group,
                         .conditionText = edited->text,
                         .actionText = m_ui->m_pComboxAction->currentText(),
                         .channelText = m_ui->comboBox->currentText()};
    if (isNew) {
        appendRow(row);
    } else {
        m_Conditions[index] = row.group;
        showTexts(index, row);
    }
    endEditing();
}

// The current row stays, so that a second Delete takes the row that has moved up.
void TriggerSettingDialog::onPushButtonDelete()
{
    if (m_nCurrentRow < 0 || m_nCurrentRow >= m_Conditions.size())
        return;
    m_Conditions.removeAt(m_nCurrentRow);
    m_SendConfig.remove(m_nCurrentRow);
    for (const int key : m_SendConfig.keys()) {
        if (key > m_nCurrentRow)
            m_SendConfig.insert(key - 1, m_SendConfig.take(key));
    }
    m_ui->m_pTableWidgetTriggerSet->removeRow(m_nCurrentRow);
    m_editor->InitValue();
}

void TriggerSettingDialog::onPushbButtonOK()
{
    m_bStarted = !m_bStarted;
    m_ui->m_pPushButtonOK->setText(m_bStarted ? tr("Paused") : tr("Started"));
    m_ui->m_pPushButtonOK->setStyleSheet(m_bStarted ? "color: red; font-weight: bold;" : "");
    setEditingEnabled(!m_bStarted);
    applyConditions(m_bStarted);
    PanelParts::inform(this, m_bStarted ? tr("Trigger Started") : tr("Trigger Paused: All conditions cleared"));
}

void TriggerSettingDialog::onPushButtonLaod()
{
    const QString path = filedialogs::openFile(this, tr("Save to file"), {}, tr("JSON File(*.json)"));
    const auto content = path.isEmpty() ? std::nullopt : files::load(path);
    const auto loaded = content ? triggerfiles::fromJson(*content) : std::nullopt;
    if (!loaded)
        return;
    setRows(*loaded);
    endEditing();
    PanelParts::inform(this, tr("Load successful"));
}

void TriggerSettingDialog::onPushButtonSave()
{
    if (m_Conditions.isEmpty())
        return;
    const QString path = filedialogs::saveFile(this, tr("Save to file"), {}, tr("JSON File(*.json)"));
    if (!path.isEmpty() && files::save(path, triggerfiles::toJson(rows())))
        QMessageBox::information(this, tr("Success"), tr("Save successful"));
}

void TriggerSettingDialog::onSendConfig()
{
    const int key = editedRow();
    TriggerSendConfig editor(this);
    editor.setData(m_SendConfig.value(key));
    if (editor.exec() == QDialog::Accepted)
        m_SendConfig.insert(key, editor.getData());
}

void TriggerSettingDialog::CurrentRow(QTableWidgetItem* item)
{
    m_nCurrentRow = item->row();
    const QString channel = m_ui->m_pTableWidgetTriggerSet->item(m_nCurrentRow, ChannelColumn)->text();
    selectOrFirst(m_ui->comboBox, channelOfTriggerText(channel));
    m_editor->setCondition(m_Conditions[m_nCurrentRow]);
}

void TriggerSettingDialog::applyConditions(bool start)
{
    TriggerGroups groups;
    QList<QString> channels;
    QList<int> originalRows;
    const QList<TriggerRow> all = rows();
    for (int index = 0; index < all.size(); ++index) {
        const QString channel = all[index].channelText.trimmed();
        if (channel.isEmpty())
            continue;
        groups.append(start && all[index].enabled == true ? all[index].group : TriggerGroup());
        channels.append(channel);
        originalRows.append(index);
    }
    // Before the rows go out: the very next frame may fire one.
    g_bTriggerStarted = start;
    const bool hasAnyChecked = !std::ranges::all_of(groups, &TriggerGroup::isEmpty);
    Q_EMIT sendCondition(groups, m_SendConfig, channels, originalRows, hasAnyChecked);
}

void TriggerSettingDialog::setEditingEnabled(bool enabled)
{
    m_ui->m_pBushButtonAdd->setEnabled(enabled);
    m_ui->m_pBushButtonUpdate->setEnabled(enabled);
    m_ui->m_pBushButtonDelete->setEnabled(enabled);
    m_ui->m_pTableWidgetTriggerSet->setEnabled(enabled);
}

void TriggerSettingDialog::endEditing()
{
    m_editor->InitValue();
    m_nCurrentRow = kNoRow;
}

int TriggerSettingDialog::editedRow() const
{
    return m_nCurrentRow == kNoRow ? m_Conditions.size() : m_nCurrentRow;
}

void TriggerSettingDialog::fillChannels()
{
    m_ui->comboBox->clear();
    for (int channel = 0; channel < kChannelCount; ++channel)
        m_ui->comboBox->addItem(tr("Channel %1").arg(channel));
}

void TriggerSettingDialog::Translate()
{
    m_ui->retranslateUi(this);
    m_ui->m_pPushButtonOK->setText(m_bStarted ? tr("Paused") : tr("Start"));
    fillChannels();
}

QList<TriggerRow> TriggerSettingDialog::rows() const
{
    const QTableWidget* table = m_ui->m_pTableWidgetTriggerSet;
    QList<TriggerRow> all;
    for (int index = 0; index < m_Conditions.size(); ++index) {
        all.append({.enabled = checkBox(index)->isChecked(),
                    .group = m_Conditions[index],
                    .sendList = m_SendConfig.value(index),
                    .conditionText = table->item(index, ConditionColumn)->text(),
                    .actionText = table->item(index, ActionColumn)->text(),
                    .channelText = table->item(index, ChannelColumn)->text()});
    }
    return all;
}

void TriggerSettingDialog::setRows(const QList<TriggerRow>& rows)
{
    m_ui->m_pTableWidgetTriggerSet->setRowCount(0);
    m_Conditions.clear();
    m_SendConfig.clear();
    for (const TriggerRow& row : rows) {
        if (!row.sendList.empty())
            m_SendConfig.insert(m_Conditions.size(), row.sendList);
        appendRow(row);
    }
}

void TriggerSettingDialog::appendRow(const TriggerRow& row)
{
    auto* check = new QCheckBox;
    const auto onCheckbox = [check](bool checked) { check->setText(checked ? tr("Enable") : tr("Disable")); };
    if (row.enabled) {
        check->setChecked(*row.enabled);
        onCheckbox(*row.enabled);
    }
    connect(check, &QCheckBox::toggled, this, onCheckbox);

    const int index = m_Conditions.size();
    m_Conditions.append(row.group);
    m_ui->m_pTableWidgetTriggerSet->insertRow(index);
    m_ui->m_pTableWidgetTriggerSet->setCellWidget(index, StateColumn, check);
    showTexts(index, row);
}

void TriggerSettingDialog::showTexts(int index, const TriggerRow& row)
{
    QTableWidget* table = m_ui->m_pTableWidgetTriggerSet;
    int column = ConditionColumn;
    for (const QString& text : {row.conditionText, row.actionText, row.channelText}) {
        auto* item = new QTableWidgetItem(text);
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        table->setItem(index, column++, item);
    }
    table->resizeRowToContents(index);
}

QCheckBox* TriggerSettingDialog::checkBox(int row) const
{
    return static_cast<QCheckBox*>(m_ui->m_pTableWidgetTriggerSet->cellWidget(row, StateColumn));
}
