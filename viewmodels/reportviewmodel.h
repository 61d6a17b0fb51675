// What the report window does through one object: load and show a report, export, zoom and
// reach the report options.
#pragma once

#include "persistable.h"
#include "reportconverter.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QRecursiveMutex>
#include <QSet>
#include <QString>
#include <QUrl>
#include <QtWebEngine/qquickwebengineprofile.h>

class PdfExportFinisher;
class ReportOptionsViewModel;
class ReportSchemeHandler;

class ReportViewModel : public QObject, public korvane::utilities::QObjectBasedPersistable
{
    Q_OBJECT
    Q_PROPERTY(QUrl reportFile READ reportFile WRITE setReportFile NOTIFY reportFileChanged)
    Q_PROPERTY(QUrl reportFolder READ reportFolder NOTIFY reportFolderChanged)
    Q_PROPERTY(QUrl pdfFolder READ pdfFolder WRITE setPdfFolder NOTIFY pdfFolderChanged)
    Q_PROPERTY(QString pdfFileName READ pdfFileName NOTIFY pdfFileNameChanged)
    Q_PROPERTY(QUrl pdfFileUrl READ pdfFileUrl NOTIFY pdfFileNameChanged)
    Q_PROPERTY(QUrl csvFolder READ csvFolder WRITE setCsvFolder NOTIFY csvFolderChanged)
    Q_PROPERTY(QString csvFileName READ csvFileName NOTIFY csvFileNameChanged)
    Q_PROPERTY(QUrl csvFileUrl READ csvFileUrl NOTIFY csvFileNameChanged)
    Q_PROPERTY(QUrl imgFolder READ imgFolder WRITE setImgFolder NOTIFY imgFolderChanged)
    Q_PROPERTY(bool reportFileLoaded READ reportFileLoaded NOTIFY reportFileLoadedChanged)
    Q_PROPERTY(bool reportGenerated READ reportGenerated NOTIFY reportGeneratedChanged)
    Q_PROPERTY(
        bool reportBeingGenerated READ reportBeingGenerated NOTIFY reportBeingGeneratedChanged)
    Q_PROPERTY(bool csvBeingGenerated READ csvBeingGenerated NOTIFY csvInProgressChanged)
    Q_PROPERTY(bool csvGenerationSuccessful READ csvGenerationSuccessful NOTIFY csvResultChanged)
    Q_PROPERTY(bool imagesBeingSaved READ imagesBeingSaved NOTIFY imagesBeingSavedChanged)
    Q_PROPERTY(
        bool imageSavingSuccessful READ imageSavingSuccessful NOTIFY imageSavingSuccessfulChanged)
    Q_PROPERTY(bool hasScreenshots READ hasScreenshots NOTIFY hasScreenshotsChanged)
    Q_PROPERTY(QUrl webViewUrl READ webViewUrl NOTIFY webViewUrlChanged)
    Q_PROPERTY(QQuickWebEngineProfile *webViewProfile READ webViewProfile WRITE setWebViewProfile
                   NOTIFY webViewProfileChanged)
    Q_PROPERTY(ReportOptionsViewModel *optionsVM READ optionsVM CONSTANT)
    Q_PROPERTY(double zoomFactor READ zoomFactor WRITE setZoomFactor NOTIFY zoomFactorChanged)
    Q_PROPERTY(bool enableDevTabs READ enableDevTabs CONSTANT)

public:
    explicit ReportViewModel(QObject *parent = nullptr);
    ~ReportViewModel() override;

    QUrl reportFile() const;
    QUrl reportFolder() const { return m_reportFolder; }
    QUrl pdfFolder() const { return m_pdfFolder; }
    QString pdfFileName() const;
    QUrl pdfFileUrl() const;
    QUrl csvFolder() const { return m_csvFolder; }
    QString csvFileName() const;
    QUrl csvFileUrl() const;
    QUrl imgFolder() const { return m_imgFolder; }
    bool reportFileLoaded() const;
    bool reportGenerated() const;
    bool reportBeingGenerated() const;
    bool csvBeingGenerated() const;
    bool csvGenerationSuccessful() const;
    bool imagesBeingSaved() const { return m_imagesBeingSaved; }
    bool imageSavingSuccessful() const { return m_imageSavingSuccessful; }
    bool hasScreenshots() const { return m_hasScreenshots; }
    QUrl webViewUrl() const;
    QQuickWebEngineProfile *webViewProfile() const;
    ReportOptionsViewModel *optionsVM() const { return m_optionsVM; }
    double zoomFactor() const { return m_zoomFactor; }
    bool enableDevTabs() const { return false; }

    /// Path of the settings file "rv.conf", fixed at construction.
    QString settingsPath() const { return m_settingsPath; }
    ReportSchemeHandler *schemeHandler() const { return m_schemeHandler; }
    /// Base name of the screenshot files: the report's file name up to its first dot.
    static QString screenshotBaseName(const QUrl &reportFile);

    void apply(QVariantMap map) override;
    QVariantMap store() const override;
    void resetState() override;

signals:
    void csvInProgressChanged();
    void imagesBeingSavedChanged();
    void csvResultChanged();
    void imageSavingSuccessfulChanged();
    void hasScreenshotsChanged();
    void reportFileChanged();
    void reportFolderChanged();
    void pdfFolderChanged();
    void pdfFileNameChanged();
    void csvFolderChanged();
    void csvFileNameChanged();
    void imgFolderChanged();
    void reportFileLoadedChanged();
    void reportGeneratedChanged();
    void reportBeingGeneratedChanged();
    void webViewProfileChanged();
    void webViewUrlChanged();
    void zoomFactorChanged();
    void timeDiagramUpdated(QString svg, int deviceId);
    void qvDiagramUpdated(QString svg, int deviceId);
    /// The PDF export has written pdfFileName (or failed, with a message naming the cause).
    void pdfExportFinished(bool success, const QString &error);

public slots:
    bool loadReportFile();
    void unloadReportFile();
    QString prettyPrintUrl(QUrl url);
    QUrl urlFromString(QString input);
    bool fileExists(QString fileName);
    void setReportFile(QUrl url);
    void setPdfFolder(QUrl url);
    void setCsvFolder(QUrl url);
    void setImgFolder(QUrl url);
    void exportAsCsv();
    void setWebViewProfile(QQuickWebEngineProfile *webViewProfile);
    void saveImages();
    void setZoomFactor(double zoomFactor);
    /// The script whose result the PDF export needs from the page (run it before printing).
    QString pdfPageDataScript() const;
    /// The file the web engine prints the PDF into; finishPdf turns it into pdfFileName.
    QString pdfPrintFileName();
    /// Adds page footers, outline and document information to the printed file and writes
    /// pdfFileName; emits pdfExportFinished.
    void finishPdf(const QVariant &pageData);

private:
    static QUrl desktopFolder();
    QString exportFileName(const QUrl &folder, const QString &suffix) const;
    void onProcessingComplete(bool ok);
    void onCsvExportComplete(bool ok);
    void onImageExportComplete(bool ok);
    void onConverterHasScreenshotsChanged();
    void rebuildDeviceList();
    void recreateDiagrams(const QSet<int> &ids);
    void writeSettings() const;

    QUrl m_reportFile;
    QUrl m_reportFolder;
    QUrl m_pdfFolder;
    QUrl m_csvFolder;
    QUrl m_imgFolder;
    QUrl m_webViewUrl;
    bool m_reportFileLoaded = false;
    bool m_reportGenerated = false;
    bool m_generationRunning = false;
    bool m_csvBeingGenerated = false;
    bool m_csvGenerationSuccessful = true;
    bool m_imagesBeingSaved = false;
    bool m_imageSavingSuccessful = true;
    bool m_hasScreenshots = false;
    QPointer<QQuickWebEngineProfile> m_webViewProfile;
    ReportSchemeHandler *m_schemeHandler = nullptr;
    QString m_settingsPath;
    ReportOptionsViewModel *m_optionsVM = nullptr;
    PdfExportFinisher *m_pdfFinisher = nullptr;
    double m_zoomFactor = 1.0;
    QMetaObject::Connection m_deviceCompletion;
    mutable QRecursiveMutex m_mutex;
    // Last member: destroyed first, so the worker has finished before anything else goes.
    ReportConverter m_converter;
};
