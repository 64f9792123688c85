// The database and the frames with which the DBC windows are tested, alone and inside the analyser.
#pragma once

#include "common/bytespan.h"
#include "tarvelon/dbcview/receive/messagetable.h"
#include "testing/qtkit/dialogs.h"

#include <QAbstractButton>

inline const QByteArray kDatabase = R"(VERSION ""
NS_ :
BS_:
BU_: Ecu
BO_ 291 Drive: 8 Ecu
 SG_ Speed : 0|16@1+ (0.1,0) [0|0] "km/h" Ecu
 SG_ Temp : 16|8@1- (1,0) [-40|100] "C" Ecu
BO_ 512 Paged: 2 Ecu
 SG_ Page M : 0|8@1+ (1,0) [0|0] "" Ecu
 SG_ First m0 : 8|8@1+ (1,0) [0|0] "" Ecu
 SG_ Second m1 : 8|8@1+ (0.5,-40) [0|0] "" Ecu
 SG_ Outside : 16|8@1+ (1,0) [0|0] "" Ecu
BO_ 2566844672 Wide: 64 Ecu
 SG_ Count : 0|64@1+ (1,0) [0|0] "" Ecu
 SG_ Tail : 503|16@0+ (1,0) [0|0] "" Ecu
BO_ 2566834688 Faults: 21 Ecu
 SG_ Last : 160|8@1+ (1,0) [0|0] "" Ecu
BO_ 2565800185 Request: 10 Ecu
BO_ 768 Huge: 4000000000 Ecu
CM_ BO_ 291 "Engine, wheels";
VAL_ 291 Temp 20 "Warm" -5 "Cold" ;
VAL_ 512 Second 2 "Two" ;
)";

inline const QByteArray kJ1939Definition = "BA_DEF_ \"ProtocolType\" STRING;\n";

constexpr uint32_t kDriveId = 0x123;
constexpr uint32_t kPagedId = 0x200;
constexpr uint32_t kWideId = 0x18FEF100;

inline QString databaseFile(const QByteArray& more = {})
{
    return testkit::writeFile("test-bus.dbc", kDatabase + more);
}

/// An identifier above 0x7FF makes an extended frame.
inline uint32_t idWordOf(uint32_t id)
{
    return id > 0x7FF ? id | ovix::ExtendedBit : id;
}

inline Ovix_CANFD_Data frameOf(uint32_t id, const QByteArray& hex, uint64_t stamp = 0)
{
    const QByteArray bytes = QByteArray::fromHex(hex);
    Ovix_CANFD_Data frame{.idWord = idWordOf(id), .timeStamp = stamp};
    frame.flags = bytes.size() > ovix::ClassicDataSize ? ovix::KindFd : ovix::KindClassic;
    frame.setBytes(bytesOf(bytes));
    return frame;
}

inline void press(QWidget& window, const char* button)
{
    testkit::click(testkit::child<QAbstractButton>(window, button));
}

/// Waits for the box and forgets it.
inline void expectMessage(testkit::Dialogs& dialogs, const QString& text)
{
    EXPECT_TRUE(testkit::waitFor([&] { return !dialogs.messages().isEmpty(); }));
    EXPECT_EQ(dialogs.takeMessages(), QStringList{text});
}
