#pragma once

#include <QFont>
#include <QSizeF>
#include <QString>

/// The text broken at word boundaries (a word too long for a line anywhere) into the lines that the box holds, joined
/// by line separators. When some of it is left over, the last line ends in "…", so that a cell never cuts its text
/// without showing it. The box always gets at least one line.
QString elidedLines(const QString& text, const QFont& font, QSizeF box);
