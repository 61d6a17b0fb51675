// Front of the report conversion.
#include "reportconverter.h"
#include "reportconverterhandler.h"

#include <QThread>

// Public calls become signals that run as slots on one worker thread, and the handler's answers
// return as queued calls that fill the members behind the getters. Requests share one queue and
// one handler, so an export asked for after a conversion works on the model that conversion left.
// Aborting, the page mode and the read progress bypass the queue and call the handler directly.
ReportConverter::ReportConverter()
{
    // A queued signal copies its arguments into an event, so these types must be registered before
    // the first one is emitted.
    qRegisterMetaType<ReportConverter::DeviceList>("ReportConverter::DeviceList");
    qRegisterMetaType<quillmere::RecordStorePointer>("quillmere::RecordStorePointer");
    qRegisterMetaType<CsvExportOptions>("CsvExportOptions");

    m_thread = new QThread(this);
    m_thread->setObjectName(QStringLiteral("ReportConverter"));
    // Created without a parent, because a QObject that has one cannot be moved to another thread.
    m_handler = new Handler;
    m_handler->moveToThread(m_thread);

    // Counted on the emitting thread before the request is queued, so that an abort right after
    // the request covers it.
    connect(
        this, &ReportConverter::processRequest, this,
        [this] { m_requestedConversions.fetch_add(1, std::memory_order_acq_rel); },
        Qt::DirectConnection);
    // Slots run in the order they were connected, so this must stay after the counter above.
    connect(this, &ReportConverter::processRequest, m_handler, &Handler::onProcessRequest);
    connect(this, &ReportConverter::saveToCsvRequest, m_handler, &Handler::onSaveToCsv);
    connect(this, &ReportConverter::saveToCsvWithOptionsRequest, m_handler,
            &Handler::onSaveToCsvWithOptions, Qt::QueuedConnection);
    connect(this, &ReportConverter::exportImagesToRequest, m_handler, &Handler::onExportImagesTo);
    connect(this, &ReportConverter::recreateSVGDiagramsRequest, m_handler,
            &Handler::onRecreateSVGDiagrams);

    connect(m_handler, &Handler::updateDevices, this, &ReportConverter::storeDevices,
            Qt::QueuedConnection);
    connect(m_handler, &Handler::updateHasScreenshots, this, &ReportConverter::storeHasScreenshots);
    connect(m_handler, &Handler::readFinished, this, &ReportConverter::storeReadResult);
    connect(m_handler, &Handler::updateIsReport, this, &ReportConverter::storeIsReport);
    connect(m_handler, &Handler::processingComplete, this, &ReportConverter::processingComplete);
    connect(m_handler, &Handler::csvExportComplete, this, &ReportConverter::csvExportComplete);
    connect(m_handler, &Handler::imageExportComplete, this, &ReportConverter::imageExportComplete);
    connect(m_handler, &Handler::timeDiagramUpdated, this, &ReportConverter::timeDiagramUpdated);
    connect(m_handler, &Handler::qvDiagramUpdated, this, &ReportConverter::qvDiagramUpdated);
    connect(m_handler, &Handler::recordStoreReady, this, &ReportConverter::recordStoreReady,
            Qt::QueuedConnection);

    // The handler is deleted on its own thread when the event loop ends; a running request
    // finishes first, queued ones are dropped. Connected before the thread starts, so that the
    // thread start orders this connection before its use on the worker thread.
    Handler *const handler = m_handler;
    // With no context object the lambda runs on the emitting thread, here the worker. It holds its
    // own copy of the pointer because the destructor clears m_handler first.
    connect(m_thread, &QThread::finished, [handler] { delete handler; });

    m_thread->start(QThread::InheritPriority);
}

ReportConverter::~ReportConverter()
{
    m_handler = nullptr;
    // Quitting does not interrupt a running request, so the wait lasts until that request returns.
    m_thread->quit();
    m_thread->wait();
}

void ReportConverter::process(const QString &xmlFileName, QIODevice *htmlFile)
{
    emit processRequest(xmlFileName, htmlFile);
}

void ReportConverter::abortConversion()
{
    // With three conversions requested and the first still running, this passes 3: serials 1 to 3
    // stop, and a fourth runs normally.
    if (m_handler)
        m_handler->abortThrough(m_requestedConversions.load(std::memory_order_acquire));
}

void ReportConverter::setPageMode(PageMode mode)
{
    m_handler->setPageMode(mode);
}

void ReportConverter::saveToCsv(const QString &fileName, bool quoteStrings,
                                const QString &separator, const QString &decimalPoint,
                                bool includeSettings)
{
    emit saveToCsvRequest(fileName, quoteStrings, separator, decimalPoint, includeSettings);
}

void ReportConverter::saveToCsv(const QString &fileName, const CsvExportOptions &options)
{
    emit saveToCsvWithOptionsRequest(fileName, options);
}

void ReportConverter::exportImagesTo(const QString &xmlFileName, const QString &folder)
{
    emit exportImagesToRequest(xmlFileName, folder);
}

void ReportConverter::storeDevices(const ReportConverter::DeviceList &devices)
{
    m_devices = devices;
    emit devicesChanged();
}

double ReportConverter::readFraction() const
{
    const qint64 total = m_handler ? m_handler->bytesTotal() : 0;
    // A total of 0 gives 0 instead of a division by zero; 30 of 120 bytes gives 0.25. The counters
    // are loaded separately and may not match, hence the bounds.
    return total > 0 ? qBound(0.0, double(m_handler->bytesRead()) / double(total), 1.0) : 0.0;
}

void ReportConverter::storeReadResult(bool complete, const QString &problems, qint64 rows)
{
    // No change signal is sent; these values arrive before processingComplete, so read them there.
    m_lastReadComplete = complete;
    m_lastReadProblems = problems;
    m_lastReadRows = rows;
}

void ReportConverter::storeHasScreenshots(bool hasScreenshots)
{
    // Notifies even when the value is unchanged: a successful conversion sends false at its start
    // and the real value after processingComplete.
    m_hasScreenshots = hasScreenshots;
    emit hasScreenshotsChanged();
}

void ReportConverter::storeIsReport(bool isReport)
{
    // Two reports in a row therefore emit nothing the second time.
    if (isReport == m_isReport)
        return;
    m_isReport = isReport;
    emit isReportChanged();
}
