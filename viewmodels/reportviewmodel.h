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
    // The loaded file is XML of another kind than a report: the page says so, nothing can be
    // exported.
    Q_PROPERTY(bool notAReport READ notAReport NOTIFY notAReportChanged)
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
    // An export folder not chosen (empty) is the report's own folder.
    QUrl pdfFolder() const { return exportFolder(m_pdfFolder); }
    QString pdfFileName() const;
    QUrl pdfFileUrl() const;
    QUrl csvFolder() const { return exportFolder(m_csvFolder); }
    QString csvFileName() const;
    QUrl csvFileUrl() const;
    QUrl imgFolder() const { return exportFolder(m_imgFolder); }
    bool reportFileLoaded() const;
    bool reportGenerated() const;
    bool reportBeingGenerated() const;
    bool csvBeingGenerated() const;
    bool csvGenerationSuccessful() const;
    bool imagesBeingSaved() const { return m_imagesBeingSaved; }
    bool imageSavingSuccessful() const { return m_imageSavingSuccessful; }
    bool hasScreenshots() const { return m_hasScreenshots; }
    bool notAReport() const { return m_notAReport; }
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
    void notAReportChanged();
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

public slots:
    bool loadReportFile();
    void unloadReportFile();
    QString prettyPrintUrl(QUrl url);
    QUrl urlFromString(QString input);
    bool fileExists(QString fileName);
    // Creates the folder \a folder with its parents; true when it exists afterwards.
    bool createFolder(QUrl folder);
    bool folderExists(QUrl folder);
    // Why the file \a fileName (or, for a folder, the folder) could not be written, for the
    // user: the folder is missing, not writable, or the file is write-protected.
    QString exportFailureReason(QString fileName);
    // Why nothing can be written into the folder \a folderName; empty when it can.
    QString folderFailureReason(QString folderName);
    void setReportFile(QUrl url);
    void setPdfFolder(QUrl url);
    void setCsvFolder(QUrl url);
    void setImgFolder(QUrl url);
    void exportAsCsv();
    void setWebViewProfile(QQuickWebEngineProfile *webViewProfile);
    void saveImages();
    void setZoomFactor(double zoomFactor);
    // Asks for the diagrams of every channel whose quantities differ from the defaults (after
    // a re-conversion, which draws the default diagrams).
    void recreateCustomizedDiagrams();

private:
    static QUrl desktopFolder();
    static QUrl defaultExportFolder();
    QUrl exportFolder(const QUrl &chosen) const;
    QUrl resolvedFolder(const QString &input) const;
    static QUrl storableFolder(const QUrl &url);
    QString exportFileName(const QUrl &folder, const QString &suffix) const;
    void onProcessingComplete(bool ok);
    void onCsvExportComplete(bool ok);
    void onImageExportComplete(bool ok);
    void onConverterHasScreenshotsChanged();
    void setNotAReport(bool notAReport);
    void rebuildDeviceList();
    void recreateDiagrams(const QSet<int> &ids);
    void writeSettings() const;

    QUrl m_reportFile;
    // The report the per-channel settings were made for: a re-conversion of it (language
    // change, reload) keeps them, another report starts without them.
    QUrl m_channelSettingsReport;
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
    bool m_notAReport = false;
    QPointer<QQuickWebEngineProfile> m_webViewProfile;
    ReportSchemeHandler *m_schemeHandler = nullptr;
    QString m_settingsPath;
    ReportOptionsViewModel *m_optionsVM = nullptr;
    double m_zoomFactor = 1.0;
    QMetaObject::Connection m_deviceCompletion;
    mutable QRecursiveMutex m_mutex;
    // Last member: destroyed first, so the worker has finished before anything else goes.
    ReportConverter m_converter;
};
