#pragma once

#include <QFont>

/// The font, made smaller where needed so that the text is at most that wide. It stays large enough to read.
QFont fittedFont(const QFont& font, const QString& text, double width);
