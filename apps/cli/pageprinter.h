// An offscreen web view that shows report pages through the "report" scheme and prints them to
// PDF files. Every operation waits in a local event loop for the web engine's answer.
#pragma once

#include "reportschemehandler.h"

#include <QIODevice>
#include <QObject>
#include <QPageLayout>
#include <QPageSize>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class QQuickView;
class QQuickWebEngineProfile;
class QUrl;

class PagePrinter : public QObject
{
    Q_OBJECT

public:
    /// Registers the "report" scheme, initialises the web engine and picks the offscreen
    /// platform and the software scene graph unless the environment chose others. Must run
    /// before the application object exists.
    static void prepareApplication();

    PagePrinter();
    ~PagePrinter() override;

    /// False when the web view could not be created; errorString() says why.
    bool isValid() const { return m_view != nullptr; }
    QString errorString() const { return m_errorString; }

    /// Makes \a device the page served for "report:///" (see ReportSchemeHandler).
    void setReportDevice(QIODevice *device);

    /// Loads \a url and waits until the main frame has finished; true when it succeeded.
    bool load(const QUrl &url);
    /// Runs \a script in the page and returns its result; \a ok tells whether it returned.
    QVariant runScript(const QString &script, bool *ok = nullptr, int timeout = 60000);
    /// Evaluates \a condition repeatedly until it yields true; false after \a timeout.
    bool waitForCondition(const QString &condition, int timeout);
    /// Prints the page as the report window does (no margins); true when the file was written.
    bool printToPdf(const QString &filePath, QPageSize::PageSizeId pageSize,
                    QPageLayout::Orientation orientation);

    /// Set once the page's render process has ended; nothing works in the page afterwards.
    bool renderProcessEnded() const { return m_renderProcessEnded; }

    /// Tells on stderr that the web engine cannot run as root with its sandbox.
    static void explainSandboxFailure();

signals:
    /// Internal: something the waiting loops look at has changed.
    void stateChanged();

private slots:
    void onLoadEnded(bool succeeded, int errorCode, const QString &errorString);
    void onScriptReturned(int token, const QVariant &result);
    void onRenderProcessEnded(int status, int exitCode);
    void onConsoleMessage(int level, const QString &message, int lineNumber,
                          const QString &sourceId);
    void onPdfPrintingFinished(const QString &filePath, bool success);

private:
    bool waitUntil(const std::function<bool()> &done, int timeout);
    void createView();
    ReportSchemeHandler m_schemeHandler; // outlives the profile that uses it
    std::unique_ptr<QQuickView> m_window;
    QPointer<QQuickWebEngineProfile> m_profile;
    QPointer<QQuickItem> m_view;
    QString m_errorString;

    bool m_loadEnded = false;
    bool m_loadSucceeded = false;
    bool m_renderProcessEnded = false;
    int m_scriptToken = 0;
    int m_returnedToken = 0;
    QVariant m_scriptResult;
    bool m_printEnded = false;
    bool m_printSucceeded = false;
};
