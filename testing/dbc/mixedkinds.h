// A DBC file whose standard and extended messages share a number, and messages of one number and one kind.
#pragma once

#include <cstdint>

namespace testkit {

/// Standard 0x100 and extended 0x100, extended 0x101 only, standard 0x202 only. Each signal is byte 0 times a
/// factor of its own, so a value tells which message decoded the frame.
inline constexpr char kMixedKindsDbc[] = R"(VERSION ""
NS_ :
BS_:
BU_: Ecu
BO_ 256 StdShared: 8 Ecu
 SG_ StdValue : 0|8@1+ (1,0) [0|255] "" Ecu
BO_ 2147483904 ExtShared: 8 Ecu
 SG_ ExtValue : 0|8@1+ (2,0) [0|510] "" Ecu
BO_ 2147483905 ExtOnly: 8 Ecu
 SG_ ExtOnlyValue : 0|8@1+ (3,0) [0|765] "" Ecu
BO_ 514 StdOnly: 8 Ecu
 SG_ StdOnlyValue : 0|8@1+ (4,0) [0|1020] "" Ecu
)";

inline constexpr uint32_t kSharedNumber = 0x100;
inline constexpr uint32_t kExtendedOnlyNumber = 0x101;
inline constexpr uint32_t kStandardOnlyNumber = 0x202;

} // namespace testkit
