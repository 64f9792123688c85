#include "tarvelon/j1939obd/transmit/j1939transmit.h"

#include "common/files.h"
#include "common/hextext.h"
#include "tarvelon/core/frame.h"
#include "tarvelon/j1939obd/transmit/composersettings.h"
#include "tarvelon/j1939obd/transmit/datatext.h"
#include "tarvelon/j1939obd/transmit/sendlistfile.h"
#include "tarvelon/j1939obd/transmit/sendworker.h"
#include "ui_j1939log.h"
#include "widgets/filedialogs.h"
#include "widgets/storedchoice.h"

#include <QCloseEvent>
#include <QDir>
#include <QMessageBox>
#include <QRegularExpressionValidator>
#include <QScopedValueRollback>

namespace {

enum PduMode { Pdu1, Pdu2 };

constexpr int kMaxDataLength = j1939::maxPayloadSize(false);
constexpr int kIdentifierDigits = 8;

void selectStored(QComboBox& box, int index)
{
    const QSignalBlocker blocker(box);
    selectOrFirst(&box, index);
}

QString fileFilter()
{
    return J1939transmit::tr("JSON 文件 (*.json);;所有文件 (*.*)");
}

} // namespace

J1939transmit::J1939transmit(uint8_t channelCount, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::J1939log>())
{
    m_ui->setupUi(this);
    setWindowIcon(QIcon(":/Tarvelon/Resources/J1939Send.png"));
    for (int channel = 0; channel < channelCount; ++channel)
        m_ui->comboBox_2->addItem({});
    Translate();
    initWidgets();
    rebuildSegmentTable();
    loadSettings();

    connect(&m_dispatcher, &SendDispatcher::dispatched, this, &J1939transmit::signalSendJ1939, Qt::DirectConnection);
    m_dispatcher.startDispatcher();
}

J1939transmit::~J1939transmit()
{
    // A field that has the focus would report the end of its editing to a window that is half gone.
    m_ui->lineEdit->disconnect(this);
}

void J1939transmit::reject()
{
    close();
}

void J1939transmit::closeEvent(QCloseEvent* event)
{
    if (m_sendState != SendState::Idle) {
        event->ignore();
        QMessageBox::warning(this, tr("Hit"), tr("Please Stop sending data!"));
        return;
    }
    saveSettings();
    m_dispatcher.stopDispatcher();
    event->accept();
}

void J1939transmit::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Translate();
    QDialog::changeEvent(event);
}

void J1939transmit::initWidgets()
{
    auto* digits = new QRegularExpressionValidator(QRegularExpression("^[0-9]+$"), this);
    for (QLineEdit* edit : {m_ui->lineEdit_5, m_ui->lineEdit_6, m_ui->lineEdit_7})
        edit->setValidator(digits);
    auto* hexDigits = new QRegularExpressionValidator(QRegularExpression("^[0-9A-Fa-f ]+$"), this);
    for (QLineEdit* edit : {m_ui->lineEdit, m_ui->lineEdit_3})
        edit->setValidator(hexDigits);
    QLocale plainNumbers = QLocale::c();
    plainNumbers.setNumberOptions(QLocale::RejectGroupSeparator);
    auto* lengths = new QIntValidator(0, kMaxDataLength, this);
    lengths->setLocale(plainNumbers);
    m_ui->lineEdit_2->setValidator(lengths);

    const auto indexChanged = qOverload<int>(&QComboBox::currentIndexChanged);
    connect(m_ui->comboBox, indexChanged, this, &J1939transmit::rebuildSegmentTable);
    connect(m_ui->comboBox_6, indexChanged, this, &J1939transmit::oncurrentIndexChanged);
    connect(m_ui->lineEdit, &QLineEdit::editingFinished, this, &J1939transmit::onIdLineEditFinished);
    connect(m_ui->lineEdit_2, &QLineEdit::textChanged, this, &J1939transmit::clampDataLength);
    connect(m_ui->tableWidget, &SegmentTable::identifierChanged, m_ui->lineEdit,
            [edit = m_ui->lineEdit](quint32 value) { edit->setText(text::hex(value, kIdentifierDigits)); });
    connect(m_ui->tableWidget_2, &QTableWidget::itemClicked, this, &J1939transmit::loadRowIntoComposer);

    const auto onClick = [this](QPushButton* button, void (J1939transmit::*slot)()) {
        connect(button, &QPushButton::clicked, this, slot);
    };
    onClick(m_ui->pushButton, &J1939transmit::onPushtransmit);
    onClick(m_ui->PushButtonList, &J1939transmit::onPushListtransmit);
    onClick(m_ui->pushButton_2, &J1939transmit::addToSendList);
    onClick(m_ui->pushButton_3, &J1939transmit::editDataBytes);
    onClick(m_ui->pushButton_4, &J1939transmit::onImport);
    onClick(m_ui->pushButton_5, &J1939transmit::onexport);
    onClick(m_ui->cancelButton, &J1939transmit::onDeleteItems);
}

void J1939transmit::Translate()
{
    m_ui->retranslateUi(this);
    m_ui->tableWidget->retranslate();
    m_ui->tableWidget_2->retranslate();
    for (int channel = 0; channel < m_ui->comboBox_2->count(); ++channel)
        m_ui->comboBox_2->setItemText(channel, tr("Channel") + QString::number(channel));
    setSending(m_sendState);
}

void J1939transmit::loadSettings()
{
    const std::optional<ComposerSettings> settings = ComposerSettings::load();
    if (!settings)
        return;
    selectStored(*m_ui->comboBox_4, settings->frameType);
    selectStored(*m_ui->comboBox_3, settings->frameFormat);
    selectStored(*m_ui->comboBox, settings->pduMode);
    selectStored(*m_ui->comboBox_6, settings->protocol);
    m_ui->lineEdit_2->setText(settings->dataLength);
    m_ui->lineEdit_5->setText(settings->interval);
    m_ui->lineEdit_3->setText(settings->data);
    m_ui->tableWidget_2->setRows(settings->rows);

    rebuildSegmentTable();
    m_ui->lineEdit->setText(settings->identifier);
    onIdLineEditFinished();
}

void J1939transmit::saveSettings() const
{
    const ComposerSettings settings{.identifier = m_ui->lineEdit->text(),
                                    .frameType = m_ui->comboBox_4->currentIndex(),
                                    .frameFormat = m_ui->comboBox_3->currentIndex(),
                                    .pduMode = m_ui->comboBox->currentIndex(),
                                    .dataLength = m_ui->lineEdit_2->text(),
                                    .data = m_ui->lineEdit_3->text(),
                                    .protocol = m_ui->comboBox_6->currentIndex(),
                                    .interval = m_ui->lineEdit_5->text(),
                                    .rows = m_ui->tableWidget_2->rows()};
    settings.save();
}

quint32 J1939transmit::identifier() const
{
    return text::parseHex(m_ui->lineEdit->text()).value_or(0);
}

bool J1939transmit::isPdu2Mode() const
{
    return m_ui->comboBox->currentIndex() == Pdu2;
}

void J1939transmit::rebuildSegmentTable()
{
    m_ui->tableWidget->rebuild(isPdu2Mode());
}

void J1939transmit::onIdLineEditFinished()
{
    // The warning about a segment takes the focus, which ends the editing a second time.
    if (m_splittingIdentifier)
        return;
    const QScopedValueRollback splitting(m_splittingIdentifier, true);
    const auto fields = j1939::Identifier::fromWord(identifier());
    m_ui->tableWidget->setIdentifier(fields);
    selectPduMode(fields.pduFormat);
}

void J1939transmit::selectPduMode(uint8_t pf)
{
    const QSignalBlocker keepSegments(m_ui->comboBox);
    m_ui->comboBox->setCurrentIndex(pf < j1939::kFirstPdu2Format ? Pdu1 : Pdu2);
}

bool J1939transmit::checkPduMode(uint32_t identifier)
{
    if (j1939::Identifier::fromWord(identifier).isPdu2() == isPdu2Mode())
        return true;
    QMessageBox::warning(
        this, tr("Validation Failed"),
        isPdu2Mode() ? tr("In PDU2 mode, PF (bits 16-23 of the ID) must be greater than or equal to 0xF0 (240).")
                     : tr("In PDU1 mode, PF (bits 16-23 of the ID) must be less than 0xF0 (240)."));
    return false;
}

void J1939transmit::clampDataLength()
{
    const int length = m_ui->lineEdit_2->text().toInt();
    if (const int bounded = std::clamp(length, 0, kMaxDataLength); bounded != length)
        m_ui->lineEdit_2->setText(QString::number(bounded));
}

void J1939transmit::oncurrentIndexChanged(int index)
{
    const bool classicPdu1 = kindOfProtocolIndex(index) == ovix::KindClassic && !isPdu2Mode();
    if (classicPdu1 && m_ui->lineEdit_2->text().toInt() > ovix::ClassicDataSize)
        m_ui->lineEdit_2->setText(QString::number(ovix::ClassicDataSize));
}

void J1939transmit::on_lineEdit_3_textEdited(const QString& text)
{
    const int caret = m_ui->lineEdit_3->cursorPosition();
    const QString paired = datatext::paired(text);
    const int addedBlanks = paired.leftRef(caret).count(' ') - text.leftRef(caret).count(' ');
    m_ui->lineEdit_3->setText(paired);
    m_ui->lineEdit_3->setCursorPosition(caret + addedBlanks);
}

void J1939transmit::editDataBytes()
{
    datatext::editBytes(*m_ui->lineEdit_3, m_ui->lineEdit_2->text().toInt(), m_ui->lineEdit->text());
}

void J1939transmit::addToSendList()
{
    if (!checkPduMode(identifier()))
        return;
    const QString length = m_ui->lineEdit_2->text().trimmed();

    J1939SendRow row;
    row.texts[J1939SendRow::SerialNumber] = QString::number(m_ui->tableWidget_2->rowCount() + 1);
    row.texts[J1939SendRow::SendMode] = m_ui->comboBox_5->currentText();
    row.texts[J1939SendRow::Description] = m_ui->comboBox->currentText();
    row.texts[J1939SendRow::IdArea] = m_ui->tableWidget->segmentString();
    row.texts[J1939SendRow::Protocol] = m_ui->comboBox_6->currentText();
    row.texts[J1939SendRow::FrameInformation] =
        QString("ID:%1 | %2 | %3 | Len:%4")
            .arg(m_ui->lineEdit->text().trimmed(), m_ui->comboBox_4->currentText(), m_ui->comboBox_3->currentText(),
                 length.isEmpty() ? "0" : length);
    row.texts[J1939SendRow::Data] = m_ui->lineEdit_3->text().trimmed().toUpper();
    row.texts[J1939SendRow::Count] = QString::number(m_ui->lineEdit_6->text().toInt());
    row.texts[J1939SendRow::Interval] = QString::number(m_ui->lineEdit_5->text().toInt());
    m_ui->tableWidget_2->appendRow(row);
    m_ui->tableWidget_2->scrollToBottom();
}

void J1939transmit::loadRowIntoComposer()
{
    const int current = m_ui->tableWidget_2->currentRow();
    if (current < 0)
        return;
    const auto texts = m_ui->tableWidget_2->rowAt(current).texts;

    // The PDU mode resets the segments and the protocol may cut the length, so these come first.
    m_ui->comboBox_5->setCurrentText(texts[J1939SendRow::SendMode]);
    m_ui->comboBox->setCurrentText(texts[J1939SendRow::Description]);
    m_ui->comboBox_6->setCurrentText(texts[J1939SendRow::Protocol]);
    m_ui->lineEdit_6->setText(texts[J1939SendRow::Count]);
    m_ui->lineEdit_5->setText(texts[J1939SendRow::Interval]);
    loadFrameInformation(texts[J1939SendRow::FrameInformation]);
    m_ui->lineEdit_3->setText(texts[J1939SendRow::Data].trimmed().toUpper());
    m_ui->tableWidget->setSegmentString(texts[J1939SendRow::IdArea]);
}

// The frame type and the frame format, the two middle parts, have only one choice each in the composer.
void J1939transmit::loadFrameInformation(const QString& text)
{
    enum Part { Identifier, FrameType, FrameFormat, Length, PartCount };
    const QStringList parts = text.split(" | ", Qt::SkipEmptyParts);
    if (parts.size() < PartCount)
        return;
    const auto take = [](const QString& part, const QString& prefix, QLineEdit& edit) {
        if (part.startsWith(prefix))
            edit.setText(part.mid(prefix.size()).trimmed());
    };
    take(parts[Identifier], "ID:", *m_ui->lineEdit);
    take(text.split(QRegularExpression(R"(\s*\|\s*)"), Qt::SkipEmptyParts).value(Length), "Len:", *m_ui->lineEdit_2);
}

void J1939transmit::onDeleteItems()
{
    m_ui->tableWidget_2->setRows({});
}

void J1939transmit::onImport()
{
    const QString path = filedialogs::openFile(this, tr("Import J1939 Transmit List"), QDir::homePath(), fileFilter());
    if (path.isEmpty())
        return;
    const std::optional<QByteArray> json = files::load(path);
    if (!json) {
        QMessageBox::critical(this, tr("Import Failed"), tr("Unable to open file!"));
        return;
    }
    const auto rows = sendlistfile::fromJson(*json);
    if (!rows) {
        QMessageBox::critical(this, tr("Format Error"), tr("The file is not a valid JSON format!"));
        return;
    }
    m_ui->tableWidget_2->setRows(*rows);
    m_ui->tableWidget_2->scrollToBottom();
    QMessageBox::information(this, tr("Import Successful"), tr("Successfully imported %1 records").arg(rows->size()));
}

void J1939transmit::onexport()
{
    if (m_ui->tableWidget_2->rowCount() == 0) {
        QMessageBox::information(this, tr("Hit"), tr("Current list is empty, nothing to export!"));
        return;
    }
    const QString path = filedialogs::saveFile(this, tr("Export J1939 Transmit List"),
                                               QDir::homePath() + "/J1939_SendList.json", fileFilter());
    if (path.isEmpty())
        return;
    if (files::save(path, sendlistfile::toJson(m_ui->tableWidget_2->rows())))
        QMessageBox::information(this, tr("Export Successful"),
                                 tr("List successfully exported to: %1").arg('\n' + path));
    else
        QMessageBox::critical(this, tr("Export Failed"), tr("Unable to write to file!"));
}

void J1939transmit::onPushtransmit()
{
    if (m_sendState != SendState::Idle)
        endSend();
    else if (m_ui->comboBox_2->count() > 0 && checkPduMode(identifier()))
        startSend(SendState::Single, {composedItem()}, 1);
}

void J1939transmit::onPushListtransmit()
{
    if (m_sendState != SendState::Idle)
        endSend();
    else if (const int passes = m_ui->lineEdit_7->text().toInt(); passes > 0)
        startSend(SendState::List, collectListItems(), passes);
}

J1939SendItem J1939transmit::composedItem() const
{
    return {.identifier = identifier(),
            .data = datatext::bytes(m_ui->lineEdit_3->text()),
            .length = quint32(m_ui->lineEdit_2->text().toInt()),
            .kind = kindOfProtocolIndex(m_ui->comboBox_6->currentIndex()),
            .count = m_ui->lineEdit_6->text().toUInt(),
            .interval = m_ui->lineEdit_5->text().toUInt(),
            .channel = quint8(m_ui->comboBox_2->currentIndex())};
}

std::vector<J1939SendItem> J1939transmit::collectListItems() const
{
    std::vector<J1939SendItem> items;
    for (const J1939SendRow& row : m_ui->tableWidget_2->rows()) {
        if (const auto item = row.sendItem(quint8(m_ui->comboBox_2->currentIndex())))
            items.push_back(*item);
    }
    return items;
}

void J1939transmit::startSend(SendState state, std::vector<J1939SendItem> items, int passes)
{
    setSending(state);
    m_worker = std::jthread([this, items = std::move(items), passes](const std::stop_token& stop) {
        SendWorker(m_dispatcher, stop).sendList(items, passes);
        // By the time this arrives, the user may have stopped this send and started another.
        const auto finish = [this, stop] {
            if (!stop.stop_requested())
                endSend();
        };
        QMetaObject::invokeMethod(this, finish, Qt::QueuedConnection);
    });
}

void J1939transmit::endSend()
{
    m_worker = {}; // A worker that is told to stop ends at once.
    setSending(SendState::Idle);
}

void J1939transmit::setSending(SendState state)
{
    m_sendState = state;
    const bool idle = state == SendState::Idle;
    const auto showState = [idle](QPushButton& button, bool stops, const QString& startText) {
        button.setText(stops ? tr("Stop") : startText);
        button.setStyleSheet(stops ? "color: rgb(255, 0, 0);" : "color: #28A745;");
        button.setEnabled(idle || stops);
    };
    showState(*m_ui->pushButton, state == SendState::Single, tr("Single Frame Send"));
    showState(*m_ui->PushButtonList, state == SendState::List, tr("List send"));
    for (QPushButton* button : {m_ui->pushButton_2, m_ui->cancelButton, m_ui->pushButton_4, m_ui->pushButton_5})
        button->setEnabled(idle);
}
