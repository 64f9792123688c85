#include "tarvelon/send/panels/basesendwidget.h"
#include "ui_basesendwidget.h"
#include "widgets/storedchoice.h"

#include "common/hextext.h"
#include "tarvelon/send/engine/framesenders.h"
#include "tarvelon/send/engine/records.h"
#include "tarvelon/send/panels/panelparts.h"
#include "widgets/datadetailswdiget.h"

#include <numeric>

namespace {

struct FramesPerCall {
    int classic;
    int canFd;
};

/// By driver family. Other families keep the form's limit.
constexpr std::array kFramesPerCallLimits{FramesPerCall{20, 6}, FramesPerCall{50, 16}};

QString fieldText(const QByteArray& bytes)
{
    return bytes.isEmpty() ? QString() : text::hexBytes(bytes) + ' ';
}

/// Only the full length of each protocol has one.
QString startPattern(int length)
{
    QByteArray bytes(length, 0);
    std::iota(bytes.begin(), bytes.end(), 0);
    if (length == ovix::ClassicDataSize)
        return text::hexBytes(bytes);
    return length == ovix::FdDataSize ? fieldText(bytes) : QString();
}

quint8 indexOf(const QComboBox* box)
{
    return quint8(std::max(box->currentIndex(), 0));
}

} // namespace

BaseSendWidget::BaseSendWidget(QWidget* parent) : QWidget(parent), m_ui(std::make_unique<Ui::BaseSendWidget>())
{
    m_ui->setupUi(this);
    setAttribute(Qt::WA_StyledBackground);
    PanelParts::offerLengths(m_ui->m_pComboBoxDataLen, ovix::ProtocolCan);
    PanelParts::setInputRule(m_ui->m_pLineEditSendTimes, "[0-9\\s]{9}");
    PanelParts::setInputRule(m_ui->m_pLineEditData, "[a-fA-F0-9\\s]+");
    FrameTypeChange(0);
    retranslate();

    const auto indexChanged = qOverload<int>(&QComboBox::currentIndexChanged);
    connect(m_ui->m_pPushButtonSend, &QPushButton::clicked, this, &BaseSendWidget::onPushButtonSendClicked);
    connect(m_ui->m_pPushButtonStop, &QPushButton::clicked, this, &BaseSendWidget::onPushButtonStopClicked);
    connect(m_ui->m_PpushButtonEditeData, &QPushButton::clicked, this, &BaseSendWidget::onPushButtonEditeDataClicked);
    connect(m_ui->m_pComboBoxFrameType, indexChanged, this, &BaseSendWidget::FrameTypeChange);
    connect(m_ui->m_pComboBoxFrameFormat, indexChanged, this, &BaseSendWidget::setProtocol);
    connect(m_ui->m_pComboBoxDataLen, &QComboBox::currentTextChanged, this,
            &BaseSendWidget::onComboBoxDataLenCurrentIndexChanged);
    // Not on the text: a new translation of the selected protocol must leave the data alone.
    connect(m_ui->m_pComboBoxSendProto, indexChanged, this,
            [this] { onComboBoxSendProtoTextChanged(m_ui->m_pComboBoxSendProto->currentText()); });
}

BaseSendWidget::~BaseSendWidget() = default;

void BaseSendWidget::initProtocolList(int protocol, int driverFamily)
{
    m_driverFamily = driverFamily;
    const QSignalBlocker blocker(m_ui->m_pComboBoxSendProto);
    PanelParts::offerProtocols(m_ui->m_pComboBoxSendProto, protocol);
    onComboBoxSendProtoTextChanged(m_ui->m_pComboBoxSendProto->currentText());
}

void BaseSendWidget::setSendButtonEnabled(bool enabled)
{
    m_ui->m_pPushButtonSend->setEnabled(enabled);
}

void BaseSendWidget::setStopButtonEnabled(bool enabled)
{
    m_ui->m_pPushButtonStop->setEnabled(enabled);
}

BaseSendParam BaseSendWidget::param() const
{
    return {.FrameType = indexOf(m_ui->m_pComboBoxFrameType),
            .FrameFormat = indexOf(m_ui->m_pComboBoxFrameFormat),
            .SendType = indexOf(m_ui->m_pComboBoxSendType),
            .Protocol = indexOf(m_ui->m_pComboBoxSendProto),
            .Frames = quint8(m_ui->m_pSpinBoxFramePerTime->value()),
            .Interval = m_ui->m_pLineEditSendInterval->text().toUInt(),
            .Times = m_ui->m_pLineEditSendTimes->text().toUInt(),
            .ID = PanelParts::identifierOf(m_ui->m_pLineEditID->text()),
            .IDIncrease = indexOf(m_ui->m_pComboBoxIDType),
            .Len = quint8(m_ui->m_pComboBoxDataLen->currentText().toUInt()),
            .DataIncrease = indexOf(m_ui->m_pComboBoxDataIncrease),
            .Data = m_ui->m_pLineEditData->text()};
}

// The order matters: the protocol refills the lengths, and the length refills the data rules and rewrites the data.
void BaseSendWidget::setParam(const BaseSendParam& param)
{
    selectOrFirst(m_ui->m_pComboBoxFrameType, param.FrameType);
    selectOrFirst(m_ui->m_pComboBoxFrameFormat, param.FrameFormat);
    selectOrFirst(m_ui->m_pComboBoxSendType, param.SendType);
    selectOrFirst(m_ui->m_pComboBoxSendProto, param.Protocol);
    m_ui->m_pSpinBoxFramePerTime->setValue(param.Frames);
    m_ui->m_pLineEditSendInterval->setText(QString::number(param.Interval));
    m_ui->m_pLineEditSendTimes->setText(QString::number(param.Times));
    m_ui->m_pLineEditID->setText(QString::number(param.ID, 16));
    selectOrFirst(m_ui->m_pComboBoxIDType, param.IDIncrease);
    m_ui->m_pComboBoxDataLen->setCurrentText(QString::number(param.Len));
    selectOrFirst(m_ui->m_pComboBoxDataIncrease, param.DataIncrease);
    setData(param.Data);
    m_ui->m_pLineEditData->setCursorPosition(0); // A long text shows its first bytes.
}

void BaseSendWidget::setData(const QString& text)
{
    m_ui->m_pLineEditData->setText(text);
}

void BaseSendWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void BaseSendWidget::onPushButtonSendClicked()
{
    const BaseSendParam settings = param();
    if (!PanelParts::checkIdentifier(this, settings.ID, settings.FrameType))
        return;
    const TaskData frame{.sendType = settings.SendType,
                         .id = settings.ID,
                         .frameType = settings.FrameType,
                         .frameFormat = settings.FrameFormat,
                         .protocol = settings.Protocol,
                         .dataLen = settings.Len,
                         .strData = settings.Data};
    const quint8 increase = (settings.IDIncrease ? BaseSendRequest::kIdentifierIncrease : 0) | settings.DataIncrease;
    Q_EMIT BaseSend(settings.Times, settings.Interval, increase, settings.Frames, recordOf(frame));
}

void BaseSendWidget::onPushButtonStopClicked()
{
    Q_EMIT stopBaseSend();
}

void BaseSendWidget::onPushButtonEditeDataClicked()
{
    DataDetailsWdiget editor(param().Len, m_ui->m_pLineEditID->text(),
                             text::parseHexBytes(m_ui->m_pLineEditData->text()), DataDetailsWdiget::EditMode);
    if (editor.exec() == QDialog::Accepted)
        setData(fieldText(editor.getData()).toLower());
}

void BaseSendWidget::onComboBoxDataLenCurrentIndexChanged(const QString& strText)
{
    const int length = strText.toInt();
    m_ui->m_pComboBoxDataIncrease->clear();
    for (int rule = 0; rule <= length; ++rule)
        m_ui->m_pComboBoxDataIncrease->addItem(dataRuleText(rule));

    const QByteArray bytes = text::parseHexBytes(m_ui->m_pLineEditData->text());
    if (!bytes.isEmpty())
        setData(fieldText(bytes.leftJustified(length, 0, true)));
    else if (const QString pattern = startPattern(length); !pattern.isEmpty())
        setData(pattern);
    m_ui->m_pLineEditData->setFocus();
    m_ui->m_pLineEditData->setCursorPosition(1);
}

void BaseSendWidget::onComboBoxSendProtoTextChanged(const QString& strText)
{
    if (std::size_t(m_driverFamily) < kFramesPerCallLimits.size()) {
        const FramesPerCall& limit = kFramesPerCallLimits[m_driverFamily];
        const bool classic = indexOf(m_ui->m_pComboBoxSendProto) == ovix::ProtocolCan;
        m_ui->m_pSpinBoxFramePerTime->setMaximum(classic ? limit.classic : limit.canFd);
    }
    fillDataLengthList(strText);
}

void BaseSendWidget::FrameTypeChange(int Index)
{
    PanelParts::setInputRule(m_ui->m_pLineEditID, Index == 0 ? "[a-fA-F0-9\\s]{3}" : "[a-fA-F0-9\\s]{8}");
}

// CAN FD has no remote frames.
void BaseSendWidget::setProtocol(int frameFormat)
{
    if (frameFormat != 0)
        m_ui->m_pComboBoxSendProto->setCurrentIndex(ovix::ProtocolCan);
    m_ui->m_pComboBoxSendProto->setEnabled(frameFormat == 0);
}

// The refill passes through length 0, which empties the data; the full length then writes its start pattern.
void BaseSendWidget::fillDataLengthList(const QString& protocolText)
{
    QComboBox* lengths = m_ui->m_pComboBoxDataLen;
    PanelParts::offerLengths(lengths, protocolText == "CAN" ? ovix::ProtocolCan : ovix::ProtocolFd);
    lengths->setCurrentIndex(lengths->count() - 1);
}

QString BaseSendWidget::dataRuleText(int rule) const
{
    return rule == 0 ? tr("Fixed") : QString::number(rule - 1) + tr("Increase");
}

void BaseSendWidget::retranslate()
{
    m_ui->retranslateUi(this);
    PanelParts::addColons(this);
    PanelParts::retranslateProtocols(m_ui->m_pComboBoxSendProto);
    for (int rule = 0; rule < m_ui->m_pComboBoxDataIncrease->count(); ++rule)
        m_ui->m_pComboBoxDataIncrease->setItemText(rule, dataRuleText(rule));
}
