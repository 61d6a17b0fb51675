// Answers the "report" URL scheme.
#include "reportschemehandler.h"
#include "deliverylogging.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeType>
#include <QUrl>
#include <QUrlQuery>
#include <QVector>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

ReportSchemeHandler::ReportSchemeHandler(QObject *parent) : QWebEngineUrlSchemeHandler(parent) { }

ReportSchemeHandler::~ReportSchemeHandler()
{
    // A device no request took has no job to delete it. Deferred, because the converter may
    // still be writing into it while its owner shuts down.
    if (m_reportDevice && !m_reportDeviceRequested)
        m_reportDevice->deleteLater();
    replacePageDevice(m_printPage, nullptr);
}

void ReportSchemeHandler::replacePageDevice(PageDevice &page, QIODevice *device)
{
    if (page.device && page.device != device && !page.requested)
        page.device->deleteLater();
    page.device = device;
    page.requested = false;
}

void ReportSchemeHandler::setPrintDevice(const QString &path, QIODevice *device)
{
    replacePageDevice(m_printPage, device);
    m_printPath = device ? path : QString();
}

void ReportSchemeHandler::replyWithPage(QWebEngineUrlRequestJob *job, PageDevice &page)
{
    // A page is read once: a second request of the same path finds nothing.
    if (!page.device || page.requested) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    page.requested = true;
    QIODevice *device = page.device.data();
    deleteWithJob(job, device);
    job->reply(QByteArrayLiteral("application/xhtml+xml"), device);
}

QByteArray ReportSchemeHandler::schemeName()
{
    return QByteArrayLiteral("report");
}

void ReportSchemeHandler::registerUrlScheme()
{
    if (!QWebEngineUrlScheme::schemeByName(schemeName()).name().isEmpty())
        return;
    // Local access lets the page show a company logo from a file URL; the web engine's
    // same-origin checks stay in force.
    QWebEngineUrlScheme scheme(schemeName());
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
    scheme.setFlags(QWebEngineUrlScheme::LocalScheme | QWebEngineUrlScheme::LocalAccessAllowed
                    | QWebEngineUrlScheme::ContentSecurityPolicyIgnored);
    QWebEngineUrlScheme::registerScheme(scheme);
}

void ReportSchemeHandler::setReportDevice(QIODevice *device)
{
    if (m_reportDevice && m_reportDevice != device && !m_reportDeviceRequested) {
        qCDebug(lcDelivery) << "freeing a report device that no request took";
        m_reportDevice->deleteLater();
    }
    m_reportDevice = device;
    m_reportDeviceRequested = false;
}

void ReportSchemeHandler::setRecordSource(const QString &path, RecordSource source)
{
    m_recordPath = source ? path : QString();
    m_recordSource = m_recordPath.isEmpty() ? RecordSource() : std::move(source);
}

QString ReportSchemeHandler::resourceNameForPath(const QString &decodedPath)
{
    if (!decodedPath.startsWith(QLatin1Char('/')))
        return {};
    const QVector<QStringRef> segments = decodedPath.splitRef(QLatin1Char('/'));
    for (const QStringRef &segment : segments) {
        if (segment == QLatin1String(".."))
            return {};
    }
    // Only the resource file system is ever asked: the name always starts with ":/".
    return QLatin1Char(':') + QDir::cleanPath(decodedPath);
}

void ReportSchemeHandler::requestStarted(QWebEngineUrlRequestJob *job)
{
    const QString path = job->requestUrl().path(QUrl::FullyDecoded);
    if (path == QLatin1String("/")) {
        // Without a device (nothing loaded yet, or the device was closed and deleted) there is
        // no report to show; the web engine shows its "not found" page.
        if (!m_reportDevice) {
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        m_reportDeviceRequested = true;
        QIODevice *device = m_reportDevice.data();
        deleteWithJob(job, device);
        job->reply(QByteArrayLiteral("application/xhtml+xml"), device);
        return;
    }

    if (!m_printPath.isEmpty() && path == m_printPath) {
        replyWithPage(job, m_printPage);
        return;
    }
    if (!m_recordPath.isEmpty() && path == m_recordPath) {
        replyWithRecords(job);
        return;
    }

    const QString resourceName = resourceNameForPath(path);
    if (resourceName.isEmpty()) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    replyWithResource(job, resourceName);
}

void ReportSchemeHandler::deleteWithJob(QWebEngineUrlRequestJob *job, QIODevice *device)
{
    // The web engine reads and closes the device on a thread of its own while the job exists;
    // deleting the device when it is closed would race with that close. The job is destroyed on
    // this thread once the engine is done with the device.
    connect(job, &QObject::destroyed, device, &QObject::deleteLater);
}

void ReportSchemeHandler::replyWithResource(QWebEngineUrlRequestJob *job,
                                            const QString &resourceName)
{
    QFile file(resourceName);
    if (QFileInfo(resourceName).isDir() || !file.open(QIODevice::ReadOnly)) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }

    auto *buffer = new QBuffer;
    buffer->setData(file.readAll());
    const QMimeType mimeType = m_mimeDatabase.mimeTypeForFileNameAndData(resourceName, buffer);
    deleteWithJob(job, buffer);
    buffer->open(QIODevice::ReadOnly);
    job->reply(mimeType.name().toUtf8(), buffer);
}

void ReportSchemeHandler::replyWithRecords(QWebEngineUrlRequestJob *job)
{
    // Only GET requests of the page and its worker; the page size is the pager's, bounded so
    // that no request makes the handler write the whole report at once.
    constexpr int largestPage = 10000;
    const QUrlQuery query(job->requestUrl());
    bool startOk = false;
    bool countOk = false;
    const long long start = query.queryItemValue(QStringLiteral("start")).toLongLong(&startOk);
    const int count = query.queryItemValue(QStringLiteral("count")).toInt(&countOk);
    if (job->requestMethod() != "GET" || !startOk || !countOk || count < 1 || count > largestPage) {
        job->fail(QWebEngineUrlRequestJob::RequestDenied);
        return;
    }
    auto *buffer = new QBuffer;
    buffer->setData(m_recordSource(start, count));
    deleteWithJob(job, buffer);
    buffer->open(QIODevice::ReadOnly);
    job->reply(QByteArrayLiteral("application/json"), buffer);
}
