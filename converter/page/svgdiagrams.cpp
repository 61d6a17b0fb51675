// Inline SVG diagrams of one channel: PD and voltage over the test time, PD over voltage.
#include "svgdiagrams.h"

#include "quantitykeys.h"
#include "reportformatting.h"

#include "translationmanager.h"
#include "valueformatter.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <vector>

using korvane::utilities::FormatterOption;
using korvane::utilities::ValueFormatter;
using korvane::variables::Quantity;
using quillmere::MeasuredValues;
namespace quantities = korvane::variables::quantities;

namespace {

// Turns the measured values of one device into two inline SVG drawings on a text stream. Both
// entry points resolve the value names to a style and a column, build axes from the value ranges,
// write axes, ticks and captions, and then pass the rows through a curve writer into a
// PolylineStream. Drawing happens inside a group that is shifted and flipped so that y grows
// upwards from 0 to 400, and each text flips itself back. The time drawing substitutes default
// axes for data without extent, while the voltage drawing is left out then. A curve must be ended
// after the last row, or its pending points are lost.
constexpr const char *diagramContext = "ReportConverter::Handler";

// How a quantity key is drawn: the presence flag that enables its curve, the formatter quantity
// of its tick labels and the axis caption (from the quantity table).
struct QuantityStyle
{
    bool DeviceInfo::*flag;
    const Quantity *quantity;
    const char *symbol;
    const char *subscript;
};

// Returns a reference and not a copy because styleOf stores the address of the result.
const Quantity &quantityOf(quillmere::QuantityUnit unit)
{
    switch (unit) {
    case quillmere::QuantityUnit::Charge:
        return quantities::Charge;
    case quillmere::QuantityUnit::Voltage:
        // Voltage leaves the switch and shares the final return, which also serves a unit that
        // matches no case.
        break;
    case quillmere::QuantityUnit::Frequency:
        return quantities::Frequency;
    }
    return quantities::Voltage;
}

/// The style of the value name \a key among the cells of \a group that have a diagram, or
/// \a other.
QuantityStyle styleOf(const QString &key, quillmere::CellGroup group, const QuantityStyle &other)
{
    const quillmere::ValueCell cell = quillmere::cellOfKey(key);
    if (cell == quillmere::NoValueCell)
        return other;
    const quillmere::ValueCellKind &kind = quillmere::valueCells[cell];
    // A cell of the other group or without a symbol counts as unknown, so a voltage name passed as
    // the PD quantity gets the PD fallback.
    if (kind.group != group || !kind.symbol)
        return other;
    return {kind.presence, &quantityOf(kind.unit), kind.symbol, kind.subscript};
}

// An unknown key gets the symbol Q, the charge quantity and the hasAnyPDAvg flag. Only the style
// falls back: callers look up the column separately and may still get -1.
QuantityStyle pdStyle(const QString &key)
{
    // The macro only marks the text for extraction; the lookup happens later in translated(), so
    // the context here must equal diagramContext.
    static const QuantityStyle other
        = {&DeviceInfo::hasAnyPDAvg, &quantities::Charge,
           QT_TRANSLATE_NOOP("ReportConverter::Handler", "Q"), nullptr};
    return styleOf(key, quillmere::CellGroup::Pd, other);
}

// Works like pdStyle for the voltage group, with V and hasAnyVDC as the fallback.
QuantityStyle voltageStyle(const QString &key)
{
    static const QuantityStyle other
        = {&DeviceInfo::hasAnyVDC, &quantities::Voltage,
           QT_TRANSLATE_NOOP("ReportConverter::Handler", "V"), nullptr};
    return styleOf(key, quillmere::CellGroup::Voltage, other);
}

// A null text becomes an empty string, so a style without a subscript leaves an empty tspan in its
// caption.
QString translated(const char *text)
{
    return text ? QCoreApplication::translate(diagramContext, text) : QString();
}

// A channel that is not in the device list has no flags set.
bool hasFlag(const std::map<int, DeviceInfo> &devices, int deviceId, bool DeviceInfo::*flag)
{
    const auto it = devices.find(deviceId);
    return it != devices.end() && it->second.*flag;
}

// Coordinates: C locale, up to six significant digits.
QString coordinate(double value)
{
    // QString::number ignores the user's locale, so the decimal separator is a point and cannot be
    // confused with the comma between x and y: 123.456789 becomes 123.457.
    return QString::number(value, 'g', 6);
}

// Value range of a quantity; always includes 0. Non-finite values are left out so that they
// cannot turn the axes into NaN.
struct ValueRange
{
    // Both ends start at 0, so the values 3 and 7 give 0 to 7, and -7 and -3 give -7 to 0.
    double lo = 0;
    double hi = 0;

    void add(double v)
    {
        if (!std::isfinite(v))
            return;
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
};

// A negative column stands for a value name that has no column. It yields the range 0 to 0, from
// which niceAxis makes an undefined axis.
ValueRange rangeOfChannel(const MeasuredValues &values, int column, int deviceId)
{
    ValueRange range;
    if (column < 0)
        return range;
    for (const auto &entry : values.rows()) {
        if (const MeasuredValues::ChannelValues *block
            = MeasuredValues::channel(entry.second, deviceId)) {
            // The column must be tested before it is used as an index into the values.
            if (block->has(column))
                range.add(block->values[std::size_t(column)]);
        }
    }
    return range;
}

// Spans every channel, so the PD axis of the time diagram has the same scale whichever device is
// drawn.
ValueRange rangeOfAllChannels(const MeasuredValues &values, int column)
{
    ValueRange range;
    if (column < 0)
        return range;
    for (const auto &entry : values.rows()) {
        for (const MeasuredValues::ChannelValues &block : entry.second) {
            if (block.has(column))
                range.add(block.values[std::size_t(column)]);
        }
    }
    return range;
}

// An axis whose labels are whole multiples of a power of ten.
struct NiceAxis
{
    double bottom = 0;
    double span = 0;
    int divisions = 8;
    double length = 400;

    double scale() const { return length / span; }
    // A span of 0 makes the scale infinite and a NaN span makes it NaN, so both are rejected; the
    // second test also rules out a negative span.
    bool isDefined() const { return std::isfinite(scale()) && span > 0; }
    // Maps bottom to 0 and bottom + span to length. A NaN value stays NaN, which the curve loops
    // use to break the line.
    double position(double v) const { return (v - bottom) * length / span; }
    double tickValue(int k) const { return bottom + k * span / divisions; }
};

/// The label of tick \a k of \a axis. A zero carries the unit of the axis's largest tick ("0 pC"
/// on an axis in pC), where the formatter alone would give the bare unit ("0 C").
QString tickLabel(const korvane::utilities::ValueFormatter &formatter, const NiceAxis &axis, int k)
{
    const double value = axis.tickValue(k);
    // Both ends are compared because the axis may lie below zero: from -8 to 0 the largest
    // magnitude is at tick 0.
    const double largest
        = std::max(std::abs(axis.tickValue(0)), std::abs(axis.tickValue(axis.divisions)));
    // Rounding can leave a zero tick slightly off 0, so zero is judged against the span: with a
    // span of 800, anything up to 8e-7 counts as zero. An axis without a positive magnitude has no
    // unit to borrow and uses the formatter directly.
    if (std::abs(value) > 1e-9 * axis.span || !(largest > 0))
        return formatter.format(QVariant(value));
    const QString reference = formatter.format(QVariant(largest));
    // The unit is found by the no-break space written as an entity. A reference of "8&#xA0;pC"
    // leaves "&#xA0;pC", which is put behind the zero; without the entity the plain formatter
    // result is used.
    const QString separator = QStringLiteral("&#xA0;");
    const int unitStart = reference.lastIndexOf(separator);
    if (unitStart < 0)
        return formatter.format(QVariant(0.0));
    return QLocale(korvane::utilities::TranslationManager::instance().locale()).toString(0)
        + reference.mid(unitStart);
}

// The size the printed page gives the tick labels, in the diagram's units (the print style
// sheet's label size), and the share of it an average character of a label takes.
constexpr double printedLabelSize = 26;
// Multiplied by printedLabelSize, this gives 15.6 units per character; the gap below adds 13 units
// between neighbouring labels.
constexpr double characterWidth = 0.6;
constexpr double labelGap = 0.5 * printedLabelSize;

/// The number of characters \a label shows (an entity is one).
int shownLength(const QString &label)
{
    // Counting an entity by its source text would make labels look far too wide: "8&#xA0;pC"
    // counts as 4 characters, not 9. The label is copied because replace() changes the string in
    // place.
    static const QRegularExpression entity(QStringLiteral("&#?\\w+;"));
    return QString(label).replace(entity, QStringLiteral("_")).size();
}

/// Every how many ticks a label of a horizontal axis is written: the labels centred on ticks
/// \a spacing apart would otherwise overlap at the printed label size.
int horizontalLabelStep(const QStringList &labels, double spacing)
{
    // Tries ever larger steps and compares only labels that would be neighbours at that step. At a
    // spacing of 125, two labels of 10 characters need 156 + 13 = 169 units, so step 1 fails and
    // step 2, with 250 units, fits.
    for (int step = 1; step < labels.size(); ++step) {
        bool fits = true;
        for (int k = step; k < labels.size() && fits; k += step) {
            const double halfWidths = 0.5 * characterWidth * printedLabelSize
                * (shownLength(labels.at(k - step)) + shownLength(labels.at(k)));
            fits = halfWidths + labelGap <= step * spacing;
        }
        if (fits)
            return step;
    }
    // When no step fits, the step equals the label count and only the first label is written. The
    // lower bound of 1 keeps the caller's modulo valid for an empty list.
    return std::max(1, int(labels.size()));
}

// Widens the range to multiples of a block so that each tick falls on a whole multiple of a power
// of ten. For 0 to 730 with 8 divisions, d is 91.25, unit 10 and block 80; the top becomes 80 * 10
// = 800 and the ticks lie 100 apart. A range of 0 to 0 gives NaN ends, which isDefined() reports.
NiceAxis niceAxis(const ValueRange &range, int divisions, double length)
{
    NiceAxis axis;
    axis.divisions = divisions;
    axis.length = length;
    const double d = std::abs(range.hi - range.lo) / divisions;
    const double unit = std::pow(10.0, std::floor(std::log10(d)));
    // Because both ends are multiples of divisions * unit, the span divided by the divisions is
    // again a whole multiple of unit.
    const double block = divisions * unit;
    const double top = block * std::ceil(range.hi / block);
    axis.bottom = block * std::floor(range.lo / block);
    axis.span = top - axis.bottom;
    return axis;
}

// For the time diagram: when every value is 0 the nice axis has no extent, so the axis falls
// back to one unit per division starting at the value.
NiceAxis guardedNiceAxis(const ValueRange &range, int divisions, double length)
{
    NiceAxis axis = niceAxis(range, divisions, length);
    if (!axis.isDefined()) {
        // Both fields need replacing, since a range of 0 to 0 has left NaN in each. With 8
        // divisions the axis then runs from 0 to 8.
        axis.bottom = range.lo;
        axis.span = divisions;
    }
    return axis;
}

// Takes a quarter of the time and rounds it up to whole days, hours, minutes or seconds, by the
// largest unit that fits into it. For 1000 seconds the quarter is 250, which becomes 5 minutes or
// 300 seconds, so the axis ends at 1200. A time of 0 gives 0, which the caller has to replace.
double timeStepFor(double lastTime)
{
    const double q = lastTime / 4;
    double unit = 0;
    if (q >= 86400)
        unit = 86400;
    else if (q >= 3600)
        unit = 3600;
    else if (q >= 60)
        unit = 60;
    return unit > 0 ? unit * std::ceil(q / unit) : std::ceil(q);
}

// The step is a divisor in writeTimeCurve, so zero, negative and non-finite steps must be caught
// before drawing.
bool isUsableStep(double step)
{
    return std::isfinite(step) && step > 0;
}

struct SvgPoint
{
    double x = 0;
    double y = 0;
};

// The trailing space separates the points, so they can be appended without knowing which is the
// last.
void writePoint(QTextStream &out, const SvgPoint &p)
{
    out << coordinate(p.x) << QLatin1Char(',') << coordinate(p.y) << QLatin1Char(' ');
}

// One polyline after the other, opened with its first point and closed where the data break.
class PolylineStream
{
public:
    // Keeps a reference to the stream, which must outlive this object, but its own copy of the
    // attributes, which are written only on closing.
    PolylineStream(QTextStream &out, const QString &attributes)
        : m_out(out), m_attributes(attributes)
    { }

    // The element is opened only when a point arrives, so a gap in the data never writes an empty
    // polyline.
    void add(const SvgPoint &p)
    {
        if (!m_open) {
            m_out << QLatin1String("<polyline points=\"");
            m_open = true;
        }
        writePoint(m_out, p);
    }
    // Closing a line that is not open does nothing, so several unusable rows in a row are
    // harmless.
    void close()
    {
        if (!m_open)
            return;
        m_out << QLatin1String("\" ") << m_attributes << QLatin1String("/>");
        m_open = false;
    }

private:
    QTextStream &m_out;
    QString m_attributes;
    bool m_open = false;
};

// Decimates a time curve while it is written: every group of samples becomes its first, its
// extreme and its last points.
class TimeCurveWriter
{
public:
    // The group size must be at least 1, as writeTimeCurve ensures; a size of 0 would never match
    // the count, and a whole line would shrink to one group.
    TimeCurveWriter(PolylineStream &line, std::size_t groupSize)
        : m_line(line), m_groupSize(groupSize)
    { }

    // Collects first, last, maximum and minimum of the current group and writes it once it is
    // full. The values 1, 5, 2, 3 in a group of four write the points of 1, 1, 5 and 3, so the
    // peak survives.
    void addSample(double v, const SvgPoint &p)
    {
        if (m_count == 0) {
            m_first = m_max = m_min = {v, p};
        }
        m_last = {v, p};
        // The strict comparison keeps the earliest of several equal extremes.
        if (v > m_max.value)
            m_max = {v, p};
        if (v < m_min.value)
            m_min = {v, p};
        if (++m_count == m_groupSize)
            flushGroup();
    }
    // The incomplete group must be written before closing, otherwise its points would open a new
    // polyline.
    void endLine()
    {
        flushGroup();
        m_line.close();
    }

private:
    struct Sample
    {
        double value = 0;
        SvgPoint point;
    };

    void flushGroup()
    {
        if (m_count == 0)
            return;
        // The extremes are written in order of x so that the line does not run backwards in time.
        const bool minimumFirst = m_min.point.x < m_max.point.x;
        m_line.add(m_first.point);
        m_line.add(minimumFirst ? m_min.point : m_max.point);
        m_line.add(minimumFirst ? m_max.point : m_min.point);
        m_line.add(m_last.point);
        // Resetting the count is enough, because the next sample overwrites the stored ones when
        // the count is 0.
        m_count = 0;
    }

    PolylineStream &m_line;
    std::size_t m_groupSize;
    std::size_t m_count = 0;
    // These hold meaningful samples only while m_count is above 0.
    Sample m_first, m_max, m_min, m_last;
};

// Reduces a Q(V) curve in screen space: runs that stay within 5 units in one direction are
// kept up to 50 points and otherwise cut down to their six extreme points.
class QvCurveWriter
{
public:
    explicit QvCurveWriter(PolylineStream &line) : m_line(line) { }

    // Adds the point to the current run as long as the run stays narrow in x or in y. After (0,0)
    // and (100,3), the point (100,9) would make the extents 100 and 9, so the run is written and
    // (100,9) starts the next one.
    void addPoint(const SvgPoint &p)
    {
        // The point is included before the test, so the state without it is kept and restored if
        // the run has to end ahead of it.
        const Extremes before = m_extremes;
        if (m_pending.empty())
            m_extremes = Extremes::at(p);
        m_extremes.include(p);
        if (m_extremes.xExtent() > 5 && m_extremes.yExtent() > 5) {
            m_extremes = before;
            flushPending();
            // flushPending() has cleared the extremes, so they are seeded again from the point
            // that opens the new run.
            m_extremes = Extremes::at(p);
        }
        m_pending.push_back(p);
    }
    void endLine()
    {
        flushPending();
        m_line.close();
    }

private:
    // A default object has all points at the origin, so a run must be seeded with at(); include()
    // alone would count the origin as an extreme.
    struct Extremes
    {
        SvgPoint first, last, minX, maxX, minY, maxY;

        static Extremes at(const SvgPoint &p) { return {p, p, p, p, p, p}; }
        void include(const SvgPoint &p)
        {
            last = p;
            if (p.x < minX.x)
                minX = p;
            if (p.x > maxX.x)
                maxX = p;
            if (p.y < minY.y)
                minY = p;
            if (p.y > maxY.y)
                maxY = p;
        }
        double xExtent() const { return maxX.x - minX.x; }
        double yExtent() const { return maxY.y - minY.y; }
    };

    void flushPending()
    {
        // A run of 51 points becomes six, written in this fixed order and not in measured order.
        // The path stays within the run's bounding box, which is at most 5 units wide in one
        // direction.
        if (m_pending.size() > 50) {
            for (const SvgPoint &p : {m_extremes.first, m_extremes.minX, m_extremes.maxX,
                                      m_extremes.minY, m_extremes.maxY, m_extremes.last})
                m_line.add(p);
        } else {
            for (const SvgPoint &p : m_pending)
                m_line.add(p);
        }
        m_pending.clear();
        m_extremes = {};
    }

    PolylineStream &m_line;
    std::vector<SvgPoint> m_pending;
    Extremes m_extremes;
};

// Needed besides the test of the value itself, since a row with an infinite time has a finite
// value but no drawable point.
bool isFinitePoint(const SvgPoint &p)
{
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// The value of a column of one channel in one row, or NaN when the row has none.
double rowValue(const MeasuredValues::Row &row, int deviceId, int column)
{
    const MeasuredValues::ChannelValues *block = MeasuredValues::channel(row, deviceId);
    // A missing channel and a missing value both become NaN, so the callers need one finiteness
    // test for all cases.
    return block ? block->valueOr(column, std::nan("")) : std::nan("");
}

// Time of the last row with a finite time.
double lastFiniteTime(const MeasuredValues &values)
{
    const auto &rows = values.rows();
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        if (std::isfinite(it->first))
            return it->first;
    }
    // A result of 0 makes the time step unusable, which sends writeTimeDiagram to the reporting
    // interval.
    return 0;
}

/// The vertical grid lines of a horizontal axis, 125 units apart, with their labels where they
/// have room.
void writeHorizontalTicks(QTextStream &out, QLatin1String labelClass, const QStringList &labels)
{
    const int step = horizontalLabelStep(labels, 125);
    for (int k = 0; k < labels.size(); ++k) {
        // Five labels at 125 units cover the 500 units of the axis, so callers must build their
        // axis with four divisions over that length.
        const QString x = QString::number(125 * k);
        out << QStringLiteral("<line x1=\"%1\" x2=\"%1\" y1=\"-5\" y2=\"405\" stroke=\"black\" "
                              "stroke-width=\"0.1ex\" />")
                   .arg(x);
        // Only the label is skipped; the grid line is drawn for each tick. The arguments are
        // filled in one pass, so a percent sign in a label is not taken for a placeholder.
        if (k % step == 0)
            out << QStringLiteral("<text class=\"diaLabel %1\" fill=\"black\" "
                                  "text-anchor=\"middle\" transform=\"scale(1 -1)\" y=\"1.5em\" "
                                  "x=\"%2\">%3</text>")
                       .arg(labelClass, x, labels.at(k));
    }
}

void writeTimeCurve(QTextStream &out, const MeasuredValues &values, int deviceId, int column,
                    double timeStep, const NiceAxis &axis, QLatin1String colour)
{
    PolylineStream line(
        out, QStringLiteral("fill=\"none\" stroke=\"%1\" stroke-width=\"0.1ex\"").arg(colour));
    // Limits the size of the drawing: 10000 rows give groups of 20 and about 500 groups of four
    // points. Below 1000 rows the group size is 1 and no sample is dropped.
    const std::size_t groupSize = std::max<std::size_t>(1, values.rowCount() / 500);
    TimeCurveWriter curve(line, groupSize);
    for (const auto &[time, row] : values.rows()) {
        const double v = column < 0 ? std::nan("") : rowValue(row, deviceId, column);
        // The fourth tick lies at x 500: with a time step of 300, a row at 600 seconds gets 600 *
        // 500 / 1200 = 250.
        const SvgPoint p {time * 500 / (4 * timeStep), axis.position(v)};
        // Rows without a usable sample (missing, NaN or infinite) end the line.
        if (std::isfinite(v) && isFinitePoint(p))
            curve.addSample(v, p);
        else
            curve.endLine();
    }
    curve.endLine();
}

/// The caption of the PD axis, on the left of both diagrams.
void writePdAxisCaption(QTextStream &stream, const QuantityStyle &pdQuantity)
{
    // The transforms move the anchor (200, -150) to x -150 and y 200, left of the axis and halfway
    // up it.
    stream << QStringLiteral("<text class=\"diaLabel leftAxisLabel\" fill=\"blue\" "
                             "text-anchor=\"middle\" transform=\"rotate(90) scale(1 -1)\" "
                             "y=\"-150\" x=\"200\" dominant-baseline=\"mathematical\"><tspan>%1"
                             "</tspan><tspan style=\"font-size: 80%;\" dy=\"1ex\" dx=\"0.3ex\">%2"
                             "</tspan></text>")
                  .arg(translated(pdQuantity.symbol), translated(pdQuantity.subscript));
}

} // namespace

namespace quillmere {

// Writes the frame even when there is nothing to plot. The presence flags decide whether a
// coloured axis and its curve appear, while the columns supply the data; a column of -1 leads to a
// default axis and no curve.
void writeTimeDiagram(QTextStream &stream, const ReportModel &model, int deviceId,
                      const QString &vq, const QString &pq)
{
    const QuantityStyle pdQuantity = pdStyle(pq);
    const QuantityStyle vQuantity = voltageStyle(vq);
    const bool hasPd = hasFlag(model.devices, deviceId, pdQuantity.flag);
    const bool hasVoltage = hasFlag(model.devices, deviceId, vQuantity.flag);
    const int pdColumn = model.columnIndex.value(pq, -1);
    const int vColumn = model.columnIndex.value(vq, -1);

    const NiceAxis pdAxis
        = guardedNiceAxis(rangeOfAllChannels(model.measuredValues, pdColumn), 8, 400);
    const NiceAxis vAxis
        = guardedNiceAxis(rangeOfChannel(model.measuredValues, vColumn, deviceId), 8, 400);

    // All rows at time 0 (or none) leave the time axis without extent: one reporting interval
    // is shown instead, at least one second per tick.
    double timeStep = timeStepFor(lastFiniteTime(model.measuredValues));
    // A reporting interval of 60 gives 15 seconds per tick; an interval of 0 gives no usable step
    // either and ends at 1.
    if (!isUsableStep(timeStep))
        timeStep = timeStepFor(model.reportingInterval);
    if (!isUsableStep(timeStep))
        timeStep = 1;

    const auto pdFormatter = makeReportFormatter(*pdQuantity.quantity, 0, 4, 3);
    const auto vFormatter = makeReportFormatter(quantities::Voltage, 0, 4, 3);
    const auto timeFormatter
        = makeReportFormatter(quantities::Time, int(FormatterOption::HumanReadableTime), 4, 3);

    // The device id is part of the marker id, because ids are shared by all SVG elements inlined
    // in one page.
    const QString id = QString::number(deviceId);
    // The group moves the origin down by 400 and flips y, so a point at y 400 appears at the top.
    // The view box leaves room around the 500 by 400 plot for labels and arrows.
    stream << QLatin1Char('\n') << QString(26, QLatin1Char(' '))
           << QStringLiteral(
                  "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"-70 -20 645 455\" "
                  "preserveAspectRatio=\"xMidYMid meet\" class=\"dia timeDia\" "
                  "deviceId=\"%1\"><defs><marker id=\"arrowForDev%1Svg\" viewBox=\"0 0 10 "
                  "10\" refX=\"5\" refY=\"5\" markerWidth=\"0.5ex\" markerHeight=\"0.5ex\" "
                  "orient=\"auto-start-reverse\" markerUnits=\"strokeWidth\"><path d=\"M 0 "
                  "0 L 10 5 L 0 10 z\"/></marker>")
                  .arg(id)
           << QLatin1String("</defs><g transform=\"translate(0 400) scale(1 -1)\" >");

    if (hasPd)
        stream << QStringLiteral("<line x1=\"0\" y1=\"0\" x2=\"0\" y2=\"410\" stroke=\"blue\" "
                                 "stroke-width=\"0.3ex\" marker-end=\"url(#arrowForDev%1Svg)\"/>")
                      .arg(id);
    if (hasVoltage)
        stream << QStringLiteral("<line x1=\"500\" y1=\"0\" x2=\"500\" y2=\"410\" stroke=\"green\" "
                                 "stroke-width=\"0.3ex\" marker-end=\"url(#arrowForDev%1Svg)\"/>")
                      .arg(id);
    stream << QStringLiteral("<line x1=\"0\" y1=\"0\" x2=\"510\" y2=\"0\" stroke=\"black\" "
                             "stroke-width=\"0.3ex\" marker-end=\"url(#arrowForDev%1Svg)\"/>")
                  .arg(id);

    for (int k = 0; k <= 8; ++k) {
        const int y = 50 * k;
        const QString yText = QString::number(y);
        // The text is flipped back by its own scale, so its y is negated to land on the tick: for
        // k = 3 it is -150. The tick at 0 is left out, where the time axis runs.
        if (hasVoltage && y > 0)
            stream << QStringLiteral(
                          "<line x1=\"495\" x2=\"505\" y1=\"%1\" y2=\"%1\" stroke=\"green\" "
                          "stroke-width=\"0.1ex\" /><text class=\"diaLabel voltageLabel\" "
                          "fill=\"green\" text-anchor=\"start\" dominant-baseline=\"central\" "
                          "transform=\"scale(1 -1)\" y=\"-%1\" x=\"510\" >%2</text>")
                          .arg(yText, tickLabel(*vFormatter, vAxis, k));
        if (hasPd && y > 0)
            stream << QStringLiteral("<line x1=\"-5\" x2=\"5\" y1=\"%1\" y2=\"%1\" stroke=\"blue\" "
                                     "stroke-width=\"0.1ex\"/><text class=\"diaLabel chargeLabel\" "
                                     "fill=\"blue\" text-anchor=\"end\" transform=\"scale(1 -1)\" "
                                     "y=\"-%1\" x=\"-5\" >%2</text>")
                          .arg(yText, tickLabel(*pdFormatter, pdAxis, k));
        // This line is drawn after the coloured tick marks and would cover them, so it stops at 5
        // and 495 where they exist.
        stream << QStringLiteral("<line x1=\"%1\" x2=\"%2\" y1=\"%3\" y2=\"%3\" stroke=\"black\" "
                                 "stroke-width=\"0.1ex\"/>")
                      .arg(QLatin1String(hasPd && k > 0 ? "5" : "-5"),
                           QLatin1String(hasVoltage && k > 0 ? "495" : "505"), yText);
    }

    stream << QStringLiteral(
                  "<text class=\"diaLabel rightAxisLabel\" fill=\"green\" "
                  "text-anchor=\"middle\" transform=\"rotate(-90) scale(1 -1)\" "
                  "y=\"-650\" x=\"-200\" dominant-baseline=\"mathematical\"><tspan>%1"
                  "</tspan><tspan style=\"font-size: 80%;\" dy=\"1ex\">%2</tspan></text>")
                  .arg(translated(vQuantity.symbol), translated(vQuantity.subscript));
    writePdAxisCaption(stream, pdQuantity);

    QStringList timeLabels;
    for (int k = 0; k <= 4; ++k)
        timeLabels.append(timeFormatter->format(QVariant(k * timeStep)));
    writeHorizontalTicks(stream, QLatin1String("timeLabel"), timeLabels);

    // Curves come after the grid because later SVG elements are painted on top.
    if (hasPd)
        writeTimeCurve(stream, model.measuredValues, deviceId, pdColumn, timeStep, pdAxis,
                       QLatin1String("blue"));
    if (hasVoltage)
        writeTimeCurve(stream, model.measuredValues, deviceId, vColumn, timeStep, vAxis,
                       QLatin1String("green"));

    stream << QLatin1String("</g></svg>");
    // Hands over the buffered text, so that output written past this stream afterwards keeps its
    // order.
    stream.flush();
}

void writeQvDiagram(QTextStream &stream, const ReportModel &model, int deviceId, const QString &vq,
                    const QString &pq)
{
    const QuantityStyle pdQuantity = pdStyle(pq);
    const QuantityStyle vQuantity = voltageStyle(vq);
    const int pdColumn = model.columnIndex.value(pq, -1);
    const int vColumn = model.columnIndex.value(vq, -1);
    const NiceAxis pdAxis
        = niceAxis(rangeOfChannel(model.measuredValues, pdColumn, deviceId), 8, 400);
    // Four divisions over 500 units match the fixed 125 units of writeHorizontalTicks; the two
    // must change together.
    const NiceAxis vAxis
        = niceAxis(rangeOfChannel(model.measuredValues, vColumn, deviceId), 4, 500);
    // The check must come before the first output so that no unfinished element is left. A channel
    // whose values are all 0 or missing ends here, because niceAxis is used without the fallback.
    if (!pdAxis.isDefined() || !vAxis.isDefined()) {
        stream.flush();
        return;
    }

    const auto pdFormatter = makeReportFormatter(*pdQuantity.quantity, 0, 4, 3);
    const auto vFormatter = makeReportFormatter(quantities::Voltage, 0, 4, 3);

    // The ids end in SvgQV to stay distinct from those of the time diagram of the same device.
    stream << QStringLiteral(
                  "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"-70 -20 645 455\" "
                  "preserveAspectRatio=\"xMidYMid meet\" class=\"dia qvDia\" "
                  "deviceId=\"%1\"><defs><marker id=\"arrowForDev%1SvgQV\" viewBox=\"0 0 10 "
                  "10\" refX=\"5\" refY=\"5\" markerWidth=\"0.5ex\" markerHeight=\"0.5ex\" "
                  "orient=\"auto-start-reverse\" markerUnits=\"strokeWidth\"><path d=\"M 0 "
                  "0 L 10 5 L 0 10 z\"/></marker></defs><g transform=\"translate(0 400) "
                  "scale(1 -1)\" ><line x1=\"0\" y1=\"0\" x2=\"0\" y2=\"410\" "
                  "stroke=\"black\" stroke-width=\"0.3ex\" "
                  "marker-end=\"url(#arrowForDev%1SvgQV)\"/><line id=\"xAxisDev%1SvgQV\" "
                  "x1=\"0\" y1=\"0\" x2=\"510\" y2=\"0\" stroke=\"black\" "
                  "stroke-width=\"0.3ex\" marker-end=\"url(#arrowForDev%1SvgQV)\" />")
                  .arg(QString::number(deviceId));

    for (int k = 0; k <= 8; ++k)
        stream << QStringLiteral("<line x1=\"-5\" x2=\"500\" y1=\"%1\" y2=\"%1\" stroke=\"black\" "
                                 "stroke-width=\"0.1ex\"/><text class=\"diaLabel chargeLabel\" "
                                 "fill=\"blue\" text-anchor=\"end\" dominant-baseline=\"central\" "
                                 "transform=\"scale(1 -1)\" y=\"-%1\" x=\"-5\">%2</text>")
                      .arg(QString::number(50 * k), tickLabel(*pdFormatter, pdAxis, k));
    QStringList voltageLabels;
    for (int k = 0; k <= 4; ++k)
        voltageLabels.append(tickLabel(*vFormatter, vAxis, k));
    writeHorizontalTicks(stream, QLatin1String("voltageLabel"), voltageLabels);

    writePdAxisCaption(stream, pdQuantity);
    stream << QStringLiteral("<text class=\"diaLabel bottomAxisLabel\" fill=\"black\" "
                             "text-anchor=\"middle\" transform=\"scale(1 -1)\" y=\"200\" "
                             "x=\"250\" dominant-baseline=\"text-before-edge\"><tspan>%1</tspan>"
                             "<tspan style=\"font-size: 80%;\" dy=\"1ex\" dx=\"0.1ex\">%2</tspan>"
                             "</text>")
                  .arg(translated(vQuantity.symbol), translated(vQuantity.subscript));

    PolylineStream line(stream, QStringLiteral("fill='none' stroke='blue' stroke-width=\"0.1ex\""));
    QvCurveWriter curve(line);
    for (const auto &entry : model.measuredValues.rows()) {
        const double q = pdColumn < 0 ? std::nan("") : rowValue(entry.second, deviceId, pdColumn);
        const double v = vColumn < 0 ? std::nan("") : rowValue(entry.second, deviceId, vColumn);
        const SvgPoint p {vAxis.position(v), pdAxis.position(q)};
        // A point needs both values from the same row; a row with only one of them breaks the
        // line.
        if (std::isfinite(q) && std::isfinite(v) && isFinitePoint(p))
            curve.addPoint(p);
        else
            curve.endLine();
    }
    // The last run and its closing quote must be written before the group and the svg element are
    // closed.
    curve.endLine();

    stream << QLatin1String("</g></svg>");
    stream.flush();
}

} // namespace quillmere
