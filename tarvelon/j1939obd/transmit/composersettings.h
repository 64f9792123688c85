#pragma once

#include "tarvelon/j1939obd/transmit/j1939sendrow.h"

#include <vector>

/// What "config_j1939.ini" keeps of the J1939 composer. The initial values stand in for missing keys.
struct ComposerSettings {
    /// Nothing when there is no such file.
    static std::optional<ComposerSettings> load();
    void save() const;

    QString identifier = "18F00101";
    int frameType = 0;
    int frameFormat = 0;
    int pduMode = 1;
    QString dataLength = "8";
    QString data = "00 00 00 00 00 00 00 00";
    int protocol = 0;
    QString interval = "1";
    std::vector<J1939SendRow> rows;
};
