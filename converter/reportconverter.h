// Front of the report conversion: turns calls into queued requests to a worker thread and
// mirrors the worker's results on the owner's thread.
#pragma once

#include "csvexportoptions.h"
#include "deviceinfo.h"
#include "pagemode.h"
#include "recordstore.h"

#include <QList>
#include <QObject>
#include <QString>

#include <atomic>

class QIODevice;
class QThread;

class ReportConverter : public QObject
{
    Q_OBJECT

public:
    class Handler;
    using DeviceList = QList<DeviceInfo>;

    /// The page a conversion writes (see quillmere::PageMode).
    using PageMode = quillmere::PageMode;

private:
    Q_PROPERTY(DeviceList devices READ devices NOTIFY devicesChanged)
    Q_PROPERTY(bool hasScreenshots READ hasScreenshots NOTIFY hasScreenshotsChanged)
    Q_PROPERTY(bool isReport READ isReport NOTIFY isReportChanged)

public:
    ReportConverter();
    ~ReportConverter() override;

    DeviceList devices() const { return m_devices; }
    bool hasScreenshots() const { return m_hasScreenshots; }
    /// Whether the file last converted was a report (its root element); known before
    /// processingComplete.
    bool isReport() const { return m_isReport; }

    /// How the last conversion read its report: whether the reader reached the end of the
    /// document, the problem lines as the page shows them ("ERROR at ...<br/>") and the rows.
    bool lastReadComplete() const { return m_lastReadComplete; }
    QString lastReadProblems() const { return m_lastReadProblems; }
    qint64 lastReadRows() const { return m_lastReadRows; }
    /// The share of its file that the running conversion has read, 0 to 1; any thread.
    double readFraction() const;

    /// Converts \a xmlFileName into \a htmlFile, which must stay open for writing until
    /// processingComplete. Every call is answered by exactly one processingComplete, in the
    /// order of the calls. A conversion stops early, with processingComplete(false), when it is
    /// aborted or when \a htmlFile refuses a write (its reader has gone).
    /// Without \a htmlFile only the report model is read (for the exports), and the tables of
    /// the page are not composed.
    void process(const QString &xmlFileName, QIODevice *htmlFile);
    /// Aborts the conversion that runs now and every conversion asked for before this call that
    /// has not started yet; conversions asked for later run normally. The worker stops at its
    /// next token, writes nothing more into its page, forgets the partly read report and
    /// answers with processingComplete(false). Thread-safe; returns at once.
    void abortConversion();
    /// What later conversions write (see PageMode).
    void setPageMode(PageMode mode);
    void saveToCsv(const QString &fileName, bool quoteStrings, const QString &separator,
                   const QString &decimalPoint, bool includeSettings);
    /// The same with the number form and the scope of the export.
    void saveToCsv(const QString &fileName, const CsvExportOptions &options);
    /// \a xmlFileName is the base name of the image files.
    void exportImagesTo(const QString &xmlFileName, const QString &folder);

signals:
    void devicesChanged();
    void processingComplete(bool status);
    void csvExportComplete(bool status);
    void imageExportComplete(bool status);
    void hasScreenshotsChanged();
    void isReportChanged();
    void timeDiagramUpdated(QString svg, int deviceId);
    void qvDiagramUpdated(QString svg, int deviceId);
    /// The records of the live or print page just written; comes before its
    /// processingComplete.
    void recordStoreReady(quillmere::RecordStorePointer store);

    void processRequest(QString xmlFileName, QIODevice *htmlFile);
    void saveToCsvRequest(QString fileName, bool quoteStrings, QString separator,
                          QString decimalPoint, bool includeSettings);
    void saveToCsvWithOptionsRequest(QString fileName, CsvExportOptions options);
    void exportImagesToRequest(QString xmlFileName, QString folder);
    void recreateSVGDiagramsRequest(int deviceId, QString vQuantity, QString pdQuantity);

private:
    void storeDevices(const ReportConverter::DeviceList &devices);
    void storeHasScreenshots(bool hasScreenshots);
    void storeReadResult(bool complete, const QString &problems, qint64 rows);

    void storeIsReport(bool isReport);

    DeviceList m_devices;
    bool m_hasScreenshots = false;
    bool m_lastReadComplete = false;
    QString m_lastReadProblems;
    qint64 m_lastReadRows = 0;
    bool m_isReport = false;
    QThread *m_thread = nullptr;
    Handler *m_handler = nullptr;
    /// Conversions asked for so far, counted as processRequest is emitted.
    std::atomic<quint64> m_requestedConversions {0};
};

Q_DECLARE_METATYPE(ReportConverter::DeviceList)
