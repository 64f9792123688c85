#include "tarvelon/send/panels/filesendwidget.h"
#include "ui_filesendwidget.h"

#include "tarvelon/logs/logformat.h"
#include "tarvelon/send/panels/panelparts.h"
#include "widgets/filedialogs.h"

#include <QFileInfo>

FileSendWidget::FileSendWidget(QWidget* parent) : QWidget(parent), m_ui(std::make_unique<Ui::FileSendWidget>())
{
    m_ui->setupUi(this);
    qRegisterMetaType<FileSendParam>();
    retranslate();
    connect(m_ui->m_pPushButtonOpen, &QPushButton::clicked, this, &FileSendWidget::onPushButtonOpen);
    connect(m_ui->m_pPushButtonSend, &QPushButton::clicked, this, &FileSendWidget::onPushButtonSend);
    connect(m_ui->m_pPushButtonStop, &QPushButton::clicked, this, &FileSendWidget::onPushButtonStop);
}

FileSendWidget::~FileSendWidget() = default;

void FileSendWidget::initProtocolList(int protocol)
{
    PanelParts::offerProtocols(m_ui->m_pComboBoxSendProto, protocol);
}

void FileSendWidget::setSendButtonEnabled(bool enabled)
{
    m_ui->m_pPushButtonSend->setEnabled(enabled);
}

void FileSendWidget::setStopButtonEnabled(bool enabled)
{
    m_ui->m_pPushButtonStop->setEnabled(enabled);
}

void FileSendWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void FileSendWidget::onPushButtonOpen()
{
    const QString path = filedialogs::openFile(this, tr("Load File"), {}, tr("data File(*.*);;"));
    if (path.isEmpty())
        return;
    const QFileInfo file(path);
    if (!file.exists()) {
        PanelParts::inform(this, tr("file is not exist"));
        return;
    }
    m_ui->m_pLineEditFileName->setText(path);

    // A log brings its own identifiers, frame types and timing.
    const bool isLog = QStringList{"CSV", "ASC", "BLF"}.contains(file.suffix(), Qt::CaseInsensitive);
    const QList<QWidget*> rawDataFields{m_ui->m_pLabelFrameType,    m_ui->m_pComboBoxFrameType,
                                        m_ui->m_pLabelID,           m_ui->m_pLineEditID,
                                        m_ui->m_pLabelSendInterval, m_ui->m_pLineEditSendInterval};
    for (QWidget* field : rawDataFields)
        field->setHidden(isLog);
}

void FileSendWidget::onPushButtonSend()
{
    const QString path = m_ui->m_pLineEditFileName->text();
    if (path.isEmpty())
        return;
    const quint32 id = PanelParts::identifierOf(m_ui->m_pLineEditID->text());
    const int frameType = m_ui->m_pComboBoxFrameType->currentIndex();
    if (!logFormatOf(path) && !PanelParts::checkIdentifier(this, id, frameType))
        return;
    Q_EMIT fileSend(path, {.sendType = m_ui->m_pComboBoxSendType->currentIndex(),
                           .frameType = frameType,
                           .sendTimes = m_ui->m_pLineEditFramesOnce->text().toInt(),
                           .id = qint32(id),
                           .sendInterval = m_ui->m_pLineEditSendInterval->text().toInt(),
                           .protocol = std::max(m_ui->m_pComboBoxSendProto->currentIndex(), 0)});
}

void FileSendWidget::onPushButtonStop()
{
    Q_EMIT stopFileSend();
}

void FileSendWidget::retranslate()
{
    m_ui->retranslateUi(this);
    PanelParts::addColons(this);
    PanelParts::retranslateProtocols(m_ui->m_pComboBoxSendProto);
}
