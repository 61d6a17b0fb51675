// The worker side of the report conversion: reads a report file into the report model and
// writes the HTML page, the CSV file, the screenshot files and single diagrams.
#pragma once

#include "recordstore.h"
#include "reportconverter.h"
#include "reportmodel.h"

#include <QHash>
#include <QIODevice>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QVector>
#include <QXmlStreamAttributes>

#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QTextStream;
class QXmlStreamReader;

namespace korvane::utilities {
class ValueFormatter;
}
namespace korvane::variables {
class Quantity;
}

class ReportConverter::Handler : public QObject
{
    Q_OBJECT

public:
    enum State {
        NOT_STARTED,
        HTML_STARTED,
        REPORT_TAG_OPEN,
        TEST_INFO_TAG_OPEN,
        CUSTOM_INFO_TAG_OPEN,
        PD_MEASUREMENT_TAG_OPEN,
        SENSOR_LIST_TAG_OPEN,
        DEVICE_TAG_OPEN,
        DEVICE_SETTINGS_TAG_OPEN,
        DIVIDER_FACTORS_TAG_OPEN,
        CHANNEL_GATING_SETTINGS_TAG_OPEN,
        THREEFREQ_SETTINGS_TAG_OPEN,
        TBAND_FILTER_TAG_OPEN,
        ASSESSMENT_THRESHOLDS_TAG_OPEN,
        THREEPARD_SETTINGS_TAG_OPEN,
        DEVICE_STATUS_TAG_OPEN,
        MEASURED_DATA_TAG_OPEN,
        DATA_FOR_DEVICE_TAG_OPEN,
        BASIC_DATA_TAG_OPEN,
        RIV_DATA_TAG_OPEN,
        ADDITIONAL_STATS_TAG_OPEN,
        MEASUREMENT_SETUP_TAG_OPEN,
        SCREENSHOTS_TAG_OPEN,
        SCREENSHOT_TAG_OPEN,
        FINISHED
    };
    Q_ENUM(State)

    struct ElementFrame
    {
        State state = NOT_STARTED;
        QString name;
        QXmlStreamAttributes attributes;
        int nameId = -1;
    };

    /// An element name met in the file being read, stored once.
    struct ElementName
    {
        QString name;
        uint hash = 0;
        int tableIndex = -1; ///< index in the reader's state table, -1 for none
        int column = -1; ///< its measured-values column once known, -1 before
    };

    Handler();
    ~Handler() override;

    // Shared formatting of report text.
    static std::unique_ptr<korvane::utilities::ValueFormatter>
    makeReportFormatter(const korvane::variables::Quantity &quantity, int options, int first,
                        int second);
    /// Elapsed time as "1&#xA0;h 2&#xA0;min 5.3&#xA0;s", seconds in the user-interface locale.
    static QString durationText(double seconds);
    static QString durationText(double seconds, const QLocale &locale);
    /// Near-equality of two settings values with four digits of precision.
    static bool nearlyEqual(double a, double b);
    static bool settingsEqual(const quillmere::ChannelSettings &a,
                              const quillmere::ChannelSettings &b);

    // Read access to the model of the last conversion (tests, tools).
    const std::optional<quillmere::TestInfo> &testInfo() const { return m_testInfo; }
    const std::map<int, DeviceInfo> &devices() const { return m_devices; }
    const std::map<double, std::map<int, quillmere::ChannelSettings>> &settingsHistory() const
    {
        return m_settingsHistory;
    }
    const std::map<double, quillmere::ThreePardSettings> &threePardHistory() const
    {
        return m_threePardHistory;
    }
    const std::map<double, std::map<int, quillmere::DeviceStatus>> &statusHistory() const
    {
        return m_statusHistory;
    }
    const std::map<int, std::map<double, quillmere::IncExtThresholds>> &incExtThresholds() const
    {
        return m_incExtThresholds;
    }
    const std::map<int, quillmere::PassFailThresholds> &passFailThresholds() const
    {
        return m_passFailThresholds;
    }
    const quillmere::MeasuredValues &measuredValues() const { return m_measuredValues; }
    const QHash<QString, int> &columnIndex() const { return m_columnIndex; }
    const quillmere::ScreenshotMap &screenshots() const { return m_screenshots; }
    const quillmere::ValueSeenFlags &valueSeen() const { return m_valueSeen; }
    double reportingInterval() const { return m_reportingInterval; }
    /// The problem lines of the last conversion: the first MaxErrorLines, then one line that
    /// counts the others.
    QString errors() const;
    static constexpr qint64 MaxErrorLines = 100;
    State state() const { return m_state; }
    /// How far the running conversion has read its file; may be called from any thread.
    qint64 bytesRead() const { return m_bytesRead.load(std::memory_order_relaxed); }
    qint64 bytesTotal() const { return m_bytesTotal.load(std::memory_order_relaxed); }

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
    // Reader and nesting state machine (reportreader.cpp).
    void onStartElement(const QStringRef &rawName, const QXmlStreamAttributes &attributes);
    /// The id of \a rawName in m_elementNames, added when new; -1 when the table is full.
    int elementNameId(const QStringRef &rawName);
    void startElement(const QString &name, int tableIndex, int nameId,
                      const QXmlStreamAttributes &attributes);
    void enterState(State newState, const QString &name, const QXmlStreamAttributes &attributes,
                    int nameId = -1);
    void keepAttributes(const QXmlStreamAttributes &attributes);
    void pushFrame();
    void onEndElement();
    void onEndDocument();
    /// True when the running conversion is aborted or its page refuses the output.
    bool conversionStopped() const;
    void endStoppedConversion(bool outputRefused);
    void writeErrorBlock(const QString &fileName, const QString &details, bool closeDocument);
    /// Appends "ERROR at (line:column): message<br/>" with the reader's position.
    void appendErrorLine(const QString &message);
    bool isAccepted(State newState) const;
    QString misplacedMessage(State newState) const;

    // Model filling and post-processing (reportmodelreader.cpp).
    void resetModel();
    void noteTimeAndDevice(const QXmlStreamAttributes &attributes);
    void enterElement(State state, const QXmlStreamAttributes &attributes);
    void readText(const QStringRef &text);
    void leaveElement(State poppedState);
    void readThresholdAttributes(const QXmlStreamAttributes &attributes, double time);
    void readTestInfoText(const QStringRef &text);
    void readCustomInfoText(const QStringRef &text);
    void readDeviceText(const QStringRef &text);
    void readDeviceSettingsText(const QStringRef &text);
    void readThreeFreqText(const QStringRef &text);
    void readThreePardText(const QStringRef &text);
    void readDeviceStatusText(const QStringRef &text);
    void readMeasuredValue(const QStringRef &text);
    void readEmbeddedFileText(const QStringRef &text);
    void finishEmbeddedFile();
    /// Copies \a text into \a field, appending when the text of one element comes in chunks.
    void storeText(QString &field, const QStringRef &text) const;
    bool isFirstTextChunk() const { return m_textElementSerial != m_elementSerial; }
    void linkSettings();
    void dropRepeatedSettings();
    void dropRepeatedPassFailThresholds();

    // Page frame (pagecomposition.cpp).
    void writeDocumentHead();
    void writeTitle();
    void writeChannelWidthStyle();
    void composeBody();
    void writeTimeHeaderStyle();
    void writeTableOfContents();
    void writeDocumentEnd();

    // Tables (tables/*.cpp).
    void writeGeneralInfoTable();
    void writeConfigurationTable();
    void writeDataFeedScript();
    void writeLiveDataFeedScript();
    void publishRecordStore(const QString &path);
    void writeMeasuredValuesTable();
    void writeScreenshotsTable();
    void writeAssessmentTable();
    void writePassFailRows(bool millivolt);
    void writeIncExtRows(bool millivolt);
    void createTimeDiagram(QTextStream &stream, int deviceId, const QString &vq, const QString &pq);
    void createQvDiagram(QTextStream &stream, int deviceId, const QString &vq, const QString &pq);

    // Reader state.
    State m_state = NOT_STARTED;
    // The file's root element is a report (an XML file of another kind gets a notice).
    bool m_reportRootSeen = false;
    QVector<ElementFrame> m_elementStack;
    QString m_currentElementName;
    QXmlStreamAttributes m_currentAttributes;
    /// The element names of the file being read by id, and an open-addressing table of ids by
    /// hash (-1 for a free bucket).
    std::vector<ElementName> m_elementNames;
    std::vector<int> m_elementNameBuckets;
    int m_currentNameId = -1;
    QString m_errors;
    qint64 m_errorLineCount = 0;
    QString m_xmlFileName;
    QTextStream *m_out = nullptr;
    std::atomic<qint64> m_bytesRead {0};
    std::atomic<qint64> m_bytesTotal {0};
    /// False while a request without an output device reads the model alone.
    bool m_composePage = true;
    QXmlStreamReader *m_reader = nullptr;
    /// Conversion requests received so far (worker thread), and the highest aborted one.
    quint64 m_conversionSerial = 0;
    std::atomic<quint64> m_abortedThrough {0};

    // Report model.
    std::optional<quillmere::TestInfo> m_testInfo;
    std::map<int, DeviceInfo> m_devices;
    std::map<double, std::map<int, quillmere::ChannelSettings>> m_settingsHistory;
    std::map<double, quillmere::ThreePardSettings> m_threePardHistory;
    std::map<double, std::map<int, quillmere::DeviceStatus>> m_statusHistory;
    std::map<int, std::map<double, quillmere::IncExtThresholds>> m_incExtThresholds;
    std::map<int, quillmere::PassFailThresholds> m_passFailThresholds;
    quillmere::MeasuredValues m_measuredValues;
    QHash<QString, int> m_columnIndex;
    int m_nextColumn = 0;
    quillmere::ScreenshotMap m_screenshots;
    quillmere::ValueSeenFlags m_valueSeen;
    double m_reportingInterval = 0.3;
    bool m_hasSettingsWithoutMvMode = false;
    bool m_hasSettingsWithMvMode = false;
    std::atomic<ReportConverter::PageMode> m_pageMode {ReportConverter::PageMode::Complete};

    // Reading context.
    double m_currentTime = 0;
    int m_currentDeviceId = -1;
    QString m_currentScreenshotType;
    std::optional<DeviceInfo> m_currentDevice;
    quillmere::ChannelSettings *m_currentSettings = nullptr;
    quillmere::DeviceStatus *m_currentStatus = nullptr;
    quillmere::ThreePardSettings *m_currentThreePard = nullptr;
    /// Base64 text of the open embeddedFile element not yet decoded (fewer than 4 characters
    /// carried from one text chunk to the next).
    QByteArray m_pendingBase64;
    /// Counts opened elements; tells a further text chunk of the same element from the first.
    quint64 m_elementSerial = 0;
    quint64 m_textElementSerial = 0;
    /// Per column number: the value-seen flag its value name sets (SeenFlag::Count for none).
    std::vector<quillmere::SeenFlag> m_columnFlags;
};
