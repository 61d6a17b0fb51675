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

#include <deque>
#include <memory>

class QIODevice;
class PdfExportFinisher;
class ReportOptionsViewModel;
class ReportSchemeHandler;
class ThreadPipeDevice;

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
    /// The print page asked for by startPrintPage() can be loaded from \a url.
    void printPageReady(QUrl url);
    /// The print page could not be written.
    void printPageFailed();
    /// The PDF export has written pdfFileName (or failed, with a message naming the cause).
    void pdfExportFinished(bool success, const QString &error);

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
    /// True when \a fileName is the loaded report file itself (also through a link): an export
    /// there would destroy the report.
    bool isReportFile(QString fileName) const;
    void setReportFile(QUrl url);
    void setPdfFolder(QUrl url);
    void setCsvFolder(QUrl url);
    void setImgFolder(QUrl url);
    void exportAsCsv();
    /// The CSV export of only these channels (ids; all when empty), values (report names; all
    /// when empty) and rows in the time range (seconds, inclusive; NaN for an open end).
    void exportAsCsvWithScope(const QVariantList &channels, const QStringList &quantities,
                              double from, double to);
    void setWebViewProfile(QQuickWebEngineProfile *webViewProfile);
    void saveImages();
    void setZoomFactor(double zoomFactor);
    // Asks for the diagrams of every channel whose quantities differ from the defaults (after
    // a re-conversion, which draws the default diagrams).
    void recreateCustomizedDiagrams();

    /// Rows of measured values of the shown report (0 until its conversion has ended).
    int measuredRowCount() const;
    /// Whether printing the shown report fits into the memory available now. The measured
    /// values are drawn, so only the engine's sections count, whatever the rows.
    bool printFits() const;
    /// Writes the print page of the shown report, in a conversion of its own (the shown page
    /// has no print body): every section but the measured values' rows, which are drawn apart
    /// from it; printPageReady() or printPageFailed() follows. False when no report is shown or
    /// a print page is already under way.
    bool startPrintPage();
    /// Ends the print page: a conversion still running is dropped once done. With \a removeFile
    /// (a cancelled export), the export is dropped too, at whatever stage: its files go, an
    /// earlier PDF of the same name stays, and pdfExportFinished does not follow.
    void endPrintPage(bool removeFile);
    /// Whether a print page's conversion is still running (a cancelled one included).
    bool printPageBeingWritten() const;
    /// Whether an export's drawing and finishing is still running (a cancelled one included).
    bool pdfBeingFinished() const;
    /// Lets \a profile (the print page's own) load report pages too.
    void installSchemeHandler(QQuickWebEngineProfile *profile);
    /// The script whose result the PDF export needs from the page (run it before printing).
    QString pdfPageDataScript() const;
    /// Plans the PDF export into pdfFileName with the current options: the prints the engine
    /// makes of the loaded print page, in order, as objects with "script" (run it on the page
    /// first) and "file" (print the page there). Call finishPdf once all are printed (at once
    /// when there are none).
    QVariantList pdfPrintParts();
    /// Draws the measured values, joins them with the printed parts, adds page footers,
    /// outline and document information and writes pdfFileName, on a worker thread; emits
    /// pdfExportFinished.
    void finishPdf(const QVariant &pageData);

private:
    static QUrl desktopFolder();
    static QUrl defaultExportFolder();
    QUrl exportFolder(const QUrl &chosen) const;
    QUrl resolvedFolder(const QString &input) const;
    static QUrl storableFolder(const QUrl &url);
    // Stores url in folder as a storable folder; false when that is what folder holds already.
    static bool storeFolder(QUrl &folder, const QUrl &url);
    QString exportFileName(const QUrl &folder, const QString &suffix) const;
    void onProcessingComplete(bool ok);
    void onPdfFinished(bool success, const QString &error);
    void onCsvExportComplete(bool ok);
    void onImageExportComplete(bool ok);
    void onConverterHasScreenshotsChanged();
    void setNotAReport(bool notAReport);
    void rebuildDeviceList();
    void recreateDiagrams(const QSet<int> &ids);
    void writeSettings() const;
    /// Aborts the running conversion; its page and its result are dropped.
    void abandonConversion();
    void onPageDeviceGone(quint64 serial);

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
    PdfExportFinisher *m_pdfFinisher = nullptr;
    double m_zoomFactor = 1.0;
    /// A conversion asked of the converter and not yet answered: the page it feeds (gone once
    /// the web engine has ended its request) and the writer the worker uses, which outlives it.
    struct PageConversion
    {
        quint64 serial = 0;
        QPointer<ThreadPipeDevice> page;
        std::unique_ptr<QIODevice> writer;
        bool abandoned = false;
    };
    /// In the order of the requests, which the converter answers in the same order.
    std::deque<PageConversion> m_conversions;
    quint64 m_nextConversionSerial = 0;
    quillmere::RecordStorePointer m_recordStore;
    /// The print page's conversion while it runs, and whether its result is still wanted.
    ReportConverter *m_printConverter = nullptr;
    QPointer<QQuickWebEngineProfile> m_printProfile;
    bool m_printWanted = false;
    /// Why the last planned export cannot be finished, when it cannot.
    QString m_pdfPlanProblem;
    int m_printSerial = 0;
    mutable QRecursiveMutex m_mutex;
    // Last member: destroyed first, so the worker has finished before anything else goes.
    ReportConverter m_converter;
};
