// What a CSV export writes and how: characters, number form and scope.
#pragma once

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include <limits>

struct CsvExportOptions
{
    bool quoteStrings = true;
    QString separator = QStringLiteral(";");
    QString decimalPoint = QStringLiteral(".");
    bool includeSettings = false;
    /// Each value as the shortest text that reads back to the same double, instead of 17
    /// significant digits.
    bool shortestNumbers = false;
    /// The channels by id, in the header's order; empty for all.
    QList<int> channels;
    /// The value names (report keys such as "apparentCharge"); empty for all.
    QStringList quantities;
    /// The time range, inclusive, in seconds; the bounds are snapped to the reporting interval
    /// as the row times are.
    double from = -std::numeric_limits<double>::infinity();
    double to = std::numeric_limits<double>::infinity();
};

/// The value names a CSV export knows a column description for, in column order.
QStringList csvValueNames();

/// \a value as the CSV export writes it with a "." decimal point.
QByteArray csvNumber(double value, bool shortest);

Q_DECLARE_METATYPE(CsvExportOptions)
