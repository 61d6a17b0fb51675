// Fills the report model from the attributes and texts of the report file.
#include "quantitykeys.h"
#include "reportreader.h"

#include <QCoreApplication>
#include <QXmlStreamReader>

#include <algorithm>
#include <charconv>
#include <cmath>

using quillmere::ChannelSettings;
using quillmere::DeviceStatus;
using quillmere::SeenFlag;

namespace {

// Turns the attributes and texts of a report's XML elements into entries of the report model.
// Attributes are handled by noteTimeAndDevice and enterElement, character data goes through
// readText to a reader chosen by the current state, and leaveElement completes images and devices.
// These steps share the current time, the current device id and pointers to the entries being
// filled, so an element's attributes have to be handled before its texts. A text may arrive in
// several chunks, which storeText and the image decoder put together. Several kinds of unusable
// value add an error line, and reading goes on.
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
    if (size == 0 || size > bufferSize)
        return false;
    const QChar *chars = text.unicode();
    int i = 0;
    // Copies a run of digits and returns its length. Both lambdas move the shared position i,
    // which serves for reading and writing alike.
    const auto digitsFrom = [&](int from) {
        while (i < size && chars[i].unicode() >= '0' && chars[i].unicode() <= '9') {
            buffer[i] = char(chars[i].unicode());
            ++i;
        }
        return i - from;
    };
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
    // A single zero may stand before the point, but "007" is refused. For "-0.5e3" the sign moves
    // integerStart to 1, one digit follows, then point, digit, exponent mark and digit, and i ends
    // at 6, the size of the text.
    if (integerDigits == 0 || (integerDigits > 1 && buffer[integerStart] == '0'))
        return false;
    // A point needs at least one digit after it, so "5." is not plain and goes to Qt.
    if (accept('.') && digitsFrom(i) == 0)
        return false;
    if (accept('e') || accept('E')) {
        if (!accept('-'))
            accept('+');
        if (digitsFrom(i) == 0)
            return false;
    }
    return i == size;
}

/// A C-locale number. Plain decimal texts, nearly every number of a report, are converted
/// directly; every other form (white space, infinities, overflow) is left to Qt.
double toDouble(const QStringRef &text, bool *ok = nullptr)
{
    // No terminating zero is needed, because std::from_chars is given the end of the characters.
    char buffer[40];
    if (copyPlainDecimal(text, buffer, int(sizeof buffer))) {
        double value = 0;
        const char *const end = buffer + text.size();
        const std::from_chars_result result = std::from_chars(buffer, end, value);
        // A plain text can still be out of range, such as "1e999". The error code then sends it to
        // Qt below, which sets ok by its own rules.
        if (result.ec == std::errc() && result.ptr == end) {
            if (ok)
                *ok = true;
            return value;
        }
    }
    return text.toDouble(ok);
}

// The comparison is exact and case-sensitive: "True" and "1" count as false.
bool isTrue(const QStringRef &text)
{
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
    // For "customField12" and a prefix length of 11 this gives 12. When nothing or something other
    // than a number follows the prefix, ok becomes false and the result is 0.
    return name.midRef(prefixLength).toInt(ok, 10);
}

/// The first four flags count only inside basicData.
bool isBasicDataOnly(SeenFlag flag)
{
    return flag == SeenFlag::GrossPDRate || flag == SeenFlag::ApparentCharge
        || flag == SeenFlag::RmsVoltage || flag == SeenFlag::PeakVoltage;
}

QString invalidValueMessage(const QStringRef &text)
{
    // The text is quoted from the report, so it is escaped: a "<" in it appears as a character and
    // does not start markup where the message is shown as HTML.
    return QCoreApplication::translate("ReportConverter", "invalid value \"%1\"")
        .arg(text.toString().toHtmlEscaped());
}

bool isBase64Character(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+'
        || c == '/' || c == '=';
}

} // namespace

namespace quillmere {

// Drops the state that belongs to one reading, including the pointers into the model.
// m_columnFlags is indexed by the model's column numbers, so the model's column index and the
// columns cached with the element names have to start empty along with it; otherwise
// readMeasuredValue would look up flags that are gone.
void ReportReader::resetContext()
{
    m_columnFlags.clear();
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
}

// An attribute that is absent leaves the time or device as it was, so inner elements inherit both
// from the elements read before them.
void ReportReader::noteTimeAndDevice(const QXmlStreamAttributes &attributes)
{
    for (const QXmlStreamAttribute &attribute : attributes) {
        const QStringRef name = attribute.name();
        if (name == QLatin1String("timestamp")) {
            const double t = toDouble(attribute.value());
            // Rounds to the nearest multiple of the reporting interval, halves upwards, so that
            // entries of one reporting step share a key. With an interval of 0.5, a time of 1.3
            // gives floor(1.55 / 0.5) = 3 and so 1.5. The interval must be above zero, which
            // enterElement checks when it reads one.
            const double snapped
                = std::floor((t + m_model.reportingInterval / 2) / m_model.reportingInterval)
                * m_model.reportingInterval;
            // A time that is not finite would become a key no table can place.
            if (std::isfinite(snapped))
                m_currentTime = snapped;
            else
                appendErrorLine(invalidValueMessage(attribute.value()));
        } else if (name == QLatin1String("deviceId")) {
            m_currentDeviceId = attribute.value().toInt();
        }
    }
}

// Prepares the model for the element being opened. The pointers set here are where the text
// readers write afterwards, so each of those readers first checks that its pointer or optional is
// set.
void ReportReader::enterElement(State state, const QXmlStreamAttributes &attributes)
{
    switch (state) {
    case TEST_INFO_TAG_OPEN:
        m_model.testInfo = quillmere::TestInfo();
        break;
    case PD_MEASUREMENT_TAG_OPEN:
        if (const QXmlStreamAttribute *attribute
            = findAttribute(attributes, QLatin1String("reportingInterval"))) {
            bool ok = false;
            const double interval = toDouble(attribute->value(), &ok);
            // A divisor that is zero, negative or no number would make every time non-finite.
            if (ok && std::isfinite(interval) && interval > 0) {
                // Applies to times read from here on; entries already stored keep their keys.
                m_model.reportingInterval = interval;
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
        // The device is gathered outside the model and stored by leaveElement once complete. Its
        // id comes as a text inside the element, so until then no device is current.
        m_currentDevice = DeviceInfo();
        m_currentDeviceId = -1;
        break;
    case DEVICE_SETTINGS_TAG_OPEN: {
        const QXmlStreamAttribute *id = findAttribute(attributes, QLatin1String("deviceId"));
        const int deviceId = id ? id->value().toInt() : 0;
        // The entry is created if needed and then set to defaults, so a second settings element
        // for the same time and device replaces the first instead of mixing with it. Without a
        // deviceId attribute the entry goes to device 0.
        ChannelSettings &settings = m_model.settingsHistory[m_currentTime][deviceId];
        settings = ChannelSettings();
        if (const QXmlStreamAttribute *preset
            = findAttribute(attributes, QLatin1String("pdFilterPreset")))
            settings.pdFilterPreset = preset->value().toString();
        m_currentSettings = &settings;
        break;
    }
    case CHANNEL_GATING_SETTINGS_TAG_OPEN:
        if (m_currentSettings) {
            // Both attributes have to be "true"; a gating channel that is not enabled does not
            // count as gating.
            m_currentSettings->isGating
                = attributeIsTrue(attributes, QLatin1String("isGatingChannel"))
                && attributeIsTrue(attributes, QLatin1String("enabled"));
        }
        break;
    case TBAND_FILTER_TAG_OPEN:
        // The filter object created here is what readThreeFreqText fills. Without it, because the
        // element is not enabled or the channel has no frequency-domain settings, the left and
        // right filter frequencies are passed over.
        if (m_currentSettings && m_currentSettings->freqDomain()
            && attributeIsTrue(attributes, QLatin1String("enabled")))
            m_currentSettings->freqDomain()->threeBand = quillmere::ThreeBandFilter();
        break;
    case ASSESSMENT_THRESHOLDS_TAG_OPEN:
        // Thresholds from the assessment settings have no timestamp of their own and are filed
        // under time 0.
        readThresholdAttributes(attributes, 0);
        break;
    case THREEPARD_SETTINGS_TAG_OPEN: {
        // Keyed by time alone: one entry serves all channels, unlike the settings and status
        // histories, which have a second key for the device.
        quillmere::ThreePardSettings &settings = m_model.threePardHistory[m_currentTime];
        settings = quillmere::ThreePardSettings();
        if (const QXmlStreamAttribute *enabled
            = findAttribute(attributes, QLatin1String("enabled")))
            settings.enabled = isTrue(enabled->value());
        m_currentThreePard = &settings;
        break;
    }
    case DEVICE_STATUS_TAG_OPEN: {
        // The device comes from m_currentDeviceId, so noteTimeAndDevice must have seen this
        // element's deviceId, or that of an element before it, by now.
        DeviceStatus &status = m_model.statusHistory[m_currentTime][m_currentDeviceId];
        status = DeviceStatus();
        for (const QXmlStreamAttribute &attribute : attributes) {
            const QStringRef name = attribute.name();
            if (name == QLatin1String("iec60270ComplianceState")) {
                status.iec60270ComplianceState = attribute.value().toString();
            } else if (name == QLatin1String("ieeeC57113ComplianceState")) {
                status.ieeeC57113ComplianceState = attribute.value().toString();
            } else if (name == QLatin1String("passFailStatus1")
                       || name == QLatin1String("passFailStatus2")) {
                // The last character is the index, so "passFailStatus2" goes to entry 2. The full
                // names are compared above, so it can only be 1 or 2.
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
        // This timestamp is used as written, without the rounding that m_currentTime gets. A
        // missing, unreadable or non-finite one files the thresholds under 0.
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
    // The flag is set on entry, so a channel counts as having RIV data even if none of the values
    // inside can be read.
    case RIV_DATA_TAG_OPEN:
        // The enclosing dataForDevice names the channel.
        if (const QXmlStreamAttribute *id
            = findAttribute(m_currentAttributes, QLatin1String("deviceId")))
            m_model.valueSeen.set(SeenFlag::Riv, id->value().toInt());
        break;
    case SCREENSHOT_TAG_OPEN:
        // Without this a screenshot that names no device would be filed under the device of an
        // earlier element.
        if (!findAttribute(attributes, QLatin1String("deviceId")))
            m_currentDeviceId = -1;
        m_currentScreenshotType.clear();
        // m_state still holds the enclosing state here. Outside the screenshots list the type
        // stays empty, which is then the key the image is stored under.
        if (m_state == SCREENSHOTS_TAG_OPEN) {
            if (const QXmlStreamAttribute *type = findAttribute(attributes, QLatin1String("type")))
                m_currentScreenshotType = type->value().toString();
        }
        break;
    default:
        break;
    }
}

// Stores the attributes whose name is a known prefix, alone or followed by a number, and passes
// over the others. The time matters to the inception and extinction thresholds only.
void ReportReader::readThresholdAttributes(const QXmlStreamAttributes &attributes, double time)
{
    enum Target { IncExtThreshold, IncExtMv, IncExtLockIn, PassFail, PassFailMv, PassFailVoltage };
    // None of these prefixes is the start of another, so their order is free and the first match
    // can end the search. A new prefix has to keep to that.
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
        for (const auto &[prefix, target] : prefixes) {
            if (!name.startsWith(prefix))
                continue;
            // A name without a number means index 1, so "passFailThreshold" and
            // "passFailThreshold1" set the same field. A rest that is no number, as in
            // "passFailThresholdMax", drops the attribute.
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
                // The three inception and extinction attributes fill three fields of one entry,
                // created by whichever comes first, so setting one leaves the others alone.
                m_model.incExtThresholds[index][time].threshold = value;
                break;
            case IncExtMv:
                m_model.incExtThresholds[index][time].mVThreshold = value;
                break;
            case IncExtLockIn:
                m_model.incExtThresholds[index][time].lockInVoltage = value;
                break;
            case PassFail:
                // Pass/fail limits are kept per index without a time: a later value replaces the
                // earlier one.
                m_model.passFailThresholds[index].threshold = value;
                break;
            case PassFailMv:
                m_model.passFailThresholds[index].mVThreshold = value;
                break;
            case PassFailVoltage:
                m_model.passFailThresholds[index].voltageThreshold = value;
                break;
            }
            break;
        }
    }
}

// The state tells which block the text belongs to, and the reader called then goes by
// m_currentElementName. Texts in other states are ignored.
void ReportReader::readText(const QStringRef &text)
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
    // Noted only after the readers have run, because they ask isFirstTextChunk() about the chunk
    // in hand.
    m_textElementSerial = m_elementSerial;
}

// The first chunk replaces what an earlier element of the same name left, and later ones are
// appended: "trans" and "former" become "transformer".
void ReportReader::storeText(QString &field, const QStringRef &text) const
{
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
    // The length is checked first, which keeps the positions read below inside the text.
    if (text.size() != 10 || text.at(4) != QLatin1Char('-') || text.at(7) != QLatin1Char('-'))
        return {};
    const auto number = [&text](int from, int length) {
        int value = 0;
        for (int i = from; i < from + length; ++i) {
            const QChar c = text.at(i);
            // Digits alone cannot give a negative value, so -1 clearly marks a character that is
            // no digit.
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
    // Month and day ranges are left to QDate: a 30 February passes the digit checks and gives an
    // invalid date.
    return QDate(year, month, day);
}

} // namespace

void ReportReader::readTestInfoText(const QStringRef &text)
{
    if (!m_model.testInfo)
        return;
    quillmere::TestInfo &info = *m_model.testInfo;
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
        // An unreadable number is reported and stored as 0, so a value from an earlier element
        // does not remain. The duration is taken as seconds.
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

void ReportReader::readCustomInfoText(const QStringRef &text)
{
    static const QLatin1String prefix("customField");
    if (!m_model.testInfo || !m_currentElementName.startsWith(prefix))
        return;
    bool ok = false;
    // The number in the element name ties the value to its label: "customField3" looks for the
    // attribute "customLabel3".
    const int index = indexAfter(m_currentElementName, prefix.size(), &ok);
    if (!ok) {
        appendErrorLine(invalidValueMessage(text));
        return;
    }

    // The label is an attribute of the enclosing customInfo element.
    QString label;
    // The stack is searched from the innermost element outwards, so the nearest customInfo
    // supplies the label.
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
    // Covers a field met with no customInfo element on the stack; field 3 then gets the translated
    // form of "Custom field 3".
    if (label.isNull())
        label = QCoreApplication::translate("ReportConverter", "Custom field %1").arg(index);

    quillmere::CustomField &field = m_model.testInfo->customFields[index];
    field.label = label;
    storeText(field.value, text);
}

void ReportReader::readDeviceText(const QStringRef &text)
{
    if (!m_currentDevice)
        return;
    const QString &name = m_currentElementName;
    if (name == QLatin1String("deviceId")) {
        const int id = text.toInt();
        m_currentDevice->deviceId = id;
        // Elements that follow without a deviceId of their own now refer to this device.
        m_currentDeviceId = id;
        m_model.valueSeen.touch(id);
    } else if (name == QLatin1String("serialNumber")) {
        storeText(m_currentDevice->serialNumber, text);
    } else if (name == QLatin1String("name")) {
        storeText(m_currentDevice->name, text);
    }
}

void ReportReader::readDeviceSettingsText(const QStringRef &text)
{
    ChannelSettings *settings = m_currentSettings;
    if (!settings)
        return;
    const QString &name = m_currentElementName;
    // Both pointers reach into the channel's filter and may be null, depending on the kind it
    // holds. The measurementDomain branch replaces the filter, so neither may be used after that
    // assignment.
    quillmere::FreqDomainSettings *freq = settings->freqDomain();
    quillmere::TimeDomainSettings *time = settings->timeDomain();

    if (name == QLatin1String("pdThreshold")) {
        settings->pdThreshold = toDouble(text);
    } else if (name == QLatin1String("measurementDomain")) {
        // "frequency", in upper or lower case, leaves the filter as it is. Any other text puts
        // fresh time-domain settings in its place, and frequency values read before are gone with
        // the old filter.
        if (text.compare(QLatin1String("frequency"), Qt::CaseInsensitive) != 0)
            settings->filter = quillmere::TimeDomainSettings();
    } else if (name == QLatin1String("centerFrequency")) {
        if (freq) {
            freq->centerFrequency = toDouble(text);
            // RIV settings that already exist follow the PD filter; a RIVFrequency element read
            // later overrides the value. The bandwidth works the same way.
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
        // Whichever RIV element comes first creates the settings, and the test keeps the second
        // from wiping the value of the first.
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

void ReportReader::readThreeFreqText(const QStringRef &text)
{
    if (!m_currentSettings)
        return;
    quillmere::FreqDomainSettings *freq = m_currentSettings->freqDomain();
    // Three-band values have no place in time-domain settings, so the text is reported and dropped
    // while the settings stay unchanged.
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
        if (freq->threeBand)
            freq->threeBand->auxIFrequency = toDouble(text);
    } else if (name == QLatin1String("centerFrequencyRightFilter")) {
        if (freq->threeBand)
            freq->threeBand->auxIIFrequency = toDouble(text);
    }
}

void ReportReader::readThreePardText(const QStringRef &text)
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
            // A missing role is skipped, so the list holds up to three ids in the order center,
            // left, right, without telling which role is absent. The first-chunk test above keeps
            // a text split in two from adding the channels twice.
            if (const QXmlStreamAttribute *channel = findAttribute(m_currentAttributes, role))
                m_currentThreePard->channelsInvolved.push_back(channel->value().toInt());
        }
    }
}

void ReportReader::readDeviceStatusText(const QStringRef &text)
{
    if (!m_currentStatus)
        return;
    static const QLatin1String inception("inceptionVoltage");
    static const QLatin1String extinction("extinctionVoltage");
    static const QLatin1String lockIn("lockInVoltage");

    const QString &name = m_currentElementName;
    // The start of the name chooses the map and the number after it the entry:
    // "extinctionVoltage2" sets entry 2 of extinctionVoltage.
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
    // A name with no usable number, or with 0, means the first entry, so "inceptionVoltage" and
    // "inceptionVoltage1" set the same value.
    if (!ok || index == 0)
        index = 1;
    (*target)[index] = toDouble(text);
}

void ReportReader::readMeasuredValue(const QStringRef &text)
{
    bool ok = false;
    const double value = toDouble(text, &ok);

    // The column of a name is kept with the reader's entry for the name, so that the column
    // index is searched once per name and file rather than once per value.
    ElementName *name
        = m_currentNameId >= 0 ? &m_elementNames[std::size_t(m_currentNameId)] : nullptr;
    SeenFlag flag;
    // The flag is found the cheapest way first: by the column cached with the name, then through
    // the model's column index, and for a name without a column yet by seenFlagOfKey.
    int column = name ? name->column : -1;
    if (column >= 0) {
        flag = m_columnFlags[std::size_t(column)];
    } else if (const auto known = m_model.columnIndex.constFind(m_currentElementName);
               known != m_model.columnIndex.constEnd()) {
        column = known.value();
        flag = m_columnFlags[std::size_t(column)];
    } else {
        flag = quillmere::seenFlagOfKey(m_currentElementName);
    }
    if (name && column >= 0)
        name->column = column;

    // This comes before the check of the number, so a value that cannot be read still marks its
    // quantity as seen. An apparent charge outside basicData is stored further down but leaves the
    // flag alone; Count stands for a name without a flag.
    if (flag != SeenFlag::Count && (m_state == BASIC_DATA_TAG_OPEN || !isBasicDataOnly(flag)))
        m_model.valueSeen.set(flag, m_currentDeviceId);

    // Returning before a column is created means that a name whose values are all unreadable adds
    // no column.
    if (!ok)
        return;
    if (column < 0) {
        // The old count is the new column's number: with columns 0 to 2 in use the new one is 3.
        // Its flag has to be appended in the same step, because m_columnFlags is read by column
        // number.
        column = m_model.columnCount++;
        m_model.columnIndex.insert(m_currentElementName, column);
        m_columnFlags.push_back(flag);
        m_model.measuredValues.setColumnCountHint(m_model.columnCount);
        if (name)
            name->column = column;
    }
    m_model.measuredValues.set(m_currentTime, m_currentDeviceId, column, value);
}

void ReportReader::readEmbeddedFileText(const QStringRef &text)
{
    QByteArray &image
        = m_model.screenshots[m_currentTime][m_currentScreenshotType][m_currentDeviceId];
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
    // Four characters give three bytes, and the extra 3 make room for characters carried over from
    // the chunk before: a text of 4,000,000 characters reserves 3,000,003 bytes beyond the current
    // size. Texts of up to one slice let the image grow as needed.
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
        // Rounds down to a multiple of four: of 10 characters 8 are decoded now and 2 wait.
        const int whole = m_pendingBase64.size() / 4 * 4;
        if (whole == 0)
            continue;
        // fromRawData reads the pending characters without copying them, so they may be removed
        // only after the decoding.
        image.append(
            QByteArray::fromBase64(QByteArray::fromRawData(m_pendingBase64.constData(), whole)));
        m_pendingBase64.remove(0, whole);
    }
}

void ReportReader::finishEmbeddedFile()
{
    // An empty rest returns before the lookup below, which would otherwise create an image entry
    // where none exists.
    if (m_pendingBase64.isEmpty())
        return;
    QByteArray &image
        = m_model.screenshots[m_currentTime][m_currentScreenshotType][m_currentDeviceId];
    // Up to three characters can be left when the data ends without padding; three of them still
    // give two bytes. The keys have to be those used while reading, so this must run before time,
    // type or device change.
    image.append(QByteArray::fromBase64(m_pendingBase64));
    m_pendingBase64.clear();
}

void ReportReader::leaveElement(State poppedState)
{
    if (m_state == SCREENSHOT_TAG_OPEN && m_currentElementName == QLatin1String("embeddedFile")) {
        finishEmbeddedFile();
        return;
    }
    // m_state still names the block being closed and poppedState the one returned to. The device
    // is therefore stored when its own element ends, not when an inner one such as serialNumber
    // does.
    if (m_state == DEVICE_TAG_OPEN && poppedState == SENSOR_LIST_TAG_OPEN && m_currentDevice) {
        // A later device with the same id replaces the earlier one. The reset that follows makes
        // readDeviceText ignore texts until the next device opens.
        m_model.devices[m_currentDevice->deviceId] = *m_currentDevice;
        m_currentDevice.reset();
    }
}

} // namespace quillmere
