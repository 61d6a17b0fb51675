// Number and duration texts shared by every table and diagram of the report and its print.
#pragma once

#include <QLocale>
#include <QString>

#include <array>
#include <memory>

namespace korvane::utilities {
class ValueFormatter;
}
namespace korvane::variables {
class Quantity;
}

namespace quillmere {

/// A formatter of \a quantity for the page, in the user-interface locale.
std::unique_ptr<korvane::utilities::ValueFormatter>
makeReportFormatter(const korvane::variables::Quantity &quantity, int options, int first,
                    int second);
/// Elapsed time as "1&#xA0;h 2&#xA0;min 5.3&#xA0;s", seconds in the user-interface locale.
QString durationText(double seconds);
QString durationText(double seconds, const QLocale &locale);

/// The labels that share the time column of the Measured Values table with the times, on the
/// page and in its print: the column is as wide as the longest (context "ReportConverter").
extern const std::array<const char *, 6> timeColumnLabels;

} // namespace quillmere
