// Answers the "report" URL scheme: the root path streams the current report, every other path
// is served from the compiled-in resources.
#pragma once

#include <QMimeDatabase>
#include <QPointer>
#include <QWebEngineUrlSchemeHandler>

class QIODevice;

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

    void requestStarted(QWebEngineUrlRequestJob *job) override;

    /// The resource file name ":/<path>" for a decoded request path, or an empty text when the
    /// path cannot name a resource (relative, or climbing with "..").
    static QString resourceNameForPath(const QString &decodedPath);

private:
    static void deleteWithJob(QWebEngineUrlRequestJob *job, QIODevice *device);
    void replyWithResource(QWebEngineUrlRequestJob *job, const QString &resourceName);

    QPointer<QIODevice> m_reportDevice;
    bool m_reportDeviceRequested = false;
    QMimeDatabase m_mimeDatabase;
};
