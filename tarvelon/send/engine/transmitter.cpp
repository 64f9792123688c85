#include "tarvelon/send/engine/transmitter.h"

#include "tarvelon/core/datahub.h"
#include "tarvelon/send/engine/records.h"

bool Transmitter::send(std::span<Ovix_CANFD_Transmit_Data> records)
{
    // Taken before the call, so that an answer never bears an earlier time than its request.
    const ReceiveTime now = ReceiveTime::now();
    m_frames.clear();
    for (Ovix_CANFD_Transmit_Data& record : records) {
        record.channel = m_channel.channelIndex();
        record.flags |= ovix::SentFlag;
        m_frames.push_back(Ovix_CANFD_Data::fromTransmitted(record));
        m_frames.back().receiveTime = now;
    }
    if (!m_channel.transmit(records))
        return false;

    if (m_routes.recorder)
        m_channel.recordSent(m_frames);
    if (m_routes.mergeWindow)
        DataHub::instance().mergeFeed.offer(m_frames);
    if (m_routes.display)
        m_channel.showSent(m_frames);
    m_channel.countSent(m_frames);
    return true;
}
