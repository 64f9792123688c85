#pragma once

#include "tarvelon/core/frame.h"
#include "tarvelon/j1939obd/obd/answerassembler.h"

#include <QList>
#include <QObject>
#include <QTimer>

#include <optional>

/// The conversation with the ECU, as ISO 15765-4 describes it: one request at a time, awaited for five seconds.
/// It never blocks: an answer or the timer moves it on.
class ObdEngine : public QObject
{
    Q_OBJECT

public:
    explicit ObdEngine(QObject* parent = nullptr);

    /// Replaces the request that is awaited.
    void request(ObdRequest request);
    /// Asks once for each PID, for the next as soon as nothing is awaited.
    void startRealData(const QList<int>& pids);
    /// Drops the remaining PIDs. The last request no longer times out.
    void stop();

    /// Takes a frame from the ECU.
    void recvData(const Ovix_CANFD_Data& frame);

Q_SIGNALS:
    void frameToSend(const Ovix_CANFD_Data& frame);
    /// Also for an answer that comes after its timeout, as long as nothing else has been asked.
    void answered(ObdRequest request, const ObdAnswer& answer);
    void timedOut(ObdRequest request);

private:
    void recvTimeout();
    void requestNextPid();
    void send(std::uint32_t id, std::span<const std::uint8_t> bytes);

    AnswerAssembler m_assembler;
    std::optional<ObdRequest> m_lastRequest;
    QList<int> m_remainingPids;
    QTimer m_responseTimer{this}; ///< runs while an answer is awaited
};
