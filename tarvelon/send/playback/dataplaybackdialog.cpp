#include "tarvelon/send/playback/dataplaybackdialog.h"
#include "ui_dataplaybackdialog.h"

#include "tarvelon/logs/logreader.h"
#include "tarvelon/send/panels/panelparts.h"
#include "tarvelon/send/playback/player.h"
#include "widgets/filedialogs.h"

#include <QMessageBox>

namespace {

/// `played` is the colour of the groove left of the handle.
QString sliderLook(const QString& played)
{
    return QString("QSlider::groove:horizontal { height: 2px; background: %1 }"
                   "QSlider::add-page:horizontal { background: rgb(219, 219, 219) }"
                   "QSlider::handle:horizontal { width: 24px; margin: -5px 0; border-radius: 6px; background: white;"
                   "                             border: 1px solid rgb(190, 190, 190) }")
        .arg(played);
}

/// Nothing for a file that cannot be opened or has no frames. What is no log at all takes no time.
std::optional<LogSpan> scanLog(const QString& path, const std::stop_token& stop)
{
    const auto reader = TextLogReader::create(path);
    switch (reader ? reader->open() : OpenStatus::BadHeader) {
    case OpenStatus::Opened:
        return reader->scan(stop);
    case OpenStatus::BadHeader:
        return LogSpan{};
    default:
        return std::nullopt;
    }
}

int limitToInt(qint64 value)
{
    return int(std::min<qint64>(value, std::numeric_limits<int>::max()));
}

} // namespace

DataPlaybackDialog::DataPlaybackDialog(QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::DataPlaybackDialog>())
{
    qRegisterMetaType<PlaybackParame>();
    m_ui->setupUi(this);
    m_ui->m_pStartTime->setStyleSheet(sliderLook("#99ff66"));
    m_ui->m_pEndTime->setStyleSheet(sliderLook("rgb(219, 219, 219)"));
    m_ui->m_pPlaySpeed->setStyleSheet(m_ui->m_pEndTime->styleSheet());
    setPlayBackSpeedValue();

    connect(m_ui->m_pPushbuttonOpen, &QPushButton::clicked, this, &DataPlaybackDialog::onOpenFile);
    connect(m_ui->m_pPushbuttonSend, &QPushButton::clicked, this, &DataPlaybackDialog::onPushButtonStart);
    connect(m_ui->m_pPushbuttonStop, &QPushButton::clicked, this, &DataPlaybackDialog::onPushButtonStop);
    connect(m_ui->m_pPushbuttonPause, &QPushButton::clicked, this, &DataPlaybackDialog::onPushButtonPause);
    connect(m_ui->m_pPushbuttonNext, &QPushButton::clicked, this, &DataPlaybackDialog::onPushButtonNextFrame);
    connect(m_ui->m_pPushbuttonLast, &QPushButton::clicked, this, &DataPlaybackDialog::onPushButtonLastFrame);
    connect(m_ui->m_pStartTime, &QSlider::valueChanged, this, &DataPlaybackDialog::setStartTimeValue);
    connect(m_ui->m_pEndTime, &QSlider::valueChanged, this, &DataPlaybackDialog::setEndTimeValue);
    connect(m_ui->m_pPlaySpeed, &QSlider::valueChanged, this, &DataPlaybackDialog::setPlayBackSpeedValue);
    connect(m_ui->comboBox, qOverload<int>(&QComboBox::activated), this, &DataPlaybackDialog::Stepreset);
    // Mouse, keys and wheel all trigger an action; following the playback does not.
    connect(m_ui->m_pStartTime, &QSlider::actionTriggered, this,
            [this] { g_nPlaybackStart = m_ui->m_pStartTime->sliderPosition(); });
}

DataPlaybackDialog::~DataPlaybackDialog() = default;

void DataPlaybackDialog::setSendButtonEnabled(bool enabled)
{
    m_ui->m_pPushbuttonSend->setEnabled(enabled);
}

void DataPlaybackDialog::setStopButtonEnabled(bool enabled)
{
    m_ui->m_pPushbuttonStop->setEnabled(enabled);
}

void DataPlaybackDialog::showHit(int kind)
{
    if (kind != HitFileStart && kind != HitFileEnd)
        return;
    QMessageBox* notice = PanelParts::announce(this, kind == HitFileEnd ? tr("File END") : tr("File START"));
    connect(notice, &QDialog::finished, this, [this] {
        TimeEnds(g_nPlaybackStart);
        Q_EMIT trigger(0);
    });
}

void DataPlaybackDialog::TimeEnds(int second)
{
    if (!m_ui->m_pStartTime->isSliderDown())
        m_ui->m_pStartTime->setValue(second);
}

void DataPlaybackDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    QDialog::changeEvent(event);
}

void DataPlaybackDialog::onOpenFile()
{
    const QString path = filedialogs::openFile(this, tr("Open File"), {}, tr("CSV File(*.CSV);;ASC File(*.ASC)"));
    if (path.isEmpty())
        return;
    TimeEnds(0);
    g_nPlaybackStart = 0;
    Q_EMIT trigger(-1);
    m_lineCount = 0;
    m_ui->m_pLineEditFileName->setText(path);

    // The scan reads the whole log, which can have gigabytes. Choosing another file abandons it.
    setCursor(Qt::BusyCursor);
    m_scan = std::jthread([this, path](const std::stop_token& stop) {
        const auto deliver = [this, stop, span = scanLog(path, stop)] {
            if (!stop.stop_requested())
                onScanned(span);
        };
        QMetaObject::invokeMethod(this, deliver, Qt::QueuedConnection);
    });
}

void DataPlaybackDialog::onScanned(const std::optional<LogSpan>& span)
{
    unsetCursor();
    if (!span)
        return;
    m_lineCount = limitToInt(span->lastLine);
    offerRange(limitToInt(span->seconds));
    m_ui->m_pPushbuttonPause->setEnabled(true);
    setStopButtonEnabled(true);
    setSendButtonEnabled(true);
    if (m_totalSeconds == 0)
        PanelParts::announce(this, tr("File Total Time insufficient 1s \n Can't use Scope of sending"));
}

void DataPlaybackDialog::onPushButtonStart()
{
    Stepreset(m_ui->comboBox->currentIndex());
    request(PlaybackParame::Play);
}

void DataPlaybackDialog::onPushButtonStop()
{
    setPaused(false);
    Q_EMIT pausePlayBack();
    Q_EMIT stopPlayBack();
}

void DataPlaybackDialog::onPushButtonPause()
{
    setPaused(true);
    Q_EMIT pausePlayBack();
}

void DataPlaybackDialog::onPushButtonNextFrame()
{
    Q_EMIT stepPlayBack();
    request(PlaybackParame::NextFrame);
}

void DataPlaybackDialog::onPushButtonLastFrame()
{
    Q_EMIT stepPlayBack();
    request(PlaybackParame::PreviousFrame);
}

void DataPlaybackDialog::setStartTimeValue(int second)
{
    m_ui->m_pStartTimeCurrentValue->setText(QString::number(second) + 's');
}

void DataPlaybackDialog::setEndTimeValue(int second)
{
    m_ui->m_pEndTimeCurrentValue->setText(QString::number(second) + 's');
}

void DataPlaybackDialog::setPlayBackSpeedValue()
{
    m_ui->m_pPlayBackSpeedCurrentValue->setText(m_ui->m_pPlaySpeed->valueText());
}

void DataPlaybackDialog::Stepreset(int index)
{
    if (index == PlaybackParame::Loop)
        m_ui->m_pComboBoxStep->setCurrentIndex(0);
}

void DataPlaybackDialog::offerRange(int totalSeconds)
{
    m_totalSeconds = totalSeconds;
    m_ui->m_pStartTime->setRange(0, totalSeconds);
    m_ui->m_pEndTime->setRange(0, totalSeconds);
    m_ui->m_pEndTime->setValue(totalSeconds);
    setStartTimeValue(0);
    setEndTimeValue(totalSeconds);
    const QList<QWidget*> rangeControls{m_ui->m_pStartTime, m_ui->m_pStartTimeCurrentValue, m_ui->m_pEndTime,
                                        m_ui->m_pEndTimeCurrentValue};
    for (QWidget* control : rangeControls)
        control->setEnabled(totalSeconds > 0);
}

void DataPlaybackDialog::setPaused(bool paused)
{
    m_ui->m_pPushbuttonLast->setEnabled(paused);
    m_ui->m_pPushbuttonNext->setEnabled(paused);
    m_ui->m_pPushbuttonPause->setEnabled(!paused);
}

void DataPlaybackDialog::request(PlaybackParame::Command command)
{
    PlaybackParame param{.nStep = m_ui->m_pComboBoxStep->currentText().toInt(),
                         .dSpeed = m_ui->m_pPlaySpeed->speed(),
                         .nTimes = m_ui->comboBox->currentIndex(),
                         .nStartTime = m_ui->m_pStartTime->value(),
                         .nEndTime = m_ui->m_pEndTime->value(),
                         .nCommand = command,
                         .nLineCount = m_lineCount};
    if (param.nStartTime > param.nEndTime) {
        PanelParts::inform(this, tr("Start Time Greater End time"));
        return;
    }
    if (command == PlaybackParame::Play) {
        if (param.nStartTime == 0 && param.nEndTime == m_totalSeconds)
            param.nEndTime = 0;
        setPaused(false);
    }
    Q_EMIT Playback(m_ui->m_pLineEditFileName->text(), param);
}
