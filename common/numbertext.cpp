#include "common/numbertext.h"

namespace text {

QString number(double value, int decimals)
{
    QString digits = QString::number(value, 'f', decimals);
    if (digits.contains('.')) {
        while (digits.endsWith('0'))
            digits.chop(1);
        if (digits.endsWith('.'))
            digits.chop(1);
    }
    return digits == QLatin1String("-0") ? QStringLiteral("0") : digits;
}

} // namespace text
