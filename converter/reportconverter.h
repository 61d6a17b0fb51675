// Front of the report conversion: turns calls into queued requests to a worker thread and
// mirrors the worker's results on the owner's thread.
#pragma once

#include "deviceinfo.h"

#include <QList>
#include <QObject>
#include <QString>

class QIODevice;
class QThread;

class ReportConverter : public QObject
{
    Q_OBJECT

public:
    class Handler;
    using DeviceList = QList<DeviceInfo>;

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

    /// Converts \a xmlFileName into \a htmlFile, which must stay open for writing until
    /// processingComplete.
    void process(const QString &xmlFileName, QIODevice *htmlFile);
    void saveToCsv(const QString &fileName, bool quoteStrings, const QString &separator,
                   const QString &decimalPoint, bool includeSettings);
    /// \a xmlFileName is the base name of the image files.
    void exportImagesTo(const QString &xmlFileName, const QString &folder);

    /// Marks for ThreadSanitizer that the handler's result happens before its delivery here.
    bool event(QEvent *event) override;

signals:
    void devicesChanged();
    void processingComplete(bool status);
    void csvExportComplete(bool status);
    void imageExportComplete(bool status);
    void hasScreenshotsChanged();
    void isReportChanged();
    void timeDiagramUpdated(QString svg, int deviceId);
    void qvDiagramUpdated(QString svg, int deviceId);

    void processRequest(QString xmlFileName, QIODevice *htmlFile);
    void saveToCsvRequest(QString fileName, bool quoteStrings, QString separator,
                          QString decimalPoint, bool includeSettings);
    void exportImagesToRequest(QString xmlFileName, QString folder);
    void recreateSVGDiagramsRequest(int deviceId, QString vQuantity, QString pdQuantity);

private:
    void storeDevices(const ReportConverter::DeviceList &devices);
    void storeHasScreenshots(bool hasScreenshots);
    void storeIsReport(bool isReport);

    DeviceList m_devices;
    bool m_hasScreenshots = false;
    bool m_isReport = false;
    QThread *m_thread = nullptr;
    Handler *m_handler = nullptr;
};

Q_DECLARE_METATYPE(ReportConverter::DeviceList)
