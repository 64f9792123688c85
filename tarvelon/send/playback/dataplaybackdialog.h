#pragma once

#include "tarvelon/core/sendparams.h"

#include <QDialog>

#include <memory>
#include <optional>
#include <thread>

struct LogSpan;

namespace Ui {
class DataPlaybackDialog;
}

/// The "PlayBack" tab: chooses a log, a range of it and a speed, and steers the channel's Player.
class DataPlaybackDialog : public QDialog
{
    Q_OBJECT

public:
    explicit DataPlaybackDialog(QWidget* parent = nullptr);
    ~DataPlaybackDialog() override;

    void setSendButtonEnabled(bool enabled);
    void setStopButtonEnabled(bool enabled);

public Q_SLOTS:
    /// Takes a PlaybackHit.
    void showHit(int kind);
    /// Moves the start-time slider to the second that the playback has reached.
    void TimeEnds(int second);
    /// Escape must not hide a tab's page.
    void reject() override {}

Q_SIGNALS:
    /// -1 when another file is chosen, 0 when the end or the start of the file has been acknowledged.
    void trigger(int data);
    void Playback(const QString& file, const PlaybackParame& p);
    void stopPlayBack();
    void pausePlayBack();
    void stepPlayBack();

protected:
    void changeEvent(QEvent* event) override;

private:
    void onOpenFile();
    void onPushButtonStart();
    void onPushButtonStop();
    void onPushButtonPause();
    void onPushButtonNextFrame();
    void onPushButtonLastFrame();
    void setStartTimeValue(int second);
    void setEndTimeValue(int second);
    void setPlayBackSpeedValue();
    void Stepreset(int index);

    void onScanned(const std::optional<LogSpan>& span);
    void offerRange(int totalSeconds);
    void setPaused(bool paused);
    void request(PlaybackParame::Command command);

    std::unique_ptr<Ui::DataPlaybackDialog> m_ui;
    qint32 m_lineCount = 0;
    int m_totalSeconds = 0;
    std::jthread m_scan;
};
