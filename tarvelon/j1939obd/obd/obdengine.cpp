#include "tarvelon/j1939obd/obd/obdengine.h"

namespace {

constexpr std::chrono::milliseconds kResponseTime{5000};

constexpr std::uint32_t kFunctionalRequestId = 0x7DF;
constexpr std::uint32_t kEngineRequestId = 0x7E0;
constexpr std::uint8_t kFrameLength = 8;
constexpr std::uint8_t kPositiveAnswerBit = 0x40;
// Continue to send, all frames, without pauses.
constexpr std::uint8_t kFlowControl[] = {0x30, 0x00, 0x00};

/// The service byte, and the PID where the service has one.
std::vector<std::uint8_t> messageOf(ObdRequest request)
{
    const auto service = static_cast<std::uint8_t>(request.service);
    if (request.service == ObdService::CurrentData || request.service == ObdService::VehicleInformation)
        return {service, static_cast<std::uint8_t>(request.pid)};
    return {service};
}

bool isAnswerTo(ObdRequest request, const ObdAnswer& answer)
{
    std::vector<std::uint8_t> echo = messageOf(request);
    echo.front() |= kPositiveAnswerBit;
    return std::ranges::mismatch(echo, answer).in1 == echo.end();
}

} // namespace

ObdEngine::ObdEngine(QObject* parent) : QObject(parent)
{
    m_responseTimer.setSingleShot(true);
    connect(&m_responseTimer, &QTimer::timeout, this, &ObdEngine::recvTimeout);
}

void ObdEngine::request(ObdRequest request)
{
    // The wait begins first, so that no answer can be too quick for it.
    m_lastRequest = request;
    m_responseTimer.start(kResponseTime);

    std::vector<std::uint8_t> singleFrame = messageOf(request);
    singleFrame.insert(singleFrame.begin(), static_cast<std::uint8_t>(singleFrame.size()));
    send(kFunctionalRequestId, singleFrame);
}

void ObdEngine::startRealData(const QList<int>& pids)
{
    m_remainingPids = pids;
    requestNextPid();
}

void ObdEngine::stop()
{
    m_responseTimer.stop();
    m_remainingPids.clear();
}

void ObdEngine::recvData(const Ovix_CANFD_Data& frame)
{
    if (frame.isRemote())
        return;
    const AnswerAssembler::Progress progress = m_assembler.add(frame.bytes());
    if (progress == AnswerAssembler::Progress::Started && m_responseTimer.isActive()) {
        // At other times the long answer is another tester's, and so is its flow control.
        send(kEngineRequestId, kFlowControl);
    } else if (progress == AnswerAssembler::Progress::Complete && m_lastRequest &&
               isAnswerTo(*m_lastRequest, m_assembler.answer())) {
        m_responseTimer.stop();
        Q_EMIT answered(*m_lastRequest, m_assembler.answer());
        requestNextPid();
    }
}

void ObdEngine::recvTimeout()
{
    Q_EMIT timedOut(*m_lastRequest);
    requestNextPid();
}

void ObdEngine::requestNextPid()
{
    if (!m_remainingPids.isEmpty())
        request({ObdService::CurrentData, m_remainingPids.takeFirst()});
}

void ObdEngine::send(std::uint32_t id, std::span<const std::uint8_t> bytes)
{
    Ovix_CANFD_Data frame{.idWord = id};
    frame.setBytes(bytes);
    frame.length = kFrameLength;
    Q_EMIT frameToSend(frame);
}
