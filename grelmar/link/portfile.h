#pragma once

#include <QString>

/// The port of the chart feed, as it was typed: it need not be a number. Empty when none is stored.
QString readPortFile();
void writePortFile(const QString& port);
