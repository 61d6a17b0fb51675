// Drives a ReportConverter from a command-line program.
#include "convertersession.h"

#include <QEventLoop>
#include <QRegularExpression>

// Makes the signal-driven ReportConverter usable as plain blocking calls. Each request connects to
// a result signal, starts the work and runs a local event loop until the answer arrives, so timers
// and other events of the calling thread continue meanwhile. The session owns the converter until
// finish(); after that, requests return false or empty results at once, so read outcomes and
// devices must be fetched before it.
ConverterSession::ConverterSession() : m_converter(std::make_unique<ReportConverter>()) { }

ConverterSession::~ConverterSession()
{
    // Harmless after an explicit finish(), because resetting an empty pointer does nothing.
    finish();
}

void ConverterSession::finish()
{
    // The converter's destructor lets the running request finish and joins the thread.
    m_converter.reset();
}

bool ConverterSession::waitForResult(void (ReportConverter::*resultSignal)(bool),
                                     const std::function<void()> &request)
{
    if (!m_converter)
        return false;
    QEventLoop loop;
    bool result = false;
    // Connected before the request starts, so that an early answer is not missed. The lambda
    // writes to local variables, which is why the connection is removed before they go out of
    // scope.
    const QMetaObject::Connection connection
        = QObject::connect(m_converter.get(), resultSignal, &loop, [&](bool status) {
              result = status;
              loop.quit();
          });
    request();
    loop.exec();
    QObject::disconnect(connection);
    return result;
}

bool ConverterSession::convert(const QString &reportFile, QIODevice *output)
{
    return waitForResult(&ReportConverter::processingComplete,
                         [&] { m_converter->process(reportFile, output); });
}

bool ConverterSession::saveCsv(const QString &fileName, const CsvExportOptions &options)
{
    return waitForResult(&ReportConverter::csvExportComplete,
                         [&] { m_converter->saveToCsv(fileName, options); });
}

bool ConverterSession::exportImages(const QString &baseName, const QString &folder)
{
    return waitForResult(&ReportConverter::imageExportComplete,
                         [&] { m_converter->exportImagesTo(baseName, folder); });
}

ConverterSession::Diagrams ConverterSession::recreateDiagrams(int deviceId,
                                                              const QString &voltageQuantity,
                                                              const QString &pdQuantity)
{
    Diagrams diagrams;
    // Without a converter no signal would ever end the loop, so the empty pair is returned at
    // once.
    if (!m_converter)
        return diagrams;
    // The worker sends the time diagram first and the Q(V) diagram second, for every request.
    QEventLoop loop;
    const auto timeConnection
        = QObject::connect(m_converter.get(), &ReportConverter::timeDiagramUpdated, &loop,
                           [&](const QString &svg, int) { diagrams.timeDiagram = svg; });
    const auto qvConnection = QObject::connect(
        m_converter.get(), &ReportConverter::qvDiagramUpdated, &loop, [&](const QString &svg, int) {
            // Only the second diagram ends the wait. Quitting on the first would return while this
            // one was still empty.
            diagrams.qvDiagram = svg;
            loop.quit();
        });
    emit m_converter->recreateSVGDiagramsRequest(deviceId, voltageQuantity, pdQuantity);
    loop.exec();
    QObject::disconnect(timeConnection);
    QObject::disconnect(qvConnection);
    return diagrams;
}

ConverterSession::ReadOutcome ConverterSession::readOutcome() const
{
    ReadOutcome outcome;
    if (!m_converter)
        return outcome;
    outcome.complete = m_converter->lastReadComplete();
    outcome.rows = m_converter->lastReadRows();
    // The page's lines: "ERROR at (l:c): text<br/>", the text HTML-escaped.
    const QStringList lines
        = m_converter->lastReadProblems().split(QLatin1String("<br/>"), Qt::SkipEmptyParts);
    for (QString line : lines) {
        // Tags are removed while the text is still escaped. In the other order, a quoted
        // "&lt;a&gt;" would turn into "<a>" and be deleted as a tag.
        line.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
        // The ampersand is restored last, so each escape is undone once: "&amp;lt;" becomes "&lt;"
        // and not "<".
        line.replace(QLatin1String("&lt;"), QLatin1String("<"))
            .replace(QLatin1String("&gt;"), QLatin1String(">"))
            .replace(QLatin1String("&quot;"), QLatin1String("\""))
            .replace(QLatin1String("&#39;"), QLatin1String("'"))
            .replace(QLatin1String("&amp;"), QLatin1String("&"));
        line = line.trimmed();
        // A piece that held nothing but tags or spaces is dropped, so it does not count as a
        // problem in judgeRead().
        if (!line.isEmpty())
            outcome.problems << line;
    }
    return outcome;
}

ReportConverter::DeviceList ConverterSession::devices() const
{
    return m_converter ? m_converter->devices() : ReportConverter::DeviceList();
}
