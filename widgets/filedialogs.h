#pragma once

#include <QString>

class QWidget;

/// File choosers whose filters ("CSV File(*.csv);;ASC File(*.ASC)") match endings in either case.
/// Both give an empty text when the user cancels.
namespace filedialogs {

QString openFile(QWidget* parent, const QString& caption, const QString& start, const QString& filters);

/// A name that has none of the filters' endings gets that of the chosen filter.
QString saveFile(QWidget* parent, const QString& caption, const QString& start, const QString& filters);

} // namespace filedialogs
