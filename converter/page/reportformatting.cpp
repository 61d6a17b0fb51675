// Number and duration texts shared by every table and diagram of the report.
#include "reportformatting.h"

#include "translationmanager.h"
#include "valueformatter.h"

#include <QCoreApplication>

#include <cmath>

using korvane::utilities::FormatterOptions;
using korvane::utilities::TranslationManager;
using korvane::utilities::ValueFormatter;

namespace quillmere {

// The labels are kept untranslated and are translated where they are used, so a change of language
// takes effect. The count is part of the type and must match the declaration in the header.
const std::array<const char *, 6> timeColumnLabels = {{
    QT_TRANSLATE_NOOP("ReportConverter", "QIEC(t)"),
    QT_TRANSLATE_NOOP("ReportConverter", "VRMS(t)"),
    QT_TRANSLATE_NOOP("ReportConverter", "QIEC(VRMS)"),
    QT_TRANSLATE_NOOP("ReportConverter", "Charge"),
    QT_TRANSLATE_NOOP("ReportConverter", "Voltage"),
    QT_TRANSLATE_NOOP("ReportConverter", "Threshold:"),
}};

std::unique_ptr<ValueFormatter> makeReportFormatter(const korvane::variables::Quantity &quantity,
                                                    int options, int first, int second)
{
    return std::make_unique<ValueFormatter>(
        FormatterOptions(options), QLocale(TranslationManager::instance().locale()), quantity,
        first, second, 65536, 65536, QString(), QStringLiteral("&#xA0;"));
}

QString durationText(double seconds)
{
    return durationText(seconds, QLocale(TranslationManager::instance().locale()));
}

// Splits off whole hours, then whole minutes, and rounds the rest to tenths. 3725.3 gives 1 hour,
// leaves 125.3, gives 2 minutes and leaves 5.3 seconds. The result is markup with entities and
// must not be escaped again.
QString durationText(double seconds, const QLocale &locale)
{
    if (!std::isfinite(seconds))
        return QStringLiteral("N/A");
    // Zero needs its own text, because the parts below are left out when they are zero and nothing
    // would remain.
    if (seconds == 0)
        return QStringLiteral("0&#xA0;s");

    const double hours = std::floor(seconds / 3600);
    double rest = seconds - 3600 * hours;
    const double minutes = std::floor(rest / 60);
    rest -= 60 * minutes;
    // std::round rounds halves away from zero.
    const double secs = std::round(10 * rest) / 10;

    // 3605 becomes "1 h 5 s", without minutes. The no-break spaces hold number and unit together,
    // while the plain space between parts allows a line break.
    QString text;
    if (hours != 0)
        text += QStringLiteral("%1&#xA0;h ").arg(hours, 0, 'g', -1);
    if (minutes != 0)
        text += QStringLiteral("%1&#xA0;min ").arg(minutes, 0, 'g', -1);
    if (secs != 0)
        text += QStringLiteral("%1&#xA0;s").arg(locale.toString(secs, 'g', 6));
    // Takes off the space after the last part when no seconds follow, as with 3600.
    return text.trimmed();
}

} // namespace quillmere
