// Draws small stand-in screenshots of the measuring software's views as PNG files.
//
// Only shapes are drawn, no text: text rendering would need a GUI application and fonts, and
// would make the output depend on the machine's fonts.
#include "screenshotpainter.h"
#include "randomsource.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

namespace {

// Paints a small picture for a named view on a dark background and returns it as PNG bytes. The
// type string selects one drawing routine, and the channel number selects its colour. The routines
// share one painter, so each sets the pen and brush it needs rather than relying on what the
// previous one left. They also draw from the caller's random source, so adding or removing a
// random call changes the rest of the picture and whatever the caller draws next.
constexpr double pi = 3.14159265358979323846;

QColor channelColour(int channel)
{
    static const QColor colours[]
        = {QColor(0x1f, 0x77, 0xb4), QColor(0xd6, 0x27, 0x28), QColor(0x2c, 0xa0, 0x2c),
           QColor(0xff, 0x7f, 0x0e), QColor(0x94, 0x67, 0xbd), QColor(0x8c, 0x56, 0x4b)};
    // The palette repeats after six channels, so 7 gets the colour of 1. qAbs() keeps the index
    // valid for a channel of -1, which maps to 1.
    return colours[qAbs(channel) % 6];
}

QRectF plotArea()
{
    // Leaves margins of 24 left, 12 top, 12 right and 22 bottom: the right edge is 24 + width - 36
    // = width - 12.
    return QRectF(24, 12, ScreenshotPainter::width - 36, ScreenshotPainter::height - 34);
}

void drawFrame(QPainter &painter, const QRectF &area)
{
    painter.setPen(QPen(QColor(0x50, 0x50, 0x58), 1));
    // Starts at 1 and stops before 8 because the outer edges belong to the border, which is drawn
    // last to cover the ends of the grid lines.
    for (int i = 1; i < 8; ++i) {
        const double x = area.left() + area.width() * i / 8;
        painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
    }
    for (int i = 1; i < 4; ++i) {
        const double y = area.top() + area.height() * i / 4;
        painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
    }
    painter.setPen(QPen(QColor(0xc8, 0xc8, 0xd0), 1.5));
    painter.drawRect(area);
}

void drawPrpd(QPainter &painter, const QRectF &area, const QColor &colour, RandomSource &random)
{
    painter.setPen(QPen(QColor(0xa0, 0xa0, 0xa0), 1.2));
    QPolygonF sine;
    for (int i = 0; i <= 120; ++i) {
        const double phase = 2 * pi * i / 120;
        // Image y grows downwards, so the sine is subtracted from the centre to make its positive
        // half point up.
        sine << QPointF(area.left() + area.width() * i / 120,
                        area.center().y() - std::sin(phase) * area.height() * 0.4);
    }
    painter.drawPolyline(sine);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 500; ++i) {
        const bool positive = random.uniform() < 0.5;
        // The dots gather at 0.17 and 0.67 of the period, shortly before the sine's peaks at 0.25
        // and 0.75. The two groups lie half a period apart, the first above the centre line and
        // the second below.
        const double phase = (positive ? 0.17 : 0.67) + 0.09 * random.normal();
        const double magnitude = std::abs(random.normal()) * 0.25;
        // Wraps the phase into one period: 1.03 becomes 0.03 and -0.05 becomes 0.95, so stray dots
        // reappear at the other side instead of leaving the plot.
        const double x = area.left() + area.width() * (phase - std::floor(phase));
        const double y = area.center().y() + (positive ? -1 : 1) * magnitude * area.height();
        QColor dot = colour;
        dot.setAlphaF(0.35 + 0.6 * random.uniform());
        painter.setBrush(dot);
        // A magnitude above 0.5 would leave the area, so such dots are pinned to its top or bottom
        // edge.
        painter.drawEllipse(QPointF(x, qBound(area.top(), y, area.bottom())), 1.6, 1.6);
    }
}

void drawScope(QPainter &painter, const QRectF &area, const QColor &colour, RandomSource &random)
{
    const double onset = 0.25 + 0.1 * random.uniform();
    const double frequency = 18 + 8 * random.uniform();
    QPolygonF trace;
    for (int i = 0; i <= 400; ++i) {
        const double t = double(i) / 400;
        double v = 0.02 * random.normal();
        // Before the onset there is only noise. After it a sine rings down from 0.8: 0.1 further
        // on, the envelope is 0.8 * exp(-0.9), about 0.33.
        if (t > onset)
            v += 0.8 * std::exp(-(t - onset) * 9) * std::sin(2 * pi * frequency * (t - onset));
        trace << QPointF(area.left() + area.width() * t,
                         area.center().y() - v * area.height() * 0.45);
    }
    painter.setPen(QPen(colour.lighter(130), 1.4));
    painter.drawPolyline(trace);
}

void drawSpectrum(QPainter &painter, const QRectF &area, const QColor &colour, RandomSource &random)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    const int bars = 48;
    const double barWidth = area.width() / bars;
    for (int i = 0; i < bars; ++i) {
        // The envelope falls from 1 at the first bar to about 0.37 at bar 14; the random factor
        // then varies each bar on its own.
        const double level = std::exp(-double(i) / 14) * (0.6 + 0.4 * random.uniform());
        const double h = area.height() * level;
        // Bars stand on the bottom edge, hence the top at bottom - h. The half pixel on the left
        // and the width less one leave a gap of one pixel between neighbours.
        painter.drawRect(
            QRectF(area.left() + i * barWidth + 0.5, area.bottom() - h, barWidth - 1, h));
    }
}

void drawHistogram(QPainter &painter, const QRectF &area, const QColor &colour,
                   RandomSource &random)
{
    painter.setPen(QPen(colour.darker(150), 1));
    painter.setBrush(colour.lighter(120));
    const int bars = 24;
    const double barWidth = area.width() / bars;
    const double peak = 5 + 4 * random.uniform();
    for (int i = 0; i < bars; ++i) {
        // Distance from the peak in units of four bars. With a peak at 7, bar 7 gives exp(0) = 1
        // and bar 11 gives exp(-1), about 0.37, before the 0.9 scale and the random factor.
        const double d = (i - peak) / 4.0;
        const double h = area.height() * 0.9 * std::exp(-d * d) * (0.85 + 0.15 * random.uniform());
        painter.drawRect(QRectF(area.left() + i * barWidth, area.bottom() - h, barWidth, h));
    }
}

void drawMeters(QPainter &painter, const QRectF &area, const QColor &colour, RandomSource &random)
{
    const int meters = 4;
    const double w = area.width() / meters;
    for (int i = 0; i < meters; ++i) {
        const QRectF slot(area.left() + i * w + 6, area.top() + 6, w - 12, area.height() - 12);
        painter.setPen(QPen(QColor(0x90, 0x90, 0x98), 1));
        painter.setBrush(QColor(0x30, 0x30, 0x36));
        painter.drawRect(slot);
        const double level = 0.2 + 0.75 * random.uniform();
        painter.setPen(Qt::NoPen);
        painter.setBrush(i == 0 ? colour : colour.lighter(100 + 20 * i));
        // The top is measured from the slot's bottom, and the height is 3 less than that distance,
        // so the bar ends 3 pixels above the slot's lower edge.
        painter.drawRect(QRectF(slot.left() + 3, slot.bottom() - slot.height() * level,
                                slot.width() - 6, slot.height() * level - 3));
    }
}

void drawCurve(QPainter &painter, const QRectF &area, const QColor &colour, RandomSource &random,
               bool rising)
{
    QPolygonF curve;
    double level = 0.1;
    for (int i = 0; i <= 100; ++i) {
        const double t = double(i) / 100;
        // Rising curves follow t squared. The others ramp up to 1 at t = 0.4, hold until 0.8 and
        // fall to 0 at the end; 5 * (1 - 0.8) = 1 keeps the last join free of a jump.
        const double target = rising ? t * t : (t < 0.4 ? t / 0.4 : (t < 0.8 ? 1 : 5 * (1 - t)));
        // The level covers 30 % of the remaining distance per step, which rounds the corners and
        // lets it trail the target. Noise goes into the level itself, so a disturbance fades over
        // the next points; clamping happens only when the point is plotted.
        level += (target - level) * 0.3 + 0.02 * random.normal();
        curve << QPointF(area.left() + area.width() * t,
                         area.bottom() - qBound(0.0, level, 1.0) * area.height() * 0.9);
    }
    painter.setPen(QPen(colour, 1.6));
    painter.drawPolyline(curve);
}

void drawEllipse(QPainter &painter, const QRectF &area, const QColor &colour, RandomSource &random)
{
    painter.setPen(QPen(QColor(0xb0, 0xb0, 0xb0), 1.2));
    painter.setBrush(Qt::NoBrush);
    const QRectF ellipse = area.adjusted(20, 10, -20, -10);
    painter.drawEllipse(ellipse);
    painter.setPen(QPen(colour, 2));
    for (int i = 0; i < 40; ++i) {
        // Marks cluster around two opposite directions, 45 and 225 degrees, with a random spread.
        const double phase = (random.uniform() < 0.5 ? 0.25 : 1.25) * pi + 0.3 * random.normal();
        // The absolute value keeps r at 1 or more, so each mark starts on the ellipse and points
        // outwards.
        const double r = 1 + 0.12 * std::abs(random.normal());
        const QPointF on(ellipse.center().x() + std::cos(phase) * ellipse.width() / 2,
                         ellipse.center().y() - std::sin(phase) * ellipse.height() / 2);
        const QPointF out(ellipse.center().x() + r * std::cos(phase) * ellipse.width() / 2,
                          ellipse.center().y() - r * std::sin(phase) * ellipse.height() / 2);
        painter.drawLine(on, out);
    }
}

void drawClusters(QPainter &painter, const QRectF &area, const QColor &colour, RandomSource &random)
{
    painter.setPen(QPen(QColor(0x90, 0x90, 0x90), 1));
    const QPointF centre = area.center();
    const double radius = area.height() * 0.45;
    QPolygonF triangle;
    for (int i = 0; i < 3; ++i) {
        // Corners at 90, 210 and 330 degrees, so one points up.
        const double a = pi / 2 + i * 2 * pi / 3;
        triangle << QPointF(centre.x() + radius * std::cos(a), centre.y() - radius * std::sin(a));
    }
    // A polyline does not close itself; repeating the first corner draws the third side.
    triangle << triangle.first();
    painter.drawPolyline(triangle);
    painter.setPen(Qt::NoPen);
    for (int cluster = 0; cluster < 3; ++cluster) {
        // Centres stay within half the radius of the middle in each direction, while the dots
        // around them scatter by pixels, independent of the image size.
        const QPointF c(centre.x() + radius * 0.5 * random.uniform(-1, 1),
                        centre.y() + radius * 0.5 * random.uniform(-1, 1));
        QColor dot = cluster == 0 ? colour : colour.lighter(140 + 30 * cluster);
        dot.setAlphaF(0.7);
        painter.setBrush(dot);
        for (int i = 0; i < 80; ++i)
            painter.drawEllipse(QPointF(c.x() + 6 * random.normal(), c.y() + 6 * random.normal()),
                                1.4, 1.4);
    }
}

void drawSystemOverview(QPainter &painter, const QRectF &area, RandomSource &random)
{
    painter.setPen(QPen(QColor(0xc0, 0xc0, 0xc8), 1.5));
    painter.setBrush(QColor(0x3a, 0x3a, 0x44));
    const QRectF hub(area.center().x() - 22, area.top() + 6, 44, 26);
    painter.drawRoundedRect(hub, 4, 4);
    const int units = 4;
    for (int i = 0; i < units; ++i) {
        // Centres each unit in its quarter of the width: 1/8, 3/8, 5/8 and 7/8.
        const double x = area.left() + area.width() * (i + 0.5) / units;
        const QRectF unit(x - 16, area.bottom() - 34, 32, 26);
        painter.setPen(QPen(QColor(0xc0, 0xc0, 0xc8), 1.2));
        // Drawn before the unit's box, so the box covers the line's end.
        painter.drawLine(QPointF(hub.center().x(), hub.bottom()), QPointF(x, unit.top()));
        painter.setBrush(channelColour(i));
        painter.drawRoundedRect(unit, 3, 3);
        painter.setBrush(random.uniform() < 0.8 ? QColor(0x40, 0xe0, 0x60)
                                                : QColor(0xe0, 0xa0, 0x20));
        painter.drawEllipse(QPointF(unit.right() - 6, unit.top() + 6), 3, 3);
        painter.setBrush(QColor(0x3a, 0x3a, 0x44));
    }
}

} // namespace

QByteArray ScreenshotPainter::paintPng(const QString &type, int channel, RandomSource &random)
{
    QImage image(width, height, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so the background must be filled before anything is
    // drawn or blended onto it.
    image.fill(QColor(0x24, 0x24, 0x2a));
    {
        // The inner block ends the painter before the image is encoded, so that all drawing is
        // complete by then.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF area = plotArea();
        const QColor colour = channelColour(channel);
        if (type == QLatin1String("systemOverview")) {
            // This view has no grid and ignores the channel colour, since it shows several units
            // at once.
            drawSystemOverview(painter, area, random);
        } else {
            drawFrame(painter, area);
            if (type == QLatin1String("prpd") || type == QLatin1String("dc"))
                drawPrpd(painter, area, colour, random);
            else if (type == QLatin1String("scope"))
                drawScope(painter, area, colour, random);
            else if (type == QLatin1String("fft"))
                drawSpectrum(painter, area, colour, random);
            else if (type == QLatin1String("H(Q)") || type == QLatin1String("dcCount"))
                drawHistogram(painter, area, colour, random);
            else if (type == QLatin1String("meters") || type == QLatin1String("meter"))
                drawMeters(painter, area, colour, random);
            else if (type == QLatin1String("ellipse"))
                drawEllipse(painter, area, colour, random);
            else if (type == QLatin1String("tfreq") || type == QLatin1String("tpard")
                     || type == QLatin1String("pdLocalization"))
                drawClusters(painter, area, colour, random);
            else
                drawCurve(painter, area, colour, random, type == QLatin1String("Q(V)"));
        }
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}
