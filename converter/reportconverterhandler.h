// The worker side of the report conversion: connects the reader's section events to the page
// writer, and answers the export and diagram requests from the model of the last conversion.
#pragma once

#include "pagewriter.h"
#include "recordstore.h"
#include "reportconverter.h"
#include "reportformatting.h"
#include "reportmodel.h"
#include "reportreader.h"

#include <QHash>
#include <QIODevice>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QVector>

#include <atomic>
#include <map>
#include <memory>
#include <optional>

class QTextStream;

class ReportConverter::Handler : public QObject, public quillmere::ReportReaderStates
{
    Q_OBJECT

public:
    using ElementFrame = quillmere::ReportReader::ElementFrame;
    using ElementName = quillmere::ReportReader::ElementName;

    Handler();
    ~Handler() override;

    // Shared formatting of report text.
    static std::unique_ptr<korvane::utilities::ValueFormatter>
    makeReportFormatter(const korvane::variables::Quantity &quantity, int options, int first,
                        int second);
    /// Elapsed time as "1&#xA0;h 2&#xA0;min 5.3&#xA0;s", seconds in the user-interface locale.
    static QString durationText(double seconds) { return quillmere::durationText(seconds); }
    static QString durationText(double seconds, const QLocale &locale)
    {
        return quillmere::durationText(seconds, locale);
    }
    /// Near-equality of two settings values with four digits of precision.
    static bool nearlyEqual(double a, double b) { return quillmere::nearlyEqual(a, b); }
    static bool settingsEqual(const quillmere::ChannelSettings &a,
                              const quillmere::ChannelSettings &b)
    {
        return quillmere::settingsEqual(a, b);
    }

    // Read access to the model of the last conversion (tests, tools).
    const quillmere::ReportModel &model() const { return m_model; }
    const std::optional<quillmere::TestInfo> &testInfo() const { return m_model.testInfo; }
    const std::map<int, DeviceInfo> &devices() const { return m_model.devices; }
    const std::map<double, std::map<int, quillmere::ChannelSettings>> &settingsHistory() const
    {
        return m_model.settingsHistory;
    }
    const std::map<double, quillmere::ThreePardSettings> &threePardHistory() const
    {
        return m_model.threePardHistory;
    }
    const std::map<double, std::map<int, quillmere::DeviceStatus>> &statusHistory() const
    {
        return m_model.statusHistory;
    }
    const std::map<int, std::map<double, quillmere::IncExtThresholds>> &incExtThresholds() const
    {
        return m_model.incExtThresholds;
    }
    const std::map<int, quillmere::PassFailThresholds> &passFailThresholds() const
    {
        return m_model.passFailThresholds;
    }
    const quillmere::MeasuredValues &measuredValues() const { return m_model.measuredValues; }
    const QHash<QString, int> &columnIndex() const { return m_model.columnIndex; }
    const quillmere::ScreenshotMap &screenshots() const { return m_model.screenshots; }
    const quillmere::ValueSeenFlags &valueSeen() const { return m_model.valueSeen; }
    double reportingInterval() const { return m_model.reportingInterval; }
    /// The problem lines of the last conversion: the first MaxErrorLines, then one line that
    /// counts the others.
    QString errors() const { return m_reader.errors(); }
    static constexpr qint64 MaxErrorLines = quillmere::ReportReader::MaxErrorLines;
    State state() const { return m_reader.state(); }
    /// How far the running conversion has read its file; may be called from any thread.
    qint64 bytesRead() const { return m_reader.bytesRead(); }
    qint64 bytesTotal() const { return m_reader.bytesTotal(); }

    /// Aborts the conversions up to the \a count-th request received. Thread-safe.
    void abortThrough(quint64 count);
    /// What the next conversions write. Safe from any thread.
    void setPageMode(ReportConverter::PageMode mode) { m_pageMode = mode; }
    ReportConverter::PageMode pageMode() const { return m_pageMode; }

public slots:
    void onProcessRequest(QString xmlFileName, QIODevice *htmlFile);
    void onSaveToCsv(QString fileName, bool quoteStrings, QString separator, QString decimalPoint,
                     bool includeSettings);
    void onSaveToCsvWithOptions(QString fileName, CsvExportOptions options);
    void onExportImagesTo(QString xmlFileName, QString folder);
    void onRecreateSVGDiagrams(int deviceId, QString vQuantity, QString pdQuantity);

signals:
    void updateDevices(ReportConverter::DeviceList devices);
    void updateHasScreenshots(bool hasScreenshots);
    /// Sent before processingComplete: whether the reader reached the end of the document, its
    /// problem lines (as on the page) and the number of measured-value rows read.
    void readFinished(bool complete, QString problems, qint64 rows);
    // Sent before processingComplete: whether the file's root element was a report.
    void updateIsReport(bool isReport);
    void processingComplete(bool result);
    void csvExportComplete(bool result);
    void imageExportComplete(bool result);
    void timeDiagramUpdated(QString svg, int deviceId);
    void qvDiagramUpdated(QString svg, int deviceId);
    /// A live or print page's records, sent before processingComplete of its conversion.
    void recordStoreReady(quillmere::RecordStorePointer store);

private:
    /// True when the running conversion is aborted or its page refuses the output.
    bool conversionStopped() const;
    void endStoppedConversion(bool outputRefused);
    /// Finishes the model, sends the channels and writes the page's body.
    void writeBody(quillmere::PageWriter &page);
    /// The section events of the reader, connected to \a page.
    quillmere::ReportReader::Sections sectionsFor(quillmere::PageWriter &page);

    quillmere::ReportModel m_model;
    quillmere::ReportReader m_reader {m_model};
    QString m_xmlFileName;
    QTextStream *m_out = nullptr;
    /// Conversion requests received so far (worker thread), and the highest aborted one.
    quint64 m_conversionSerial = 0;
    std::atomic<quint64> m_abortedThrough {0};
    std::atomic<ReportConverter::PageMode> m_pageMode {ReportConverter::PageMode::Complete};
};
