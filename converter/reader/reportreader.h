// Reads a report file token by token into the report model: the nesting state machine, the
// element-name table and the reading of contents. It tells its listener which sections have
// been read, and writes nothing itself.
#pragma once

#include "reportmodel.h"

#include <QString>
#include <QVector>
#include <QXmlStreamAttributes>

#include <atomic>
#include <functional>
#include <optional>
#include <vector>

class QIODevice;
class QXmlStreamReader;

namespace quillmere {

/// The states of the reader: the kind of the innermost open element it tracks.
struct ReportReaderStates
{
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
};

class ReportReader : public ReportReaderStates
{
public:
    /// What the reader reports while it reads, in document order. Unset members are not
    /// called.
    struct Sections
    {
        /// The first element has been met.
        std::function<void()> documentStarted;
        /// The report element has been opened.
        std::function<void()> reportStarted;
        /// The test information has been read (the report's testInfo element closed).
        std::function<void()> generalInformationRead;
        /// The channel list has been read (its sensorList element closed).
        std::function<void()> channelsRead;
        /// The document has ended without a reading error.
        std::function<void()> documentRead;
    };

    /// An open element: the state it was opened in, its name and kept attributes.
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

    explicit ReportReader(ReportModel &model);
    ~ReportReader();

    /// Forgets the last file: clears the model, the problems and the state.
    void reset();
    /// Reads \a file into the model, calling \a sections as the sections close. Returns false
    /// when \a stopRequested said so before the end (checked before every token).
    bool read(QIODevice &file, const Sections &sections,
              const std::function<bool()> &stopRequested);

    State state() const { return m_state; }
    /// Whether the last read() stopped at an XML error, and its message.
    bool hasError() const { return m_hasError; }
    QString errorString() const { return m_errorString; }
    /// The file's root element is a report (an XML file of another kind gets a notice).
    bool reportRootSeen() const { return m_reportRootSeen; }
    /// The problem lines ("ERROR at ...<br/>"): the first MaxErrorLines, then one line that
    /// counts the others; problemLines() without that last line.
    QString errors() const;
    const QString &problemLines() const { return m_errors; }
    bool hasProblems() const { return !m_errors.isEmpty(); }
    static constexpr qint64 MaxErrorLines = 100;
    /// Appends "ERROR at (line:column): message<br/>" with the position of the running read.
    void appendErrorLine(const QString &message);

    /// How far the running read has come in its file; may be called from any thread.
    qint64 bytesRead() const { return m_bytesRead.load(std::memory_order_relaxed); }
    qint64 bytesTotal() const { return m_bytesTotal.load(std::memory_order_relaxed); }
    /// Marks the whole file as read.
    void markFileRead()
    {
        m_bytesRead.store(m_bytesTotal.load(std::memory_order_relaxed), std::memory_order_relaxed);
    }

private:
    // Nesting state machine (reportreader.cpp).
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
    bool isAccepted(State newState) const;
    QString misplacedMessage(State newState) const;

    // Content reading (contentreading.cpp).
    void resetContext();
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

    ReportModel &m_model;
    const Sections *m_sections = nullptr;

    // Reader state.
    State m_state = NOT_STARTED;
    bool m_reportRootSeen = false;
    bool m_hasError = false;
    QString m_errorString;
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
    QXmlStreamReader *m_reader = nullptr;
    std::atomic<qint64> m_bytesRead {0};
    std::atomic<qint64> m_bytesTotal {0};

    // Reading context.
    double m_currentTime = 0;
    int m_currentDeviceId = -1;
    QString m_currentScreenshotType;
    std::optional<DeviceInfo> m_currentDevice;
    ChannelSettings *m_currentSettings = nullptr;
    DeviceStatus *m_currentStatus = nullptr;
    ThreePardSettings *m_currentThreePard = nullptr;
    /// Base64 text of the open embeddedFile element not yet decoded (fewer than 4 characters
    /// carried from one text chunk to the next).
    QByteArray m_pendingBase64;
    /// Counts opened elements; tells a further text chunk of the same element from the first.
    quint64 m_elementSerial = 0;
    quint64 m_textElementSerial = 0;
    /// Per column number: the value-seen flag its value name sets (SeenFlag::Count for none).
    std::vector<SeenFlag> m_columnFlags;
};

} // namespace quillmere
