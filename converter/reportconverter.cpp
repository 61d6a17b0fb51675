// Front of the report conversion.
#include "reportconverter.h"
#include "reportconverterhandler.h"
#include "tsanannotations.h"

#include <QThread>

namespace {

/// In ThreadSanitizer builds, marks every emission of \a signal as published under \a key. The
/// direct connection is made before the queued one, so it runs first, on the emitting thread,
/// before Qt queues the call; the receiver's event() takes over under the same key.
template<typename Sender, typename Signal>
void announceBeforeDelivery(const Sender *sender, Signal signal, const void *key)
{
    if (!QUILLMERE_TSAN_ENABLED)
        return;
    QObject::connect(
        sender, signal, sender, [key] { QUILLMERE_HAPPENS_BEFORE(key); }, Qt::DirectConnection);
}

/// Connects \a signal to \a slot by a queued connection whose argument copy ThreadSanitizer does
/// not record. Qt copies a queued call's arguments while it queues the call, after every point
/// the emitting code could announce; for an argument type of ours that copy is instrumented
/// code and would look like racing with the receiver. The copy goes into memory Qt has just
/// allocated and hands over under its own, invisible, event-queue mutex. Reads stay checked.
template<typename Sender, typename Signal, typename Receiver, typename Slot>
void connectQueuedCopy(const Sender *sender, Signal signal, const Receiver *receiver, Slot slot)
{
    if (QUILLMERE_TSAN_ENABLED) {
        QObject::connect(
            sender, signal, sender, [] { QUILLMERE_IGNORE_WRITES_BEGIN(); }, Qt::DirectConnection);
    }
    QObject::connect(sender, signal, receiver, slot, Qt::QueuedConnection);
    if (QUILLMERE_TSAN_ENABLED) {
        QObject::connect(
            sender, signal, sender, [] { QUILLMERE_IGNORE_WRITES_END(); }, Qt::DirectConnection);
    }
}

} // namespace

ReportConverter::ReportConverter()
{
    qRegisterMetaType<ReportConverter::DeviceList>("ReportConverter::DeviceList");
    qRegisterMetaType<quillmere::RecordStorePointer>("quillmere::RecordStorePointer");
    qRegisterMetaType<CsvExportOptions>("CsvExportOptions");

    m_thread = new QThread(this);
    m_thread->setObjectName(QStringLiteral("ReportConverter"));
    m_handler = new Handler;
    m_handler->moveToThread(m_thread);

    // Counted on the emitting thread before the request is queued, so that an abort right after
    // the request covers it.
    connect(
        this, &ReportConverter::processRequest, this,
        [this] { m_requestedConversions.fetch_add(1, std::memory_order_acq_rel); },
        Qt::DirectConnection);
    announceBeforeDelivery(this, &ReportConverter::processRequest, m_handler);
    announceBeforeDelivery(this, &ReportConverter::saveToCsvRequest, m_handler);
    announceBeforeDelivery(this, &ReportConverter::saveToCsvWithOptionsRequest, m_handler);
    announceBeforeDelivery(this, &ReportConverter::exportImagesToRequest, m_handler);
    announceBeforeDelivery(this, &ReportConverter::recreateSVGDiagramsRequest, m_handler);
    connect(this, &ReportConverter::processRequest, m_handler, &Handler::onProcessRequest);
    connect(this, &ReportConverter::saveToCsvRequest, m_handler, &Handler::onSaveToCsv);
    connectQueuedCopy(this, &ReportConverter::saveToCsvWithOptionsRequest, m_handler,
                      &Handler::onSaveToCsvWithOptions);
    connect(this, &ReportConverter::exportImagesToRequest, m_handler, &Handler::onExportImagesTo);
    connect(this, &ReportConverter::recreateSVGDiagramsRequest, m_handler,
            &Handler::onRecreateSVGDiagrams);

    announceBeforeDelivery(m_handler, &Handler::updateDevices, this);
    announceBeforeDelivery(m_handler, &Handler::updateHasScreenshots, this);
    announceBeforeDelivery(m_handler, &Handler::readFinished, this);
    announceBeforeDelivery(m_handler, &Handler::updateIsReport, this);
    announceBeforeDelivery(m_handler, &Handler::processingComplete, this);
    announceBeforeDelivery(m_handler, &Handler::csvExportComplete, this);
    announceBeforeDelivery(m_handler, &Handler::imageExportComplete, this);
    announceBeforeDelivery(m_handler, &Handler::timeDiagramUpdated, this);
    announceBeforeDelivery(m_handler, &Handler::qvDiagramUpdated, this);
    connectQueuedCopy(m_handler, &Handler::updateDevices, this, &ReportConverter::storeDevices);
    connect(m_handler, &Handler::updateHasScreenshots, this, &ReportConverter::storeHasScreenshots);
    connect(m_handler, &Handler::readFinished, this, &ReportConverter::storeReadResult);
    connect(m_handler, &Handler::updateIsReport, this, &ReportConverter::storeIsReport);
    connect(m_handler, &Handler::processingComplete, this, &ReportConverter::processingComplete);
    connect(m_handler, &Handler::csvExportComplete, this, &ReportConverter::csvExportComplete);
    connect(m_handler, &Handler::imageExportComplete, this, &ReportConverter::imageExportComplete);
    connect(m_handler, &Handler::timeDiagramUpdated, this, &ReportConverter::timeDiagramUpdated);
    connect(m_handler, &Handler::qvDiagramUpdated, this, &ReportConverter::qvDiagramUpdated);
    announceBeforeDelivery(m_handler, &Handler::recordStoreReady, this);
    connectQueuedCopy(m_handler, &Handler::recordStoreReady, this,
                      &ReportConverter::recordStoreReady);

    // The handler is deleted on its own thread when the event loop ends; a running request
    // finishes first, queued ones are dropped. Connected before the thread starts, so that the
    // thread start orders this connection before its use on the worker thread.
    Handler *const handler = m_handler;
    const QThread *const thread = m_thread;
    connect(m_thread, &QThread::finished, [handler, thread] {
        QUILLMERE_HAPPENS_AFTER(thread);
        delete handler;
        QUILLMERE_HAPPENS_BEFORE(thread);
    });

    m_thread->start(QThread::InheritPriority);
}

ReportConverter::~ReportConverter()
{
    m_handler = nullptr;
    // Whatever this thread did with the handler's signals is over before the handler goes.
    QUILLMERE_HAPPENS_BEFORE(m_thread);
    m_thread->quit();
    m_thread->wait();
    // Everything the worker did, the handler's deletion included, is over once wait() returns.
    QUILLMERE_HAPPENS_AFTER(m_thread);
}

bool ReportConverter::event(QEvent *event)
{
    QUILLMERE_HAPPENS_AFTER(this);
    return QObject::event(event);
}

// Defined here, next to its counterpart on the front: a queued call's arguments are copied out
// of the event before the slot body runs, so the take-over belongs before the delivery.
bool ReportConverter::Handler::event(QEvent *event)
{
    QUILLMERE_HAPPENS_AFTER(this);
    return QObject::event(event);
}

void ReportConverter::process(const QString &xmlFileName, QIODevice *htmlFile)
{
    emit processRequest(xmlFileName, htmlFile);
}

void ReportConverter::abortConversion()
{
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
    return total > 0 ? qBound(0.0, double(m_handler->bytesRead()) / double(total), 1.0) : 0.0;
}

void ReportConverter::storeReadResult(bool complete, const QString &problems, qint64 rows)
{
    m_lastReadComplete = complete;
    m_lastReadProblems = problems;
    m_lastReadRows = rows;
}

void ReportConverter::storeHasScreenshots(bool hasScreenshots)
{
    m_hasScreenshots = hasScreenshots;
    emit hasScreenshotsChanged();
}

void ReportConverter::storeIsReport(bool isReport)
{
    if (isReport == m_isReport)
        return;
    m_isReport = isReport;
    emit isReportChanged();
}
