#pragma once

#include "tarvelon/logs/recorder.h"

class ChannelPipeline;
class ChannelToolBar;

/// The tool bar's two ways into a log file: saving what is shown, and recording what arrives.
class LogActions : public QObject
{
    Q_OBJECT

public:
    /// Its dialogs belong to the tool bar's parent.
    LogActions(ChannelPipeline& pipeline, ChannelToolBar& toolBar, bool isMergeWindow);

    void onSavetoFile();
    void onRealTimeSave(bool on);
    /// Returns at once with the switch off; the file is completed on its writer's thread.
    void stopRealTimeSave();
    /// As the tool bar's label shows it: both change at once, on the window's thread.
    bool isCompleting() const { return m_completing; }

private:
    void finishRecording();
    void showCompleting();
    LogSource source() const;
    QString askForFile(bool csvOnly);
    void onTimeDisplay(int timeMode);
    void onWriteFailed(const QString& file);
    void onFramesGaveWay(quint64 count, bool waited, bool forReader);
    void inform(const QString& text);

    ChannelPipeline& m_pipeline;
    ChannelToolBar& m_toolBar;
    const bool m_isMergeWindow;
    bool m_deviceStamps = false;
    bool m_completing = false;
    Recorder m_recorder;
};
