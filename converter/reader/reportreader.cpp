// The reader's nesting state machine and element-name table.
#include "reportreader.h"

#include "pagetext.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QXmlStreamReader>

#include <iterator>

namespace {

// Ties an element name to the state the reader takes while that element is open. Rows are
// addressed by index, which lets a looked-up name be remembered as a plain int, with -1 for names
// that have no row.
struct TableElement
{
    QLatin1String name;
    quillmere::ReportReader::State state;
};

using Reader = quillmere::ReportReader;

// In the order in which the names are tested.
const TableElement tableElements[] = {
    {QLatin1String("report"), Reader::REPORT_TAG_OPEN},
    {QLatin1String("testInfo"), Reader::TEST_INFO_TAG_OPEN},
    {QLatin1String("customInfo"), Reader::CUSTOM_INFO_TAG_OPEN},
    {QLatin1String("pdMeasurement"), Reader::PD_MEASUREMENT_TAG_OPEN},
    {QLatin1String("sensorList"), Reader::SENSOR_LIST_TAG_OPEN},
    {QLatin1String("device"), Reader::DEVICE_TAG_OPEN},
    {QLatin1String("deviceSettings"), Reader::DEVICE_SETTINGS_TAG_OPEN},
    {QLatin1String("threeFreqSettings"), Reader::THREEFREQ_SETTINGS_TAG_OPEN},
    {QLatin1String("tbandFilter"), Reader::TBAND_FILTER_TAG_OPEN},
    {QLatin1String("dividerFactors"), Reader::DIVIDER_FACTORS_TAG_OPEN},
    {QLatin1String("channelGatingSettings"), Reader::CHANNEL_GATING_SETTINGS_TAG_OPEN},
    {QLatin1String("deviceStatus"), Reader::DEVICE_STATUS_TAG_OPEN},
    {QLatin1String("assessmentThresholds"), Reader::ASSESSMENT_THRESHOLDS_TAG_OPEN},
    {QLatin1String("threePardSettings"), Reader::THREEPARD_SETTINGS_TAG_OPEN},
    {QLatin1String("measuredData"), Reader::MEASURED_DATA_TAG_OPEN},
    {QLatin1String("dataForDevice"), Reader::DATA_FOR_DEVICE_TAG_OPEN},
    {QLatin1String("basicData"), Reader::BASIC_DATA_TAG_OPEN},
    {QLatin1String("rivData"), Reader::RIV_DATA_TAG_OPEN},
    {QLatin1String("additionalStatistics"), Reader::ADDITIONAL_STATS_TAG_OPEN},
    {QLatin1String("measurementSetup"), Reader::MEASUREMENT_SETUP_TAG_OPEN},
    {QLatin1String("screenshot"), Reader::SCREENSHOT_TAG_OPEN},
    {QLatin1String("screenshots"), Reader::SCREENSHOTS_TAG_OPEN},
};

/// Index of \a name in tableElements, or -1.
int tableIndexOf(const QString &name)
{
    // A linear scan with a case-sensitive comparison: "device" gives 5, "Device" gives -1. The
    // names are distinct, so the order of the rows affects the cost but not the result. Cached
    // names pay for this scan once, in elementNameId.
    for (int i = 0; i < int(std::size(tableElements)); ++i) {
        if (tableElements[i].name == name)
            return i;
    }
    return -1;
}

// Upper limit on distinct stored names. Once it is reached, stored names are still found by id,
// while a new name is handled without one and scanned for again at each occurrence.
constexpr std::size_t maxCachedElementNames = 4096;
// The probe replaces a modulo by a bit mask, which works only if the size is a power of two.
// Growth doubles the size and so keeps that property.
constexpr std::size_t initialElementNameBuckets = 128; // a power of two

} // namespace

namespace quillmere {

namespace {

// Calling an empty std::function throws std::bad_function_call, so the test lets a caller leave
// out sections it has no use for.
void report(const std::function<void()> &section)
{
    if (section)
        section();
}

} // namespace

ReportReader::ReportReader(ReportModel &model) : m_model(model) { }

ReportReader::~ReportReader() = default;

// Must run between two documents, because read() does not call it. After a complete document the
// state is FINISHED, and isAccepted takes a report element only in HTML_STARTED, so a second file
// would have its root refused.
void ReportReader::reset()
{
    m_model.clear();
    resetContext();
    m_errors.clear();
    m_errorLineCount = 0;
    m_state = NOT_STARTED;
    m_reportRootSeen = false;
    m_hasError = false;
    m_errorString.clear();
    m_currentElementName.clear();
    m_currentAttributes.clear();
    m_elementStack.clear();
    // The buckets hold indexes into m_elementNames, so both are emptied together. Clearing just
    // the names would leave buckets that point past the end. An empty bucket list makes
    // elementNameId allocate a new one on its next call.
    m_elementNames.clear();
    m_elementNameBuckets.clear();
    m_currentNameId = -1;
}

// Pulls one token at a time and passes it to the matching handler. Returns false only when
// stopRequested ended the run. A malformed file still returns true and is signalled through
// m_hasError and m_errorString. stopRequested has to be callable, since it is invoked before each
// token without a test for emptiness.
bool ReportReader::read(QIODevice &file, const Sections &sections,
                        const std::function<bool()> &stopRequested)
{
    QXmlStreamReader reader(&file);
    // The handlers reach the parser and the callbacks through these two members. They point at a
    // local object and at the caller's argument, so they are valid during this call only and are
    // set back to null before it returns.
    m_reader = &reader;
    m_sections = &sections;
    m_bytesRead.store(0, std::memory_order_relaxed);
    // For a sequential device QIODevice::size() gives just the bytes available now, so the total
    // covers the whole input only for a random-access device such as a file.
    m_bytesTotal.store(file.size(), std::memory_order_relaxed);
    quint32 tokens = 0;
    bool stopped = false;
    while (!reader.atEnd()) {
        // True when the low 12 bits are zero, so the position is stored at tokens 4096, 8192 and
        // so on. The parser reads ahead in blocks, which makes file.pos() run somewhat ahead of
        // the token being handled. Relaxed order suffices for a bare progress number, but it must
        // not be used to conclude that other data is ready.
        if ((++tokens & 0xFFF) == 0)
            m_bytesRead.store(file.pos(), std::memory_order_relaxed);
        if (stopRequested()) {
            stopped = true;
            break;
        }
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            onStartElement(reader.name(), reader.attributes());
            break;
        case QXmlStreamReader::EndElement:
            onEndElement();
            break;
        // A parse error makes atEnd() true before this token arrives, so documentRead is not
        // reported for a malformed file.
        case QXmlStreamReader::EndDocument:
            onEndDocument();
            break;
        case QXmlStreamReader::Characters:
            // Drops the indentation between elements. One element's text can arrive as several
            // Characters tokens, for instance around a comment, so readText may run more than once
            // for it.
            if (!reader.isWhitespace())
                readText(reader.text());
            break;
        default:
            break;
        }
    }
    // After a stop no error is recorded, even if the parser had one. Otherwise this also picks up
    // an error raised by onEndElement.
    m_hasError = !stopped && reader.hasError();
    if (m_hasError) {
        m_errorString = reader.errorString();
        // Error lines are HTML, so the parser's plain text goes through pageSafeText first. This
        // has to happen while m_reader is still set, or the line would show position 0:0.
        appendErrorLine(pageSafeText(m_errorString));
    }
    m_reader = nullptr;
    m_sections = nullptr;
    return !stopped;
}

void ReportReader::onStartElement(const QStringRef &rawName, const QXmlStreamAttributes &attributes)
{
    ++m_elementSerial;
    // Each name is looked up once per file: the stored copy is shared instead of copying the
    // reader's text for every element, and its place in the state table is remembered.
    const int id = elementNameId(rawName);
    // The name cache is full and does not hold this name. It is copied and looked up for this
    // element alone, and -1 records that it has no id.
    if (id < 0) {
        const QString name = rawName.toString();
        startElement(name, tableIndexOf(name), -1, attributes);
        return;
    }
    // A reference into a vector: nothing may add to m_elementNames until startElement returns, or
    // the reference could dangle.
    const ElementName &known = m_elementNames[std::size_t(id)];
    startElement(known.name, known.tableIndex, id, attributes);
}

// Returns the index of the name in m_elementNames, adding it at first sight, or -1 when the limit
// is reached. The hash table uses open addressing: buckets hold ids, -1 marks a free one, and
// collisions move on to the next bucket. The name has to be copied when stored, because the
// reader's text is valid only until the next token.
int ReportReader::elementNameId(const QStringRef &rawName)
{
    if (m_elementNameBuckets.empty())
        m_elementNameBuckets.assign(initialElementNameBuckets, -1);
    const uint hash = qHash(rawName);
    const std::size_t mask = m_elementNameBuckets.size() - 1;
    // With 128 buckets the mask is 127, so a hash of 300 starts at bucket 44. The increment wraps
    // from 127 to 0 through the same mask.
    std::size_t bucket = hash & mask;
    for (;; bucket = (bucket + 1) & mask) {
        const int id = m_elementNameBuckets[bucket];
        if (id < 0)
            break;
        const ElementName &entry = m_elementNames[std::size_t(id)];
        // Different names can share a hash, so the text decides. Comparing the hashes first spares
        // most string comparisons while passing over other entries.
        if (entry.hash == hash && entry.name == rawName)
            return id;
    }
    // A file of ever new names must not grow the table without bound.
    if (m_elementNames.size() >= maxCachedElementNames)
        return -1;
    ElementName entry;
    entry.name = rawName.toString();
    entry.hash = hash;
    entry.tableIndex = tableIndexOf(entry.name);
    const int id = int(m_elementNames.size());
    m_elementNames.push_back(std::move(entry));
    // The search above stopped at a free bucket, which is where a later search for this name will
    // look. If the table grows next, the new entry is placed again along with the others.
    m_elementNameBuckets[bucket] = id;
    // At most half full, so that every probe ends soon at a free bucket.
    if (2 * m_elementNames.size() > m_elementNameBuckets.size()) {
        // The 65th name gives 130 > 128 and doubles the table to 256 buckets. Start positions
        // depend on the mask, so all ids are placed again, using the stored hashes instead of
        // hashing the names anew. At the limit of 4096 names the table has 8192 buckets and stops
        // growing.
        std::vector<int> buckets(2 * m_elementNameBuckets.size(), -1);
        const std::size_t newMask = buckets.size() - 1;
        for (std::size_t i = 0; i < m_elementNames.size(); ++i) {
            std::size_t b = m_elementNames[i].hash & newMask;
            while (buckets[b] >= 0)
                b = (b + 1) & newMask;
            buckets[b] = int(i);
        }
        m_elementNameBuckets.swap(buckets);
    }
    return id;
}

void ReportReader::startElement(const QString &name, int tableIndex, int nameId,
                                const QXmlStreamAttributes &attributes)
{
    if (tableIndex >= 0) {
        const State state = tableElements[tableIndex].state;
        // Inside a measurement set-up a device is plain content.
        if (!(state == DEVICE_TAG_OPEN && m_state == MEASUREMENT_SETUP_TAG_OPEN)) {
            enterState(state, name, attributes, nameId);
            return;
        }
    }
    // A plain element leaves m_state at that of its nearest known ancestor, but still pushes a
    // frame, since onEndElement pops one for each end tag. The push must come first because it
    // saves the parent's name and attributes.
    pushFrame();
    m_currentElementName = name;
    m_currentNameId = nameId;
    keepAttributes(attributes);
}

/// Keeps the attributes of the element just opened where a later step reads them: the channel
/// of a dataForDevice (or of a plain element inside it) for its rivData, the channels of a
/// channelsInvolved element, the labels of customInfo. Elsewhere nothing reads them, and not
/// keeping them spares the reader a copy of its attribute list for every element.
void ReportReader::keepAttributes(const QXmlStreamAttributes &attributes)
{
    switch (m_state) {
    case DATA_FOR_DEVICE_TAG_OPEN:
    case THREEPARD_SETTINGS_TAG_OPEN:
    case CUSTOM_INFO_TAG_OPEN:
        m_currentAttributes = attributes;
        break;
    default:
        m_currentAttributes = QXmlStreamAttributes();
        break;
    }
}

// Decides from the enclosing state alone whether an element may open here, except that testInfo
// also depends on the model holding none yet. For example, deviceSettings is accepted under
// pdMeasurement or device, but dividerFactors only under deviceSettings. A change of the rules
// here needs the matching text in misplacedMessage.
bool ReportReader::isAccepted(State newState) const
{
    switch (newState) {
    case REPORT_TAG_OPEN:
        return m_state == HTML_STARTED;
    case TEST_INFO_TAG_OPEN:
        return m_state == REPORT_TAG_OPEN && !m_model.testInfo;
    case CUSTOM_INFO_TAG_OPEN:
        return m_state == TEST_INFO_TAG_OPEN;
    case PD_MEASUREMENT_TAG_OPEN:
        return m_state == REPORT_TAG_OPEN;
    case SENSOR_LIST_TAG_OPEN:
        return m_state == PD_MEASUREMENT_TAG_OPEN;
    case DEVICE_TAG_OPEN:
        return m_state == SENSOR_LIST_TAG_OPEN;
    case DEVICE_SETTINGS_TAG_OPEN:
        return m_state == PD_MEASUREMENT_TAG_OPEN || m_state == DEVICE_TAG_OPEN;
    case DIVIDER_FACTORS_TAG_OPEN:
    case CHANNEL_GATING_SETTINGS_TAG_OPEN:
    case THREEFREQ_SETTINGS_TAG_OPEN:
    case MEASUREMENT_SETUP_TAG_OPEN:
        return m_state == DEVICE_SETTINGS_TAG_OPEN;
    case TBAND_FILTER_TAG_OPEN:
        return m_state == THREEFREQ_SETTINGS_TAG_OPEN;
    case ASSESSMENT_THRESHOLDS_TAG_OPEN:
    case THREEPARD_SETTINGS_TAG_OPEN:
    case MEASURED_DATA_TAG_OPEN:
    case SCREENSHOTS_TAG_OPEN:
        return m_state == PD_MEASUREMENT_TAG_OPEN;
    case DEVICE_STATUS_TAG_OPEN:
        return m_state == DEVICE_TAG_OPEN || m_state == DEVICE_SETTINGS_TAG_OPEN
            || m_state == DATA_FOR_DEVICE_TAG_OPEN;
    case DATA_FOR_DEVICE_TAG_OPEN:
        return m_state == MEASURED_DATA_TAG_OPEN;
    case BASIC_DATA_TAG_OPEN:
    case RIV_DATA_TAG_OPEN:
    case ADDITIONAL_STATS_TAG_OPEN:
        return m_state == DATA_FOR_DEVICE_TAG_OPEN;
    case SCREENSHOT_TAG_OPEN:
        return m_state == PD_MEASUREMENT_TAG_OPEN || m_state == SCREENSHOTS_TAG_OPEN;
    case NOT_STARTED:
    case HTML_STARTED:
    case FINISHED:
        break;
    }
    return false;
}

QString ReportReader::misplacedMessage(State newState) const
{
    switch (newState) {
    case REPORT_TAG_OPEN:
        return QCoreApplication::translate(
            "ReportConverter",
            "<code>&lt;report&gt;</code> tag seen before HTML file was started.");
    case TEST_INFO_TAG_OPEN:
        // Directly inside a report, isAccepted refuses testInfo only when the model already has
        // one, so this state means a repetition and not a wrong parent.
        if (m_state == REPORT_TAG_OPEN)
            return QCoreApplication::translate(
                "ReportConverter", "<code>&lt;testInfo&gt;</code> element seen more than once.");
        return QCoreApplication::translate("ReportConverter",
                                           "<code>&lt;testInfo&gt;</code> element seen outside of "
                                           "<code>&lt;report&gt;</code> element.");
    case CUSTOM_INFO_TAG_OPEN:
        return QCoreApplication::translate(
            "ReportConverter",
            "<code>&lt;customInfo&gt;</code> element seen outside of "
            "<code>&lt;testInfo&gt;</code> element.");
    case PD_MEASUREMENT_TAG_OPEN:
        return QCoreApplication::translate(
            "ReportConverter",
            "<code>&lt;pdMeasurement&gt;</code> element seen outside of "
            "<code>&lt;report&gt;</code> element.");
    case SENSOR_LIST_TAG_OPEN:
        return QCoreApplication::translate(
            "ReportConverter",
            "<code>&lt;sensorList&gt;</code> element seen outside of "
            "<code>&lt;pdMeasurement&gt;</code> element.");
    case DEVICE_TAG_OPEN:
        return QCoreApplication::translate("ReportConverter",
                                           "<code>&lt;device&gt;</code> element seen outside of "
                                           "<code>&lt;sensorList&gt;</code> element.");
    case DEVICE_SETTINGS_TAG_OPEN:
        return QCoreApplication::translate(
            "ReportConverter",
            "<code>&lt;deviceSettings&gt;</code> element seen outside of "
            "<code>&lt;device&gt;</code> or <code>&lt;pdMeasurement&gt;</code> "
            "elements.");
    case DIVIDER_FACTORS_TAG_OPEN:
        return QCoreApplication::translate(
            "ReportConverter",
            "<code>&lt;dividerFactors&gt;</code> element seen outside of "
            "<code>&lt;deviceSettings&gt;</code> element.");
    case CHANNEL_GATING_SETTINGS_TAG_OPEN:
        return QCoreApplication::translate(
            "ReportConverter",
            "<code>&lt;channelGatingSettings&gt;</code> element seen outside of "
            "<code>&lt;deviceSettings&gt;</code> element.");
    case THREEFREQ_SETTINGS_TAG_OPEN:
        return QCoreApplication::translate(
            "ReportConverter",
            "<code>&lt;threeFreqSettings&gt;</code> element seen outside of "
            "<code>&lt;deviceSettings&gt;</code> element.");
    case TBAND_FILTER_TAG_OPEN:
        return QCoreApplication::translate(
            "ReportConverter",
            "<code>&lt;tbandFilter&gt;</code> element seen outside of "
            "<code>&lt;threeFreqSettings&gt;</code> element.");
    case MEASUREMENT_SETUP_TAG_OPEN:
        return QCoreApplication::translate(
            "ReportConverter",
            "<code>&lt;measurementSetup&gt;</code> element seen outside of "
            "<code>&lt;deviceSettings&gt;</code> element.");
    case ASSESSMENT_THRESHOLDS_TAG_OPEN:
        return QCoreApplication::translate(
            "ReportConverter",
            "<code>&lt;assessmentThresholds&gt;</code> element seen outside of "
            "<code>&lt;pdMeasurement&gt;</code> element.");
    case THREEPARD_SETTINGS_TAG_OPEN:
        return QCoreApplication::translate(
            "ReportConverter",
            "<code>&lt;threePardSettings&gt;</code> element seen outside of "
            "<code>&lt;pdMeasurement&gt;</code> element.");
    case DEVICE_STATUS_TAG_OPEN:
        return QCoreApplication::translate(
            "ReportConverter",
            "<code>&lt;deviceStatus&gt;</code> element seen outside of "
            "<code>&lt;device&gt;</code>, <code>&lt;dataForDevice&gt;</code> or "
            "<code>&lt;deviceSettings&gt;</code> elements.");
    case MEASURED_DATA_TAG_OPEN:
        return QCoreApplication::translate(
            "ReportConverter",
            "<code>&lt;measuredData&gt;</code> element seen outside of "
            "<code>&lt;pdMeasurement&gt;</code> element.");
    case DATA_FOR_DEVICE_TAG_OPEN:
        return QCoreApplication::translate(
            "ReportConverter",
            "<code>&lt;dataForDevice&gt;</code> element seen outside of "
            "<code>&lt;measuredData&gt;</code> element.");
    case BASIC_DATA_TAG_OPEN:
        return QCoreApplication::translate("ReportConverter",
                                           "<code>&lt;basicData&gt;</code> element seen outside of "
                                           "<code>&lt;dataForDevice&gt;</code> element.");
    case RIV_DATA_TAG_OPEN:
        return QCoreApplication::translate("ReportConverter",
                                           "<code>&lt;rivData&gt;</code> element seen outside of "
                                           "<code>&lt;dataForDevice&gt;</code> element.");
    case ADDITIONAL_STATS_TAG_OPEN:
        return QCoreApplication::translate(
            "ReportConverter",
            "<code>&lt;additionalStatistics&gt;</code> element seen outside of "
            "<code>&lt;dataForDevice&gt;</code> element.");
    case SCREENSHOTS_TAG_OPEN:
        return QCoreApplication::translate(
            "ReportConverter",
            "<code>&lt;screenshots&gt;</code> element seen outside of "
            "<code>&lt;pdMeasurement&gt;</code> element.");
    case SCREENSHOT_TAG_OPEN:
        return QCoreApplication::translate(
            "ReportConverter",
            "<code>&lt;screenshot&gt;</code> element seen outside of "
            "<code>&lt;pdMeasurement&gt;</code> or "
            "<code>&lt;screenshots&gt;</code> elements.");
    case NOT_STARTED:
    case HTML_STARTED:
    case FINISHED:
        break;
    }
    return QString();
}

// Reports or refuses the element, then moves to newState in both cases. Following a misplaced
// element keeps its children judged against their real parent: a misplaced deviceSettings that
// holds dividerFactors gives one error line, not two.
void ReportReader::enterState(State newState, const QString &name,
                              const QXmlStreamAttributes &attributes, int nameId)
{
    if (newState == m_state) {
        // An element nested in one of its own kind has no effect.
        pushFrame();
        m_currentElementName = name;
        m_currentNameId = nameId;
        keepAttributes(attributes);
        return;
    }

    // The first known element starts the document, even if it is misplaced. The change to
    // HTML_STARTED must come before isAccepted, which demands that state for a report. A document
    // that ends without a known element goes to FINISHED without documentStarted being called.
    if (m_state == NOT_STARTED) {
        if (newState != FINISHED)
            report(m_sections->documentStarted);
        m_state = HTML_STARTED;
    }

    noteTimeAndDevice(attributes);

    if (newState == FINISHED) {
        // The end of the document has been reported already.
    } else if (isAccepted(newState)) {
        if (newState == REPORT_TAG_OPEN) {
            // Tested before this element's own frame is pushed, so an empty stack means that
            // report is the root. Inside an unknown root the stack already has a frame and the
            // flag becomes false.
            m_reportRootSeen = m_elementStack.isEmpty();
            report(m_sections->reportStarted);
        } else {
            enterElement(newState, attributes);
        }
    } else {
        appendErrorLine(misplacedMessage(newState));
    }

    pushFrame();
    m_state = newState;
    m_currentElementName = name;
    m_currentNameId = nameId;
    keepAttributes(attributes);
}

void ReportReader::pushFrame()
{
    m_elementStack.append(
        ElementFrame {m_state, m_currentElementName, m_currentAttributes, m_currentNameId});
}

void ReportReader::onEndElement()
{
    if (m_elementStack.isEmpty()) {
        if (m_reader)
            m_reader->raiseError(QCoreApplication::translate("ReportConverter", "malformed file."));
        return;
    }

    // The frame holds the parent's state, while m_state still belongs to the element being closed.
    // For the end of a device in a sensorList, frame.state is SENSOR_LIST_TAG_OPEN and m_state is
    // DEVICE_TAG_OPEN. Both are needed below, so the parent's values are restored last.
    ElementFrame frame = m_elementStack.takeLast();
    if (frame.state == REPORT_TAG_OPEN && m_state == TEST_INFO_TAG_OPEN)
        report(m_sections->generalInformationRead);
    else
        leaveElement(frame.state);

    // An element of these names always holds its own state while it is open, so the name is
    // compared only in that state.
    switch (m_state) {
    case DEVICE_SETTINGS_TAG_OPEN:
        if (m_currentElementName == QLatin1String("deviceSettings"))
            m_currentSettings = nullptr;
        break;
    case THREEPARD_SETTINGS_TAG_OPEN:
        if (m_currentElementName == QLatin1String("threePardSettings"))
            m_currentThreePard = nullptr;
        break;
    case DEVICE_STATUS_TAG_OPEN:
        if (m_currentElementName == QLatin1String("deviceStatus"))
            m_currentStatus = nullptr;
        break;
    case SENSOR_LIST_TAG_OPEN:
        if (m_currentElementName == QLatin1String("sensorList"))
            report(m_sections->channelsRead);
        break;
    default:
        break;
    }

    m_state = frame.state;
    m_currentElementName = std::move(frame.name);
    m_currentAttributes = std::move(frame.attributes);
    m_currentNameId = frame.nameId;
}

void ReportReader::onEndDocument()
{
    // Reported before the state changes, so the callback runs while the reader is not yet
    // FINISHED. enterState then pushes a frame that no end tag pops; it stays on the stack until
    // reset().
    report(m_sections->documentRead);
    enterState(FINISHED, m_currentElementName, QXmlStreamAttributes());
}

void ReportReader::appendErrorLine(const QString &message)
{
    // A hostile file can hold millions of problems: the list keeps the first ones and counts
    // the rest, so that memory and the page stay bounded.
    ++m_errorLineCount;
    if (m_errorLineCount > MaxErrorLines)
        return;
    const qint64 line = m_reader ? m_reader->lineNumber() : 0;
    const qint64 column = m_reader ? m_reader->columnNumber() : 0;
    // The three-argument arg() replaces all markers in one pass, so a message that itself contains
    // %1 is kept as it is.
    m_errors += QCoreApplication::translate("ReportConverter", "ERROR at (%1:%2): %3<br/>")
                    .arg(QString::number(line), QString::number(column), message);
}

QString ReportReader::errors() const
{
    // The counter also includes lines that were not stored, so the difference is the number left
    // out: three problems past MaxErrorLines give "3 more problems". At exactly MaxErrorLines the
    // list is complete and no such line is added.
    if (m_errorLineCount <= MaxErrorLines)
        return m_errors;
    return m_errors
        + QCoreApplication::translate("ReportConverter",
                                      "%1 more problems were found and are not listed.<br/>")
              .arg(m_errorLineCount - MaxErrorLines);
}

} // namespace quillmere
