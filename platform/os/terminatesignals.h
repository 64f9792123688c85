#pragma once

#include <QObject>

#include <memory>

class QSocketNotifier;

namespace os {

/// While it lives, a request to terminate (SIGTERM, SIGINT or SIGHUP) ends the program as a log-out does: the
/// application leaves its event loop, and the program completes its work on the way out. A signal that the program
/// was started ignoring, as under nohup, stays ignored.
///
/// The first request is taken on the GUI thread, so it waits for an event loop. Once it is a moment old, another
/// ends the program at once, as if it were not handled. Repeats within that moment are the same request: a terminal
/// sends its interrupt both to a program and to the script that started it, and the script passes it on.
///
/// One at a time, after the application object.
class TerminateSignals : public QObject
{
    Q_OBJECT

public:
    TerminateSignals();
    /// Restores the handling from before.
    ~TerminateSignals() override;

    /// Whether a request has been taken. If so before the application's event loop has begun, it must not begin.
    bool received() const { return m_received; }

private:
    void onRequest();

    int m_readEnd = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
    bool m_received = false;
};

} // namespace os
