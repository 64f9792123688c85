#pragma once

#include "tarvelon/j1939obd/obd/obdmessages.h"
#include "tarvelon/j1939obd/obd/pidfile.h"

struct PidValue {
    QString text;
    QString unit;
};

/// One item for each entry of a PID. An entry of an unknown form, or one that reaches past the answer, has no value.
using PidValues = std::vector<std::optional<PidValue>>;

PidValues pidValues(const PidFile& file, int pid, const ObdAnswer& answer);

/// The raw value of a field of at most 32 bits in the data bytes, which follow the service byte and the PID.
std::optional<std::uint32_t> onGetValue(const ObdAnswer& answer, int nStartbit, int len);

/// "133 271"
QString faultCodesText(const ObdAnswer& answer);

QString vinText(const ObdAnswer& answer);
