// Reads a report file token by token, tracks the nesting of its elements and writes the page
// while reading.
#include "logging.h"
#include "reportconverterhandler.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <QXmlStreamReader>

namespace {

// Turns the token stream of a report file into an HTML page in one pass, with m_state naming the
// innermost known element that is open. Each start tag pushes one ElementFrame with the parent's
// state, name and attributes, and the matching end tag pops it to restore them. Known names go
// through enterState(), which checks their parent with isAccepted(); other names leave m_state as
// it is. Misplaced elements and XML errors collect in m_errors, which writeErrorBlock() prints.
// m_out and m_reader point to locals of onProcessRequest() and are null again once it returns.
struct TableElement
{
    // Compared exactly and with case, so "testinfo" does not match "testInfo" and is treated as an
    // unknown element.
    QLatin1String name;
    // The state that m_state takes while this element is the innermost known one.
    ReportConverter::Handler::State state;
};

using H = ReportConverter::Handler;

// In the order in which the names are tested.
const TableElement tableElements[] = {
    {QLatin1String("report"), H::REPORT_TAG_OPEN},
    {QLatin1String("testInfo"), H::TEST_INFO_TAG_OPEN},
    {QLatin1String("customInfo"), H::CUSTOM_INFO_TAG_OPEN},
    {QLatin1String("pdMeasurement"), H::PD_MEASUREMENT_TAG_OPEN},
    {QLatin1String("sensorList"), H::SENSOR_LIST_TAG_OPEN},
    {QLatin1String("device"), H::DEVICE_TAG_OPEN},
    {QLatin1String("deviceSettings"), H::DEVICE_SETTINGS_TAG_OPEN},
    {QLatin1String("threeFreqSettings"), H::THREEFREQ_SETTINGS_TAG_OPEN},
    {QLatin1String("tbandFilter"), H::TBAND_FILTER_TAG_OPEN},
    {QLatin1String("dividerFactors"), H::DIVIDER_FACTORS_TAG_OPEN},
    {QLatin1String("channelGatingSettings"), H::CHANNEL_GATING_SETTINGS_TAG_OPEN},
    {QLatin1String("deviceStatus"), H::DEVICE_STATUS_TAG_OPEN},
    {QLatin1String("assessmentThresholds"), H::ASSESSMENT_THRESHOLDS_TAG_OPEN},
    {QLatin1String("threePardSettings"), H::THREEPARD_SETTINGS_TAG_OPEN},
    {QLatin1String("measuredData"), H::MEASURED_DATA_TAG_OPEN},
    {QLatin1String("dataForDevice"), H::DATA_FOR_DEVICE_TAG_OPEN},
    {QLatin1String("basicData"), H::BASIC_DATA_TAG_OPEN},
    {QLatin1String("rivData"), H::RIV_DATA_TAG_OPEN},
    {QLatin1String("additionalStatistics"), H::ADDITIONAL_STATS_TAG_OPEN},
    {QLatin1String("measurementSetup"), H::MEASUREMENT_SETUP_TAG_OPEN},
    {QLatin1String("screenshot"), H::SCREENSHOT_TAG_OPEN},
    {QLatin1String("screenshots"), H::SCREENSHOTS_TAG_OPEN},
};

} // namespace

ReportConverter::Handler::Handler() = default;

ReportConverter::Handler::~Handler() = default;

void ReportConverter::Handler::onProcessRequest(QString xmlFileName, QIODevice *htmlFile)
{
    // Drops what an earlier request left behind. The stack needs this even after a good run,
    // because the change to FINISHED pushes a frame that no end tag pops.
    resetModel();
    m_errors.clear();
    m_state = NOT_STARTED;
    m_currentElementName.clear();
    m_currentAttributes.clear();
    m_elementStack.clear();

    QTextStream out(htmlFile);
    out.setCodec("UTF-8");
    m_out = &out;
    m_xmlFileName = xmlFileName;

    QFile file(xmlFileName);
    if (!file.open(QIODevice::ReadOnly)) {
        qCInfo(lcConverter) << "cannot open report file" << xmlFileName << file.errorString();
        // Nothing has been read, so m_state is still NOT_STARTED: writeErrorBlock() begins the
        // page itself and, with its last argument true, also closes it.
        writeErrorBlock(xmlFileName, tr("The file could not be found."), true);
        // The stream is emptied into the device before the result is sent, so that the
        // receiver never ends the output while data are still on their way.
        out.flush();
        m_out = nullptr;
        emit processingComplete(false);
        return;
    }

    QXmlStreamReader reader(&file);
    m_reader = &reader;
    // atEnd() also turns true on an error, whether the parser found it or onEndElement() raised
    // it, so the loop stops there and the error is handled below.
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            onStartElement(reader.name().toString(), reader.attributes());
            break;
        case QXmlStreamReader::EndElement:
            onEndElement();
            break;
        case QXmlStreamReader::EndDocument:
            onEndDocument();
            break;
        // The line breaks and indentation between elements arrive as Characters tokens too and
        // must not be taken for values.
        case QXmlStreamReader::Characters:
            if (!reader.isWhitespace())
                readText(reader.text());
            break;
        default:
            break;
        }
    }

    // After an error no EndDocument token arrives, so onEndDocument() has not run and the page
    // must be finished here. An empty file, for example, gets just the head and the error block,
    // without composeBody().
    if (reader.hasError()) {
        // Parser messages can quote text from the file, so they are escaped here.
        // appendErrorLine() expects HTML, because the texts of misplacedMessage() bring their own
        // markup.
        appendErrorLine(reader.errorString().toHtmlEscaped());
        if (m_state != NOT_STARTED)
            composeBody();
        writeErrorBlock(xmlFileName, QString(), true);
    }

    out.flush();
    m_reader = nullptr;
    m_out = nullptr;
    file.close();
    // The result tells whether report content was reached, not whether it was free of errors: a
    // file cut off inside its report element gives true along with an error block, an empty file
    // gives false.
    emit processingComplete(m_state != NOT_STARTED);
    emit updateHasScreenshots(!m_screenshots.empty());
}

// Whichever way is taken, exactly one frame is pushed, here or in enterState(). onEndElement()
// relies on this, as it pops one frame for each end tag.
void ReportConverter::Handler::onStartElement(const QString &name,
                                              const QXmlStreamAttributes &attributes)
{
    ++m_elementSerial;
    for (const TableElement &element : tableElements) {
        if (element.name != name)
            continue;
        // Inside a measurement set-up a device is plain content.
        if (element.state == DEVICE_TAG_OPEN && m_state == MEASUREMENT_SETUP_TAG_OPEN)
            break;
        enterState(element.state, name, attributes);
        return;
    }
    // Since m_state is not changed here, children are judged by the nearest known element: a
    // testInfo inside an unknown element directly below report still counts as a child of report.
    pushFrame();
    m_currentElementName = name;
    m_currentAttributes = attributes;
}

// Judges the new element by m_state, which must still be that of its parent, so enterState() asks
// before it changes the state.
bool ReportConverter::Handler::isAccepted(State newState) const
{
    switch (newState) {
    case REPORT_TAG_OPEN:
        // HTML_STARTED is set when the first known element arrives, so report passes as the
        // outermost known element but not inside another known one.
        return m_state == HTML_STARTED;
    case TEST_INFO_TAG_OPEN:
        return m_state == REPORT_TAG_OPEN && !m_testInfo;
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
    // These stand for no element of the file. enterState() deals with FINISHED before it would ask
    // here.
    case NOT_STARTED:
    case HTML_STARTED:
    case FINISHED:
        break;
    }
    return false;
}

// Expects a state that isAccepted() has just refused, with m_state unchanged since then. The text
// is ready HTML, with the element names' angle brackets written as entities.
QString ReportConverter::Handler::misplacedMessage(State newState) const
{
    switch (newState) {
    case REPORT_TAG_OPEN:
        return QCoreApplication::translate(
            "ReportConverter",
            "<code>&lt;report&gt;</code> tag seen before HTML file was started.");
    case TEST_INFO_TAG_OPEN:
        // Below report the place was right, so the refusal can only have come from m_testInfo
        // being set already.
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

// A refused element still becomes the current state, so its children are judged against it and one
// misplacement does not set off a chain of errors: a sensorList directly below report is reported,
// the device inside it is not.
void ReportConverter::Handler::enterState(State newState, const QString &name,
                                          const QXmlStreamAttributes &attributes)
{
    // Tested before isAccepted(), so such nesting is not reported as an error. The frame is still
    // needed, because the inner end tag pops one as well.
    if (newState == m_state) {
        // An element nested in one of its own kind has no effect.
        pushFrame();
        m_currentElementName = name;
        m_currentAttributes = attributes;
        return;
    }

    if (m_state == NOT_STARTED) {
        // onEndDocument() has already written the head if no known element was entered, so
        // FINISHED must not write a second one.
        if (newState != FINISHED)
            writeDocumentHead();
        m_state = HTML_STARTED;
    }

    // Runs before the check of the position, so it sees the attributes of misplaced elements too.
    noteTimeAndDevice(attributes);

    if (newState == FINISHED) {
        writeDocumentEnd();
    } else if (isAccepted(newState)) {
        if (newState == REPORT_TAG_OPEN)
            writeTitle();
        else
            enterElement(newState, attributes);
    } else {
        appendErrorLine(misplacedMessage(newState));
    }

    // For the first known element the saved state is HTML_STARTED rather than NOT_STARTED, so once
    // a known root element is closed, m_state still shows that a page was begun.
    pushFrame();
    m_state = newState;
    m_currentElementName = name;
    m_currentAttributes = attributes;
}

// Must be called before m_state and the current name and attributes are overwritten, since it
// copies the parent's values from them.
void ReportConverter::Handler::pushFrame()
{
    m_elementStack.append(ElementFrame {m_state, m_currentElementName, m_currentAttributes});
}

// Until the assignments at the end, m_state and m_currentElementName describe the element being
// closed, while frame describes its parent. leaveElement() is called within that span.
void ReportConverter::Handler::onEndElement()
{
    if (m_elementStack.isEmpty()) {
        // The raised error ends the reading loop and is then reported like any parser error.
        if (m_reader)
            m_reader->raiseError(QCoreApplication::translate("ReportConverter", "malformed file."));
        return;
    }

    ElementFrame frame = m_elementStack.takeLast();
    // Both states are needed to recognise the end of testInfo itself: when an unknown child of
    // testInfo closes, frame.state and m_state are both TEST_INFO_TAG_OPEN.
    if (frame.state == REPORT_TAG_OPEN && m_state == TEST_INFO_TAG_OPEN)
        writeGeneralInfoTable();
    else
        leaveElement(frame.state);

    // The name decides here, not the state. When an unknown child of deviceSettings closes,
    // m_state is DEVICE_SETTINGS_TAG_OPEN as well, but the settings are still in use.
    if (m_currentElementName == QLatin1String("deviceSettings"))
        m_currentSettings = nullptr;
    else if (m_currentElementName == QLatin1String("threePardSettings"))
        m_currentThreePard = nullptr;
    else if (m_currentElementName == QLatin1String("deviceStatus"))
        m_currentStatus = nullptr;
    else if (m_currentElementName == QLatin1String("sensorList"))
        writeChannelWidthStyle();

    m_state = frame.state;
    m_currentElementName = std::move(frame.name);
    m_currentAttributes = std::move(frame.attributes);
}

// The error block goes after the body and leaves the document open, because the change to FINISHED
// writes the end of the page.
void ReportConverter::Handler::onEndDocument()
{
    if (m_state == NOT_STARTED)
        writeDocumentHead();
    composeBody();
    if (!m_errors.isEmpty())
        writeErrorBlock(m_xmlFileName, QString(), false);
    enterState(FINISHED, m_currentElementName, QXmlStreamAttributes());
}

// Both details and m_errors are inserted as HTML, so callers must escape plain text first; the
// file name is escaped here. Empty details stand for the errors collected so far.
void ReportConverter::Handler::writeErrorBlock(const QString &fileName, const QString &details,
                                               bool closeDocument)
{
    if (m_state == NOT_STARTED)
        writeDocumentHead();

    const QString escapedName = fileName.toHtmlEscaped();
    const QString fileText = m_state == NOT_STARTED
        ? QCoreApplication::translate("ReportConverter",
                                      "The file <tt>%1</tt> could not be processed.")
              .arg(escapedName)
        : QCoreApplication::translate("ReportConverter",
                                      "The file <tt>%1</tt> could not be fully processed.")
              .arg(escapedName);
    // The finished texts are later inserted by a single arg() call with several arguments, which
    // fills all places in one pass, so a "%2" within a file name stays as it is.
    const QString detailsText
        = QCoreApplication::translate("ReportConverter", "Details:<br/><i>%1</i>")
              .arg(details.isEmpty() ? m_errors : details);

    *m_out << QStringLiteral("<div class=\"errorMessage\"><h1>%1</h1><p>%2</p><p>%3</p></div>")
                  .arg(QCoreApplication::translate(
                           "ReportConverter",
                           "There were some problems loading the XML report file."),
                       fileText, detailsText);
    if (closeDocument)
        *m_out << QLatin1String("</div></body></html>");
}

// Adds to m_errors without writing to the page. The position is the one the reader has reached,
// which for a misplaced element lies behind its start tag.
void ReportConverter::Handler::appendErrorLine(const QString &message)
{
    const qint64 line = m_reader ? m_reader->lineNumber() : 0;
    const qint64 column = m_reader ? m_reader->columnNumber() : 0;
    m_errors += QCoreApplication::translate("ReportConverter", "ERROR at (%1:%2): %3<br/>")
                    .arg(QString::number(line), QString::number(column), message);
}
