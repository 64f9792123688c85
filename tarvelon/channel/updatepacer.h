#pragma once

#include <QTimer>

#include <atomic>

/// Merges requests for a redraw: the first is served at once, later ones at most 25 times a second.
class UpdatePacer : public QObject
{
    Q_OBJECT

public:
    explicit UpdatePacer(QObject* parent);

    /// From any thread.
    void request();
    /// Serves a waiting request now.
    void flush();

Q_SIGNALS:
    void due();

private:
    Q_INVOKABLE void serveUnlessResting();

    std::atomic<bool> m_requested = false;
    QTimer m_rest{this};
};
