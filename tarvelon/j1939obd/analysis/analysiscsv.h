#pragma once

#include <QByteArray>

class QAbstractItemModel;

/// The table as a CSV file. Each cell begins with a tab, so that a spreadsheet leaves its text alone.
QByteArray analysisCsv(const QAbstractItemModel& model);
