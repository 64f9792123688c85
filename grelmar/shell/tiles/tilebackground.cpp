#include "grelmar/shell/tiles/tilebackground.h"

#include "grelmar/tiles/value/datapiechart.h"
#include "grelmar/tiles/value/framedtile.h"

#include <QColorDialog>

namespace {

constexpr QColor kDefaultFace(226, 227, 231);

QString backgroundRule(const QColor& color)
{
    return QString::asprintf("background-color:rgba(%d,%d,%d,%d);", color.red(), color.green(), color.blue(),
                             color.alpha());
}

} // namespace

void TileBackground::RT_BackgroundColor(QWidget* frame)
{
    const QColor color =
        QColorDialog::getColor(Qt::blue, frame->window(), tr("Window Color Title"), QColorDialog::ShowAlphaChannel);
    if (color.isValid())
        frame->setStyleSheet(backgroundRule(color));
}

void TileBackground::RT_LoadBack_color(ValueTile& tile, const QString& colorName, quint8 alpha)
{
    if (auto* pie = qobject_cast<DataPieChart*>(&tile)) {
        pie->applyColors(colorName, alpha);
    } else if (auto* framed = qobject_cast<FramedTile*>(&tile)) {
        QColor color = QColor::isValidColor(colorName) ? QColor(colorName) : kDefaultFace;
        color.setAlpha(alpha);
        QWidget* frame = framed->frame();
        frame->setStyleSheet(QString("QWidget#%1 { %2 border: 1px solid rgb(211,212,216); }")
                                 .arg(frame->objectName(), backgroundRule(color)));
    }
}
