#include "tarvelon/j1939obd/analysis/elidedlines.h"

#include <QFontMetricsF>
#include <QStringList>
#include <QTextLayout>

QString elidedLines(const QString& text, const QFont& font, QSizeF box)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);

    QStringList lines;
    double height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(box.width());
        if (!lines.isEmpty() && height + line.height() > box.height()) {
            const QString shown = lines.last().trimmed() + QChar(0x2026);
            lines.last() = QFontMetricsF(font).elidedText(shown, Qt::ElideRight, box.width());
            break;
        }
        height += line.height();
        lines << text.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return lines.join(QChar::LineSeparator);
}
