#include "platform/fanwick/colors.h"

#include <QRegularExpression>

namespace fanwick {

QColor argbToColor(const QString& text)
{
    static const QRegularExpression pattern("^(?:#|0[xX])?((?:[[:xdigit:]]{2}){3,4})$");
    const auto match = pattern.match(text.trimmed());
    return match.hasMatch() ? QColor('#' + match.captured(1)) : QColor();
}

} // namespace fanwick
