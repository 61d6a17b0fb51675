// Draws the measured-values section of a report into PDF pages of its own, row by row, with
// the look of the table the web engine prints.
#pragma once

#include "deviceinfo.h"
#include "reportmodel.h"

#include <QHash>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <QVariantMap>

#include <map>
#include <optional>
#include <vector>

class QIODevice;

namespace quillmere {

/// The parts of the report model of one conversion that the table is drawn from. All of them
/// must outlive the writer.
struct MeasuredValuesSource
{
    const std::map<int, DeviceInfo> *devices = nullptr;
    const MeasuredValues *values = nullptr;
    /// Value name ("apparentCharge", ...) -> column number of MeasuredValues.
    const QHash<QString, int> *columnIndex = nullptr;
    const ValueSeenFlags *seen = nullptr;
};

/// The options of the printed table, named as in the page's options document.
struct MeasuredValuesPrintOptions
{
    QPageSize pageSize = QPageSize(QPageSize::A4);
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    /// Font size of the printed report in points ("printFontSize"); the table prints at 85 %.
    double fontSize = 10;
    /// Smallest font size, in points, the table's values shrink to before the channels are
    /// split into blocks.
    double minimumFontSize = 6;
    bool showQIec = true;
    bool showV = true;
    bool showRIV = true;
    /// Device id as text -> map of "visible", "pdQuantity", "vQuantity", "showQiec", "showV",
    /// "showRIV" ("perChannelSettings").
    QVariantMap perChannelSettings;
    /// Device ids in print order; channels not listed follow in ascending id order.
    std::vector<int> channelOrder;
    /// Decimal point of values and times; empty: the locale's.
    QString decimalPoint;
    /// Locale of numbers and times; none: the user-interface locale. The texts follow the
    /// installed translation.
    std::optional<QLocale> locale;

    /// The options that the keys of the page's options document set; other keys keep their
    /// defaults.
    static MeasuredValuesPrintOptions fromOptionsDocument(const QVariantMap &document);
};

/// How a drawing went.
struct MeasuredValuesPrintResult
{
    bool ok = false;
    QString errorMessage;
    int pageCount = 0;
    /// Number of channel blocks the table was split into (1: all channels side by side).
    int blockCount = 0;
    /// Font size of the values, in points.
    double valueFontSize = 0;
};

class MeasuredValuesPdfWriter
{
public:
    MeasuredValuesPdfWriter(const MeasuredValuesSource &source,
                            const MeasuredValuesPrintOptions &options);

    /// Writes the pages to \a fileName (replaced when it exists).
    MeasuredValuesPrintResult write(const QString &fileName) const;
    /// Writes the pages to \a device, which must be open for writing.
    MeasuredValuesPrintResult write(QIODevice *device) const;

private:
    MeasuredValuesSource m_source;
    MeasuredValuesPrintOptions m_options;
};

} // namespace quillmere
