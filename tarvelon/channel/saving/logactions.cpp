#include "tarvelon/channel/saving/logactions.h"

#include "tarvelon/channel/channeltoolbar.h"
#include "tarvelon/channel/pipeline/channelpipeline.h"
#include "tarvelon/channel/saving/waitdialog.h"
#include "tarvelon/device/ovixcanfdinterface.h"
#include "widgets/filedialogs.h"
#include "widgets/popups.h"

#include <QDir>
#include <QMessageBox>
#include <QPointer>

// While a dialog is open the adapter can be unplugged and the window deleted; hence the QPointers.

LogActions::LogActions(ChannelPipeline& pipeline, ChannelToolBar& toolBar, bool isMergeWindow)
    : m_pipeline(pipeline), m_toolBar(toolBar), m_isMergeWindow(isMergeWindow), m_recorder(pipeline.saveFeed)
{
    // Queued, so that no control is still handling its click when that happens.
    connect(&toolBar, &ChannelToolBar::savetoFile, this, &LogActions::onSavetoFile, Qt::QueuedConnection);
    connect(&toolBar, &ChannelToolBar::realTimeSave, this, &LogActions::onRealTimeSave, Qt::QueuedConnection);
    connect(&toolBar, &ChannelToolBar::timeDisplay, this, &LogActions::onTimeDisplay);
    connect(&m_recorder, &Recorder::writeFailed, this, &LogActions::onWriteFailed, Qt::QueuedConnection);
    connect(&m_recorder, &Recorder::framesGaveWay, this, &LogActions::onFramesGaveWay, Qt::QueuedConnection);
    connect(&m_recorder, &Recorder::completed, this, &LogActions::showCompleting, Qt::QueuedConnection);
}

void LogActions::onSavetoFile()
{
    if (m_pipeline.state.receiving)
        return inform(tr("Receiving data"));
    if (m_pipeline.state.sending)
        return inform(tr("Sending data"));
    if (m_pipeline.display.page(0, 0).total == 0)
        return inform(tr("Data is empty"));

    const QPointer self(this);
    const bool classified = m_pipeline.display.mode() == DisplayMode::Classified;
    const QString path = askForFile(classified);
    if (!self || path.isEmpty())
        return;
    // The save would take the file's place, and the recording would go on into a file that no name leads to. No
    // recording takes the file from now on until the save has ended: the hold goes after the dialog.
    Recorder::Refusal refusal = Recorder::Refusal::None;
    const std::shared_ptr<SaveHold> hold = Recorder::holdForSave(path, &refusal);
    if (!hold)
        return inform(refusalText(refusal));

    auto dialog = std::make_unique<WaitDialog>(hold, source());
    if (classified)
        dialog->setClassifiedData(m_pipeline.display.classifiedEntries());
    else
        dialog->setFrames(m_pipeline.display.scrollFrames());
    dialog->startSave();
    // Only the program's end leaves the dialog before the save has ended: the save goes on alone, holding its file,
    // and the end waits for it with the channels stopped. A failure is named at the end.
    if (dialog->exec() != QDialog::Accepted)
        return WaitDialog::finishAlone(std::move(dialog));
    if (!self)
        return;

    switch (dialog->status()) {
    case SaveStatus::Saved:
        return inform(tr("Successfully saved"));
    case SaveStatus::UnknownFormat:
        return inform(tr("File format is incorrect"));
    case SaveStatus::WriteFailed: {
        // The save named the file to be told at the program's end, until this box is answered.
        const QString failed = QDir::toNativeSeparators(path);
        const QMessageBox* box =
            showInformation(m_toolBar.parentWidget(), tr("Hit"), tr("Unable to write to file!"), Qt::WindowModal);
        connect(box, &QDialog::finished, &CompletingFiles::instance(),
                [failed] { CompletingFiles::instance().answered(failed); });
        return;
    }
    }
}

void LogActions::onRealTimeSave(bool on)
{
    if (!on)
        return finishRecording();

    m_recorder.arm();
    const QPointer self(this);
    const QString path = askForFile(false);
    if (!self)
        return;
    if (path.isEmpty() || !m_recorder.isRecording())
        return stopRealTimeSave();
    // One look at the file decides. Its own recording has stopped: a recorded file is another window's, or one that
    // its own stopped recording is yet to create.
    const bool ownMayHaveIt = m_recorder.isCompleting();
    const Recorder::Start started = m_recorder.start(path, source());
    if (started)
        return;
    stopRealTimeSave();
    inform(refusalText(started.refusal, ownMayHaveIt));
}

void LogActions::stopRealTimeSave()
{
    finishRecording();
    m_toolBar.setRealTimeSaveSwitch(false);
}

void LogActions::finishRecording()
{
    // The merge window takes its frames only ten times a second, and those that wait belong in the file.
    if (m_isMergeWindow && m_recorder.isRecording())
        m_pipeline.receiveMerged();
    m_recorder.stop();
    showCompleting();
}

void LogActions::showCompleting()
{
    m_completing = m_recorder.isCompleting();
    m_toolBar.setRealTimeSaveCompleting(m_completing);
}

LogSource LogActions::source() const
{
    return {.channel = m_isMergeWindow ? std::nullopt : std::optional(m_pipeline.channel()),
            .statusLayout = statusLayoutOf(OvixCANFDInterface::getInstance()->driverFamily()),
            .deviceStamps = m_deviceStamps};
}

QString LogActions::askForFile(bool csvOnly)
{
    const QString filters = csvOnly ? tr("CSV File(*.CSV)") : tr("BLF File(*.BLF);;CSV File(*.CSV);;ASC File(*.ASC)");
    return filedialogs::saveFile(m_toolBar.parentWidget(), tr("Save to file"), {}, filters);
}

void LogActions::onTimeDisplay(int timeMode)
{
    m_deviceStamps = timeMode != 0;
    m_recorder.setDeviceStamps(m_deviceStamps);
}

void LogActions::onWriteFailed(const QString& file)
{
    // A failure while closing can arrive after the next recording has begun.
    m_toolBar.setRealTimeSaveSwitch(m_recorder.isRecording());
    // A box that goes with its window unanswered has told nobody: the program's end names the file then.
    const QMessageBox* box =
        showInformation(m_toolBar.parentWidget(), tr("Hit"), tr("Unable to write to file!"), Qt::WindowModal);
    connect(box, &QDialog::finished, &CompletingFiles::instance(),
            [file] { CompletingFiles::instance().answered(file); });
}

void LogActions::onFramesGaveWay(quint64 count, bool waited, bool forReader)
{
    // The earlier recording's file is a named pipe that no program had opened yet: the time went waiting for one.
    if (forReader) {
        return inform(count == 1
                          ? tr("The first frame received while you chose the file and while an earlier recording "
                               "waited for a program to open the named pipe was not recorded")
                          : tr("The first %1 frames received while you chose the file and while an earlier recording "
                               "waited for a program to open the named pipe were not recorded")
                                .arg(count));
    }
    if (waited) {
        return inform(count == 1
                          ? tr("The first frame received while you chose the file and while the recording waited for "
                               "an earlier recording to complete it was not recorded")
                          : tr("The first %1 frames received while you chose the file and while the recording waited "
                               "for an earlier recording to complete it were not recorded")
                                .arg(count));
    }
    inform(count == 1 ? tr("The first frame received while you chose the file was not recorded")
                      : tr("The first %1 frames received while you chose the file were not recorded").arg(count));
}

void LogActions::inform(const QString& text)
{
    showInformation(m_toolBar.parentWidget(), tr("Hit"), text, Qt::WindowModal);
}
