#include "grelmar/tiles/curve/curvedecoder.h"

#include "common/dbcdatabase.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::chrono::milliseconds kBatchInterval{33};

// Stamps count microseconds at every size, also past the adapter's first day.
qint64 microsecondsBetween(quint64 previous, quint64 stamp)
{
    const auto delta = static_cast<qint64>(stamp - previous);
    return delta < 0 ? 1 : delta; // 1: the adapter's clock has restarted
}

float roundedToSixDecimals(double value)
{
    constexpr double kScale = 1e6;
    return static_cast<float>(std::round(value * kScale) / kScale);
}

} // namespace

CurveDecoder::CurveDecoder(QObject* parent)
    : QObject(parent), m_worker([this](std::stop_token stop) { decodeLoop(std::move(stop)); })
{
    m_deliveryTimer.setSingleShot(true);
    m_deliveryTimer.setInterval(kBatchInterval);
    connect(&m_deliveryTimer, &QTimer::timeout, this, &CurveDecoder::deliver);
}

void CurveDecoder::addCurve(int curve, quint32 messageId, const QString& signalName)
{
    const std::scoped_lock lock(m_dataMutex);
    resolve(m_curves[curve] = {messageId, signalName});
}

void CurveDecoder::removeCurve(int curve)
{
    const std::scoped_lock lock(m_dataMutex);
    m_curves.erase(curve);
    std::erase_if(m_values, [curve](const CurveValue& value) { return value.curve == curve; });
}

void CurveDecoder::setDatabase(std::shared_ptr<const DbcDatabase> database)
{
    const std::scoped_lock lock(m_dataMutex);
    m_database = std::move(database);
    for (auto& [number, curve] : m_curves)
        resolve(curve);
}

void CurveDecoder::restart()
{
    const std::scoped_lock lock(m_queueMutex, m_dataMutex);
    m_frameQueue.clear();
    m_values.clear();
    for (auto& [number, curve] : m_curves)
        curve.lastStamp.reset();
}

void CurveDecoder::enqueueFrame(const CANFD_Frame& frame)
{
    const auto isFedByFrame = [&](const auto& entry) { return entry.second.messageId == frame.id; };
    if (frame.isOwnTransmission() || std::ranges::none_of(m_curves, isFedByFrame))
        return;
    {
        const std::scoped_lock lock(m_queueMutex);
        m_frameQueue.push_back(frame);
    }
    m_queueCv.notify_one();
}

void CurveDecoder::resolve(Curve& curve) const
{
    curve.message = m_database ? m_database->findMessage(curve.messageId) : nullptr;
    curve.signal = curve.message ? curve.message->findSignal(curve.signalName) : nullptr;
}

void CurveDecoder::decodeLoop(std::stop_token stop)
{
    std::vector<CANFD_Frame> frames;
    while (true) {
        std::unique_lock queueLock(m_queueMutex);
        m_queueCv.wait(queueLock, stop, [this] { return !m_frameQueue.empty(); });
        if (stop.stop_requested())
            return;
        frames.swap(m_frameQueue);
        // Taken before the queue is let go, so that no frame from before a restart is decoded after it.
        const std::scoped_lock dataLock(m_dataMutex);
        queueLock.unlock();

        const bool deliveryDue = !m_values.empty();
        for (const CANFD_Frame& frame : frames)
            decode(frame);
        frames.clear();
        if (!deliveryDue && !m_values.empty())
            QMetaObject::invokeMethod(&m_deliveryTimer, qOverload<>(&QTimer::start), Qt::QueuedConnection);
    }
}

void CurveDecoder::decode(const CANFD_Frame& frame)
{
    const auto payload = std::span(frame.data).first(std::min(frame.length, CANFD_Frame::kMaxLength));
    for (auto& [number, curve] : m_curves) {
        if (curve.messageId != frame.id || !curve.signal || curve.lastStamp == frame.timeStamp)
            continue;
        const std::optional<SignalValue> value = curve.message->decode(*curve.signal, payload);
        if (!value)
            continue;
        // Neither drawing library can place a value beyond the range of float.
        const float rounded = roundedToSixDecimals(value->physical);
        if (!std::isfinite(rounded))
            continue;
        const qint64 delta = curve.lastStamp ? microsecondsBetween(*curve.lastStamp, frame.timeStamp) : 0;
        curve.lastStamp = frame.timeStamp;
        m_values.push_back({number, delta, rounded});
    }
}

void CurveDecoder::deliver()
{
    std::vector<CurveValue> values;
    {
        const std::scoped_lock lock(m_dataMutex);
        values.swap(m_values);
    }
    if (!values.empty())
        Q_EMIT valuesDecoded(values);
}
