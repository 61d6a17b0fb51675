// Fills the report model from the attributes and texts of the report file, and derives the
// linked and reduced settings once the file has been read.
#include "reportconverterhandler.h"

#include <QCoreApplication>
#include <QXmlStreamReader>

#include <algorithm>
#include <charconv>
#include <cmath>

using quillmere::ChannelSettings;
using quillmere::DeviceStatus;
using quillmere::SeenFlag;

namespace {

// Returns a pointer into the attribute list, or null when the name is absent, so callers can tell
// a missing attribute from an empty one. The pointer is valid as long as the list stays alive and
// unchanged; with a repeated name the first entry wins.
const QXmlStreamAttribute *findAttribute(const QXmlStreamAttributes &attributes, QLatin1String name)
{
    for (const QXmlStreamAttribute &attribute : attributes) {
        if (attribute.name() == name)
            return &attribute;
    }
    return nullptr;
}

/// Copies \a text into \a buffer when it is a plain decimal number: an optional minus, digits
/// without a superfluous leading zero, optionally a point with digits, optionally an exponent.
/// Such a text means the same to std::from_chars as to QStringRef::toDouble.
bool copyPlainDecimal(const QStringRef &text, char *buffer, int bufferSize)
{
    const int size = text.size();
    // A text longer than the buffer is refused before anything is written, which bounds the writes
    // of both lambdas: each accepted character goes to the index it had in the text. The buffer
    // gets no terminator, so its reader has to be given the length.
    if (size == 0 || size > bufferSize)
        return false;
    const QChar *chars = text.unicode();
    int i = 0;
    // Callers pass the current i, so the result is the length of the digit run, zero when no digit
    // follows.
    const auto digitsFrom = [&](int from) {
        while (i < size && chars[i].unicode() >= '0' && chars[i].unicode() <= '9') {
            buffer[i] = char(chars[i].unicode());
            ++i;
        }
        return i - from;
    };
    // Leaves i where it is when another character comes next, so optional parts can be tried one
    // after the other.
    const auto accept = [&](char c) {
        if (i < size && chars[i].unicode() == c) {
            buffer[i++] = c;
            return true;
        }
        return false;
    };
    accept('-');
    const int integerStart = i;
    const int integerDigits = digitsFrom(integerStart);
    // Refuses ".5", which has no integer digit, and "007", which has three starting with a zero;
    // "0.5" passes because its integer part is a single zero.
    if (integerDigits == 0 || (integerDigits > 1 && buffer[integerStart] == '0'))
        return false;
    if (accept('.') && digitsFrom(i) == 0)
        return false;
    // An exponent letter needs at least one digit after its optional sign: "2e-3" passes, "2e"
    // does not.
    if (accept('e') || accept('E')) {
        if (!accept('-'))
            accept('+');
        if (digitsFrom(i) == 0)
            return false;
    }
    // Trailing characters, such as a blank or a unit, leave i short of the size and refuse the
    // text.
    return i == size;
}

/// A C-locale number. Plain decimal texts, nearly every number of a report, are converted
/// directly; every other form (white space, infinities, overflow) is left to Qt.
double toDouble(const QStringRef &text, bool *ok = nullptr)
{
    char buffer[40];
    if (copyPlainDecimal(text, buffer, int(sizeof buffer))) {
        double value = 0;
        const char *const end = buffer + text.size();
        // from_chars ignores the locale and works on a pointer range, so no terminator is needed.
        // A value out of range, such as 1e999, sets an error code and falls through to the
        // conversion by Qt.
        const std::from_chars_result result = std::from_chars(buffer, end, value);
        if (result.ec == std::errc() && result.ptr == end) {
            if (ok)
                *ok = true;
            return value;
        }
    }
    // A text that Qt cannot read either gives 0; a caller that passes no ok cannot tell it from a
    // real zero.
    return text.toDouble(ok);
}

bool isTrue(const QStringRef &text)
{
    // The comparison is exact, so "1", "TRUE" and " true" count as false.
    return text == QLatin1String("true");
}

bool attributeIsTrue(const QXmlStreamAttributes &attributes, QLatin1String name)
{
    const QXmlStreamAttribute *attribute = findAttribute(attributes, name);
    return attribute && isTrue(attribute->value());
}

/// The decimal number that follows \a prefix in \a name.
int indexAfter(const QString &name, int prefixLength, bool *ok)
{
    // For "customField12" and a prefix length of 11 this converts "12". A bare prefix leaves an
    // empty text, which sets ok to false; the callers decide what that means.
    return name.midRef(prefixLength).toInt(ok, 10);
}

// Count stands for a name without a flag and has to be tested for before the result is used as
// one. The table is built on the first call and only read afterwards.
SeenFlag seenFlagForName(const QString &name)
{
    static const QHash<QString, SeenFlag> flags = {
        {QStringLiteral("grossPDRate"), SeenFlag::GrossPDRate},
        {QStringLiteral("apparentCharge"), SeenFlag::ApparentCharge},
        {QStringLiteral("rmsVoltage"), SeenFlag::RmsVoltage},
        {QStringLiteral("peakVoltage"), SeenFlag::PeakVoltage},
        {QStringLiteral("peakCharge"), SeenFlag::PeakCharge},
        {QStringLiteral("averageCharge"), SeenFlag::AverageCharge},
        {QStringLiteral("apparentAverageCharge"), SeenFlag::ApparentAverageCharge},
        {QStringLiteral("minimumCharge"), SeenFlag::MinimumCharge},
        {QStringLiteral("pdPeakVoltage"), SeenFlag::PdPeakVoltage},
        {QStringLiteral("pdAverageVoltage"), SeenFlag::PdAverageVoltage},
        {QStringLiteral("dcVoltage"), SeenFlag::DcVoltage},
    };
    return flags.value(name, SeenFlag::Count);
}

/// The first four flags count only inside basicData.
bool isBasicDataOnly(SeenFlag flag)
{
    return flag == SeenFlag::GrossPDRate || flag == SeenFlag::ApparentCharge
        || flag == SeenFlag::RmsVoltage || flag == SeenFlag::PeakVoltage;
}

QString invalidValueMessage(const QStringRef &text)
{
    // The text comes from the report and may contain markup characters, so it is escaped before it
    // enters a problem line.
    return QCoreApplication::translate("ReportConverter", "invalid value \"%1\"")
        .arg(text.toString().toHtmlEscaped());
}

bool isBase64Character(char c)
{
    // The padding character counts as data, so that a padded last group keeps its four characters.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+'
        || c == '/' || c == '=';
}

} // namespace

// Has to run before another report is read into the same handler. The m_current pointers refer to
// entries of the maps cleared here and would dangle if they were not set to null as well.
void ReportConverter::Handler::resetModel()
{
    m_testInfo.reset();
    m_devices.clear();
    m_settingsHistory.clear();
    m_threePardHistory.clear();
    m_statusHistory.clear();
    m_incExtThresholds.clear();
    m_passFailThresholds.clear();
    m_measuredValues.clear();
    // These three belong together: a column number from m_columnIndex is also the position in
    // m_columnFlags, and m_nextColumn is the next free one. Resetting one alone would pair names
    // with the wrong flags.
    m_columnIndex.clear();
    m_columnFlags.clear();
    m_nextColumn = 0;
    m_screenshots.clear();
    m_valueSeen.clear();
    // Back to the default, so that a report without a usable reportingInterval is not snapped with
    // the interval of the report before it.
    m_reportingInterval = 0.3;
    m_hasSettingsWithoutMvMode = false;
    m_hasSettingsWithMvMode = false;

    m_currentTime = 0;
    m_currentDeviceId = -1;
    m_currentScreenshotType.clear();
    m_currentDevice.reset();
    m_currentSettings = nullptr;
    m_currentStatus = nullptr;
    m_currentThreePard = nullptr;
    m_pendingBase64.clear();
    m_elementSerial = 0;
    m_textElementSerial = 0;

    emit updateHasScreenshots(false);
}

// Keeps the latest time and channel found in the attributes it is given. Both stay in force until
// replaced, which is how settings, status, measured values and screenshots get keys that their own
// elements need not carry.
void ReportConverter::Handler::noteTimeAndDevice(const QXmlStreamAttributes &attributes)
{
    for (const QXmlStreamAttribute &attribute : attributes) {
        const QStringRef name = attribute.name();
        if (name == QLatin1String("timestamp")) {
            const double t = toDouble(attribute.value());
            // Rounds to the nearest multiple of the interval, so that events of one interval share
            // a map key. With 0.3, a time of 0.7 gives floor(2.83) = 2 and thus 0.6, while 0.8
            // gives floor(3.17) = 3 and thus 0.9.
            const double snapped = std::floor((t + m_reportingInterval / 2) / m_reportingInterval)
                * m_reportingInterval;
            // A time that is not finite would become a key no table can place.
            if (std::isfinite(snapped))
                m_currentTime = snapped;
            else
                appendErrorLine(invalidValueMessage(attribute.value()));
        } else if (name == QLatin1String("deviceId")) {
            // An unreadable id becomes 0, the result of a failed toInt.
            m_currentDeviceId = attribute.value().toInt();
        }
    }
}

// Prepares the model for the element just opened: creates the entry that the following texts fill
// and keeps a pointer to it. The entries live in std::map, whose nodes do not move, so the
// pointers survive later insertions and end with the erasure of their entry. While this runs,
// m_state still names the enclosing state and the parameter the new one.
void ReportConverter::Handler::enterElement(State state, const QXmlStreamAttributes &attributes)
{
    switch (state) {
    case TEST_INFO_TAG_OPEN:
        m_testInfo = quillmere::TestInfo();
        break;
    case PD_MEASUREMENT_TAG_OPEN:
        if (const QXmlStreamAttribute *attribute
            = findAttribute(attributes, QLatin1String("reportingInterval"))) {
            bool ok = false;
            const double interval = toDouble(attribute->value(), &ok);
            // A divisor that is zero, negative or no number would make every time non-finite.
            if (ok && std::isfinite(interval) && interval > 0) {
                // Applies to timestamps read from here on; a time snapped earlier keeps the key it
                // got with the previous interval.
                m_reportingInterval = interval;
            } else {
                appendErrorLine(
                    QCoreApplication::translate(
                        "ReportConverter",
                        "invalid reporting interval \"%1\"; the previous interval is kept.")
                        .arg(attribute->value().toString().toHtmlEscaped()));
            }
        }
        break;
    case DEVICE_TAG_OPEN:
        m_currentDevice = DeviceInfo();
        // Until the deviceId text arrives the device has no channel; otherwise it would go on
        // under the id of the device before it.
        m_currentDeviceId = -1;
        break;
    case DEVICE_SETTINGS_TAG_OPEN: {
        const QXmlStreamAttribute *id = findAttribute(attributes, QLatin1String("deviceId"));
        // Settings without a deviceId, or with an unreadable one, are filed under channel 0.
        const int deviceId = id ? id->value().toInt() : 0;
        ChannelSettings &settings = m_settingsHistory[m_currentTime][deviceId];
        // A second element for the same time and channel starts again from the defaults instead of
        // merging with the first.
        settings = ChannelSettings();
        if (const QXmlStreamAttribute *preset
            = findAttribute(attributes, QLatin1String("pdFilterPreset")))
            settings.pdFilterPreset = preset->value().toString();
        m_currentSettings = &settings;
        break;
    }
    case CHANNEL_GATING_SETTINGS_TAG_OPEN:
        if (m_currentSettings) {
            // Both attributes have to be "true": a gating channel that is switched off does not
            // count as gating.
            m_currentSettings->isGating
                = attributeIsTrue(attributes, QLatin1String("isGatingChannel"))
                && attributeIsTrue(attributes, QLatin1String("enabled"));
        }
        break;
    case TBAND_FILTER_TAG_OPEN:
        // The presence of threeBand marks an enabled filter, and readThreeFreqText stores the side
        // frequencies only when it exists. A later switch to the time domain replaces the whole
        // filter and this part with it.
        if (m_currentSettings && m_currentSettings->freqDomain()
            && attributeIsTrue(attributes, QLatin1String("enabled")))
            m_currentSettings->freqDomain()->threeBand = quillmere::ThreeBandFilter();
        break;
    case ASSESSMENT_THRESHOLDS_TAG_OPEN:
        // Thresholds given here carry no time of their own and are stored under 0.
        readThresholdAttributes(attributes, 0);
        break;
    case THREEPARD_SETTINGS_TAG_OPEN: {
        quillmere::ThreePardSettings &settings = m_threePardHistory[m_currentTime];
        settings = quillmere::ThreePardSettings();
        if (const QXmlStreamAttribute *enabled
            = findAttribute(attributes, QLatin1String("enabled")))
            settings.enabled = isTrue(enabled->value());
        m_currentThreePard = &settings;
        break;
    }
    case DEVICE_STATUS_TAG_OPEN: {
        // Filed under the channel noted last, or under -1 when none has been named yet.
        DeviceStatus &status = m_statusHistory[m_currentTime][m_currentDeviceId];
        status = DeviceStatus();
        for (const QXmlStreamAttribute &attribute : attributes) {
            const QStringRef name = attribute.name();
            if (name == QLatin1String("iec60270ComplianceState")) {
                status.iec60270ComplianceState = attribute.value().toString();
            } else if (name == QLatin1String("ieeeC57113ComplianceState")) {
                status.ieeeC57113ComplianceState = attribute.value().toString();
            } else if (name == QLatin1String("passFailStatus1")
                       || name == QLatin1String("passFailStatus2")) {
                // The names compared above end in 1 or 2, so the last character converts to a
                // valid index.
                status.passFailStatus[name.right(1).toInt()] = attribute.value().toString();
            } else if (name == QLatin1String("inceptionExtinctionStatus1")
                       || name == QLatin1String("inceptionExtinctionStatus2")) {
                status.inceptionExtinctionStatus[name.right(1).toInt()]
                    = attribute.value().toString();
            }
        }
        m_currentStatus = &status;
        break;
    }
    case MEASURED_DATA_TAG_OPEN: {
        // The raw timestamp becomes the key here, not the snapped m_currentTime: with an interval
        // of 0.3, thresholds stamped 0.7 lie under 0.7, while measured values of that moment lie
        // under 0.6. A missing, unreadable or infinite time counts as 0.
        double time = 0;
        if (const QXmlStreamAttribute *ts = findAttribute(attributes, QLatin1String("timestamp"))) {
            bool ok = false;
            time = toDouble(ts->value(), &ok);
            if (!ok || !std::isfinite(time))
                time = 0;
        }
        readThresholdAttributes(attributes, time);
        break;
    }
    // At this point m_currentAttributes still belongs to the enclosing element, while the
    // parameter holds those of the new one. The flag set here is what makes linkSettings treat the
    // channel as one with RIV data.
    case RIV_DATA_TAG_OPEN:
        // The enclosing dataForDevice names the channel.
        if (const QXmlStreamAttribute *id
            = findAttribute(m_currentAttributes, QLatin1String("deviceId")))
            m_valueSeen.set(SeenFlag::Riv, id->value().toInt());
        break;
    case SCREENSHOT_TAG_OPEN:
        // Without this, an image that names no channel would be filed under the channel noted
        // last.
        if (!findAttribute(attributes, QLatin1String("deviceId")))
            m_currentDeviceId = -1;
        m_currentScreenshotType.clear();
        // A screenshot opened from another state keeps an empty type, which then serves as its key
        // in m_screenshots.
        if (m_state == SCREENSHOTS_TAG_OPEN) {
            if (const QXmlStreamAttribute *type = findAttribute(attributes, QLatin1String("type")))
                m_currentScreenshotType = type->value().toString();
        }
        break;
    default:
        break;
    }
}

// Splits each attribute name into a known prefix and an index, and stores the value under both.
// Attributes with other names are passed over, so an element's full attribute list can be handed
// in.
void ReportConverter::Handler::readThresholdAttributes(const QXmlStreamAttributes &attributes,
                                                       double time)
{
    enum Target { IncExtThreshold, IncExtMv, IncExtLockIn, PassFail, PassFailMv, PassFailVoltage };
    static const std::pair<QLatin1String, Target> prefixes[] = {
        {QLatin1String("inceptionExtinctionThreshold"), IncExtThreshold},
        {QLatin1String("inceptionExtinctionmVThreshold"), IncExtMv},
        {QLatin1String("inceptionExtinctionLockInVoltage"), IncExtLockIn},
        {QLatin1String("passFailThreshold"), PassFail},
        {QLatin1String("passFailmVThreshold"), PassFailMv},
        {QLatin1String("passFailVoltageThreshold"), PassFailVoltage},
    };

    for (const QXmlStreamAttribute &attribute : attributes) {
        const QStringRef name = attribute.name();
        // No prefix in the table begins another one, so at most one matches and the order of the
        // table does not matter.
        for (const auto &[prefix, target] : prefixes) {
            if (!name.startsWith(prefix))
                continue;
            // A bare "passFailThreshold" means index 1 and "passFailThreshold2" means index 2. A
            // suffix that is no number drops the attribute without a problem line.
            int index = 1;
            if (name.size() != prefix.size()) {
                bool ok = false;
                index = name.mid(prefix.size()).toInt(&ok, 10);
                if (!ok)
                    break;
            }
            const double value = toDouble(attribute.value());
            switch (target) {
            case IncExtThreshold:
                m_incExtThresholds[index][time].threshold = value;
                break;
            case IncExtMv:
                m_incExtThresholds[index][time].mVThreshold = value;
                break;
            case IncExtLockIn:
                m_incExtThresholds[index][time].lockInVoltage = value;
                break;
            // Pass/fail thresholds are kept without a time, so a later value replaces the earlier
            // one of its index; the inception and extinction values above get one entry per time.
            case PassFail:
                m_passFailThresholds[index].threshold = value;
                break;
            case PassFailMv:
                m_passFailThresholds[index].mVThreshold = value;
                break;
            case PassFailVoltage:
                m_passFailThresholds[index].voltageThreshold = value;
                break;
            }
            break;
        }
    }
}

// Hands a piece of text to the reader for the current state; texts in other states are ignored.
// The text of one element may arrive in several pieces, which storeText and the image reader join.
void ReportConverter::Handler::readText(const QStringRef &text)
{
    switch (m_state) {
    case TEST_INFO_TAG_OPEN:
        readTestInfoText(text);
        break;
    case CUSTOM_INFO_TAG_OPEN:
        readCustomInfoText(text);
        break;
    case DEVICE_TAG_OPEN:
        readDeviceText(text);
        break;
    case DEVICE_SETTINGS_TAG_OPEN:
        readDeviceSettingsText(text);
        break;
    case DIVIDER_FACTORS_TAG_OPEN:
        if (m_currentSettings) {
            if (m_currentElementName == QLatin1String("pdInputDividerFactor"))
                m_currentSettings->pdInputDividerFactor = toDouble(text);
            else if (m_currentElementName == QLatin1String("rivDividerFactor"))
                m_currentSettings->rivDividerFactor = toDouble(text);
        }
        break;
    case THREEFREQ_SETTINGS_TAG_OPEN:
        readThreeFreqText(text);
        break;
    case THREEPARD_SETTINGS_TAG_OPEN:
        readThreePardText(text);
        break;
    case DEVICE_STATUS_TAG_OPEN:
        readDeviceStatusText(text);
        break;
    case BASIC_DATA_TAG_OPEN:
    case RIV_DATA_TAG_OPEN:
    case ADDITIONAL_STATS_TAG_OPEN:
        readMeasuredValue(text);
        break;
    case SCREENSHOT_TAG_OPEN:
        if (m_currentElementName == QLatin1String("embeddedFile"))
            readEmbeddedFileText(text);
        break;
    default:
        break;
    }
    // Set after the switch, because the readers above ask isFirstTextChunk and must still find the
    // first piece of an element unmarked.
    m_textElementSerial = m_elementSerial;
}

void ReportConverter::Handler::storeText(QString &field, const QStringRef &text) const
{
    // The first piece replaces what the field held, so a repeated element overwrites the earlier
    // one; later pieces are appended, as in "Mil" followed by "ler".
    if (isFirstTextChunk())
        field = text.toString();
    else
        field += text;
}

namespace {

/// The date of a "yyyy-MM-dd" text, invalid for any other text. Parsed by hand: Qt's date
/// parser shares calendar state between threads, and reports are read on several at once.
QDate isoDate(const QStringRef &text)
{
    if (text.size() != 10 || text.at(4) != QLatin1Char('-') || text.at(7) != QLatin1Char('-'))
        return {};
    // Returns -1 as soon as a character is no digit. A valid part cannot be negative, so the one
    // test below covers all three.
    const auto number = [&text](int from, int length) {
        int value = 0;
        for (int i = from; i < from + length; ++i) {
            const QChar c = text.at(i);
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return -1;
            value = value * 10 + (c.unicode() - '0');
        }
        return value;
    };
    const int year = number(0, 4);
    const int month = number(5, 2);
    const int day = number(8, 2);
    if (year < 0 || month < 0 || day < 0)
        return {};
    // Digits alone do not make a date: a month of 13 gets this far, and QDate then yields an
    // invalid date.
    return QDate(year, month, day);
}

} // namespace

void ReportConverter::Handler::readTestInfoText(const QStringRef &text)
{
    if (!m_testInfo)
        return;
    quillmere::TestInfo &info = *m_testInfo;
    const QString &name = m_currentElementName;
    if (name == QLatin1String("reportDate")) {
        info.reportDate = isoDate(text);
    } else if (name == QLatin1String("operator")) {
        storeText(info.operatorName, text);
    } else if (name == QLatin1String("customer")) {
        storeText(info.customer, text);
    } else if (name == QLatin1String("orderNumber")) {
        storeText(info.orderNumber, text);
    } else if (name == QLatin1String("specimenNumberAndType")) {
        storeText(info.specimenNumberAndType, text);
    } else if (name == QLatin1String("testVoltage") || name == QLatin1String("testDuration")) {
        bool ok = false;
        double value = toDouble(text, &ok);
        // An unreadable number is reported and stored as 0, replacing a value read earlier.
        if (!ok) {
            value = 0;
            appendErrorLine(invalidValueMessage(text));
        }
        if (name == QLatin1String("testVoltage"))
            info.testVoltage = value;
        else
            info.testDuration = korvane::utilities::Timespan::fromSeconds(value);
    }
}

void ReportConverter::Handler::readCustomInfoText(const QStringRef &text)
{
    static const QLatin1String prefix("customField");
    if (!m_testInfo || !m_currentElementName.startsWith(prefix))
        return;
    bool ok = false;
    const int index = indexAfter(m_currentElementName, prefix.size(), &ok);
    // A name without a readable number after the prefix has no key in customFields, so its text is
    // reported and dropped.
    if (!ok) {
        appendErrorLine(invalidValueMessage(text));
        return;
    }

    // The label is an attribute of the enclosing customInfo element.
    QString label;
    // Searches from the innermost element outwards, so the nearest customInfo supplies the label.
    // For "customField3" the attribute is customLabel3; without it the label becomes the
    // translated "Custom field 3".
    for (auto frame = m_elementStack.crbegin(); frame != m_elementStack.crend(); ++frame) {
        if (frame->state == CUSTOM_INFO_TAG_OPEN && frame->name == QLatin1String("customInfo")) {
            const QString labelName = QStringLiteral("customLabel%1").arg(index);
            if (frame->attributes.hasAttribute(labelName))
                label = frame->attributes.value(labelName).toString();
            else
                label
                    = QCoreApplication::translate("ReportConverter", "Custom field %1").arg(index);
            break;
        }
    }
    // Reached with a null label when no customInfo element encloses the field.
    if (label.isNull())
        label = QCoreApplication::translate("ReportConverter", "Custom field %1").arg(index);

    // Each further piece of the same field finds this entry again, sets the same label and appends
    // to the value.
    quillmere::CustomField &field = m_testInfo->customFields[index];
    field.label = label;
    storeText(field.value, text);
}

void ReportConverter::Handler::readDeviceText(const QStringRef &text)
{
    if (!m_currentDevice)
        return;
    const QString &name = m_currentElementName;
    if (name == QLatin1String("deviceId")) {
        // The id is set both in the device, where it becomes the key in m_devices once the element
        // closes, and as the current channel for what follows.
        const int id = text.toInt();
        m_currentDevice->deviceId = id;
        m_currentDeviceId = id;
        m_valueSeen.touch(id);
    } else if (name == QLatin1String("serialNumber")) {
        storeText(m_currentDevice->serialNumber, text);
    } else if (name == QLatin1String("name")) {
        storeText(m_currentDevice->name, text);
    }
}

void ReportConverter::Handler::readDeviceSettingsText(const QStringRef &text)
{
    ChannelSettings *settings = m_currentSettings;
    if (!settings)
        return;
    const QString &name = m_currentElementName;
    // Both pointers reflect the filter as it is before this text is applied. The measurementDomain
    // branch replaces the filter and so invalidates them; they are fetched anew on each call and
    // must not be used after that assignment.
    quillmere::FreqDomainSettings *freq = settings->freqDomain();
    quillmere::TimeDomainSettings *time = settings->timeDomain();

    if (name == QLatin1String("pdThreshold")) {
        settings->pdThreshold = toDouble(text);
    } else if (name == QLatin1String("measurementDomain")) {
        // Everything except "frequency", in any case, selects the time domain and discards
        // frequency values read before. Time-domain values are ignored until this has happened,
        // because time is null until then.
        if (text.compare(QLatin1String("frequency"), Qt::CaseInsensitive) != 0)
            settings->filter = quillmere::TimeDomainSettings();
    } else if (name == QLatin1String("centerFrequency")) {
        if (freq) {
            freq->centerFrequency = toDouble(text);
            // RIV settings that exist already follow the centre frequency, so between this element
            // and RIVFrequency the later one in the document wins. The bandwidth below works the
            // same way.
            if (settings->riv)
                settings->riv->frequency = freq->centerFrequency;
        }
    } else if (name == QLatin1String("bandwidth")) {
        if (freq) {
            freq->bandwidth = toDouble(text);
            if (settings->riv)
                settings->riv->bandwidth = freq->bandwidth;
        }
    } else if (name == QLatin1String("timeDomainIntegrationTriggerPosition")) {
        if (time)
            time->triggerPosition = toDouble(text);
    } else if (name == QLatin1String("timeDomainIntegrationInterval")) {
        if (time)
            time->interval = toDouble(text);
    } else if (name == QLatin1String("RIVFrequency")) {
        // Frequency and bandwidth may come in either order; whichever is first creates the RIV
        // settings, and the other keeps its default until it is read.
        if (!settings->riv)
            settings->riv = quillmere::RivSettings();
        settings->riv->frequency = toDouble(text);
    } else if (name == QLatin1String("RIVBandwidth")) {
        if (!settings->riv)
            settings->riv = quillmere::RivSettings();
        settings->riv->bandwidth = toDouble(text);
    } else if (name == QLatin1String("pdQuantity")) {
        storeText(settings->pdQuantity, text);
    } else if (name == QLatin1String("mVPdMode")) {
        settings->mvPdMode = text == QLatin1String("unfiltered");
    }
}

void ReportConverter::Handler::readThreeFreqText(const QStringRef &text)
{
    if (!m_currentSettings)
        return;
    quillmere::FreqDomainSettings *freq = m_currentSettings->freqDomain();
    // Three-band values have no place in time-domain settings, so each such text gives a problem
    // line and is dropped.
    if (!freq) {
        appendErrorLine(QCoreApplication::translate(
            "ReportConverter",
            "invalid filter settings contained in report: 3FREQ settings with time-domain "
            "integration!"));
        return;
    }
    const QString &name = m_currentElementName;
    if (name == QLatin1String("backTransformed")) {
        freq->backTransformed = isTrue(text);
    } else if (name == QLatin1String("centerFrequencyLeftFilter")) {
        // Without an enabled three-band filter, enterElement has created no threeBand and the side
        // frequencies are dropped; backTransformed is stored either way.
        if (freq->threeBand)
            freq->threeBand->auxIFrequency = toDouble(text);
    } else if (name == QLatin1String("centerFrequencyRightFilter")) {
        if (freq->threeBand)
            freq->threeBand->auxIIFrequency = toDouble(text);
    }
}

void ReportConverter::Handler::readThreePardText(const QStringRef &text)
{
    if (!m_currentThreePard)
        return;
    const QString &name = m_currentElementName;
    if (name == QLatin1String("backTransformed")) {
        m_currentThreePard->backTransformed = isTrue(text);
    } else if (name == QLatin1String("channelsInvolved") && isFirstTextChunk()) {
        // The channels are attributes; the text only tells that the element is not empty.
        for (const QLatin1String role :
             {QLatin1String("center"), QLatin1String("left"), QLatin1String("right")}) {
            // The channels are appended in the order center, left, right, and a missing role
            // leaves no gap: center 2 and right 3 give the list 2, 3. The check for the first
            // piece keeps a text in several pieces from adding them twice.
            if (const QXmlStreamAttribute *channel = findAttribute(m_currentAttributes, role))
                m_currentThreePard->channelsInvolved.push_back(channel->value().toInt());
        }
    }
}

void ReportConverter::Handler::readDeviceStatusText(const QStringRef &text)
{
    if (!m_currentStatus)
        return;
    static const QLatin1String inception("inceptionVoltage");
    static const QLatin1String extinction("extinctionVoltage");
    static const QLatin1String lockIn("lockInVoltage");

    const QString &name = m_currentElementName;
    // The name chooses the map and the number after the prefix the key, so "extinctionVoltage2"
    // goes to extinctionVoltage under 2.
    std::map<int, double> *target = nullptr;
    int prefixLength = 0;
    if (name.startsWith(inception)) {
        target = &m_currentStatus->inceptionVoltage;
        prefixLength = inception.size();
    } else if (name.startsWith(extinction)) {
        target = &m_currentStatus->extinctionVoltage;
        prefixLength = extinction.size();
    } else if (name.startsWith(lockIn)) {
        target = &m_currentStatus->lockInVoltage;
        prefixLength = lockIn.size();
    } else {
        return;
    }
    bool ok = false;
    int index = indexAfter(name, prefixLength, &ok);
    // A bare name, an unreadable suffix and an explicit 0 all mean index 1, so the keys start at 1
    // for ordinary names.
    if (!ok || index == 0)
        index = 1;
    (*target)[index] = toDouble(text);
}

void ReportConverter::Handler::readMeasuredValue(const QStringRef &text)
{
    bool ok = false;
    const double value = toDouble(text, &ok);

    // The column of a name is kept with the reader's entry for the name, so that the column
    // index is searched once per name and file rather than once per value.
    ElementName *name
        = m_currentNameId >= 0 ? &m_elementNames[std::size_t(m_currentNameId)] : nullptr;
    // The flag comes from the column once one exists, and from the name otherwise; the slower
    // search by name is thus limited to names still without a column.
    SeenFlag flag;
    int column = name ? name->column : -1;
    if (column >= 0) {
        flag = m_columnFlags[std::size_t(column)];
    } else if (const auto known = m_columnIndex.constFind(m_currentElementName);
               known != m_columnIndex.constEnd()) {
        column = known.value();
        flag = m_columnFlags[std::size_t(column)];
    } else {
        flag = seenFlagForName(m_currentElementName);
    }
    // Fills the reader's entry when the column came from m_columnIndex, so that the next value of
    // this name takes the short way.
    if (name && column >= 0)
        name->column = column;

    // Runs before the test for a readable number, so an element with an unreadable text still
    // marks its quantity as seen. An rmsVoltage inside RIV data sets no flag, while a peakCharge
    // in the additional statistics does.
    if (flag != SeenFlag::Count && (m_state == BASIC_DATA_TAG_OPEN || !isBasicDataOnly(flag)))
        m_valueSeen.set(flag, m_currentDeviceId);

    if (!ok)
        return;
    // A name gets its column with its first readable value, so a quantity without one takes up no
    // column. Columns are numbered from 0 in the order of appearance; the flag must be appended in
    // the same step, because its position has to equal the column.
    if (column < 0) {
        column = m_nextColumn++;
        m_columnIndex.insert(m_currentElementName, column);
        m_columnFlags.push_back(flag);
        m_measuredValues.setColumnCountHint(m_nextColumn);
        if (name)
            name->column = column;
    }
    // The row is given by the snapped time and the channel, so the quantities of one channel
    // within one interval share a row.
    m_measuredValues.set(m_currentTime, m_currentDeviceId, column, value);
}

void ReportConverter::Handler::readEmbeddedFileText(const QStringRef &text)
{
    // Time, type and channel must stay the same until the element closes, because
    // finishEmbeddedFile looks the image up again by the same three keys.
    QByteArray &image = m_screenshots[m_currentTime][m_currentScreenshotType][m_currentDeviceId];
    if (isFirstTextChunk()) {
        // A new embedded file replaces an older image with the same keys.
        image.clear();
        m_pendingBase64.clear();
    }

    // Line breaks and the white space around them are not part of the data; the decoder is
    // fed whole groups of four characters, the rest waits for the next chunk. A large text is
    // decoded in slices straight into the image, which gets its room once, so that memory stays
    // near the size of the image instead of holding the text a second time.
    constexpr int sliceSize = 1 << 20;
    if (text.size() > sliceSize)
        image.reserve(image.size() + text.size() / 4 * 3 + 3);
    for (int offset = 0; offset < text.size(); offset += sliceSize) {
        const QStringRef slice = text.mid(offset, sliceSize);
        m_pendingBase64.reserve(m_pendingBase64.size() + slice.size());
        for (const QChar c : slice) {
            const ushort u = c.unicode();
            if (u < 128 && isBase64Character(char(u)))
                m_pendingBase64.append(char(u));
        }
        // Four characters encode three bytes, so a cut at another place would shift the bits of
        // what follows. Of 10 pending characters 8 are decoded into 6 bytes, and 2 wait for the
        // next slice.
        const int whole = m_pendingBase64.size() / 4 * 4;
        if (whole == 0)
            continue;
        // fromRawData wraps the pending characters without copying them. Decoding ends within this
        // statement, so the wrapper is gone before the buffer changes below.
        image.append(
            QByteArray::fromBase64(QByteArray::fromRawData(m_pendingBase64.constData(), whole)));
        m_pendingBase64.remove(0, whole);
    }
}

// Decodes the one to three characters that remain when the text does not end on a group of four:
// two leftover characters still give one byte, three give two. An empty remainder returns early
// and so creates no image entry.
void ReportConverter::Handler::finishEmbeddedFile()
{
    if (m_pendingBase64.isEmpty())
        return;
    QByteArray &image = m_screenshots[m_currentTime][m_currentScreenshotType][m_currentDeviceId];
    image.append(QByteArray::fromBase64(m_pendingBase64));
    m_pendingBase64.clear();
}

// Completes what spans a whole element. The parameter is the state returned to, while m_state and
// the element name still belong to the element being closed.
void ReportConverter::Handler::leaveElement(State poppedState)
{
    if (m_state == SCREENSHOT_TAG_OPEN && m_currentElementName == QLatin1String("embeddedFile")) {
        finishEmbeddedFile();
        return;
    }
    // The children of a device close in the same m_state; the return to the sensor list tells the
    // end of the device itself. A second device with the same id replaces the first.
    if (m_state == DEVICE_TAG_OPEN && poppedState == SENSOR_LIST_TAG_OPEN && m_currentDevice) {
        m_devices[m_currentDevice->deviceId] = *m_currentDevice;
        m_currentDevice.reset();
    }
}

// Completes the settings from the rest of the model, so the whole file has to be read first: the
// flags and the status used here may come from elements after the settings.
void ReportConverter::Handler::linkSettings()
{
    for (auto &[time, snapshot] : m_settingsHistory) {
        for (auto entry = snapshot.begin(); entry != snapshot.end();) {
            const int deviceId = entry->first;
            ChannelSettings &settings = entry->second;
            // PD data takes both quantities; a channel that delivered just one of them does not
            // count as a PD channel.
            const bool pd = m_valueSeen.seen(SeenFlag::GrossPDRate, deviceId)
                && m_valueSeen.seen(SeenFlag::ApparentCharge, deviceId);
            const bool rv = m_valueSeen.seen(SeenFlag::Riv, deviceId);
            if (!pd && !rv) {
                // Settings of a channel without PD or RIV data are removed. erase returns the next
                // entry, hence the continue past the increment at the end of the loop.
                entry = snapshot.erase(entry);
                continue;
            }
            // A channel with RIV values but no RIV settings of its own was measured with the main
            // filter's frequency and bandwidth, as far as the report tells; time-domain settings
            // offer neither.
            quillmere::FreqDomainSettings *freq = settings.freqDomain();
            if (rv && !settings.riv && freq)
                settings.riv = quillmere::RivSettings {freq->centerFrequency, freq->bandwidth};

            if (pd) {
                // Looks at the first status snapshot at or after the settings, since a status
                // reported then reflects them.
                const auto status = m_statusHistory.lower_bound(time);
                const DeviceStatus *linked = nullptr;
                if (status != m_statusHistory.end()) {
                    const auto found = status->second.find(deviceId);
                    if (found != status->second.end())
                        linked = &found->second;
                }
                // If that snapshot lacks the channel, its latest status in the whole history is
                // used. With settings at 3.0, channel 1 in the status at 2.4 and only channel 2 at
                // 3.3, channel 1 gets the status of 2.4.
                if (!linked) {
                    for (auto back = m_statusHistory.rbegin(); back != m_statusHistory.rend();
                         ++back) {
                        const auto found = back->second.find(deviceId);
                        if (found != back->second.end()) {
                            linked = &found->second;
                            break;
                        }
                    }
                }
                // The settings refer to the entry in m_statusHistory, so that map must keep it for
                // as long as the link is used.
                if (linked)
                    settings.status = linked;

                const auto threePard = m_threePardHistory.lower_bound(time);
                if (threePard != m_threePardHistory.end() && threePard->first > time && freq) {
                    const quillmere::ThreePardSettings &tp = threePard->second;
                    const bool involved = std::find(tp.channelsInvolved.begin(),
                                                    tp.channelsInvolved.end(), deviceId)
                        != tp.channelsInvolved.end();
                    // All three conditions are needed: with channels 1, 2 and 3 involved, channel
                    // 4 stays false even while 3PARD is enabled and back-transformed.
                    freq->threePardBackTransformed = tp.enabled && tp.backTransformed && involved;
                }
            }
            ++entry;
        }
    }
}

// Keeps an entry only where a channel's settings change. settingsEqual also compares the RIV,
// status and 3PARD parts that linkSettings fills in, so linkSettings has to run first.
void ReportConverter::Handler::dropRepeatedSettings()
{
    for (auto current = m_settingsHistory.begin(); current != m_settingsHistory.end(); ++current) {
        auto &snapshot = current->second;
        for (auto entry = snapshot.begin(); entry != snapshot.end();) {
            bool repeated = false;
            // Walks back to the nearest earlier snapshot with this channel. Repeated entries are
            // gone by then, so the comparison is with the last one kept: of A, A, B, A the second
            // is dropped and the last stays, as it follows B. Small drifts also add up against
            // that kept entry until they count as a change.
            for (auto earlier = std::make_reverse_iterator(current);
                 earlier != m_settingsHistory.rend(); ++earlier) {
                const auto found = earlier->second.find(entry->first);
                if (found != earlier->second.end()) {
                    repeated = settingsEqual(found->second, entry->second);
                    break;
                }
            }
            if (repeated)
                entry = snapshot.erase(entry);
            else
                ++entry;
        }
    }
    // Snapshots left without a channel would remain as times at which nothing changed.
    for (auto it = m_settingsHistory.begin(); it != m_settingsHistory.end();) {
        if (it->second.empty())
            it = m_settingsHistory.erase(it);
        else
            ++it;
    }
}

// Of several indices with the same three values the lowest stays, because the map is walked in
// ascending order: with 1 and 2 equal and 3 different, 1 and 3 remain. The comparison is exact,
// unlike that of the channel settings.
void ReportConverter::Handler::dropRepeatedPassFailThresholds()
{
    const auto same
        = [](const quillmere::PassFailThresholds &a, const quillmere::PassFailThresholds &b) {
              return a.threshold == b.threshold && a.mVThreshold == b.mVThreshold
                  && a.voltageThreshold == b.voltageThreshold;
          };
    bool changed = true;
    while (changed) {
        changed = false;
        for (auto first = m_passFailThresholds.begin();
             first != m_passFailThresholds.end() && !changed; ++first) {
            for (auto later = std::next(first); later != m_passFailThresholds.end(); ++later) {
                if (same(first->second, later->second)) {
                    m_passFailThresholds.erase(later);
                    // Ends the outer loop too, and the search starts again from the beginning; the
                    // erased iterator must not be advanced.
                    changed = true;
                    break;
                }
            }
        }
    }
}

bool ReportConverter::Handler::nearlyEqual(double a, double b)
{
    const double d = std::abs(a - b);
    // Differences up to 1e-12 of the smaller value are rounding noise. Equal values, two zeros
    // included, return here, so the logarithm of d below is not taken of zero.
    if (std::min(std::abs(a), std::abs(b)) >= d * 1000000000000.0)
        return true;
    // The decimal exponent, 5 for 250000. A zero gives minus infinity, which differs from the
    // finite group of the other value below, so zero equals no other finite number.
    const double ea = std::floor(std::log10(std::abs(a)));
    const double eb = std::floor(std::log10(std::abs(b)));
    // Exponents fall into groups of three, 1 to 3 rounding up to 3 and 4 to 6 up to 6; values from
    // different groups count as different.
    if (std::ceil(ea / 3) * 3 != std::ceil(eb / 3) * 3)
        return false;
    // The difference has to lie at least four decimal places below the leading digit of a. For
    // 250000 and 250010 it is 10, and 5 - 1 = 4 makes them equal; for 250000 and 250100 it is 100,
    // and 5 - 2 = 3 does not.
    return ea - std::floor(std::log10(d)) >= 4;
}

// Decides for dropRepeatedSettings whether an entry can go, so a new field of the settings has to
// be compared here, or its changes will vanish from the history.
bool ReportConverter::Handler::settingsEqual(const ChannelSettings &a, const ChannelSettings &b)
{
    if (!nearlyEqual(a.pdThreshold, b.pdThreshold)
        || !nearlyEqual(a.pdInputDividerFactor, b.pdInputDividerFactor)
        || a.pdFilterPreset != b.pdFilterPreset || a.pdQuantity != b.pdQuantity
        || a.isGating != b.isGating)
        return false;

    const quillmere::FreqDomainSettings *fa = a.freqDomain();
    const quillmere::FreqDomainSettings *fb = b.freqDomain();
    // Settings of different domains are unequal. After this test both sides are known to have the
    // same kind of filter, so fb can be used under a check of fa alone.
    if (bool(fa) != bool(fb))
        return false;
    if (fa) {
        if (!nearlyEqual(fa->centerFrequency, fb->centerFrequency)
            || !nearlyEqual(fa->bandwidth, fb->bandwidth)
            || fa->backTransformed != fb->backTransformed
            || fa->threePardBackTransformed != fb->threePardBackTransformed
            || bool(fa->threeBand) != bool(fb->threeBand))
            return false;
        if (fa->threeBand
            && (!nearlyEqual(fa->threeBand->auxIFrequency, fb->threeBand->auxIFrequency)
                || !nearlyEqual(fa->threeBand->auxIIFrequency, fb->threeBand->auxIIFrequency)))
            return false;
    } else {
        const quillmere::TimeDomainSettings *ta = a.timeDomain();
        const quillmere::TimeDomainSettings *tb = b.timeDomain();
        if (!nearlyEqual(ta->triggerPosition, tb->triggerPosition)
            || !nearlyEqual(ta->interval, tb->interval))
            return false;
    }

    // With this settled, testing a.riv is enough for both sides in the two checks that follow.
    if (bool(a.riv) != bool(b.riv))
        return false;
    if (a.riv
        && (!nearlyEqual(a.riv->frequency, b.riv->frequency)
            || !nearlyEqual(a.riv->bandwidth, b.riv->bandwidth)))
        return false;
    if (a.mvPdMode != b.mvPdMode)
        return false;
    // The RIV divider matters only when RIV settings exist; without them a different factor is
    // ignored.
    if (a.riv && a.rivDividerFactor != b.rivDividerFactor)
        return false;
    // A status missing on either side counts as no difference. Of two statuses only the compliance
    // states are compared, so changed inception or extinction voltages do not keep an entry in the
    // history.
    if (a.status && b.status
        && (a.status->iec60270ComplianceState != b.status->iec60270ComplianceState
            || a.status->ieeeC57113ComplianceState != b.status->ieeeC57113ComplianceState))
        return false;
    return true;
}
