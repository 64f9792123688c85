#pragma once

#include <QString>

/// One row of the J1939 analysis table, ready for display.
struct J1939DisplayItem {
    QString channel;
    QString direction;
    QString timestamp;
    QString status;
    QString description;
    QString idArea;
    QString canFrame;
};
