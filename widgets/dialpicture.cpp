#include "widgets/dialpicture.h"

#include "widgets/fittedfont.h"

#include <QPainter>
#include <QPixmapCache>
#include <QtMath>

#include <algorithm>
#include <array>
#include <optional>

namespace {

// Directions are Qt's: degrees counter-clockwise from 3 o'clock. The scale runs clockwise.
constexpr int kMinimumDirection = 210;
constexpr int kSweep = 240;
constexpr int kMaximumDirection = kMinimumDirection - kSweep;
/// Turns a shape that points down to the scale's minimum.
constexpr int kMinimumRotation = 270 - kMinimumDirection;
constexpr int kArcUnits = 16;

constexpr int kTickDivisions = 24;
constexpr int kLabelDivisions = 6;
constexpr int kMostBandColors = 16;

// Radii, as parts of the dial's.
constexpr double kFace = 0.9;
constexpr double kMinorTickEnd = 0.81;
constexpr double kMajorTickEnd = 0.77;
constexpr double kCap = 0.38;
/// As a part of the cap's radius.
constexpr double kPlate = 1.18;

constexpr QColor kArcColor(83, 213, 251);
constexpr char kLetteringFamily[] = "Euphemia";
constexpr char kNumberFamily[] = "DokChampa";

QColor withAlpha(QColor color, int alpha)
{
    color.setAlpha(alpha);
    return color;
}

QPointF polar(double distance, double direction)
{
    const double radians = qDegreesToRadians(direction);
    return {distance * std::cos(radians), -distance * std::sin(radians)};
}

QRectF square(double halfSide)
{
    return {-halfSide, -halfSide, 2 * halfSide, 2 * halfSide};
}

/// Draws the layers of one picture around the painter's origin.
class Layers
{
public:
    Layers(const DialPicture& dial, QPainter& painter, int radius)
        : m_dial(dial), m_painter(painter), m_radius(radius), m_capRadius(kCap * radius),
          m_fraction(dial.scale.fraction(dial.shownValue))
    {
    }

    /// The layers that do not follow the value.
    void paintBackdrop() { paint({&Layers::bezel, &Layers::face, &Layers::colorBand}); }

    void paintReading()
    {
        // The cap comes before the labels: on a small dial it would hide the first digit of one.
        paint({&Layers::valueArc, &Layers::track, &Layers::ticks, &Layers::coverAndPlate, &Layers::cap, &Layers::labels,
               &Layers::needle, &Layers::icon, &Layers::centreNumber, &Layers::title, &Layers::glare});
    }

private:
    void paint(std::initializer_list<void (Layers::*)()> layers)
    {
        for (const auto layer : layers) {
            m_painter.save();
            m_painter.setPen(Qt::NoPen);
            m_painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
            (this->*layer)();
            m_painter.restore();
        }
    }

    void fillEllipse(const QBrush& brush, double radiusX, double radiusY)
    {
        m_painter.setBrush(brush);
        m_painter.drawEllipse(QPointF(), radiusX, radiusY);
    }

    void fillCircle(const QBrush& brush, double radius) { fillEllipse(brush, radius, radius); }

    void fillSweep(const QBrush& brush, double radius)
    {
        m_painter.setBrush(brush);
        m_painter.drawPie(square(radius), kMaximumDirection * kArcUnits, kSweep * kArcUnits);
    }

    /// A shape that points down, between two distances from the centre.
    void drawTaper(double outer, double outerWidth, double inner, double innerWidth)
    {
        const QPointF corners[] = {
            {-outerWidth / 2, outer}, {outerWidth / 2, outer}, {innerWidth / 2, inner}, {-innerWidth / 2, inner}};
        m_painter.drawConvexPolygon(corners, 4);
    }

    QColor scaleColorOf(double value) const
    {
        return value > m_dial.shownValue ? m_dial.scaleColor : m_dial.activeScaleColor;
    }

    void bezel()
    {
        const QColor base = m_dial.bezelColor;
        const QColor dark = base.darker(130);
        const QColor light = base.darker(80);
        const QColor bright = base.darker(50);
        const auto metal = [&](int direction, const QColor& axis, const QColor& flank) {
            QConicalGradient gradient(0, 0, direction);
            gradient.setStops({{0, axis},
                               {0.12, light},
                               {0.25, dark},
                               {0.4, flank},
                               {0.5, axis},
                               {0.6, bright},
                               {0.75, dark},
                               {0.88, light},
                               {1, axis}});
            return gradient;
        };
        fillEllipse(metal(90, base, bright), 0.96 * m_radius, 0.98 * m_radius);
        fillEllipse(metal(45, dark, bright.darker(130)), 0.93 * m_radius, 0.94 * m_radius);
    }

    void face() { fillCircle(m_dial.backgroundColor, kFace * m_radius); }

    void colorBand()
    {
        QList<QColor> colors = m_dial.bandColors.mid(0, kMostBandColors);
        if (!m_dial.bandMode || colors.isEmpty())
            return;
        if (colors.size() == 1)
            colors += m_dial.bandColors;

        const auto gradient = [&](std::optional<int> alpha) {
            constexpr double kSweptTurn = kSweep / 360.0;
            const int last = colors.size() - 1;
            QConicalGradient band(0, 0, kMaximumDirection);
            for (int i = 0; i <= last; ++i)
                band.setColorAt(kSweptTurn * (last - i) / last, alpha ? withAlpha(colors[i], *alpha) : colors[i]);
            band.setColorAt(kSweptTurn + 0.01, Qt::transparent);
            band.setColorAt(1, Qt::transparent);
            return band;
        };
        fillSweep(gradient(std::nullopt), 0.8666668 * m_radius);
        fillSweep(m_dial.backgroundColor, 0.8223336 * m_radius);
        fillSweep(gradient(90), kFace * m_radius);
    }

    void valueArc()
    {
        const int span = static_cast<int>(m_fraction * (kSweep * kArcUnits));
        if (m_dial.bandMode || span == 0)
            return;

        constexpr double kGlowStart = kMajorTickEnd / kFace;
        constexpr double kThird = (1 - kGlowStart) / 3;
        constexpr double kRingStart = kGlowStart + kThird + 0.01;
        constexpr double kRingEnd = 1 - kThird;
        const QColor rim = kArcColor.darker(200);
        QRadialGradient glow(0, 0, kFace * m_radius);
        glow.setStops({{0, Qt::transparent},
                       {kGlowStart - 0.006, Qt::transparent},
                       {kGlowStart - 0.005, withAlpha(kArcColor, 40)},
                       {kRingStart - 0.03, withAlpha(kArcColor, 50)},
                       {kRingStart - 0.01, rim},
                       {kRingStart, kArcColor},
                       {kRingEnd, kArcColor},
                       {kRingEnd + 0.01, rim},
                       {kRingEnd + 0.03, withAlpha(kArcColor, 50)},
                       {1, withAlpha(kArcColor, 40)}});
        m_painter.setBrush(glow);
        m_painter.drawPie(square(kFace * m_radius), kMinimumDirection * kArcUnits - span, span);
    }

    void track()
    {
        const int width = static_cast<int>(kFace * m_radius - kMajorTickEnd * m_radius + 4);
        const double corner = -kFace * m_radius + width / 2 - 3;
        const double side = 2 * kFace * m_radius - width + 6;
        m_painter.setPen(QPen(withAlpha(Qt::white, 30), width, Qt::SolidLine, Qt::SquareCap));
        m_painter.drawArc(QRectF(corner, corner, side, side), -405, 3690);
    }

    void ticks()
    {
        m_painter.rotate(kMinimumRotation);
        for (int i = 0; i <= kTickDivisions; ++i) {
            m_painter.setBrush(scaleColorOf(m_dial.scale.valueAt(i, kTickDivisions)));
            if (i % (kTickDivisions / kLabelDivisions) == 0)
                drawTaper(kFace * m_radius, 4, kMajorTickEnd * m_radius, 2);
            else
                drawTaper(kFace * m_radius, 2, kMinorTickEnd * m_radius, 2);
            m_painter.rotate(kSweep / kTickDivisions);
        }
    }

    void coverAndPlate()
    {
        const QColor background = m_dial.backgroundColor;
        fillCircle(background, kMajorTickEnd * m_radius - 2);
        QRadialGradient plate(0, 0, 1.06 * m_capRadius);
        plate.setStops(
            {{0.9, background.darker(120)}, {0.95, background.darker(110)}, {0.98, background}, {1, background}});
        fillCircle(plate, kPlate * m_capRadius);
    }

    void labels()
    {
        const int unit = m_dial.scale.labelUnit(m_radius);
        QFont font(QLatin1String(kLetteringFamily), -1, QFont::DemiBold);
        font.setPixelSize(unit * 90 / 72);
        // Long labels shrink to stay clear of the centre number.
        std::array<QString, kLabelDivisions + 1> texts;
        for (int i = 0; i <= kLabelDivisions; ++i) {
            texts[i] = dialNumberText(m_dial.scale.valueAt(i, kLabelDivisions), m_dial.scaleDecimals);
            font = fittedFont(font, texts[i], kMajorTickEnd * m_radius - m_capRadius - 2);
        }
        m_painter.setFont(font);

        /// A label's box lies at an offset from its anchor and reaches `halves` half widths to the left of it.
        struct Place {
            Qt::Alignment alignment;
            int halves;
            QPoint offset;
        };
        const std::array<Place, kLabelDivisions + 1> places = {{
            {Qt::AlignVCenter | Qt::AlignLeft, 0, {1, -unit - 3}},
            {Qt::AlignLeft | Qt::AlignHCenter, 0, {-4, -unit}},
            {Qt::AlignLeft | Qt::AlignTop, 0, {0, -unit + 8}},
            {Qt::AlignTop | Qt::AlignHCenter, 1, {0, 0}},
            {Qt::AlignRight | Qt::AlignTop, 2, {-3, -unit + 8}},
            {Qt::AlignRight | Qt::AlignHCenter, 2, {-3, -unit}},
            {Qt::AlignBottom | Qt::AlignRight, 2, {-3, -unit}},
        }};

        double distance = std::trunc(kMajorTickEnd * m_radius);
        for (int i = 0; i <= kLabelDivisions; ++i) {
            const QPoint anchor = polar(distance, kMinimumDirection - i * kSweep / kLabelDivisions).toPoint();
            distance = std::hypot(anchor.x(), anchor.y());
            const QString& text = texts[i];
            const int width = std::min(text.size() * unit, m_painter.fontMetrics().horizontalAdvance(text) + 8);
            const QPoint corner = anchor + places[i].offset - QPoint(places[i].halves * width / 2, 0);
            m_painter.setPen(scaleColorOf(m_dial.scale.valueAt(i, kLabelDivisions)));
            m_painter.drawText(QRect(corner, QSize(width, 2 * unit)), places[i].alignment | Qt::TextDontClip, text);
        }
    }

    void needle()
    {
        const int tipWidth = 3 + dialGrowth(m_radius, 100, 140);
        const int baseWidth = tipWidth * (m_radius <= kSmallDialRadius ? 2 : 3);
        m_painter.rotate(kMinimumRotation + std::trunc(m_fraction * kSweep));
        m_painter.setBrush(m_dial.needleColor);
        m_painter.setPen(m_dial.needleColor.darker(150));
        drawTaper(0.8 * m_radius, tipWidth, m_capRadius, baseWidth);
    }

    void cap()
    {
        const QColor color = m_dial.capColor;
        QRadialGradient dome(0, 0, m_capRadius);
        dome.setStops({{0.8, color}, {0.95, color.lighter(105)}, {0.96, color.lighter(110)}, {1, color.lighter(130)}});
        fillCircle(dome, m_capRadius);
    }

    void icon()
    {
        const int side = m_radius / 5;
        if (!m_dial.icon.isNull())
            m_painter.drawPixmap(-side / 2, static_cast<int>(-0.8 * m_capRadius), side, side, m_dial.icon);
    }

    void centreNumber()
    {
        const int decimals = m_dial.valueDecimals;
        const int longestBound = std::max(dialNumberText(m_dial.scale.minimum, decimals).size(),
                                          dialNumberText(m_dial.scale.maximum, decimals).size());
        const double halfHeight = 2 * m_capRadius / (longestBound + decimals + 1);
        const QString text = m_dial.centreText();
        // The box only places the number: cut at its edges, it would read as another number.
        m_painter.setFont(fittedFont(QFont(QLatin1String(kNumberFamily), 12), text, 2 * kPlate * m_capRadius));
        m_painter.setPen(m_dial.primaryColor);
        m_painter.drawText(QRectF(-m_capRadius, -0.2 * m_capRadius, 2 * m_capRadius, 2 * halfHeight),
                           Qt::AlignCenter | Qt::TextDontClip, text);
    }

    void title()
    {
        const double unit = m_capRadius / 4 + 2;
        m_painter.setFont(QFont(QLatin1String(kLetteringFamily), static_cast<int>(unit), QFont::Bold));
        m_painter.setPen(m_dial.secondaryColor);
        m_painter.drawText(QRectF(-6 * unit, 1.2 * m_capRadius, 12 * unit, 2 * unit), Qt::AlignCenter, m_dial.title);
    }

    void glare()
    {
        if (m_dial.glareHidden)
            return;
        crescent(70, 150, 0.4, 5);
        crescent(45, 165, 0.4, 4);
        crescent(30, 180, 0.33, 40);
    }

    /// A white shape along the rim between two directions. Its inner edge lies `bulge` of the way from chord to rim.
    void crescent(double from, double to, double bulge, int alpha)
    {
        constexpr int kPoints = 150;
        std::array<QPointF, 2 * kPoints> outline;
        for (int i = 0; i < kPoints; ++i)
            outline[i] = polar(kFace * m_radius, from + i * (to - from) / kPoints);
        const QPointF end = outline[kPoints - 1];
        for (int i = 0; i < kPoints; ++i) {
            const QPointF onChord = end + i * (outline[0] - end) / kPoints;
            outline[kPoints + i] = onChord + bulge * (outline[kPoints - 1 - i] - onChord);
        }
        m_painter.setBrush(withAlpha(Qt::white, alpha));
        m_painter.drawPolygon(outline.data(), outline.size());
    }

    const DialPicture& m_dial;
    QPainter& m_painter;
    const int m_radius;
    const double m_capRadius;
    const double m_fraction;
};

/// Its conical gradients are the dearest part of a paint, so dials that look alike share one picture of them.
QPixmap backdrop(const DialPicture& dial, int radius, double pixelRatio)
{
    QString key = QStringLiteral("dial %1 %2").arg(radius).arg(pixelRatio);
    for (const QColor& color :
         QList{dial.bezelColor, dial.backgroundColor} + (dial.bandMode ? dial.bandColors : QList<QColor>()))
        key += color.name(QColor::HexArgb);

    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = QPixmap(QSize(2 * radius, 2 * radius) * pixelRatio);
        pixmap.setDevicePixelRatio(pixelRatio);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.translate(radius, radius);
        Layers(dial, painter, radius).paintBackdrop();
        painter.end();
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

} // namespace

QString DialPicture::centreText() const
{
    return QString(valueFormat).replace(QLatin1String("%1"), dialNumberText(shownValue, valueDecimals));
}

void DialPicture::paint(QPainter& painter, QSize size) const
{
    const int radius = std::min(size.width(), size.height()) / 2;
    if (radius < 1)
        return;
    painter.translate(size.width() / 2, size.height() / 2);
    painter.drawPixmap(-radius, -radius, backdrop(*this, radius, painter.device()->devicePixelRatioF()));
    Layers(*this, painter, radius).paintReading();
}
