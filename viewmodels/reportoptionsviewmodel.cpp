// Every choice the user makes about the report page and its exports.
#include "reportoptionsviewmodel.h"
#include "optionsdocument.h"
#include "viewmodellogging.h"

#include "translationmanager.h"

#include <QDir>
#include <QFileInfo>
#include <QMetaEnum>
#include <QStandardPaths>

#include <array>
#include <cmath>

namespace {

using Position = ReportOptionsViewModel::CompanyLogoPosition;

// Index of the logo-position list shown to the user -> position value.
constexpr std::array<Position, 8> LogoPositionTable = {
    Position::TOPLEFT,     Position::TOPCENTER,  Position::TOPRIGHT,     Position::CENTERLEFT,
    Position::CENTERRIGHT, Position::BOTTOMLEFT, Position::BOTTOMCENTER, Position::BOTTOMRIGHT,
};

// Must keep the order of the names in pdfPageSizes(), as both are read with the same index: 4 is
// Ledger in each. The index is what gets stored, so an entry added anywhere but at the end changes
// the meaning of stored settings.
constexpr std::array<QPageSize::PageSizeId, 9> PageSizeTable = {
    QPageSize::A4, QPageSize::Letter, QPageSize::Legal, QPageSize::A3, QPageSize::Ledger,
    QPageSize::A2, QPageSize::A1,     QPageSize::A0,    QPageSize::A5,
};

// Runs parallel to the names in pdfPageOrientations(); the index is stored, as for the page sizes.
constexpr std::array<QPageLayout::Orientation, 2> OrientationTable = {
    QPageLayout::Portrait,
    QPageLayout::Landscape,
};

// Pulls an index into the table's range: for the nine page sizes, -3 becomes 0 and 12 becomes 8.
// The table must not be empty.
template<typename Table> int clampedIndex(int index, const Table &table)
{
    return qBound(0, index, static_cast<int>(table.size()) - 1);
}

QUrl desktopFolderUrl()
{
    return QUrl::fromLocalFile(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
}

// The folder of a logo's local file; a logo that is not a local file gives the current folder.
QUrl folderOfLocalFile(const QUrl &url)
{
    // Empty for the built-in logo too, whose URL is a resource URL.
    const QString path = url.toLocalFile();
    if (path.isEmpty())
        return QUrl::fromLocalFile(QDir::currentPath());
    return QUrl::fromLocalFile(QFileInfo(path).absolutePath());
}

// The two quantities chosen for one channel, as far as they decide whether its diagrams must be
// redrawn.
struct ChannelQuantities
{
    QString vQuantity;
    QString pdQuantity;
    bool operator!=(const ChannelQuantities &other) const
    {
        return vQuantity != other.vQuantity || pdQuantity != other.pdQuantity;
    }
};

// Stands in for a channel without settings, so that a missing entry and one that spells out these
// values compare as equal.
ChannelQuantities defaultChannelQuantities()
{
    return {QStringLiteral("rmsVoltage"), QStringLiteral("apparentCharge")};
}

// Reads the settings map, whose keys are channel ids written as text: "3" becomes channel 3, while
// a key such as "abc" is skipped. A quantity missing from an entry gets its default, and an entry
// that is no map counts as empty, so it gets both.
QHash<int, ChannelQuantities> channelQuantityTable(const QVariantMap &settings)
{
    QHash<int, ChannelQuantities> table;
    for (auto it = settings.cbegin(); it != settings.cend(); ++it) {
        bool ok = false;
        const int id = it.key().toInt(&ok);
        if (!ok)
            continue;
        const QVariantMap entry = it.value().toMap();
        ChannelQuantities quantities = defaultChannelQuantities();
        if (entry.contains(QStringLiteral("vQuantity")))
            quantities.vQuantity = entry.value(QStringLiteral("vQuantity")).toString();
        if (entry.contains(QStringLiteral("pdQuantity")))
            quantities.pdQuantity = entry.value(QStringLiteral("pdQuantity")).toString();
        table.insert(id, quantities);
    }
    return table;
}

// Whether a value read from the settings file may be handed to a property of type \a type.
bool fitsPropertyType(const QVariant &value, int type)
{
    // The stored type is compared strictly, because QVariant would gladly turn the text "false" or
    // a number into some bool. Only among the number types is there any freedom.
    const int valueType = value.userType();
    const bool isNumber = valueType == QMetaType::Double || valueType == QMetaType::Int
        || valueType == QMetaType::LongLong || valueType == QMetaType::UInt
        || valueType == QMetaType::ULongLong;
    switch (type) {
    case QMetaType::Bool:
        return valueType == QMetaType::Bool;
    case QMetaType::Int: {
        if (!isNumber)
            return false;
        // Whole numbers may arrive as doubles: 2.0 fits an int property, 2.5 does not. The bound
        // of 1e9 keeps the value well inside the range of int, and the finite test comes first to
        // shut out infinity and NaN.
        const double number = value.toDouble();
        return std::isfinite(number) && number == std::floor(number) && std::abs(number) < 1e9;
    }
    case QMetaType::Double:
        return isNumber && std::isfinite(value.toDouble());
    case QMetaType::QString:
        return valueType == QMetaType::QString;
    // Also the answer for a name that is no property, since its type is unknown.
    default:
        return false;
    }
}

} // namespace

ReportOptionsViewModel::ReportOptionsViewModel(QObject *parent)
    : QObject(parent)
    , PropertyBasedPersistable(persistedPropertyNames(), this)
    , m_logoFolder(desktopFolderUrl())
    , m_companyLogoUrl(defaultCompanyLogoUrl())
{
    // The registrations let the enum travel in a QVariant by name, and let diagramsNeedUpdating()
    // carry its set of channel ids through queued connections.
    qRegisterMetaType<ReportOptionsViewModel::CompanyLogoPosition>(
        "ReportOptionsViewModel::CompanyLogoPosition");
    qRegisterMetaType<QSet<int>>("QSet<int>");

    // A new locale and reloaded texts both change what the lists and the options document say, so
    // they share one handler.
    auto &translations = korvane::utilities::TranslationManager::instance();
    connect(&translations, &korvane::utilities::TranslationManager::localeChanged, this,
            &ReportOptionsViewModel::onLanguageChanged);
    connect(&translations, &korvane::utilities::TranslationManager::translationsReloaded, this,
            &ReportOptionsViewModel::onLanguageChanged);
}

ReportOptionsViewModel::~ReportOptionsViewModel() = default;

// The names under which the base class saves and restores. Each must be the exact name of a
// property, because apply() looks up its type by that name and ignores the entry when there is
// none. The logo's URL and position are missing here because store() and apply() treat them
// separately. The function is static since the constructor calls it before the object is complete.
QStringList ReportOptionsViewModel::persistedPropertyNames()
{
    return {
        QStringLiteral("displayGeneralInfo"),
        QStringLiteral("generalInfoOrder"),
        QStringLiteral("displayCalibConfigTable"),
        QStringLiteral("calibConfigOrder"),
        QStringLiteral("displayIec60270Compliance"),
        QStringLiteral("displayIeeeC57113Compliance"),
        QStringLiteral("displayMeasuredValuesTable"),
        QStringLiteral("measuredValuesOrder"),
        QStringLiteral("displayScreenshotsTable"),
        QStringLiteral("screenshotsOrder"),
        QStringLiteral("displayAssessmentsTable"),
        QStringLiteral("assessmentsOrder"),
        QStringLiteral("displayAssessmentsTableTimeDiagrams"),
        QStringLiteral("displayAssessmentsTableQVDiagrams"),
        QStringLiteral("displayAssessmentsTablePassFail"),
        QStringLiteral("displayAssessmentsTableIncExt"),
        QStringLiteral("displayQIec"),
        QStringLiteral("displayVRms"),
        QStringLiteral("displayRIV"),
        QStringLiteral("companyLogoWidth"),
        QStringLiteral("csvQuoteStrings"),
        QStringLiteral("csvSeparatorChar"),
        QStringLiteral("csvDecimalPointChar"),
        QStringLiteral("csvShortestNumbers"),
        QStringLiteral("pdfPointSize"),
        QStringLiteral("pdfPageSizeIdx"),
        QStringLiteral("pdfPageOrientationIdx"),
        QStringLiteral("pdfPageFooter"),
    };
}

// A resource URL rather than a file path; OptionsDocument::logoSize() reads it from the resources.
QUrl ReportOptionsViewModel::defaultCompanyLogoUrl()
{
    return QUrl::fromUserInput(QStringLiteral("qrc:///ARVENKO/Themes/images/logo.svg"));
}

QUrl ReportOptionsViewModel::logoFolder() const
{
    return folderOfLocalFile(m_companyLogoUrl);
}

// The order must match LogoPositionTable, whose entries are picked with the index chosen in this
// list. The texts are translated on each call, so reading the list again after a language change
// is enough.
QStringList ReportOptionsViewModel::companyLogoPositions() const
{
    return {
        tr("Top left", "logo position"),      tr("Top centre", "logo position"),
        tr("Top right", "logo position"),     tr("Centre left", "logo position"),
        tr("Centre right", "logo position"),  tr("Bottom left", "logo position"),
        tr("Bottom centre", "logo position"), tr("Bottom right", "logo position"),
    };
}

// Translates the stored list index into the enum value; the two number the positions
// independently.
ReportOptionsViewModel::CompanyLogoPosition ReportOptionsViewModel::companyLogoPosition() const
{
    return LogoPositionTable[clampedIndex(m_companyLogoPositionIdx, LogoPositionTable)];
}

// Same order as PageSizeTable.
QStringList ReportOptionsViewModel::pdfPageSizes() const
{
    return {
        tr("A4", "paper size"), tr("Letter", "paper size"), tr("Legal", "paper size"),
        tr("A3", "paper size"), tr("Ledger", "paper size"), tr("A2", "paper size"),
        tr("A1", "paper size"), tr("A0", "paper size"),     tr("A5", "paper size"),
    };
}

QPageSize::PageSizeId ReportOptionsViewModel::pdfPageSize() const
{
    return PageSizeTable[clampedIndex(m_pdfPageSizeIdx, PageSizeTable)];
}

// Same order as OrientationTable.
QStringList ReportOptionsViewModel::pdfPageOrientations() const
{
    return {tr("Portrait", "paper orientation"), tr("Landscape", "paper orientation")};
}

QPageLayout::Orientation ReportOptionsViewModel::pdfPageOrientation() const
{
    return OrientationTable[clampedIndex(m_pdfPageOrientationIdx, OrientationTable)];
}

// Built anew on each read; optionsChanged() tells readers when a new read is worthwhile.
QString ReportOptionsViewModel::options() const
{
    return OptionsDocument::build(*this);
}

// Announces the list even when it is equal to the old one. The options document does not contain
// the devices, so optionsChanged() is not needed.
void ReportOptionsViewModel::setDevices(const QVariantList &devices)
{
    m_devices = devices;
    emit devicesChanged();
}

// Common body of the display setters. The member is stored before any signal, so handlers read the
// new value, and an unchanged value is silent, which ends loops between two bound properties.
void ReportOptionsViewModel::setDisplayFlag(bool &member, bool value, Signal changed)
{
    if (member == value)
        return;
    member = value;
    emit(this->*changed)();
    emit optionsChanged();
}

// Common body of the order setters: makes room at the new position with moveSection(), then puts
// the section there. optionsChanged() comes last, when the five positions are a permutation again.
void ReportOptionsViewModel::setSectionOrder(int &member, int order, Signal changed)
{
    // Positions outside 0..4 would break the permutation of the five sections.
    order = qBound(0, order, 4);
    if (member == order)
        return;
    // The old position is passed by value, which matters because the loops in moveSection() also
    // change this member.
    moveSection(member, order);
    member = order;
    emit(this->*changed)();
    emit optionsChanged();
}

// Ties each section's stored name to its member and signal, so that moving and restoring can loop
// over them. The row number is the section's default position, which applySectionOrders() relies
// on when it falls back to 0, 1, 2, 3, 4.
const std::array<ReportOptionsViewModel::Section, 5> &ReportOptionsViewModel::sections()
{
    // In the default order.
    static const std::array<Section, 5> table = {{
        {"generalInfoOrder", &ReportOptionsViewModel::m_generalInfoOrder,
         &ReportOptionsViewModel::generalInfoOrderChanged},
        {"calibConfigOrder", &ReportOptionsViewModel::m_calibConfigOrder,
         &ReportOptionsViewModel::calibConfigOrderChanged},
        {"measuredValuesOrder", &ReportOptionsViewModel::m_measuredValuesOrder,
         &ReportOptionsViewModel::measuredValuesOrderChanged},
        {"screenshotsOrder", &ReportOptionsViewModel::m_screenshotsOrder,
         &ReportOptionsViewModel::screenshotsOrderChanged},
        {"assessmentsOrder", &ReportOptionsViewModel::m_assessmentsOrder,
         &ReportOptionsViewModel::assessmentsOrderChanged},
    }};
    return table;
}

// Closes the gap at the old position, then opens one at the new. Moving the first section of 0, 1,
// 2, 3, 4 to position 3: the first loop gives -1, 0, 1, 2, 3, the second raises the last to 4, and
// the caller's 3 for the moved section completes 3, 0, 1, 2, 4. The moved section's own value is
// meaningless until then.
void ReportOptionsViewModel::moveSection(int oldPosition, int newPosition)
{
    for (const Section &section : sections()) {
        int &position = this->*section.position;
        if (position >= oldPosition) {
            --position;
            emit(this->*section.changed)();
        }
    }
    for (const Section &section : sections()) {
        int &position = this->*section.position;
        if (position >= newPosition) {
            ++position;
            emit(this->*section.changed)();
        }
    }
}

// Like the other display setters, only names the member and signal that setDisplayFlag() works on.
void ReportOptionsViewModel::setDisplayGeneralInfo(bool display)
{
    setDisplayFlag(m_displayGeneralInfo, display,
                   &ReportOptionsViewModel::displayGeneralInfoChanged);
}

// Can change the positions of other sections too, as do all the order setters, because
// setSectionOrder() keeps the five distinct.
void ReportOptionsViewModel::setGeneralInfoOrder(int order)
{
    setSectionOrder(m_generalInfoOrder, order, &ReportOptionsViewModel::generalInfoOrderChanged);
}

void ReportOptionsViewModel::setDisplayCalibConfigTable(bool display)
{
    setDisplayFlag(m_displayCalibConfigTable, display,
                   &ReportOptionsViewModel::displayCalibConfigTableChanged);
}

void ReportOptionsViewModel::setCalibConfigOrder(int order)
{
    setSectionOrder(m_calibConfigOrder, order, &ReportOptionsViewModel::calibConfigOrderChanged);
}

void ReportOptionsViewModel::setDisplayIec60270Compliance(bool display)
{
    setDisplayFlag(m_displayIec60270Compliance, display,
                   &ReportOptionsViewModel::displayIec60270ComplianceChanged);
}

void ReportOptionsViewModel::setDisplayIeeeC57113Compliance(bool display)
{
    setDisplayFlag(m_displayIeeeC57113Compliance, display,
                   &ReportOptionsViewModel::displayIeeeC57113ComplianceChanged);
}

void ReportOptionsViewModel::setDisplayMeasuredValuesTable(bool display)
{
    setDisplayFlag(m_displayMeasuredValuesTable, display,
                   &ReportOptionsViewModel::displayMeasuredValuesTableChanged);
}

void ReportOptionsViewModel::setMeasuredValuesOrder(int order)
{
    setSectionOrder(m_measuredValuesOrder, order,
                    &ReportOptionsViewModel::measuredValuesOrderChanged);
}

void ReportOptionsViewModel::setDisplayScreenshotsTable(bool display)
{
    setDisplayFlag(m_displayScreenshotsTable, display,
                   &ReportOptionsViewModel::displayScreenshotsTableChanged);
}

void ReportOptionsViewModel::setScreenshotsOrder(int order)
{
    setSectionOrder(m_screenshotsOrder, order, &ReportOptionsViewModel::screenshotsOrderChanged);
}

void ReportOptionsViewModel::setDisplayAssessmentsTable(bool display)
{
    setDisplayFlag(m_displayAssessmentsTable, display,
                   &ReportOptionsViewModel::displayAssessmentsTableChanged);
}

void ReportOptionsViewModel::setAssessmentsOrder(int order)
{
    setSectionOrder(m_assessmentsOrder, order, &ReportOptionsViewModel::assessmentsOrderChanged);
}

void ReportOptionsViewModel::setDisplayAssessmentsTableTimeDiagrams(bool display)
{
    setDisplayFlag(m_displayAssessmentsTableTimeDiagrams, display,
                   &ReportOptionsViewModel::displayAssessmentsTableTimeDiagramsChanged);
}

void ReportOptionsViewModel::setDisplayAssessmentsTableQVDiagrams(bool display)
{
    setDisplayFlag(m_displayAssessmentsTableQVDiagrams, display,
                   &ReportOptionsViewModel::displayAssessmentsTableQVDiagramsChanged);
}

void ReportOptionsViewModel::setDisplayAssessmentsTablePassFail(bool display)
{
    setDisplayFlag(m_displayAssessmentsTablePassFail, display,
                   &ReportOptionsViewModel::displayAssessmentsTablePassFailChanged);
}

void ReportOptionsViewModel::setDisplayAssessmentsTableIncExt(bool display)
{
    setDisplayFlag(m_displayAssessmentsTableIncExt, display,
                   &ReportOptionsViewModel::displayAssessmentsTableIncExtChanged);
}

void ReportOptionsViewModel::setDisplayQIec(bool display)
{
    setDisplayFlag(m_displayQIec, display, &ReportOptionsViewModel::displayQIecChanged);
}

void ReportOptionsViewModel::setDisplayVRms(bool display)
{
    setDisplayFlag(m_displayVRms, display, &ReportOptionsViewModel::displayVRmsChanged);
}

void ReportOptionsViewModel::setDisplayRIV(bool display)
{
    setDisplayFlag(m_displayRIV, display, &ReportOptionsViewModel::displayRIVChanged);
}

void ReportOptionsViewModel::setCompanyLogoUrl(QUrl url)
{
    const QUrl folder = folderOfLocalFile(url);
    if (folder != m_logoFolder) {
        m_logoFolder = folder;
        emit logoFolderChanged();
    }
    if (url == m_companyLogoUrl)
        return;
    m_companyLogoUrl = url;
    emit companyLogoUrlChanged();
    emit optionsChanged();
}

void ReportOptionsViewModel::setCompanyLogoWidth(double w)
{
    // NaN differs from every number, so the comparison below would let it through. It is refused,
    // and the signal makes a bound input field show the stored width again.
    if (std::isnan(w)) {
        emit companyLogoWidthChanged();
        return;
    }
    // The tolerance is relative, so rounding noise such as 20 against 20.0000000000001 is no
    // change.
    if (qFuzzyCompare(w, m_companyLogoWidth))
        return;
    m_companyLogoWidth = w;
    emit companyLogoWidthChanged();
    emit optionsChanged();
}

// Takes an index into companyLogoPositions(), not an enum value; 99 is pulled back to 7, the
// bottom right.
void ReportOptionsViewModel::setCompanyLogoPosition(int pos)
{
    pos = clampedIndex(pos, LogoPositionTable);
    if (pos == m_companyLogoPositionIdx)
        return;
    m_companyLogoPositionIdx = pos;
    emit companyLogoPositionChanged();
    emit optionsChanged();
}

// The CSV options concern only the exported file. They are not in the options document, so their
// setters leave out optionsChanged().
void ReportOptionsViewModel::setCsvQuoteStrings(bool quoteStrings)
{
    if (quoteStrings == m_csvQuoteStrings)
        return;
    m_csvQuoteStrings = quoteStrings;
    emit csvQuoteStringsChanged();
}

namespace {

// Characters with a meaning of their own in a CSV file: line breaks end a record and quotes
// enclose a field.
bool holdsLineBreakOrQuote(const QString &text)
{
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'))
        || text.contains(QLatin1Char('"'));
}

} // namespace

// The separator and the decimal point always form a pair that keeps the file readable: a new
// one that clashes with the other moves the other to its alternative.
void ReportOptionsViewModel::setCsvSeparatorChar(QString sepChar)
{
    if (sepChar == m_csvSeparatorChar)
        return;
    // A refused separator leaves the old one in place and emits nothing. An empty one would run
    // the fields together.
    if (sepChar.isEmpty() || holdsLineBreakOrQuote(sepChar)) {
        qCWarning(lcViewModel) << "ignoring CSV separator" << sepChar;
        return;
    }
    m_csvSeparatorChar = sepChar;
    emit csvSeparatorCharChanged();
    // The separator may be longer than one character, hence contains(). It is already stored here,
    // so the two setters can call each other without looping. With decimal point ",", the
    // separator "," moves the decimal point to "." and stays. The separator ",." clashes with that
    // as well, so the second setter replaces it, ending with ";" and ".".
    if (sepChar.contains(m_csvDecimalPointChar))
        setCsvDecimalPointChar(m_csvDecimalPointChar == QLatin1String(",") ? QStringLiteral(".")
                                                                           : QStringLiteral(","));
}

void ReportOptionsViewModel::setCsvDecimalPointChar(QString decimalPointChar)
{
    if (decimalPointChar == m_csvDecimalPointChar)
        return;
    // Digits, letters and signs can be part of a written number, so as a decimal point they would
    // make it ambiguous. The size is checked first because at(0) needs a character.
    if (decimalPointChar.size() != 1 || holdsLineBreakOrQuote(decimalPointChar)
        || decimalPointChar.at(0).isDigit() || decimalPointChar.at(0).isLetter()
        || decimalPointChar == QLatin1String("+") || decimalPointChar == QLatin1String("-")) {
        qCWarning(lcViewModel) << "ignoring CSV decimal point" << decimalPointChar;
        return;
    }
    m_csvDecimalPointChar = decimalPointChar;
    emit csvDecimalPointCharChanged();
    // The usual way out is ";"; when that is the new decimal point itself, the separator becomes a
    // tab.
    if (m_csvSeparatorChar.contains(decimalPointChar))
        setCsvSeparatorChar(decimalPointChar == QLatin1String(";") ? QStringLiteral("\t")
                                                                   : QStringLiteral(";"));
}

void ReportOptionsViewModel::setCsvShortestNumbers(bool shortestNumbers)
{
    if (shortestNumbers == m_csvShortestNumbers)
        return;
    m_csvShortestNumbers = shortestNumbers;
    emit csvShortestNumbersChanged();
}

// Unlike the other CSV options, this one is not among the persisted names, so store() does not
// save it through them.
void ReportOptionsViewModel::setCsvIncludeSettings(bool includeSettings)
{
    if (includeSettings == m_csvIncludeSettings)
        return;
    m_csvIncludeSettings = includeSettings;
    emit csvIncludeSettingsChanged();
}

// An index out of range selects the nearest end of the list. The page size is not part of the
// options document, so only its own signal is sent.
void ReportOptionsViewModel::setPdfPageSizeIdx(int pageSizeIdx)
{
    pageSizeIdx = clampedIndex(pageSizeIdx, PageSizeTable);
    if (pageSizeIdx == m_pdfPageSizeIdx)
        return;
    m_pdfPageSizeIdx = pageSizeIdx;
    emit pdfPageSizeChanged();
}

void ReportOptionsViewModel::setPdfPageOrientationIdx(int pageOrientationIdx)
{
    pageOrientationIdx = clampedIndex(pageOrientationIdx, OrientationTable);
    if (pageOrientationIdx == m_pdfPageOrientationIdx)
        return;
    m_pdfPageOrientationIdx = pageOrientationIdx;
    emit pdfPageOrientationChanged();
}

// The size goes into the options document as printFontSize, so unlike page size and orientation it
// must announce changed options.
void ReportOptionsViewModel::setPdfPointSize(double pointSize)
{
    if (pointSize == m_pdfPointSize)
        return;
    m_pdfPointSize = pointSize;
    emit pdfPointSizeChanged();
    emit optionsChanged();
}

void ReportOptionsViewModel::setDeviceOrder(QVariantList order)
{
    // Whole ids only: the page compares them with the ids of its cells.
    QVariantList ids;
    // Entries that do not convert to an int are dropped, and a repeated id keeps its first place:
    // 2, "x", 1, 2 becomes 2, 1. The comparison with the current order uses the cleaned list, so
    // such extras alone cause no signal.
    for (const QVariant &entry : order) {
        bool ok = false;
        const int id = entry.toInt(&ok);
        if (ok && !ids.contains(id))
            ids.append(id);
    }
    if (ids == m_deviceOrder)
        return;
    m_deviceOrder = ids;
    emit deviceOrderChanged();
    emit optionsChanged();
}

void ReportOptionsViewModel::setPdfPageFooter(bool pageFooter)
{
    // The footer is added after printing: the page and its options document stay as they are.
    if (pageFooter == m_pdfPageFooter)
        return;
    m_pdfPageFooter = pageFooter;
    emit pdfPageFooterChanged();
}

// Stores the whole map for the page, but works out separately which channels have other
// quantities, since only their diagrams must be drawn again.
void ReportOptionsViewModel::setPerChannelSettings(QVariantMap settings)
{
    if (settings == m_perChannelSettings)
        return;
    // Both tables are built before the member is overwritten, as the old settings are needed for
    // the comparison.
    const QHash<int, ChannelQuantities> oldTable = channelQuantityTable(m_perChannelSettings);
    const QHash<int, ChannelQuantities> newTable = channelQuantityTable(settings);
    m_perChannelSettings = settings;
    emit perChannelSettingsChanged();

    QSet<int> changed;
    // Collects the channels of one table that differ in the other, where an absent channel counts
    // as having the defaults. Removing an entry that only spelled out the defaults therefore
    // changes nothing.
    const auto collect = [&changed](const QHash<int, ChannelQuantities> &from,
                                    const QHash<int, ChannelQuantities> &to) {
        for (auto it = from.cbegin(); it != from.cend(); ++it) {
            if (it.value() != to.value(it.key(), defaultChannelQuantities()))
                changed.insert(it.key());
        }
    };
    // Both directions are needed: the first pass finds channels that were removed, the second
    // those that were added. A channel changed in both tables is found twice, which the set
    // absorbs.
    collect(oldTable, newTable);
    collect(newTable, oldTable);

    // Sent for any change, since the options document contains the settings as a whole, even parts
    // that touch no diagram.
    emit optionsChanged();
    if (!changed.isEmpty())
        emit diagramsNeedUpdating(changed);
}

void ReportOptionsViewModel::setExposeGeneratedHtml(bool expose)
{
    if (expose == m_exposeGeneratedHtml)
        return;
    m_exposeGeneratedHtml = expose;
    emit optionsChanged();
}

// The lists hold translated names, and the options document holds the pager texts and the
// language's decimal point. The selected indexes do not depend on the language and stay.
void ReportOptionsViewModel::onLanguageChanged()
{
    emit pdfPageSizesChanged();
    emit pdfPageOrientationsChanged();
    emit companyLogoPositionsChanged();
    emit optionsChanged();
}

// Adds the two logo entries that are not in persistedPropertyNames(). The position is saved as the
// enum value instead of the list index, so the list can be reordered without changing a stored
// choice.
QVariantMap ReportOptionsViewModel::store() const
{
    QVariantMap map = PropertyBasedPersistable::store();
    map.insert(QStringLiteral("companyLogoUrl"), m_companyLogoUrl.toString(QUrl::FullyEncoded));
    map.insert(QStringLiteral("companyLogoPosition"), QVariant::fromValue(companyLogoPosition()));
    return map;
}

void ReportOptionsViewModel::apply(QVariantMap map)
{
    // Entries of the wrong type (a damaged settings file) are dropped: the option keeps its
    // value instead of taking whatever a conversion would make of the entry.
    QVariantMap checked;
    const QMetaObject *meta = metaObject();
    for (const QString &name : propertyNames()) {
        if (!map.contains(name))
            continue;
        const QVariant value = map.value(name);
        // The property's declared type decides what fits, so a new persisted option needs no code
        // here unless its type is unknown to fitsPropertyType().
        const QMetaProperty property
            = meta->property(meta->indexOfProperty(name.toLatin1().constData()));
        if (!fitsPropertyType(value, property.userType())) {
            qCWarning(lcViewModel)
                << "ignoring setting" << name << "of unexpected type" << value.typeName();
            continue;
        }
        checked.insert(name, value);
    }

    QVariantMap orders;
    // The section orders are taken out and applied together. Set one after another through
    // setSectionOrder(), each would push the sections already placed to other positions, and the
    // stored arrangement would be lost.
    for (const Section &section : sections()) {
        const QString name = QLatin1String(section.orderName);
        if (checked.contains(name))
            orders.insert(name, checked.take(name));
    }

    PropertyBasedPersistable::apply(checked);
    applySectionOrders(orders);

    // A missing entry gives an invalid QVariant, which is no string, so the current logo stays.
    const QVariant logoUrl = map.value(QStringLiteral("companyLogoUrl"));
    if (logoUrl.userType() == QMetaType::QString)
        setCompanyLogoUrl(QUrl::fromUserInput(logoUrl.toString()));
    if (map.contains(QStringLiteral("companyLogoPosition")))
        applyCompanyLogoPosition(map.value(QStringLiteral("companyLogoPosition")));
}

void ReportOptionsViewModel::applySectionOrders(const QVariantMap &map)
{
    if (map.isEmpty())
        return;
    // The five stored positions must form a permutation of 0..4; anything else is repaired to
    // the default order.
    std::array<int, 5> positions = {};
    // A position missing from the map is filled with the current one, which may then clash: if
    // only generalInfoOrder = 2 is stored and the rest are at their defaults, the result is 2, 1,
    // 2, 3, 4, and the default order is used.
    for (size_t i = 0; i < sections().size(); ++i) {
        const QString name = QLatin1String(sections()[i].orderName);
        positions[i] = map.contains(name) ? map.value(name).toInt() : this->*sections()[i].position;
    }
    std::array<bool, 5> seen = {};
    bool permutation = true;
    for (const int position : positions) {
        // The range is tested before the value serves as an index. Five values within 0..4 without
        // a repeat must be a permutation, so no further check is needed.
        if (position < 0 || position > 4 || seen[static_cast<size_t>(position)]) {
            permutation = false;
            break;
        }
        seen[static_cast<size_t>(position)] = true;
    }
    if (!permutation) {
        qCWarning(lcViewModel) << "stored section order is not a permutation; using the default";
        positions = {0, 1, 2, 3, 4};
    }

    bool anyChanged = false;
    for (size_t i = 0; i < sections().size(); ++i) {
        // Written directly to the member, as the setter would move the other sections. Only
        // sections whose position differs are announced, followed by a single optionsChanged().
        int &position = this->*sections()[i].position;
        if (position == positions[i])
            continue;
        position = positions[i];
        emit(this->*sections()[i].changed)();
        anyChanged = true;
    }
    if (anyChanged)
        emit optionsChanged();
}

// Accepts the enum's key such as "TOPLEFT", its number as text, or a value that converts to a
// number, as the enum value put in by store() does.
void ReportOptionsViewModel::applyCompanyLogoPosition(const QVariant &value)
{
    const QMetaEnum metaEnum = QMetaEnum::fromType<CompanyLogoPosition>();
    // Marks a value that could not be read.
    int number = -1;
    if (value.userType() == QMetaType::QString) {
        bool ok = false;
        // The key is tried first; a text that is no key may still be a number.
        number = metaEnum.keyToValue(value.toString().toLatin1().constData(), &ok);
        if (!ok)
            number = value.toString().toInt(&ok);
        if (!ok)
            number = -1;
    } else if (value.canConvert<int>()) {
        bool ok = false;
        number = value.toInt(&ok);
        if (!ok)
            number = -1;
    }
    // The reverse of companyLogoPosition(): looks for the list index that holds the enum value.
    // The signals are sent even when the index was already set.
    for (size_t index = 0; index < LogoPositionTable.size(); ++index) {
        if (static_cast<int>(LogoPositionTable[index]) != number)
            continue;
        m_companyLogoPositionIdx = static_cast<int>(index);
        emit companyLogoPositionChanged();
        emit optionsChanged();
        return;
    }
    // No table entry matched, so the current position is kept.
    qCWarning(lcViewModel) << "ignoring unknown stored logo position" << value;
}
