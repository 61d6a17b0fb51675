// The measured-values table drawn with QPainter on a QPdfWriter. The geometry follows the print
// style sheet of the report page (12 mm page margins, 85 % table font, 1 px borders, 2 px / 3 px
// cell padding, 1.35 line height) so that the drawn pages look like the engine-printed ones; the
// visibility and spans of the quantity cells follow the page script's rules.
#include "measuredvaluespdfwriter.h"

#include "converterlogging.h"
#include "quantity.h"
#include "quantitykeys.h"
#include "reportformatting.h"
#include "translationmanager.h"
#include "valueformatter.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QPdfWriter>
#include <QRawFont>
#include <QSaveFile>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <set>

using korvane::utilities::ValueFormatter;
namespace quantities = korvane::variables::quantities;

namespace quillmere {

namespace {

// Device units per point: the writer's resolution is ten times that of points.
constexpr double unitsPerPoint = 10;
// 72 points to the inch times 10 units gives 720 dots per inch, so one point is ten device units.
// u() and advance() depend on this ratio when they convert.
constexpr int writerResolution = int(72 * unitsPerPoint);
constexpr double cssPixel = 0.75; // in points
// About 34.02 points. The drawing code adds this margin itself, because draw() sets a page layout
// without margins and coordinates start at the corner of the paper.
constexpr double pageMargin = 12 * 72 / 25.4; // 12 mm
constexpr double lineHeightFactor = 1.35;
// Turns the document's print size into the size of the values: 10 points become 8.5.
constexpr double tableFontFactor = 0.85; // #data
constexpr double labelFontFactor = 0.85; // th.fixedWidth and the serial number, of the table font
constexpr double subscriptFactor = 0.83;
constexpr double captionFontSize = 13.5; // "large"
constexpr double borderWidth = cssPixel;
constexpr double bodyPaddingX = 3 * cssPixel;
constexpr double bodyPaddingY = 2 * cssPixel;
constexpr double headerPaddingX = 4 * cssPixel;
constexpr double labelPaddingX = 3 * cssPixel;
constexpr double headerPaddingY = 6 * cssPixel;
constexpr double captionPaddingBottom = 10 * cssPixel;
// The spans made by planChannel() count in these units, so a cell of span 2 takes half of its
// channel's width.
constexpr int unitsPerChannel = 4;

const QColor headerColor(0x12, 0x57, 0x9b);
const QColor borderColor(0xdd, 0xdd, 0xdd);
const QColor zebraColor(0xf2, 0xf2, 0xf2);
const QColor textColor(0x1f, 0x29, 0x33);

// The fallback chains of the page script: a quantity the channel has no value of gives way to
// the next one; the last one is taken without a test.
const std::array<ValueCell, 7> pdChain
    = {{ApparentChargeCell, PeakChargeCell, AverageChargeCell, ApparentAverageChargeCell,
        MinimumChargeCell, PdPeakVoltageCell, PdAverageVoltageCell}};
const std::array<ValueCell, 3> voltageChain = {{RmsVoltageCell, PeakVoltageCell, DcVoltageCell}};

// Starts at the requested entry and walks forward only, so entries before it are not tried. With
// the voltage chain, a request for the peak value on a channel that has none ends at DC, even if
// the channel has an RMS value. Because the last entry comes back untested, the caller has to
// check with channelHas() that the result exists.
template<std::size_t N>
ValueCell withFallback(const std::array<ValueCell, N> &chain, const QString &requested,
                       const ValueSeenFlags &seen, int deviceId)
{
    std::size_t index = 0;
    while (index < N && cellKey(chain[index]) != requested)
        ++index;
    // A key that is not in the chain selects the first entry, without a test for its presence and
    // without walking on.
    if (index == N)
        return chain[0];
    // Stopping at N - 1 keeps the index inside the array when the channel has none of the
    // quantities.
    while (index < N - 1 && !channelHas(seen, deviceId, chain[index]))
        ++index;
    return chain[index];
}

// One value column of a channel; the span is its width in quarters of the channel's width.
struct PlannedCell
{
    ValueCell cell = ApparentChargeCell;
    int span = 0;
};

/// A visible channel: its header texts and its visible value cells in column order.
struct ChannelPlan
{
    // Also the key by which scanValues() and collectRow() find the channel's values in a row.
    int deviceId = -1;
    QString name;
    QString serialNumber;
    std::vector<PlannedCell> cells;
};

// A key that is present wins even when its value is null or empty; the fallback applies only to a
// missing key.
QVariant setting(const QVariantMap &settings, const char *key, const QVariant &fallback)
{
    const auto it = settings.constFind(QLatin1String(key));
    return it == settings.constEnd() ? fallback : it.value();
}

/// The page script's device layout: whether the channel shows and the span of each of its
/// quantity cells (the spans of a channel add up to its four columns).
std::optional<ChannelPlan> planChannel(const DeviceInfo &device, const ValueSeenFlags &seen,
                                       const MeasuredValuesPrintOptions &options)
{
    // The settings and the seen flags are both looked up by this id, so planChannels() sets it
    // from the map key before the call.
    const int id = device.deviceId;
    // The settings are keyed by the id as decimal text. A channel without an entry gets an empty
    // map, so each of its settings falls back to the report-wide option or the default given here.
    const QVariantMap s = options.perChannelSettings.value(QString::number(id)).toMap();
    const ValueCell pdCell = withFallback(
        pdChain, setting(s, "pdQuantity", QStringLiteral("apparentCharge")).toString(), seen, id);
    const ValueCell vCell = withFallback(
        voltageChain, setting(s, "vQuantity", QStringLiteral("rmsVoltage")).toString(), seen, id);
    // The presence test is needed although the cell came out of the fallback chain, since the
    // chain's last entry is returned untested.
    const bool showQ
        = channelHas(seen, id, pdCell) && setting(s, "showQiec", options.showQIec).toBool();
    const bool showV = channelHas(seen, id, vCell) && setting(s, "showV", options.showV).toBool();
    const bool showR
        = channelHas(seen, id, RivCell) && setting(s, "showRIV", options.showRIV).toBool();
    // A channel with nothing left to show is dropped as a whole, so it takes no width in the
    // table.
    if (!setting(s, "visible", true).toBool() || (!showQ && !showV && !showR))
        return std::nullopt;

    // Charge, RIV and voltage share four units. All three: 1 + 1 + 1 for voltage + 1 for
    // frequency. Charge with voltage: 2 + 1 + 1. Charge with RIV: 2 + 2. Voltage alone: 2 + 2. One
    // of charge or RIV alone: 4. A change to one span needs a matching change to the others, or
    // the cells no longer line up with the channel's border.
    const int qSpan = !showQ ? 0 : showV && showR ? 1 : !showV && !showR ? 4 : 2;
    const int rSpan = !showR ? 0 : showV && showQ ? 1 : !showV && !showQ ? 4 : 2;
    const int vUnit = !showQ && !showR ? 2 : 1;
    const bool isDc = vCell == DcVoltageCell;
    // DC has no frequency, so the voltage cell also takes the frequency's units: 2 instead of 1 +
    // 1 beside other quantities, 4 instead of 2 + 2 when alone.
    const int vSpan = !showV ? 0 : vUnit + (isDc ? vUnit : 0);
    const int fSpan = isDc ? 0 : vSpan;

    ChannelPlan plan;
    plan.deviceId = id;
    plan.name = device.name;
    plan.serialNumber = device.serialNumber;
    // A span of zero means the quantity is hidden; leaving it out here spares the measuring and
    // drawing code a test for empty cells.
    const auto add = [&](ValueCell cell, int span) {
        if (span > 0)
            plan.cells.push_back({cell, span});
    };
    // The order of these calls is the order of the columns, in the header as well as in the body.
    add(pdCell, qSpan);
    add(RivCell, rSpan);
    add(vCell, vSpan);
    add(VoltageFrequencyCell, fSpan);
    return plan;
}

/// Replaces the numeric character references of the converter's texts ("&#xA0;", "&#770;").
QString decodeReferences(QString text)
{
    // Scans from left to right and edits the text in place; from marks where the search goes on
    // after a replaced or skipped reference.
    int from = 0;
    while ((from = text.indexOf(QLatin1String("&#"), from)) >= 0) {
        const int end = text.indexOf(QLatin1Char(';'), from);
        // Without a closing semicolon no later reference can be complete either, so the rest of
        // the text stays as it is.
        if (end < 0)
            break;
        const QString number = text.mid(from + 2, end - from - 2);
        bool ok = false;
        // A leading x marks a hexadecimal number: "&#xA0;" gives 160, the no-break space, while
        // "&#770;" is read as decimal.
        const uint code = number.startsWith(QLatin1Char('x'), Qt::CaseInsensitive)
            ? number.mid(1).toUInt(&ok, 16)
            : number.toUInt(&ok, 10);
        // A code above 0xffff does not fit a single QChar. Such a reference, like zero or an
        // unreadable number, stays in the text, and moving on to its semicolon keeps the loop from
        // finding it again.
        if (!ok || code == 0 || code > 0xffff) {
            from = end;
            continue;
        }
        text.replace(from, end - from + 1, QChar(ushort(code)));
        // Steps over the inserted character so that a decoded ampersand does not start a new
        // reference: "&#38;#65;" becomes "&#65;" and is not decoded a second time.
        ++from;
    }
    return text;
}

/// A header label as runs of normal and subscript text.
struct LabelRun
{
    QString text;
    bool subscript = false;
};

// Looks in turn for the opening and the closing tag and flips the subscript flag at each.
// "U<sub>rms</sub>" gives "U" as normal and "rms" as subscript text. Nested tags and other markup
// are not interpreted and would remain in the text.
std::vector<LabelRun> labelRuns(const QString &markup)
{
    std::vector<LabelRun> runs;
    int from = 0;
    bool sub = false;
    while (from < markup.size()) {
        const QLatin1String tag = sub ? QLatin1String("</sub>") : QLatin1String("<sub>");
        int end = markup.indexOf(tag, from);
        // Without a further tag the rest of the text is the last run; adding the tag's length then
        // puts from past the end, which finishes the loop.
        if (end < 0)
            end = markup.size();
        const QString text = decodeReferences(markup.mid(from, end - from));
        // Empty runs are dropped, for example before a label that opens with a subscript, but the
        // flag still flips, so the alternation stays right.
        if (!text.isEmpty())
            runs.push_back({text, sub});
        from = end + tag.size();
        sub = !sub;
    }
    return runs;
}

/// Which magnitudes and special values a cell of one channel holds: enough to know its widest
/// text without formatting every value twice.
struct CellSpread
{
    // Bit 9 stands for magnitudes from 1 up to 1000. The 19 groups fit the 32 bits, and the two
    // outermost ones also take whatever lies beyond them.
    std::uint32_t positiveDecades = 0; // bit k: a value in [1e(3(k-9)), 1e(3(k-8)))
    std::uint32_t negativeDecades = 0;
    bool notANumber = false;
    bool positiveInfinity = false;
    bool negativeInfinity = false;

    // Notes one value by its sign and its power of a thousand. 250 has log10 of about 2.4, a third
    // of that is 0.8, rounded down 0, so it sets bit 9; 0.5 comes out at -1 and sets bit 8.
    void add(double value)
    {
        // NaN and the infinities are sorted out first, because their logarithm could not be turned
        // into a group number.
        if (std::isnan(value)) {
            notANumber = true;
        } else if (std::isinf(value)) {
            (value > 0 ? positiveInfinity : negativeInfinity) = true;
        } else {
            // Zero is put into group 9 by hand, as its logarithm is minus infinity, which must not
            // be converted to an int.
            const double magnitude = std::fabs(value);
            const int group = magnitude == 0
                ? 9
                : std::clamp(int(std::floor(std::log10(magnitude) / 3)) + 9, 0, 18);
            (value < 0 ? negativeDecades : positiveDecades) |= 1u << group;
        }
    }
    /// Values whose texts are at least as wide as any value of the cell.
    std::vector<double> widestValues() const
    {
        std::vector<double> values;
        for (int group = 0; group < 19; ++group) {
            // Group 9 gives 888.8 and group 8 gives 0.8888: three digits before the point of the
            // scaled number, made of a wide digit.
            const double widest = 888.8 * std::pow(10.0, 3 * (group - 9));
            if (positiveDecades & (1u << group))
                values.push_back(widest);
            // Negative values are kept apart because the sign makes their text wider.
            if (negativeDecades & (1u << group))
                values.push_back(-widest);
        }
        if (notANumber)
            values.push_back(std::numeric_limits<double>::quiet_NaN());
        if (positiveInfinity)
            values.push_back(std::numeric_limits<double>::infinity());
        if (negativeInfinity)
            values.push_back(-std::numeric_limits<double>::infinity());
        return values;
    }
};

/// The fonts of the table at one size of the values.
struct TableFonts
{
    QFont value;
    QFont header;
    QFont label;
    QFont subscript;
    QFont serial;
    QFont caption;
};

// The static initialiser runs once per process, so the fonts are registered a single time and
// later calls return the stored name.
QString sansFamily()
{
    // The report page's fonts, when the theme resources are linked in; else the system's.
    static const QString family = [] {
        QString found;
        for (const char *file :
             {":/ARVENKO/Themes/fonts/segoeui.ttf", ":/ARVENKO/Themes/fonts/seguisb.ttf",
              ":/ARVENKO/Themes/fonts/segoeuib.ttf"}) {
            // The loop goes on after a name is found so that the remaining files are registered
            // too; the family comes from the first file that loads. A file that cannot be loaded
            // gives a negative id and is passed over.
            const int id = QFontDatabase::addApplicationFont(QLatin1String(file));
            if (id >= 0 && found.isEmpty())
                found = QFontDatabase::applicationFontFamilies(id).value(0);
        }
        return found.isEmpty() ? QStringLiteral("Open Sans") : found;
    }();
    return family;
}

// Without kerning, a text's measured width matches the sum of glyph advances that drawBodyTexts()
// uses. Without hinting, widths grow in proportion to the size, which lets the layout scale widths
// measured at one size.
QFont makeFont(const QString &family, double points, int weight, bool italic = false)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setWeight(weight);
    font.setItalic(italic);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// The sizes build on each other: a value size of 8.5 gives labels of 7.225 and subscripts of about
// 6.0 points. The caption keeps its fixed size and does not shrink with the table.
TableFonts tableFonts(double valueSize)
{
    const QString sans = sansFamily();
    TableFonts fonts;
    fonts.value = makeFont(sans, valueSize, QFont::Normal);
    fonts.header = makeFont(sans, valueSize, QFont::DemiBold);
    fonts.label = makeFont(sans, valueSize * labelFontFactor, QFont::DemiBold);
    fonts.subscript
        = makeFont(sans, valueSize * labelFontFactor * subscriptFactor, QFont::DemiBold);
    // The style sheet asks for Courier, which the engine finds as the system's monospace face.
    fonts.serial = makeFont(QStringLiteral("DejaVu Sans Mono"), valueSize * labelFontFactor,
                            QFont::Bold, true);
    fonts.serial.setStyleHint(QFont::TypeWriter);
    fonts.caption = makeFont(sans, captionFontSize, QFont::Bold);
    return fonts;
}

// For 8.5 points this is 11.475 points.
double lineHeight(double points)
{
    return lineHeightFactor * points;
}

/// Everything the pages are drawn with, worked out once before the first page.
class TableDrawer
{
public:
    // An object serves a single draw(): the channels, the blocks and the page count are added to
    // and not reset.
    TableDrawer(const MeasuredValuesSource &source, const MeasuredValuesPrintOptions &options,
                QPdfWriter &writer);
    // Calls planChannels(), scanValues() and layOut() in this order, as each works on the fields
    // the one before has filled, and then draws the pages.
    MeasuredValuesPrintResult draw();

private:
    // The channels that stand side by side on one page. When the table is too wide, further blocks
    // repeat the time column with other channels on pages of their own. The pointers lead into
    // m_channels, which must not change once layOut() has run.
    struct Block
    {
        std::vector<const ChannelPlan *> channels;
        double unitWidth = 0;
    };

    void planChannels();
    void scanValues();
    // False only when the time column and the margins leave no width for the channels.
    bool layOut();
    // Sets unitWidth even when it returns false; layOut() relies on that for its last resort.
    bool fits(std::size_t channelsPerBlock, double valueSize, double *unitWidth) const;
    double timeColumnWidth(double valueSize) const;
    double cellNeed(const PlannedCell &cell, int channelIndex, double scale) const;
    QString valueText(ValueCell cell, double value) const;
    QString timeText(double time) const;
    QString localised(QString text) const;

    // firstRow is the zero-based number of the row in the whole report, so the zebra pattern
    // carries on across pages.
    void drawPage(const Block &block, MeasuredValues::Rows::const_iterator first,
                  MeasuredValues::Rows::const_iterator last, std::size_t firstRow, bool caption);
    double drawCaption();
    double drawHeader(const Block &block, double top);
    void collectRow(const Block &block, const MeasuredValues::Row &row, double time, double top,
                    bool even);
    void drawFitted(const QFont &font, double x, double baseline, double width,
                    const QString &text);
    void drawLabel(const std::vector<LabelRun> &runs, double x, double top, double width);
    void drawBodyTexts();

    // Layout is reckoned in points, the painter works in device units; u(), at() and box() are
    // where one becomes the other.
    double u(double points) const { return points * unitsPerPoint; }
    QPointF at(double x, double y) const { return QPointF(u(x), u(y)); }
    QRectF box(double x, double y, double w, double h) const
    {
        return QRectF(u(x), u(y), u(w), u(h));
    }
    double advance(const QFont &font, const QString &text) const;

    // The source, the options and the writer are held by reference and must outlive this object.
    const MeasuredValuesSource &m_source;
    const MeasuredValuesPrintOptions &m_options;
    QPdfWriter &m_writer;
    QPainter m_painter;
    QLocale m_locale;
    QChar m_localeDecimalPoint;
    QChar m_decimalPoint;

    std::vector<ChannelPlan> m_channels;
    // The column index of each value cell, or -1 when the report has no such column.
    std::array<int, ValueCellCount> m_columns {};
    std::array<std::vector<LabelRun>, ValueCellCount> m_labels;
    // Indexed by QuantityUnit, so its charge, voltage and frequency values must stay within 0 to
    // 2.
    std::array<std::unique_ptr<ValueFormatter>, 3> m_formatters;
    /// Per channel (index into m_channels) and value cell.
    std::vector<std::array<CellSpread, ValueCellCount>> m_spreads;
    /// Per channel and value cell: width of the widest text at the reference font size.
    std::vector<std::array<double, ValueCellCount>> m_valueWidths;
    std::array<double, ValueCellCount> m_labelWidths {};
    double m_widestTime = 0; // at the reference size
    int m_timeColumnChars = 0;
    QString m_timeHeader;
    QString m_captionText;

    // The size of the values before any shrinking. Widths are measured once at this size and
    // multiplied by the ratio of the tried size to it.
    double m_referenceSize = 8.5;
    double m_valueSize = 8.5;
    TableFonts m_fonts;
    QRawFont m_valueRawFont; // the value font at the writer's resolution
    double m_pageWidth = 0;
    double m_pageHeight = 0;
    double m_timeWidth = 0;
    // With 8.5 point values the line is 11.475 / 0.75 = 15.3 pixels, rounded to 15; with 4 pixels
    // of padding and 1 of border that makes 20 pixels, or 15 points.
    double m_rowHeight = 0;
    double m_headerHeight = 0;
    std::vector<Block> m_blocks;
    int m_pageCount = 0;
    /// From the top of a body cell's line to the values' baseline.
    double m_valueBaseline = 0;

    // The body of the page being drawn, drawn at its end.
    struct CellText
    {
        // Position and width are in points, while the zebra rectangles and grid lines are queued
        // in device units already.
        double x;
        double baseline;
        double width;
        QString text;
    };
    // Filled by collectRow(), drawn and emptied by drawPage(), so nothing of one page reaches the
    // next.
    QVector<QRectF> m_zebraRows;
    QVector<QLineF> m_gridLines;
    std::vector<CellText> m_texts;
};

TableDrawer::TableDrawer(const MeasuredValuesSource &source,
                         const MeasuredValuesPrintOptions &options, QPdfWriter &writer)
    : m_source(source)
    , m_options(options)
    , m_writer(writer)
    , m_locale(options.locale
                   ? *options.locale
                   : QLocale(korvane::utilities::TranslationManager::instance().locale()))
{
    m_localeDecimalPoint = m_locale.decimalPoint();
    // An empty setting means the locale's own decimal point. localised() replaces characters only
    // when the two differ.
    m_decimalPoint
        = options.decimalPoint.isEmpty() ? m_localeDecimalPoint : options.decimalPoint[0];
    const QString nbsp(QChar(0xa0));
    const auto formatter = [&](const korvane::variables::Quantity &quantity) {
        return std::make_unique<ValueFormatter>(korvane::utilities::FormatterOptions(), m_locale,
                                                quantity, 4, 3, 65536, 65536, QString(), nbsp);
    };
    m_formatters[int(QuantityUnit::Charge)] = formatter(quantities::Charge);
    m_formatters[int(QuantityUnit::Voltage)] = formatter(quantities::Voltage);
    m_formatters[int(QuantityUnit::Frequency)] = formatter(quantities::Frequency);
    for (int cell = 0; cell < ValueCellCount; ++cell) {
        // A key missing from the index gives -1, which printedValue() is handed through m_columns.
        m_columns[cell] = source.columnIndex->value(cellKey(ValueCell(cell)), -1);
        m_labels[cell]
            = labelRuns(QCoreApplication::translate("ReportConverter", valueCells[cell].label));
    }
    m_timeHeader = QCoreApplication::translate("ReportConverter", "Time");
    m_captionText = QCoreApplication::translate("ReportConverter", "Measured Values");
    // The lower bound keeps the reference size above zero, since the layout divides by it.
    m_referenceSize = std::max(0.1, options.fontSize * tableFontFactor);
}

// References are decoded before the decimal point is exchanged. With a comma in the locale and a
// point in the options, "1,5" becomes "1.5".
QString TableDrawer::localised(QString text) const
{
    if (text.contains(QLatin1Char('&')))
        text = decodeReferences(text);
    if (m_decimalPoint != m_localeDecimalPoint)
        text.replace(m_localeDecimalPoint, m_decimalPoint);
    return text;
}

// Used both for measuring in scanValues() and for drawing in collectRow(), so the widths reserved
// belong to texts formatted the same way.
QString TableDrawer::valueText(ValueCell cell, double value) const
{
    return localised(m_formatters[int(valueCells[cell].unit)]->formatDouble(value));
}

// The plus sign and the no-break space are the two characters that scanValues() takes off again
// when it counts the length of a time.
QString TableDrawer::timeText(double time) const
{
    return QStringLiteral("+\u00a0") + localised(quillmere::durationText(time, m_locale));
}

// Measures against the writer, so the result is in device units of its resolution and is divided
// back into points. The resolution must therefore be set before the first call.
double TableDrawer::advance(const QFont &font, const QString &text) const
{
    return QFontMetricsF(font, &m_writer).horizontalAdvance(text) / unitsPerPoint;
}

// Takes the channels in the order of the options first, then the remaining devices in their
// container's order. With devices 1, 2 and 3 and the order 3, 9, 3, channel 3 comes first, 9 and
// the second 3 are passed over, and 1 and 2 follow.
void TableDrawer::planChannels()
{
    const auto &devices = *m_source.devices;
    std::vector<int> order;
    std::set<int> placed;
    for (const int id : m_options.channelOrder) {
        // The device test comes first, so an unknown id is not entered into the set.
        if (devices.count(id) && placed.insert(id).second)
            order.push_back(id);
    }
    for (const auto &[id, device] : devices) {
        Q_UNUSED(device);
        if (placed.insert(id).second)
            order.push_back(id);
    }
    for (const int id : order) {
        DeviceInfo device = devices.at(id);
        device.deviceId = id;
        if (std::optional<ChannelPlan> plan = planChannel(device, *m_source.seen, m_options))
            m_channels.push_back(std::move(*plan));
    }
}

void TableDrawer::scanValues()
{
    m_spreads.assign(m_channels.size(), {});
    const QFont valueFont = makeFont(sansFamily(), m_referenceSize, QFont::Normal);
    QFontMetricsF metrics(valueFont, &m_writer);
    int longestTime = 0;
    for (const auto &[time, row] : m_source.values->rows()) {
        const QString text = timeText(time);
        // Leaves out the plus sign and the no-break space, which the character count of the time
        // column does not include.
        longestTime = std::max(longestTime, int(text.size()) - 2);
        m_widestTime = std::max(m_widestTime, metrics.horizontalAdvance(text) / unitsPerPoint);
        for (std::size_t c = 0; c < m_channels.size(); ++c) {
            const MeasuredValues::ChannelValues *values
                = MeasuredValues::channel(row, m_channels[c].deviceId);
            if (!values)
                continue;
            for (const PlannedCell &planned : m_channels[c].cells) {
                // A missing value adds nothing to the spread; a cell without any value gets the
                // width 0, and its label alone decides how much room it needs.
                if (const std::optional<double> value
                    = printedValue(*values, m_columns, planned.cell))
                    m_spreads[c][planned.cell].add(*value);
            }
        }
    }
    // The page's time column: the longest time plus two characters, or a longer label.
    m_timeColumnChars = longestTime + 2;
    for (const char *label : timeColumnLabels)
        m_timeColumnChars = std::max(
            m_timeColumnChars, int(QCoreApplication::translate("ReportConverter", label).size()));

    m_valueWidths.assign(m_channels.size(), {});
    for (std::size_t c = 0; c < m_channels.size(); ++c) {
        for (const PlannedCell &planned : m_channels[c].cells) {
            double widest = 0;
            for (const double value : m_spreads[c][planned.cell].widestValues())
                widest
                    = std::max(widest, metrics.horizontalAdvance(valueText(planned.cell, value)));
            m_valueWidths[c][planned.cell] = widest / unitsPerPoint;
        }
    }
    // Label widths are the sum of their runs, with subscripts measured in their own smaller font.
    const TableFonts fonts = tableFonts(m_referenceSize);
    for (int cell = 0; cell < ValueCellCount; ++cell) {
        double width = 0;
        for (const LabelRun &run : m_labels[cell])
            width += advance(run.subscript ? fonts.subscript : fonts.label, run.text);
        m_labelWidths[cell] = width;
    }
}

double TableDrawer::timeColumnWidth(double valueSize) const
{
    const QFont header = makeFont(sansFamily(), valueSize, QFont::DemiBold);
    const double exWidth = QFontMetricsF(header, &m_writer).xHeight() / unitsPerPoint;
    const double scale = valueSize / m_referenceSize;
    const double content = std::max((m_timeColumnChars + 0.3) * exWidth,
                                    std::max(m_widestTime * scale, advance(header, m_timeHeader)));
    return content + 2 * headerPaddingX + borderWidth;
}

// Width in points that the cell needs at the given scale, by its value or its label, whichever is
// wider. Padding and border add 5.25 points and do not scale with the font.
double TableDrawer::cellNeed(const PlannedCell &cell, int channelIndex, double scale) const
{
    const double value
        = m_valueWidths[std::size_t(channelIndex)][cell.cell] * scale + 2 * bodyPaddingX;
    const double label = m_labelWidths[cell.cell] * scale + 2 * labelPaddingX;
    return std::max(value, label) + borderWidth;
}

// Shares the width beside the time column among the channels: 400 points for two channels give
// units of 50, so a cell of span 2 may need up to 100. One cell, name or serial number that is too
// wide rejects the size for the whole table.
bool TableDrawer::fits(std::size_t channelsPerBlock, double valueSize, double *unitWidth) const
{
    const double available = m_pageWidth - 2 * pageMargin - timeColumnWidth(valueSize);
    const double unit
        = available / double(unitsPerChannel * std::max<std::size_t>(channelsPerBlock, 1));
    *unitWidth = unit;
    // unitWidth is set above this exit, so that the caller can tell a page without room from one
    // where texts have to shrink.
    if (unit <= 0)
        return false;
    // Every block has the same column width: each channel's cells must fit it.
    const double scale = valueSize / m_referenceSize;
    const TableFonts fonts = tableFonts(valueSize);
    for (std::size_t c = 0; c < m_channels.size(); ++c) {
        for (const PlannedCell &cell : m_channels[c].cells) {
            // The small tolerance keeps rounding from rejecting a cell that fits exactly.
            if (cellNeed(cell, int(c), scale) > unit * cell.span + 1e-6)
                return false;
        }
        // The name and the serial number stand on separate lines across the whole channel, so the
        // wider of the two counts, not their sum.
        const double nameNeed = std::max(advance(fonts.header, m_channels[c].name),
                                         advance(fonts.serial, m_channels[c].serialNumber));
        if (nameNeed + 2 * headerPaddingX + borderWidth > unit * unitsPerChannel)
            return false;
    }
    return true;
}

bool TableDrawer::layOut()
{
    // Taking the larger or smaller side means the orientation alone decides, whichever way round
    // the page size is defined.
    const QSizeF page = m_options.pageSize.size(QPageSize::Point);
    const bool landscape = m_options.orientation == QPageLayout::Landscape;
    m_pageWidth
        = landscape ? std::max(page.width(), page.height()) : std::min(page.width(), page.height());
    m_pageHeight
        = landscape ? std::min(page.width(), page.height()) : std::max(page.width(), page.height());

    // Shrink the font first, down to the smallest size, then split the channels into blocks.
    const double smallest = std::min(m_referenceSize, m_options.minimumFontSize);
    // Counting at least one channel lets a report without visible channels still be laid out, with
    // the time column alone.
    const std::size_t channelCount = std::max<std::size_t>(m_channels.size(), 1);
    std::size_t perBlock = channelCount;
    double size = m_referenceSize;
    double unit = 0;
    bool found = false;
    // Tries every size for the largest number of channels side by side before taking one channel
    // less. Leaving by break once a fit is found keeps perBlock at the number that fitted, ahead
    // of the decrement.
    for (; perBlock >= 1 && !found; --perBlock) {
        for (size = m_referenceSize; size >= smallest - 1e-9; size -= 0.25) {
            if (fits(perBlock, size, &unit)) {
                found = true;
                break;
            }
        }
        if (found)
            break;
    }
    // Five channels of which four fit need (5 + 4 - 1) / 4 = 2 blocks, and (5 + 2 - 1) / 2 = 3
    // channels per block: pages of 3 and 2 instead of 4 and 1.
    if (found && perBlock < channelCount) {
        // As many blocks as needed, with their channels shared evenly: then the largest size.
        const std::size_t blocks = (channelCount + perBlock - 1) / perBlock;
        perBlock = (channelCount + blocks - 1) / blocks;
        // Fewer channels per block leave wider units, so a larger size may fit now and the search
        // starts again at the top.
        for (size = m_referenceSize; size >= smallest - 1e-9; size -= 0.25) {
            if (fits(perBlock, size, &unit))
                break;
        }
    }
    if (!found) {
        // Even one channel per block does not fit at the smallest size: single cells shrink.
        perBlock = 1;
        size = smallest;
        // Called for the unit width alone; its result is known to be false. drawFitted() and
        // drawLabel() then reduce the texts that are too wide.
        fits(perBlock, size, &unit);
    }
    if (unit <= 0)
        return false;

    m_valueSize = size;
    m_fonts = tableFonts(size);
    m_valueRawFont = QRawFont::fromFont(m_fonts.value);
    // Glyph runs are placed in device units, so the pixel size is given in them too: 8.5 points
    // are 85 units.
    m_valueRawFont.setPixelSize(u(size));
    const QFontMetricsF valueMetrics(m_fonts.value, &m_writer);
    const double valueAscent = valueMetrics.ascent() / unitsPerPoint;
    // Centres ascent and descent in the line height and goes down by the ascent to reach the
    // baseline.
    m_valueBaseline = (lineHeight(size) - valueAscent - valueMetrics.descent() / unitsPerPoint) / 2
        + valueAscent;
    m_timeWidth = timeColumnWidth(size);
    // The engine lays out whole pixels per row.
    m_rowHeight = (std::round(lineHeight(size) / cssPixel) + 4 + 1) * cssPixel;
    const double labelSize = size * labelFontFactor;
    // Two header rows with padding above and below each, a border each, one line for the name and
    // two for serial number and label. At 8.5 points: 18 + 1.5 + 11.475 + 19.51, about 50.48
    // points.
    m_headerHeight
        = 4 * headerPaddingY + 2 * borderWidth + lineHeight(size) + 2 * lineHeight(labelSize);

    // The last block may hold fewer channels; it keeps the same unit width, so its table is
    // narrower and the columns match those of the other pages.
    for (std::size_t first = 0; first < m_channels.size(); first += perBlock) {
        Block block;
        for (std::size_t c = first; c < std::min(m_channels.size(), first + perBlock); ++c)
            block.channels.push_back(&m_channels[c]);
        block.unitWidth = unit;
        m_blocks.push_back(std::move(block));
    }
    // One block without channels makes draw() print the time column even when no channel is
    // visible.
    if (m_blocks.empty())
        m_blocks.push_back(Block {{}, unit});
    return true;
}

// Returns where the header starts: 34.02 of margin, 18.225 for the line and 7.5 of padding, about
// 59.74 points from the top.
double TableDrawer::drawCaption()
{
    m_painter.setFont(m_fonts.caption);
    m_painter.setPen(headerColor);
    const QFontMetricsF metrics(m_fonts.caption, &m_writer);
    const double ascent = metrics.ascent() / unitsPerPoint;
    const double descent = metrics.descent() / unitsPerPoint;
    const double line = lineHeight(captionFontSize);
    m_painter.drawText(at(pageMargin, pageMargin + (line - ascent - descent) / 2 + ascent),
                       m_captionText);
    return pageMargin + line + captionPaddingBottom;
}

// The painter must already have the given font set: a text that fits is drawn with the painter's
// font, and the parameter serves for measuring. After a smaller text the given font is set again,
// so callers can go on drawing.
void TableDrawer::drawFitted(const QFont &font, double x, double baseline, double width,
                             const QString &text)
{
    const double needed = advance(font, text);
    // A width of zero, as for an empty text, leaves here before the division below.
    if (needed <= width || needed <= 0) {
        m_painter.drawText(at(x, baseline), text);
        return;
    }
    // Never cut a text: a text wider than its cell is drawn smaller.
    QFont smaller = font;
    // The factor 0.98 leaves a little room for rounding. A text of 60 points in a width of 50 goes
    // from 8.5 to 8.5 * 50 / 60 * 0.98, about 6.94 points.
    smaller.setPointSizeF(font.pointSizeF() * width / needed * 0.98);
    m_painter.setFont(smaller);
    m_painter.drawText(at(x, baseline), text);
    m_painter.setFont(font);
}

// Relies on drawPage() having set the pen and the value font, and on m_texts being in row order.
void TableDrawer::drawBodyTexts()
{
    // The texts of a row that fit and whose characters the font has go into one glyph run: one
    // text object a row in the page content instead of one a cell.
    QVector<quint32> glyphs;
    QVector<QPointF> positions;
    const auto flush = [&] {
        if (glyphs.isEmpty())
            return;
        QGlyphRun run;
        run.setRawFont(m_valueRawFont);
        run.setGlyphIndexes(glyphs);
        run.setPositions(positions);
        m_painter.drawGlyphRun(QPointF(0, 0), run);
        glyphs.clear();
        positions.clear();
    };
    double baseline = 0;
    for (const CellText &text : m_texts) {
        // The cells of a row carry the very same baseline from collectRow(), so an exact
        // comparison finds the start of a new row.
        if (text.baseline != baseline)
            flush();
        baseline = text.baseline;
        const QVector<quint32> indexes = m_valueRawFont.glyphIndexesForString(text.text);
        const QVector<QPointF> advances = m_valueRawFont.advancesForGlyphIndexes(indexes);
        double width = 0;
        for (const QPointF &advance : advances)
            width += advance.x();
        // Glyph index 0 means the font lacks the character. Such a text goes through drawText(),
        // where Qt can take the glyph from another font; a text that is too wide goes the same way
        // to be reduced.
        if (indexes.contains(0) || width / unitsPerPoint > text.width) {
            drawFitted(m_fonts.value, text.x, text.baseline, text.width, text.text);
            continue;
        }
        // The pen moves in device units by the advances of the raw font, whose pixel size was set
        // in the same units.
        QPointF pen = at(text.x, text.baseline);
        for (int i = 0; i < indexes.size(); ++i) {
            glyphs.append(indexes[i]);
            positions.append(pen);
            pen.rx() += advances[i].x();
        }
    }
    // The last row has no following row to trigger its output.
    flush();
}

// Measures the runs together and reduces them by one common factor, so that normal and subscript
// text keep their proportion.
void TableDrawer::drawLabel(const std::vector<LabelRun> &runs, double x, double top, double width)
{
    const QFontMetricsF metrics(m_fonts.label, &m_writer);
    const double size = m_fonts.label.pointSizeF();
    const double ascent = metrics.ascent() / unitsPerPoint;
    const double descent = metrics.descent() / unitsPerPoint;
    const double baseline = top + (lineHeight(size) - ascent - descent) / 2 + ascent;
    double total = 0;
    for (const LabelRun &run : runs)
        total += advance(run.subscript ? m_fonts.subscript : m_fonts.label, run.text);
    const double scale = total > width && total > 0 ? width / total * 0.98 : 1;
    double pos = x;
    for (const LabelRun &run : runs) {
        QFont font = run.subscript ? m_fonts.subscript : m_fonts.label;
        if (scale < 1)
            font.setPointSizeF(font.pointSizeF() * scale);
        m_painter.setFont(font);
        // Subscripts sit lower by a fifth of the label size, about 1.4 points for labels of 7.225,
        // and less when the label is reduced.
        const double shift = run.subscript ? 0.2 * size * scale : 0;
        m_painter.drawText(at(pos, baseline + shift), run.text);
        pos += advance(font, run.text);
    }
}

// Paints the background first, then borders and texts over it, and returns the top of the first
// body row. The colours and fonts it leaves on the painter are replaced in drawPage() before the
// body is drawn.
double TableDrawer::drawHeader(const Block &block, double top)
{
    const double labelSize = m_valueSize * labelFontFactor;
    // Height of the upper row with name and serial number, about 30.98 points at 8.5; the labels
    // stand below it.
    const double firstRow
        = 2 * headerPaddingY + borderWidth + lineHeight(m_valueSize) + lineHeight(labelSize);
    const double tableWidth
        = m_timeWidth + block.unitWidth * unitsPerChannel * double(block.channels.size());
    const double left = pageMargin;

    m_painter.fillRect(box(left, top, tableWidth, m_headerHeight), headerColor);
    m_painter.setPen(QPen(borderColor, u(borderWidth)));
    m_painter.drawRect(box(left, top, tableWidth, m_headerHeight));
    // Begins to the right of the time column, whose header cell covers both rows.
    m_painter.drawLine(at(left + m_timeWidth, top + firstRow),
                       at(left + tableWidth, top + firstRow));

    const QFontMetricsF headerMetrics(m_fonts.header, &m_writer);
    const double ascent = headerMetrics.ascent() / unitsPerPoint;
    const double descent = headerMetrics.descent() / unitsPerPoint;
    const double leading = (lineHeight(m_valueSize) - ascent - descent) / 2;

    // The time header spans both rows, its text at the bottom.
    m_painter.setPen(Qt::white);
    m_painter.setFont(m_fonts.header);
    drawFitted(m_fonts.header, left + borderWidth + headerPaddingX,
               top + m_headerHeight - headerPaddingY - leading - descent,
               m_timeWidth - 2 * headerPaddingX, m_timeHeader);

    double x = left + m_timeWidth;
    const QFontMetricsF serialMetrics(m_fonts.serial, &m_writer);
    for (const ChannelPlan *channel : block.channels) {
        const double width = block.unitWidth * unitsPerChannel;
        m_painter.setPen(QPen(borderColor, u(borderWidth)));
        m_painter.drawLine(at(x, top), at(x, top + m_headerHeight));
        m_painter.setPen(Qt::white);
        m_painter.setFont(m_fonts.header);
        const double nameTop = top + borderWidth / 2 + headerPaddingY;
        drawFitted(m_fonts.header, x + borderWidth + headerPaddingX, nameTop + leading + ascent,
                   width - 2 * headerPaddingX, channel->name);
        // The serial number floats right, on the line under the name.
        m_painter.setFont(m_fonts.serial);
        // An overlong serial number would start left of its channel; the maximum below holds it at
        // the left padding, where drawFitted() makes it smaller.
        const double serialWidth = advance(m_fonts.serial, channel->serialNumber);
        const double serialTop = nameTop + lineHeight(m_valueSize);
        const double serialAscent = serialMetrics.ascent() / unitsPerPoint;
        const double serialLeading
            = (lineHeight(labelSize) - serialAscent - serialMetrics.descent() / unitsPerPoint) / 2;
        drawFitted(m_fonts.serial,
                   std::max(x + headerPaddingX, x + width - headerPaddingX - serialWidth),
                   serialTop + serialLeading + serialAscent, width - 2 * headerPaddingX,
                   channel->serialNumber);

        double cellX = x;
        const double labelTop = top + firstRow + borderWidth / 2 + headerPaddingY;
        for (const PlannedCell &cell : channel->cells) {
            const double cellWidth = block.unitWidth * cell.span;
            // The first cell's left edge is the channel border drawn above, so only the following
            // cells get a line.
            if (cellX > x) {
                m_painter.setPen(QPen(borderColor, u(borderWidth)));
                m_painter.drawLine(at(cellX, top + firstRow), at(cellX, top + m_headerHeight));
            }
            m_painter.setPen(Qt::white);
            drawLabel(m_labels[cell.cell], cellX + borderWidth + labelPaddingX, labelTop,
                      cellWidth - 2 * labelPaddingX - borderWidth);
            cellX += cellWidth;
        }
        x += width;
    }
    return top + m_headerHeight;
}

// Queues the row's background, lines and texts without painting; drawPage() draws the queues when
// the page is complete.
void TableDrawer::collectRow(const Block &block, const MeasuredValues::Row &row, double time,
                             double top, bool even)
{
    const double left = pageMargin;
    const double tableWidth
        = m_timeWidth + block.unitWidth * unitsPerChannel * double(block.channels.size());
    if (even)
        m_zebraRows.push_back(box(left, top, tableWidth, m_rowHeight));
    const double baseline = top + borderWidth / 2 + bodyPaddingY + m_valueBaseline;

    // Cell borders: the row's bottom edge and the left edge of every cell.
    const auto edge
        = [&](double x) { m_gridLines.push_back(QLineF(at(x, top), at(x, top + m_rowHeight))); };
    m_gridLines.push_back(
        QLineF(at(left, top + m_rowHeight), at(left + tableWidth, top + m_rowHeight)));
    // Left edge of the table and of the first channel. Further edges follow at the right of each
    // cell, so the last one closes the table.
    edge(left);
    edge(left + m_timeWidth);
    m_texts.push_back({left + borderWidth + bodyPaddingX, baseline,
                       m_timeWidth - 2 * bodyPaddingX - borderWidth, timeText(time)});
    double x = left + m_timeWidth;
    for (const ChannelPlan *channel : block.channels) {
        const MeasuredValues::ChannelValues *values
            = MeasuredValues::channel(row, channel->deviceId);
        // A channel without values at this time becomes one empty area over its four units, with
        // no lines between its columns.
        if (!values) {
            x += block.unitWidth * unitsPerChannel;
            edge(x);
            continue;
        }
        for (const PlannedCell &cell : channel->cells) {
            const double width = block.unitWidth * cell.span;
            // A missing value leaves the cell blank, but position and border still advance, so the
            // columns stay aligned.
            if (const std::optional<double> value = printedValue(*values, m_columns, cell.cell))
                m_texts.push_back({x + borderWidth + bodyPaddingX, baseline,
                                   width - 2 * bodyPaddingX - borderWidth,
                                   valueText(cell.cell, *value)});
            x += width;
            edge(x);
        }
    }
}

void TableDrawer::drawPage(const Block &block, MeasuredValues::Rows::const_iterator first,
                           MeasuredValues::Rows::const_iterator last, std::size_t firstRow,
                           bool caption)
{
    // Beginning the painter has already opened the first page; a new one is requested from the
    // second page on.
    if (m_pageCount > 0)
        m_writer.newPage();
    ++m_pageCount;
    double top = caption ? drawCaption() : pageMargin;
    top = drawHeader(block, top);
    // Zero-based, so the odd numbers are the second, fourth and further even rows. It starts at
    // firstRow instead of zero to keep the pattern going over page breaks.
    std::size_t rowNumber = firstRow;
    for (auto it = first; it != last; ++it, ++rowNumber) {
        // The style sheet's zebra rows: every second row of the table body, counted from one.
        collectRow(block, it->second, it->first, top, rowNumber % 2 == 1);
        top += m_rowHeight;
    }
    // Backgrounds, then all borders, then all texts: each drawing state is set once a page,
    // which keeps the page content short.
    for (const QRectF &rect : qAsConst(m_zebraRows))
        m_painter.fillRect(rect, zebraColor);
    m_painter.setPen(QPen(borderColor, u(borderWidth)));
    m_painter.drawLines(m_gridLines);
    m_painter.setPen(textColor);
    m_painter.setFont(m_fonts.value);
    drawBodyTexts();
    m_zebraRows.clear();
    m_gridLines.clear();
    m_texts.clear();
}

MeasuredValuesPrintResult TableDrawer::draw()
{
    MeasuredValuesPrintResult result;
    // Comes before any measuring, since font metrics taken against the writer depend on its
    // resolution.
    m_writer.setResolution(writerResolution);
    m_writer.setPageLayout(QPageLayout(m_options.pageSize, m_options.orientation, QMarginsF()));
    m_writer.setCreator(QStringLiteral("Quillmere Report Viewer"));
    planChannels();
    scanValues();
    if (!layOut()) {
        result.errorMessage = QStringLiteral("the page is too narrow for the table");
        return result;
    }
    const double captionHeight = lineHeight(captionFontSize) + captionPaddingBottom;
    // Height left for rows below the margins and the header. For A4 portrait at 8.5 points: 842 -
    // 68.03 - 50.48, about 723.5 points, or 48 rows of 15; with the caption 46.
    const double rowSpace = m_pageHeight - 2 * pageMargin - m_headerHeight;
    const auto firstCapacity
        = std::size_t(std::max(0.0, std::floor((rowSpace - captionHeight) / m_rowHeight)));
    // The lower bound of zero is applied before the conversion, as a negative number must not be
    // turned into an unsigned count.
    const auto capacity = std::size_t(std::max(0.0, std::floor(rowSpace / m_rowHeight)));
    // With a capacity of zero the loop below would take no rows and not come to an end.
    if (capacity == 0 || firstCapacity == 0) {
        result.errorMessage = QStringLiteral("the page is too small for one row of the table");
        return result;
    }
    if (!m_painter.begin(&m_writer)) {
        result.errorMessage = QStringLiteral("the PDF could not be started");
        return result;
    }
    m_painter.setRenderHint(QPainter::Antialiasing, false);

    const MeasuredValues::Rows &rows = m_source.values->rows();
    auto chunk = rows.cbegin();
    std::size_t rowNumber = 0;
    bool firstChunk = true;
    // The body runs at least once, so a report without rows still gets its caption and header.
    do {
        // The rows are cut once for all blocks. On the first round each block takes the smaller
        // number, though only the first block carries the caption, so that pages of the same round
        // show the same times.
        const std::size_t count = firstChunk ? firstCapacity : capacity;
        auto end = chunk;
        std::size_t taken = 0;
        while (end != rows.cend() && taken < count) {
            ++end;
            ++taken;
        }
        // The blocks of the same rows follow one another before the next rows begin. 100 rows with
        // capacities 46 and 48 make rounds of 46, 48 and 6; with two blocks that is six pages.
        for (std::size_t b = 0; b < m_blocks.size(); ++b)
            drawPage(m_blocks[b], chunk, end, rowNumber, firstChunk && b == 0);
        chunk = end;
        rowNumber += taken;
        firstChunk = false;
    } while (chunk != rows.cend());

    // Ending the painter completes the PDF, so success is reported only after this.
    if (!m_painter.end()) {
        result.errorMessage = QStringLiteral("the PDF could not be finished");
        return result;
    }
    result.ok = true;
    result.pageCount = m_pageCount;
    result.blockCount = int(m_blocks.size());
    result.valueFontSize = m_valueSize;
    return result;
}

// Guards against option values that are no number as well as NaN and infinity, which would upset
// the size search in layOut().
double number(const QVariant &value, double fallback)
{
    bool ok = false;
    const double n = value.toDouble(&ok);
    return ok && std::isfinite(n) ? n : fallback;
}

} // namespace

MeasuredValuesPrintOptions
MeasuredValuesPrintOptions::fromOptionsDocument(const QVariantMap &document)
{
    MeasuredValuesPrintOptions options;
    options.fontSize = number(document.value(QStringLiteral("printFontSize")), options.fontSize);
    // Zero and negative sizes are replaced by 10 points.
    if (!(options.fontSize > 0))
        options.fontSize = 10;
    // Columns show unless the document turns them off; planChannel() uses these values where a
    // channel has no setting of its own.
    options.showQIec = document.value(QStringLiteral("showQIec"), true).toBool();
    options.showV = document.value(QStringLiteral("showV"), true).toBool();
    options.showRIV = document.value(QStringLiteral("showRIV"), true).toBool();
    options.perChannelSettings = document.value(QStringLiteral("perChannelSettings")).toMap();
    // Keeps the first character; a missing or empty entry leaves the choice to the locale.
    options.decimalPoint = document.value(QStringLiteral("decimalPoint")).toString().left(1);
    for (const QVariant &id : document.value(QStringLiteral("channelOrder")).toList()) {
        bool ok = false;
        const int deviceId = id.toInt(&ok);
        // Entries that are no integers are skipped here; unknown and repeated ids are dropped
        // later by planChannels().
        if (ok)
            options.channelOrder.push_back(deviceId);
    }
    return options;
}

MeasuredValuesPdfWriter::MeasuredValuesPdfWriter(const MeasuredValuesSource &source,
                                                 const MeasuredValuesPrintOptions &options)
    : m_source(source), m_options(options)
{ }

// The device must be open already and is not closed here. The model pointers are tested first
// because the constructor and the methods of TableDrawer dereference them without a test.
MeasuredValuesPrintResult MeasuredValuesPdfWriter::write(QIODevice *device) const
{
    MeasuredValuesPrintResult result;
    if (!m_source.devices || !m_source.values || !m_source.columnIndex || !m_source.seen) {
        result.errorMessage = QStringLiteral("no report model to print");
        return result;
    }
    if (!device || !device->isWritable()) {
        result.errorMessage = QStringLiteral("the output is not open for writing");
        return result;
    }
    // Declared before the drawer so that it is destroyed after it, as the drawer's painter works
    // on this writer.
    QPdfWriter writer(device);
    TableDrawer drawer(m_source, m_options, writer);
    return drawer.draw();
}

// QSaveFile writes to a temporary file and replaces the target on commit(), so a failed print
// leaves an existing file as it was.
MeasuredValuesPrintResult MeasuredValuesPdfWriter::write(const QString &fileName) const
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        MeasuredValuesPrintResult result;
        result.errorMessage
            = QStringLiteral("Cannot write \"%1\": %2").arg(fileName, file.errorString());
        return result;
    }
    MeasuredValuesPrintResult result = write(&file);
    if (!result.ok) {
        // Discards the partly written data; the cause from the drawing is then wrapped together
        // with the file name.
        file.cancelWriting();
        result.errorMessage
            = QStringLiteral("Cannot write \"%1\": %2").arg(fileName, result.errorMessage);
        return result;
    }
    // Data may fail to reach the disk only now, so the success reported by the drawing is taken
    // back here.
    if (!file.commit()) {
        result.ok = false;
        result.errorMessage
            = QStringLiteral("Cannot write \"%1\": %2").arg(fileName, file.errorString());
        qCWarning(lcConverter) << result.errorMessage;
    }
    return result;
}

} // namespace quillmere
