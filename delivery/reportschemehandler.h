// Answers the "report" URL scheme: the root path streams the current report, the records path
// of the current report answers with its measured values page by page, every other path is
// served from the compiled-in resources.
#pragma once

#include <QMimeDatabase>
#include <QPointer>
#include <QWebEngineUrlSchemeHandler>

#include <functional>

class QIODevice;
class QUrlQuery;

class ReportSchemeHandler : public QWebEngineUrlSchemeHandler
{
    Q_OBJECT

public:
    explicit ReportSchemeHandler(QObject *parent = nullptr);
    ~ReportSchemeHandler() override;

    /// The scheme name, "report".
    static QByteArray schemeName();
    /// Registers the scheme with the web engine unless it is registered already. Must run
    /// before the first web-engine profile is created.
    static void registerUrlScheme();

    /// Makes \a device the report served for "report:///"; it deletes itself when closed. The
    /// previous device is left to the web engine if a request took it, and is freed otherwise;
    /// its writer must be done with it.
    void setReportDevice(QIODevice *device);
    QIODevice *reportDevice() const { return m_reportDevice; }

    /// Makes \a device the page served for "report://<path>" (a print page beside the shown
    /// one), owned as setReportDevice() owns its device. A null \a device serves nothing there.
    void setPrintDevice(const QString &path, QIODevice *device);
    QString printPath() const { return m_printPath; }

    /// Answers one request of the records path with JSON text. It is called on the handler's
    /// thread while the converter may work on the same report on its own, so it may only read
    /// data that nobody changes any more.
    using RecordSource = std::function<QByteArray(long long start, int count)>;
    /// Serves \a source for "report://<path>?start=S&count=C" (a path such as "/records/3");
    /// replaces the records of the previous report. An empty \a path serves no records.
    void setRecordSource(const QString &path, RecordSource source);
    QString recordPath() const { return m_recordPath; }

    void requestStarted(QWebEngineUrlRequestJob *job) override;

    /// The resource file name ":/<path>" for a decoded request path, or an empty text when the
    /// path cannot name a resource (relative, or climbing with "..").
    static QString resourceNameForPath(const QString &decodedPath);

private:
    static void deleteWithJob(QWebEngineUrlRequestJob *job, QIODevice *device);
    void replyWithResource(QWebEngineUrlRequestJob *job, const QString &resourceName);
    void replyWithRecords(QWebEngineUrlRequestJob *job);

    /// A page device and whether a request took it (the job then deletes it).
    struct PageDevice
    {
        QPointer<QIODevice> device;
        bool requested = false;
    };
    static void replacePageDevice(PageDevice &page, QIODevice *device);
    static void replyWithPage(QWebEngineUrlRequestJob *job, PageDevice &page);

    QPointer<QIODevice> m_reportDevice;
    bool m_reportDeviceRequested = false;
    QString m_printPath;
    PageDevice m_printPage;
    QMimeDatabase m_mimeDatabase;
    QString m_recordPath;
    RecordSource m_recordSource;
};
