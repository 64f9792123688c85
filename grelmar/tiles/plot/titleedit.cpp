#include "grelmar/tiles/plot/titleedit.h"

#include <QStyleOptionFrame>

#include <algorithm>

namespace {
constexpr int kTextMargin = 2; // on either side of the text, inside the contents
}

QSize TitleEdit::minimumSizeHint() const
{
    QStyleOptionFrame frame;
    initStyleOption(&frame);
    // A style sheet's style may count the frame inside the contents.
    const int frameWidth =
        std::max(width() - style()->subElementRect(QStyle::SE_LineEditContents, &frame, this).width(),
                 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, this));
    const QMargins margins = textMargins();
    // The styles' frames are not all counted in their contents; a character on either side leaves room for each.
    const int needed = fontMetrics().horizontalAdvance(placeholderText()) + 2 * kTextMargin + margins.left() +
                       margins.right() + frameWidth + 2 * fontMetrics().averageCharWidth();
    return QLineEdit::minimumSizeHint().expandedTo({needed, 0});
}
