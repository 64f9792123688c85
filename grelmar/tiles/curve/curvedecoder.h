#pragma once

#include "grelmar/link/canfdframe.h"

#include <QObject>
#include <QTimer>

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

class DbcDatabase;
class DbcMessage;
namespace DBC {
struct Signal;
}

struct CurveValue {
    static constexpr double kMicrosecondsPerSecond = 1e6;

    int curve = 0;
    qint64 delta = 0; ///< microseconds since the curve's previous value; 0 for its first
    float value = 0;

    bool operator==(const CurveValue&) const = default;
};

/// Decodes the curves of one tile on a worker thread. Every member is for the GUI thread.
class CurveDecoder : public QObject
{
    Q_OBJECT

public:
    explicit CurveDecoder(QObject* parent = nullptr);

    /// `curve` is the caller's number for the curve, under which its values come back.
    void addCurve(int curve, quint32 messageId, const QString& signalName);
    /// No further value of the curve is delivered.
    void removeCurve(int curve);
    /// A curve whose signal the database lacks gets no values.
    void setDatabase(std::shared_ptr<const DbcDatabase> database);
    /// Drops what is on its way; each curve's next value is its first.
    void restart();

    void enqueueFrame(const CANFD_Frame& frame);

Q_SIGNALS:
    /// In frame order, about 30 times a second at most.
    void valuesDecoded(const std::vector<CurveValue>& values);

private:
    struct Curve {
        quint32 messageId = 0; ///< DbcMessage::frameId()
        QString signalName;
        /// Both point into m_database.
        const DbcMessage* message = nullptr;
        const DBC::Signal* signal = nullptr;
        std::optional<quint64> lastStamp;
    };

    void resolve(Curve& curve) const;
    void decodeLoop(std::stop_token stop);
    void decode(const CANFD_Frame& frame);
    void deliver();

    std::mutex m_queueMutex;
    std::condition_variable_any m_queueCv;
    std::vector<CANFD_Frame> m_frameQueue;

    std::mutex m_dataMutex;
    std::shared_ptr<const DbcDatabase> m_database;
    std::map<int, Curve> m_curves; ///< the worker writes only the stamps
    std::vector<CurveValue> m_values;

    QTimer m_deliveryTimer;
    std::jthread m_worker;
};
