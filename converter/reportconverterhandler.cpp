// The worker of the report conversion: runs the reader, connects its section events to the page
// writer, and answers the export and diagram requests from the model of the last conversion.
#include "reportconverterhandler.h"

#include "converterlogging.h"
#include "csvexport.h"
#include "imageexport.h"
#include "svgdiagrams.h"
#include "valueformatter.h"

#include <QBuffer>
#include <QDate>
#include <QFile>
#include <QLocale>
#include <QTextStream>

#include <mutex>

using quillmere::PageWriter;
using quillmere::ReportReader;

ReportConverter::Handler::Handler()
{
    // Qt sets up its calendars on their first use, and that set-up is not safe when several
    // threads (reports read at once) get there together: the first handler does it alone.
    static std::once_flag calendarsReady;
    std::call_once(calendarsReady, [] {
        const QDate date(2000, 1, 1);
        Q_UNUSED(date.toString(QStringLiteral("yyyy-MM-dd")));
        Q_UNUSED(QDate::fromString(QStringLiteral("2000-01-01"), Qt::ISODate));
        Q_UNUSED(QLocale().toString(date, QLocale::ShortFormat));
    });
}

ReportConverter::Handler::~Handler() = default;

std::unique_ptr<korvane::utilities::ValueFormatter>
ReportConverter::Handler::makeReportFormatter(const korvane::variables::Quantity &quantity,
                                              int options, int first, int second)
{
    return quillmere::makeReportFormatter(quantity, options, first, second);
}

void ReportConverter::Handler::abortThrough(quint64 count)
{
    quint64 current = m_abortedThrough.load(std::memory_order_relaxed);
    while (current < count
           && !m_abortedThrough.compare_exchange_weak(current, count, std::memory_order_acq_rel)) {
    }
}

bool ReportConverter::Handler::conversionStopped() const
{
    if (m_conversionSerial <= m_abortedThrough.load(std::memory_order_acquire))
        return true;
    return m_out && m_out->status() != QTextStream::Ok;
}

void ReportConverter::Handler::endStoppedConversion(bool outputRefused)
{
    qCInfo(lcConverter) << "conversion of" << m_xmlFileName << "stopped before its end"
                        << (outputRefused ? "(the page refused the output)" : "(aborted)");
    // A partly read report is no report: nothing of it may reach an export or the window.
    m_reader.reset();
    emit updateHasScreenshots(false);
    emit updateDevices({});
    emit processingComplete(false);
}

void ReportConverter::Handler::writeBody(PageWriter &page)
{
    m_model.finish();
    emit updateDevices(m_model.deviceList());
    page.writeBody(m_reader.hasError(), m_reader.reportRootSeen());
}

ReportReader::Sections ReportConverter::Handler::sectionsFor(PageWriter &page)
{
    // The head and the General Information leave as soon as they are read, before the
    // measured data.
    ReportReader::Sections sections;
    sections.documentStarted = [&page] { page.writeDocumentHead(); };
    sections.reportStarted = [&page] { page.writeTitle(); };
    sections.generalInformationRead = [&page] { page.writeGeneralInfoTable(); };
    sections.channelsRead = [&page] { page.writeChannelWidthStyle(); };
    sections.documentRead = [this, &page] {
        const bool started = m_reader.state() != NOT_STARTED;
        if (!started)
            page.writeDocumentHead();
        writeBody(page);
        if (m_reader.hasProblems())
            page.writeErrorBlock(started, m_xmlFileName, m_reader.errors(), false);
        page.writeDocumentEnd();
    };
    return sections;
}

void ReportConverter::Handler::onProcessRequest(QString xmlFileName, QIODevice *htmlFile)
{
    ++m_conversionSerial;
    m_reader.reset();
    emit updateHasScreenshots(false);

    // Ended before the result is sent: the receiver may delete the device as soon as it has the
    // result, and the stream stays connected to the device until it is destroyed.
    // Without a device only the model is read: the page goes nowhere and its tables are not
    // composed (the CSV export of the command line needs the model alone).
    const bool composePage = htmlFile != nullptr;
    QBuffer discarded;
    if (!htmlFile) {
        discarded.open(QIODevice::WriteOnly);
        htmlFile = &discarded;
    }
    std::optional<QTextStream> stream(std::in_place, htmlFile);
    QTextStream &out = *stream;
    out.setCodec("UTF-8");
    m_out = &out;
    m_xmlFileName = xmlFileName;
    PageWriter page(out, m_model, m_pageMode, composePage);
    page.setRecordStoreSink(
        [this](quillmere::RecordStorePointer store) { emit recordStoreReady(store); });

    if (conversionStopped()) {
        m_out = nullptr;
        stream.reset();
        endStoppedConversion(false);
        return;
    }

    QFile file(xmlFileName);
    if (!file.open(QIODevice::ReadOnly)) {
        qCInfo(lcConverter) << "cannot open report file" << xmlFileName << file.errorString();
        page.writeErrorBlock(false, xmlFileName, tr("The file could not be found."), true);
        // The stream is emptied into the device before the result is sent, so that the
        // receiver never ends the output while data are still on their way.
        out.flush();
        m_out = nullptr;
        stream.reset();
        emit readFinished(false, file.errorString(), 0);
        emit updateIsReport(false);
        emit processingComplete(false);
        return;
    }

    const ReportReader::Sections sections = sectionsFor(page);
    bool stopped = !m_reader.read(file, sections, [this] { return conversionStopped(); });
    if (!stopped && m_reader.hasError()) {
        const bool started = m_reader.state() != NOT_STARTED;
        if (started) {
            writeBody(page);
            // The reading stopped before the document's end: the page says the report is
            // incomplete.
            page.writeReadingIncomplete();
        }
        page.writeErrorBlock(started, xmlFileName, m_reader.errors(), true);
    }

    if (!stopped)
        out.flush();
    // An abort during the page's last part still counts: the caller no longer wants it.
    stopped = stopped || conversionStopped();
    if (stopped) {
        const bool refused = out.status() != QTextStream::Ok;
        m_out = nullptr;
        stream.reset();
        file.close();
        endStoppedConversion(refused);
        return;
    }
    m_out = nullptr;
    stream.reset();
    m_reader.markFileRead();
    file.close();
    emit readFinished(!m_reader.hasError() && m_reader.state() != NOT_STARTED,
                      m_reader.problemLines(), qint64(m_model.measuredValues.rowCount()));
    emit updateIsReport(m_reader.reportRootSeen());
    emit processingComplete(m_reader.state() != NOT_STARTED);
    emit updateHasScreenshots(!m_model.screenshots.empty());
}

void ReportConverter::Handler::onSaveToCsv(QString fileName, bool quoteStrings, QString separator,
                                           QString decimalPoint, bool includeSettings)
{
    CsvExportOptions options;
    options.quoteStrings = quoteStrings;
    options.separator = separator;
    options.decimalPoint = decimalPoint;
    options.includeSettings = includeSettings;
    onSaveToCsvWithOptions(fileName, options);
}

void ReportConverter::Handler::onSaveToCsvWithOptions(QString fileName, CsvExportOptions options)
{
    emit csvExportComplete(quillmere::writeCsv(m_model, fileName, options));
}

void ReportConverter::Handler::onExportImagesTo(QString xmlFileName, QString folder)
{
    emit imageExportComplete(quillmere::writeImages(m_model, xmlFileName, folder));
}

void ReportConverter::Handler::onRecreateSVGDiagrams(int deviceId, QString vQuantity,
                                                     QString pdQuantity)
{
    QByteArray timeBytes;
    {
        QTextStream timeStream(&timeBytes, QIODevice::WriteOnly);
        timeStream.setCodec("UTF-8");
        quillmere::writeTimeDiagram(timeStream, m_model, deviceId, vQuantity, pdQuantity);
    }
    emit timeDiagramUpdated(QString::fromUtf8(timeBytes), deviceId);

    QString qvText;
    {
        QTextStream qvStream(&qvText, QIODevice::WriteOnly);
        qvStream.setCodec("UTF-8");
        quillmere::writeQvDiagram(qvStream, m_model, deviceId, vQuantity, pdQuantity);
    }
    emit qvDiagramUpdated(qvText, deviceId);
}
