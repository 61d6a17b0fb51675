// Converts a fixture report through the real reader and expands formatter markers in expected
// page fragments.
#pragma once

#include "convertersupport.h"
#include "quantity.h"
#include "reportconverterhandler.h"
#include "translationmanager.h"
#include "valueformatter.h"

#include <QLocale>
#include <QRegularExpression>
#include <QString>

#include <cmath>
#include <limits>

namespace settingsandvalues {

inline QString fixturePath(const QString &name)
{
    return QStringLiteral(QUILLMERE_TEST_DATA_DIR "/settingsandvalues/") + name;
}

/// The whole page the converter writes for the fixture \a name.
inline QString convertFixture(const QString &name)
{
    ReportConverter::Handler handler;
    return ConverterSupport::pageOf(handler, fixturePath(name));
}

inline void useEnglish()
{
    QLocale::setDefault(QLocale(QLocale::English));
    korvane::utilities::TranslationManager::instance().setLocale(QStringLiteral("en"));
}

/// Replaces each marker "{kind:number}" by the report formatter's text for that number:
/// Q, V, F the measured-value formatters (4 digits); f, t, qc, qv, k the configuration
/// formatters (frequency, time, charge and voltage threshold, factor).
inline QString expandFormatted(QString text)
{
    using Handler = ReportConverter::Handler;
    namespace q = korvane::variables::quantities;
    static const QRegularExpression marker(QStringLiteral("\\{(Q|V|F|f|t|qc|qv|k):([^}]+)\\}"));
    QRegularExpressionMatch match;
    while ((match = marker.match(text)).hasMatch()) {
        const QString kind = match.captured(1);
        const QString number = match.captured(2);
        const double value = number == QLatin1String("nan")
            ? std::numeric_limits<double>::quiet_NaN()
            : number.toDouble();
        std::unique_ptr<korvane::utilities::ValueFormatter> formatter;
        if (kind == QLatin1String("Q"))
            formatter = Handler::makeReportFormatter(q::Charge, 0, 4, 3);
        else if (kind == QLatin1String("V"))
            formatter = Handler::makeReportFormatter(q::Voltage, 0, 4, 3);
        else if (kind == QLatin1String("F"))
            formatter = Handler::makeReportFormatter(q::Frequency, 0, 4, 3);
        else if (kind == QLatin1String("f"))
            formatter = Handler::makeReportFormatter(q::Frequency, 0, 3, 3);
        else if (kind == QLatin1String("t"))
            formatter = Handler::makeReportFormatter(q::Time, 0x40, 4, 3);
        else if (kind == QLatin1String("qc"))
            formatter = Handler::makeReportFormatter(q::Charge, 0, 3, 3);
        else if (kind == QLatin1String("qv"))
            formatter = Handler::makeReportFormatter(q::Voltage, 0, 3, 3);
        else
            formatter = Handler::makeReportFormatter(korvane::variables::Quantity(), 0, 3, 3);
        text.replace(match.capturedStart(), match.capturedLength(),
                     formatter->format(QVariant(value)));
    }
    return text;
}

/// A readable failure message: the expected fragment and the part of the page around the
/// longest matching prefix of it.
inline QByteArray missingFragmentMessage(const QString &page, const QString &fragment)
{
    int length = fragment.size();
    int at = -1;
    while (length > 0 && (at = page.indexOf(fragment.left(length))) < 0)
        length /= 2;
    const QString near = at < 0 ? QString() : page.mid(at, fragment.size() + 80);
    return QStringLiteral("fragment not in page:\n  expected: %1\n  near:     %2")
        .arg(fragment, near)
        .toUtf8();
}

} // namespace settingsandvalues
