#pragma once

#include "tarvelon/logs/savebuffer.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <thread>
#include <vector>

/// Shows a spinner while a worker saves a copy of a display buffer, and closes only when that is done.
/// Give it the data, call startSave() and exec(), and then ask for status().
class WaitDialog : public QDialog
{
    Q_OBJECT

public:
    /// Saves into the file that `hold` keeps for it, and lets go of it once the save has ended.
    WaitDialog(std::shared_ptr<const SaveHold> hold, const LogSource& source, QWidget* parent = nullptr);

    void setFrames(std::vector<Ovix_CANFD_Data> frames) { m_frames = std::move(frames); }
    /// Saves these in place of frames.
    void setClassifiedData(std::vector<ClassifiedEntry> entries) { m_entries = std::move(entries); }
    void startSave();
    /// Waits for the worker.
    SaveStatus status();
    /// For the program's end, which leaves exec() before the save has ended: the save goes on alone, and the dialog
    /// stays until it has ended, answering. Then `ended` has its result, on this thread, and the dialog goes. The end
    /// waits for that (RunningSaves).
    static void finishAlone(std::unique_ptr<WaitDialog> dialog, std::function<void(SaveStatus)> ended = {});

    /// Escape and close requests do nothing.
    void reject() override {}

Q_SIGNALS:
    /// The worker has finished, successfully or not.
    void saved();

private:
    void saveWorker();
    void onSaved();

    std::shared_ptr<const SaveHold> m_hold;
    LogSource m_source;
    std::vector<Ovix_CANFD_Data> m_frames;
    std::optional<std::vector<ClassifiedEntry>> m_entries;
    SaveStatus m_status = SaveStatus::WriteFailed;
    bool m_alone = false;
    std::function<void(SaveStatus)> m_endedAlone;
    std::jthread m_worker;
};
