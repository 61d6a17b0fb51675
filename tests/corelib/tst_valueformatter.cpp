// Tests of the value formatter: SI prefixes, rounding, locales, times and durations.
#include "quantity.h"
#include "timespan.h"
#include "valueformatter.h"
#include "warningguard.h"

#include <QtTest>

#include <limits>

using korvane::utilities::FormatterOption;
using korvane::utilities::FormatterOptions;
using korvane::utilities::Timespan;
using korvane::utilities::ValueFormatter;
using korvane::variables::Quantity;
namespace quantities = korvane::variables::quantities;

// Tables of numbers and expected texts are run through a ValueFormatter, usually built by
// makeFormatter(). Slots ending in _data fill the rows, and the slot of the same name without the
// ending formats and compares each row. The expectations cover SI prefixes for quantities with a
// unit, plain or exponent form without one, and times as a single unit or split into hours,
// minutes and seconds. The declaration below lets a Quantity travel through a test column, which
// stores its values by metatype.
Q_DECLARE_METATYPE(korvane::variables::Quantity)

namespace {

// The no-break space is written as a character reference, so the formatter's output is meant for
// markup and the expectations contain the reference, not the character itself.
const QString nbsp = QStringLiteral("&#xA0;");

// Varies only what the tables need and holds the other arguments fixed. The seventh argument caps
// the fraction digits, as limitsFractionDigits shows with 1; the 65536 here leaves the expected
// texts uncapped. The empty string is the text put before the number, and the last argument
// separates number and unit.
ValueFormatter makeFormatter(const Quantity &quantity, int digits,
                             FormatterOptions options = FormatterOption::NoOption,
                             const QString &localeName = QStringLiteral("en"))
{
    return ValueFormatter(options, QLocale(localeName), quantity, digits, 3, 65536, 65536,
                          QString(), nbsp);
}

/// Writes "&#xA0;" for '~' so that the expectations stay readable.
QString expand(const char *text)
{
    // The literals hold "µ", so they are decoded as UTF-8. A literal tilde cannot be expressed
    // this way, which is why writesPrefixTextAndSeparator spells out its expectations.
    return QString::fromUtf8(text).replace(QLatin1Char('~'), nbsp);
}

constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

} // namespace

// Keeps no state between slots: the formatters are built inside the test functions, so the order
// of the tests does not matter.
class TestValueFormatter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { WarningGuard::install(); }
    void formatsSiValues_data();
    void formatsSiValues();
    void formatsUnitlessValues_data();
    void formatsUnitlessValues();
    void formatsHumanReadableTimes_data();
    void formatsHumanReadableTimes();
    void formatsDurations_data();
    void formatsDurations();
    void formatsVariantTypes_data();
    void formatsVariantTypes();
    void switchesQuantity();
    void writesPrefixTextAndSeparator();
    void limitsFractionDigits();
};

// The rows fix two rules: the prefix follows from the value before rounding, and the number is
// then rounded to the given count of significant digits. A carry during rounding does not move the
// value on to the next prefix.
void TestValueFormatter::formatsSiValues_data()
{
    QTest::addColumn<Quantity>("quantity");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("localeName");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    const QString en = QStringLiteral("en");
    const QString de = QStringLiteral("de");
    // 1.234567e-12 C is 1.234567 pC, which gives 1.235 with four digits and 1.23 with three in the
    // next row.
    QTest::newRow("picocoulomb rounded to four digits")
        << quantities::Charge << 4 << en << 1.234567e-12 << expand("1.235~pC");
    QTest::newRow("picocoulomb rounded to three digits")
        << quantities::Charge << 3 << en << 1.234567e-12 << expand("1.23~pC");
    // 999.96 is below 1000, so no prefix is chosen; rounding to four digits then gives 1000. The
    // result stays "1000 V" and does not become "1 kV".
    QTest::newRow("carry stays in the unprefixed band")
        << quantities::Voltage << 4 << en << 999.96 << expand("1000~V");
    // The same carry one band lower: 0.99996 V is 999.96 mV, which rounds to 1000 mV.
    QTest::newRow("carry stays in the milli band")
        << quantities::Voltage << 4 << en << 0.99996 << expand("1000~mV");
    QTest::newRow("carry with three digits")
        << quantities::Voltage << 3 << en << 999.6 << expand("1000~V");
    // The magnitude selects the prefix and the sign is kept: 0.00042 V is 420 µV.
    QTest::newRow("negative microvolts")
        << quantities::Voltage << 4 << en << -0.00042 << expand("-420~µV");
    QTest::newRow("zero") << quantities::Voltage << 4 << en << 0.0 << expand("0~V");
    // Negative zero compares equal to zero but has its sign bit set, which number formatting can
    // show as "-0". The minus must not appear.
    QTest::newRow("negative zero") << quantities::Voltage << 4 << en << -0.0 << expand("0~V");
    QTest::newRow("one volt") << quantities::Voltage << 4 << en << 1.0 << expand("1~V");
    // Exactly 1000 already belongs to the kilo band, in contrast to 999.96, which only reaches
    // 1000 by rounding.
    QTest::newRow("exact power of ten starts a band")
        << quantities::Voltage << 4 << en << 1000.0 << expand("1~kV");
    QTest::newRow("just below a power of ten")
        << quantities::Voltage << 4 << en << 999.4 << expand("999.4~V");
    // 12346 V is 12.346 kV, and four significant digits leave 12.35, so digits before the decimal
    // point count too.
    QTest::newRow("kilovolts") << quantities::Voltage << 4 << en << 12346.0 << expand("12.35~kV");
    QTest::newRow("megavolts") << quantities::Voltage << 4 << en << 1.5e6 << expand("1.5~MV");
    QTest::newRow("nanocoulomb") << quantities::Charge << 4 << en << 2.2e-9 << expand("2.2~nC");
    QTest::newRow("femtocoulomb") << quantities::Charge << 3 << en << 4.56e-14 << expand("45.6~fC");
    QTest::newRow("trailing zeros dropped")
        << quantities::Voltage << 4 << en << 2.5 << expand("2.5~V");
    QTest::newRow("hertz") << quantities::Frequency << 3 << en << 50.0 << expand("50~Hz");
    QTest::newRow("megahertz") << quantities::Frequency << 3 << en << 2.5e6 << expand("2.5~MHz");
    // Yotta is the largest prefix used: 1e27 divided by 1e24 leaves 1000 in front of it.
    QTest::newRow("above yotta stays yotta")
        << quantities::Voltage << 4 << en << 1e27 << expand("1000~YV");
    // Yocto is the smallest prefix used: 1e-27 divided by 1e-24 leaves 0.001.
    QTest::newRow("below yocto stays yocto")
        << quantities::Charge << 4 << en << 1e-27 << expand("0.001~yC");
    QTest::newRow("German decimal comma")
        << quantities::Voltage << 4 << de << 1.5 << expand("1,5~V");
    QTest::newRow("German kilovolts without grouping")
        << quantities::Voltage << 4 << de << 1234.6 << expand("1,235~kV");
    // A German QLocale groups thousands with a dot by default, so the grouping has to be switched
    // off to get "1000".
    QTest::newRow("German thousand without group separator")
        << quantities::Voltage << 4 << de << 999.96 << expand("1000~V");
    // Without HumanReadableTime a plain number of seconds is treated like other SI values: 3725 s
    // becomes 3.725 ks, not hours and minutes.
    QTest::newRow("time without the human-readable option in seconds")
        << quantities::Time << 4 << en << 3725.0 << expand("3.725~ks");
    // The replacement text stands alone, without separator or unit.
    QTest::newRow("not a number") << quantities::Voltage << 4 << en << notANumber
                                  << QStringLiteral("N/A");
    QTest::newRow("positive infinity")
        << quantities::Voltage << 4 << en << infinity << expand("&#x221E;~V");
    // The separator appears twice: between the minus and the infinity sign, and again before the
    // unit.
    QTest::newRow("negative infinity")
        << quantities::Voltage << 4 << en << -infinity << expand("-~&#x221E;~V");
}

void TestValueFormatter::formatsSiValues()
{
    QFETCH(Quantity, quantity);
    QFETCH(int, digits);
    QFETCH(QString, localeName);
    QFETCH(double, value);
    QFETCH(QString, expected);

    const ValueFormatter formatter
        = makeFormatter(quantity, digits, FormatterOption::NoOption, localeName);
    QCOMPARE(formatter.formatDouble(value), expected);
    // A double wrapped in a QVariant must give the same text as the direct call.
    QCOMPARE(formatter.format(QVariant(value)), expected);
}

// Without a unit there is nothing to attach a prefix to, so very large and very small values
// switch to exponent form instead.
void TestValueFormatter::formatsUnitlessValues_data()
{
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("localeName");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    const QString en = QStringLiteral("en");
    QTest::newRow("calibration factor one") << 3 << en << 1.0 << QStringLiteral("1");
    QTest::newRow("fraction") << 3 << en << 1.5 << QStringLiteral("1.5");
    QTest::newRow("rounded to three digits") << 3 << en << 12.345678 << QStringLiteral("12.3");
    // The usual 'g' format with three digits would write 1e+03 here; the formatter keeps the plain
    // form.
    QTest::newRow("thousand has no prefix") << 3 << en << 1000.0 << QStringLiteral("1000");
    QTest::newRow("negative") << 3 << en << -2.5 << QStringLiteral("-2.5");
    QTest::newRow("zero") << 3 << en << 0.0 << QStringLiteral("0");
    QTest::newRow("small but plain") << 3 << en << 0.00123 << QStringLiteral("0.00123");
    QTest::newRow("large in exponent form") << 3 << en << 1234567.0 << QStringLiteral("1.23e+06");
    // The lower switch lies between this value and the 0.00123 above. The usual 'g' format would
    // still write 0.000123 here, so the limits differ from it at both ends.
    QTest::newRow("small in exponent form") << 3 << en << 0.0001234 << QStringLiteral("1.23e-04");
    // Four digits would give 2.000e+09; the zeros are removed from the mantissa while the exponent
    // keeps its two digits.
    QTest::newRow("exponent form drops zeros") << 4 << en << 2e9 << QStringLiteral("2e+09");
    QTest::newRow("German exponent form")
        << 3 << QStringLiteral("de") << 1234567.0 << QStringLiteral("1,23e+06");
    QTest::newRow("German fraction") << 3 << QStringLiteral("de") << 0.5 << QStringLiteral("0,5");
    // The separator belongs to the unit, so it disappears together with it.
    QTest::newRow("infinity has no separator") << 3 << en << infinity << QStringLiteral("&#x221E;");
    QTest::newRow("not a number") << 3 << en << notANumber << QStringLiteral("N/A");
}

void TestValueFormatter::formatsUnitlessValues()
{
    QFETCH(int, digits);
    QFETCH(QString, localeName);
    QFETCH(double, value);
    QFETCH(QString, expected);

    const ValueFormatter formatter
        = makeFormatter(Quantity(), digits, FormatterOption::NoOption, localeName);
    QCOMPARE(formatter.formatDouble(value), expected);
}

// Below a minute the SI prefixes of the second still apply; from 60 s on the value is shown in one
// larger unit with a fraction, such as 5400 s / 3600 = 1.5 h.
void TestValueFormatter::formatsHumanReadableTimes_data()
{
    QTest::addColumn<QString>("localeName");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QString>("expected");

    const QString en = QStringLiteral("en");
    QTest::newRow("negative nanoseconds") << en << -1e-7 << expand("-100~ns");
    QTest::newRow("milliseconds") << en << 0.02 << expand("20~ms");
    QTest::newRow("seconds") << en << 13.0 << expand("13~s");
    // The minute starts at exactly 60 s, so 59.5 s remains in seconds.
    QTest::newRow("just below a minute") << en << 59.5 << expand("59.5~s");
    QTest::newRow("zero") << en << 0.0 << expand("0~s");
    QTest::newRow("one minute") << en << 60.0 << expand("1~min");
    QTest::newRow("minute and a half") << en << 90.0 << expand("1.5~min");
    QTest::newRow("thirty minutes") << en << 1800.0 << expand("30~min");
    QTest::newRow("hour and a half") << en << 5400.0 << expand("1.5~h");
    QTest::newRow("negative hours") << en << -7200.0 << expand("-2~h");
    QTest::newRow("two days") << en << 172800.0 << expand("2~d");
    QTest::newRow("German minutes") << QStringLiteral("de") << 90.0 << expand("1,5~min");
    QTest::newRow("not a number") << en << notANumber << QStringLiteral("N/A");
    // An infinite time has no suitable larger unit and keeps the second.
    QTest::newRow("infinity") << en << infinity << expand("&#x221E;~s");
}

void TestValueFormatter::formatsHumanReadableTimes()
{
    QFETCH(QString, localeName);
    QFETCH(double, seconds);
    QFETCH(QString, expected);

    const ValueFormatter formatter
        = makeFormatter(quantities::Time, 4, FormatterOption::HumanReadableTime, localeName);
    QCOMPARE(formatter.formatDouble(seconds), expected);
    // A span holds whole microseconds and only finite values; NaN gives an invalid span.
    const Timespan span = Timespan::fromSeconds(seconds);
    // Rows that a span cannot hold exactly are left out: -1e-7 s is a tenth of a microsecond, and
    // infinity is not finite. NaN needs its own condition because it never equals itself and would
    // otherwise be skipped as well.
    if (span.toSeconds() == seconds || std::isnan(seconds))
        QCOMPARE(formatter.format(QVariant::fromValue(span)), expected);
}

// A span is split into hours, minutes and seconds. Parts that are zero are left out, except that a
// zero span still shows its seconds.
void TestValueFormatter::formatsDurations_data()
{
    QTest::addColumn<QString>("localeName");
    QTest::addColumn<Timespan>("span");
    QTest::addColumn<QString>("expected");

    const QString en = QStringLiteral("en");
    // 3725.25 s is 1 h, 2 min and 5.25 s; the seconds keep one decimal, and the tie goes up to
    // 5.3.
    QTest::newRow("hours minutes and seconds")
        << en << Timespan::fromSeconds(3725.25) << expand("1~h 2~min 5.3~s");
    QTest::newRow("whole hour") << en << Timespan::fromSeconds(3600) << expand("1~h");
    QTest::newRow("minute and seconds") << en << Timespan::fromSeconds(90) << expand("1~min 30~s");
    // Hours are the largest part here: 360000 s / 3600 gives 100 h and not four days and a
    // remainder.
    QTest::newRow("hundred hours") << en << Timespan::fromSeconds(360000) << expand("100~h");
    QTest::newRow("zero") << en << Timespan() << expand("0~s");
    QTest::newRow("span that rounds to nothing")
        << en << Timespan::fromSeconds(0.04) << expand("0~s");
    // The minutes are split off before the seconds are rounded. 59.96 s holds no full minute, so
    // it rounds to "60 s" and not to "1 min".
    QTest::newRow("seconds rounded after the minutes")
        << en << Timespan::fromSeconds(59.96) << expand("60~s");
    // One minute is split off and 59.96 s remain, which round to 60 without carrying into the
    // minutes.
    QTest::newRow("rounded seconds may read sixty")
        << en << Timespan::fromSeconds(119.96) << expand("1~min 60~s");
    QTest::newRow("German decimal comma")
        << QStringLiteral("de") << Timespan::fromSeconds(12.5) << expand("12,5~s");
    // One minus in front covers the whole span; the parts themselves are written without a sign.
    QTest::newRow("negative span") << en << Timespan::fromSeconds(-90) << expand("-1~min 30~s");
    QTest::newRow("invalid span") << en << Timespan::fromSeconds(notANumber)
                                  << QStringLiteral("N/A");
}

void TestValueFormatter::formatsDurations()
{
    QFETCH(QString, localeName);
    QFETCH(Timespan, span);
    QFETCH(QString, expected);

    // The option decides the style for a span: 90 s reads "1 min 30 s" here, but "1.5 min" with
    // HumanReadableTime.
    const ValueFormatter formatter
        = makeFormatter(quantities::Time, 4, FormatterOption::NoOption, localeName);
    QCOMPARE(formatter.format(QVariant::fromValue(span)), expected);
}

void TestValueFormatter::formatsVariantTypes_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("int") << QVariant(5) << expand("5~V");
    QTest::newRow("unsigned int") << QVariant(5u) << expand("5~V");
    QTest::newRow("long long") << QVariant(qlonglong(-2000)) << expand("-2~kV");
    // 1.5 is exact in binary, so widening the float to double adds no stray digits to the expected
    // text.
    QTest::newRow("float") << QVariant(1.5f) << expand("1.5~V");
    QTest::newRow("double") << QVariant(0.25) << expand("250~mV");
    // QVariant could convert this text to 1.5, and the bool below to 1. The stored type decides,
    // not whether a conversion would succeed.
    QTest::newRow("text is not a number")
        << QVariant(QStringLiteral("1.5")) << QStringLiteral("N/A");
    QTest::newRow("bool is not a number") << QVariant(true) << QStringLiteral("N/A");
    QTest::newRow("invalid variant") << QVariant() << QStringLiteral("N/A");
}

void TestValueFormatter::formatsVariantTypes()
{
    QFETCH(QVariant, value);
    QFETCH(QString, expected);

    const ValueFormatter formatter = makeFormatter(quantities::Voltage, 4);
    QCOMPARE(formatter.format(value), expected);
}

void TestValueFormatter::switchesQuantity()
{
    // The same object is reused on purpose: a new quantity must take effect on the next call, with
    // nothing left over from the previous unit.
    ValueFormatter formatter = makeFormatter(quantities::Charge, 3);
    QCOMPARE(formatter.formatDouble(2e-12), expand("2~pC"));
    formatter.setQuantity(quantities::Voltage);
    QCOMPARE(formatter.quantity(), quantities::Voltage);
    QCOMPARE(formatter.formatDouble(2e-3), expand("2~mV"));
    // Dropping the unit also drops the prefix: 2e-3 was "2 mV" a moment ago and is now the plain
    // "0.002".
    formatter.setQuantity(Quantity());
    QCOMPARE(formatter.formatDouble(2e-3), QStringLiteral("0.002"));
}

void TestValueFormatter::writesPrefixTextAndSeparator()
{
    // The tilde is real output in this test, a text placed before the number, and an ordinary
    // space separates the unit.
    const ValueFormatter formatter(FormatterOption::NoOption, QLocale(QStringLiteral("en")),
                                   quantities::Voltage, 4, 3, 65536, 65536, QStringLiteral("~"),
                                   QStringLiteral(" "));
    QCOMPARE(formatter.formatDouble(0.0015), QStringLiteral("~1.5 mV"));
    QCOMPARE(formatter.formatDouble(0.0), QStringLiteral("~0 V"));
    // The leading text comes before the sign, and the chosen separator is also used between the
    // minus and the infinity sign.
    QCOMPARE(formatter.formatDouble(-infinity), QStringLiteral("~- &#x221E; V"));
}

void TestValueFormatter::limitsFractionDigits()
{
    // Six significant digits are allowed but only one fraction digit, so the tighter limit wins:
    // 123.456 would fit into six digits, yet it is cut to 123.5.
    const ValueFormatter formatter(FormatterOption::NoOption, QLocale(QStringLiteral("en")),
                                   quantities::Voltage, 6, 3, 65536, 1, QString(), nbsp);
    QCOMPARE(formatter.formatDouble(1.23456), expand("1.2~V"));
    QCOMPARE(formatter.formatDouble(123.456), expand("123.5~V"));
}

// Runs without an application object; the formatters receive their locale explicitly.
QTEST_APPLESS_MAIN(TestValueFormatter)
#include "tst_valueformatter.moc"
