#pragma once

#include "tarvelon/j1939obd/analysis/j1939displayitem.h"
#include "tarvelon/j1939obd/analysis/transportsessions.h"

#include <QCoreApplication>

#include <vector>

/// Turns frames into the rows of the J1939 analysis: one for each extended frame, but one for a whole transfer.
class J1939Decoder
{
    Q_DECLARE_TR_FUNCTIONS(J1939Decoder)

public:
    static constexpr int kAllChannels = -1;

    J1939Decoder();
    Q_DISABLE_COPY_MOVE(J1939Decoder)

    /// Adds the rows of `channel`, those of the sent frames first. Transfers are followed on every channel.
    void decode(FrameSpan sent, FrameSpan received, int channel = kAllChannels);
    /// For when frames were missed: the packets of a later transfer must not complete an earlier one.
    void closeSessions();

    std::size_t rowCount() const { return m_rows.size(); }
    std::vector<J1939DisplayItem> takeRows() { return std::exchange(m_rows, {}); }

private:
    /// Made once for all the frames of a call.
    struct Texts {
        QString now = ReceiveTime::now().clockText();
        QString send = tr("Send");
        QString receive = tr("Receive");
        QString success = tr("Success");
        QString failed = tr("Failed");
        QString extendedFrame = tr("Extended Frame");
        QString dataFrame = tr("Data Frame");
        QString remoteFrame = tr("Remote Frame");
        std::array<QString, 4> frameKindNames{"CAN", {}, "CANFD", tr("FD BRS")};
    };

    void addRow(const Ovix_CANFD_Data& frame, const QString& direction, const QByteArray& payload = {});
    J1939DisplayItem buildRow(const Ovix_CANFD_Data& frame, const QString& direction, const QByteArray& payload) const;

    Texts m_texts;
    int m_channel = kAllChannels;
    TransportSessions m_sendSide;
    TransportSessions m_receiveSide;
    std::vector<J1939DisplayItem> m_rows;
};
