// Report pages for the page-runtime tests: the fixture page of tests/data/page with a chosen
// number of measured rows, served through the "report" scheme, and the recording of page errors.
#pragma once

#include "reportschemehandler.h"
#include "testutils.h"
#include "warningguard.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlSchemeHandler>
#include <QtMath>

#include <cmath>

namespace PageFixture {

inline QString dataPath(const QString &name)
{
    return QStringLiteral(QUILLMERE_TEST_DATA_DIR "/page/") + name;
}

inline QByteArray readData(const QString &name)
{
    QFile file(dataPath(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read fixture %s", qPrintable(name));
    return file.readAll();
}

/// Elapsed time as the report writes it (whole seconds are enough for the fixture rows).
inline QString durationText(double seconds)
{
    if (seconds == 0)
        return QStringLiteral("0&#xA0;s");
    const int total = qRound(seconds);
    const int h = total / 3600;
    const int m = (total % 3600) / 60;
    const int s = total % 60;
    QStringList parts;
    if (h != 0)
        parts << QStringLiteral("%1&#xA0;h").arg(h);
    if (m != 0)
        parts << QStringLiteral("%1&#xA0;min").arg(m);
    if (s != 0)
        parts << QStringLiteral("%1&#xA0;s").arg(s);
    return parts.join(QLatin1Char(' '));
}

/// Time of measured row \a i in the fixture.
inline double rowTime(int i)
{
    return i;
}

/// Devices 1 and 2 have values in every row; device 3 misses every seventh row.
inline bool deviceHasRow(int device, int i)
{
    return device != 3 || i % 7 != 3;
}

struct RowValues
{
    QList<QPair<QString, double>> values;
};

/// The values of device \a device in row \a i. Row 0 holds the values whose screen text the tests
/// check: 1.234567e-12 C, 999.96 V and -0.00042 V.
inline QList<QPair<QString, double>> rowValues(int device, int i)
{
    const double wave = 1.0 + (i % 50) / 10.0;
    QList<QPair<QString, double>> v;
    switch (device) {
    case 1:
        v << qMakePair(QStringLiteral("apparentCharge"), i == 0 ? 1.234567e-12 : wave * 1e-12)
          << qMakePair(QStringLiteral("grossPDRate"), 12.0)
          << qMakePair(QStringLiteral("peakCharge"), wave * 3e-12)
          << qMakePair(QStringLiteral("averageCharge"), wave * 0.8e-12)
          << qMakePair(QStringLiteral("apparentAverageCharge"), wave * 0.9e-12)
          << qMakePair(QStringLiteral("minimumCharge"), wave * 0.1e-12)
          << qMakePair(QStringLiteral("pdPeakVoltage"), wave * 1e-3)
          << qMakePair(QStringLiteral("pdAverageVoltage"), wave * 0.5e-3)
          << qMakePair(QStringLiteral("quasiPeakFilterValue"), wave * 2e-6)
          << qMakePair(QStringLiteral("rmsVoltage"), i == 0 ? 999.96 : 9000 + 10 * i)
          << qMakePair(QStringLiteral("peakVoltage"), 9100.0 + 10 * i)
          << qMakePair(QStringLiteral("dcVoltage"), i == 0 ? -0.00042 : 12.5)
          << qMakePair(QStringLiteral("voltageFrequency"), 50.0);
        break;
    case 2:
        v << qMakePair(QStringLiteral("peakCharge"), wave * 5e-12)
          << qMakePair(QStringLiteral("rmsVoltage"), 9000.0 + 10 * i)
          << qMakePair(QStringLiteral("voltageFrequency"), 50.02);
        break;
    default:
        v << qMakePair(QStringLiteral("apparentCharge"), wave * 7e-12)
          << qMakePair(QStringLiteral("grossPDRate"), 3.0)
          << qMakePair(QStringLiteral("peakCharge"), wave * 9e-12)
          << qMakePair(QStringLiteral("rmsVoltage"), 9000.0 + 10 * i)
          << qMakePair(QStringLiteral("voltageFrequency"), 49.98);
        break;
    }
    return v;
}

inline QString number(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    return QString::number(value, 'g', 6);
}

inline QString records(int rows)
{
    QStringList out;
    for (int i = 0; i < rows; ++i) {
        QStringList entries;
        for (int device = 1; device <= 3; ++device) {
            if (!deviceHasRow(device, i))
                continue;
            QStringList values;
            values << QStringLiteral("\"pdQuantity\":\"C\"")
                   << QStringLiteral("\"pdThreshold\":\"2e-12\"");
            for (const auto &value : rowValues(device, i))
                values << QStringLiteral("\"%1\":%2").arg(value.first, number(value.second));
            entries << QStringLiteral("%1:{%2}").arg(device).arg(values.join(QLatin1Char(',')));
        }
        out << QStringLiteral("{\"timestamp\":%1,\"value\":{%2}}")
                   .arg(number(rowTime(i)), entries.join(QLatin1Char(',')));
    }
    return out.join(QStringLiteral(",\n"));
}

/// A printed value text in the report's form: four digits, an SI prefix and the unit.
inline QString printedValue(const QString &key, double value)
{
    const QString unit = key == QLatin1String("voltageFrequency") ? QStringLiteral("Hz")
        : key.endsWith(QLatin1String("Charge"))                   ? QStringLiteral("C")
                                                                  : QStringLiteral("V");
    if (value == 0)
        return QStringLiteral("0&#xA0;") + unit;
    static const QString prefixes = QStringLiteral("pn\u00B5m kMG");
    const int index
        = qBound(0, int(std::floor(std::floor(std::log10(std::fabs(value))) / 3)) + 4, 7);
    const double mantissa = value / std::pow(10.0, 3 * (index - 4));
    const QChar prefix = prefixes.at(index);
    return QString::number(mantissa, 'g', 4) + QStringLiteral("&#xA0;")
        + (prefix == QLatin1Char(' ') ? QString() : QString(prefix)) + unit;
}

inline QString printRows(int rows)
{
    static const QStringList columns
        = {QStringLiteral("pd apparentCharge"),   QStringLiteral("pd peakCharge"),
           QStringLiteral("pd averageCharge"),    QStringLiteral("pd apparentAverageCharge"),
           QStringLiteral("pd minimumCharge"),    QStringLiteral("pd pdPeakVoltage"),
           QStringLiteral("pd pdAverageVoltage"), QStringLiteral("riv"),
           QStringLiteral("v rmsVoltage"),        QStringLiteral("v peakVoltage"),
           QStringLiteral("v dcVoltage"),         QStringLiteral("fV")};
    // Body spans of the fixture devices: 1 has RIV and voltage, 2 and 3 voltage only.
    const int pdSpan[] = {0, 1, 2, 2};
    const int rivSpan[] = {0, 1, 0, 0};
    QString out;
    for (int i = 0; i < rows; ++i) {
        out += QStringLiteral("<tr><td><div>+&#xA0;%1</div></td>").arg(durationText(rowTime(i)));
        for (int device = 1; device <= 3; ++device) {
            if (!deviceHasRow(device, i)) {
                out += QStringLiteral("<td colspan=\"4\" deviceId=\"%1\"/>").arg(device);
                continue;
            }
            const auto values = rowValues(device, i);
            for (const QString &column : columns) {
                const QString key = column.section(QLatin1Char(' '), -1);
                const QString rowKey = key == QLatin1String("riv")
                    ? QStringLiteral("quasiPeakFilterValue")
                    : key == QLatin1String("fV") ? QStringLiteral("voltageFrequency")
                                                 : key;
                const int span = column.startsWith(QLatin1String("pd ")) ? pdSpan[device]
                    : column == QLatin1String("riv")                     ? rivSpan[device]
                                                                         : 1;
                QString text;
                for (const auto &value : values) {
                    if (value.first == rowKey)
                        text = printedValue(rowKey, value.second);
                }
                out += QStringLiteral(
                           "<td class=\"%1\" deviceId=\"%2\" colspan=\"%3\"><div>%4</div></td>")
                           .arg(column)
                           .arg(device)
                           .arg(span)
                           .arg(text);
            }
        }
        out += QStringLiteral("</tr>");
    }
    return out;
}

/// The fixture report page with \a rows measured rows, optionally with an error block.
inline QByteArray reportPage(int rows, bool withErrors = false)
{
    QString page = QString::fromUtf8(readData(QStringLiteral("report.xhtml")));
    page.replace(QStringLiteral("/*@RECORDS@*/"), records(rows));
    page.replace(QStringLiteral("<!--@PRINTROWS@-->"), printRows(rows));
    if (withErrors)
        page.replace(QStringLiteral("<!--@ERRORS@-->"),
                     QString::fromUtf8(readData(QStringLiteral("errorblock.xhtml"))).trimmed());
    return page.toUtf8();
}

/// Answers the "report" scheme for the tests: "/" is the page set last, every other path a file
/// of the compiled-in resources (the page files and the theme). Each reply's buffer belongs to
/// its job: the web engine closes devices on a thread of its own, so a device must not delete
/// itself when it is closed.
class PageSchemeHandler : public QWebEngineUrlSchemeHandler
{
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;

    void setPage(const QByteArray &page) { m_page = page; }

    void requestStarted(QWebEngineUrlRequestJob *job) override
    {
        const QString path = job->requestUrl().path(QUrl::FullyDecoded);
        QByteArray content = m_page;
        QByteArray type = QByteArrayLiteral("application/xhtml+xml");
        if (path != QLatin1String("/")) {
            QFile file(QLatin1Char(':') + path);
            if (path.contains(QLatin1String("..")) || !file.open(QIODevice::ReadOnly)) {
                job->fail(QWebEngineUrlRequestJob::UrlNotFound);
                return;
            }
            content = file.readAll();
            type = m_mimeDatabase.mimeTypeForFileNameAndData(path, content).name().toUtf8();
        }
        auto *buffer = new QBuffer(job);
        buffer->setData(content);
        buffer->open(QIODevice::ReadOnly);
        job->reply(type, buffer);
    }

private:
    QByteArray m_page;
    QMimeDatabase m_mimeDatabase;
};

/// A web view with its own profile on which the test's report scheme handler answers.
class ReportView
{
public:
    ReportView()
    {
        m_handler = new PageSchemeHandler(m_fixture.window());
        // The handler goes to the profile the view really uses.
        auto *profile = view()->property("profile").value<QQuickWebEngineProfile *>();
        profile->installUrlSchemeHandler(ReportSchemeHandler::schemeName(), m_handler);
    }

    ~ReportView()
    {
        // The page goes before its profile; a profile deleted under a live page is not safe.
        delete m_fixture.view();
    }

    QQuickItem *view() const { return m_fixture.view(); }
    QQuickWindow *window() const { return m_fixture.window(); }

    /// Loads \a page as "report:///" and waits until the first table page is on screen.
    bool loadReport(const QByteArray &page)
    {
        m_handler->setPage(page);
        if (!TestUtils::loadSync(view(), QUrl(QStringLiteral("report:///")))) {
            qWarning() << "report page failed to load:" << view()->property("lastErrorCode")
                       << view()->property("lastErrorString");
            return false;
        }
        return waitUntilIdle();
    }

    bool loadUrl(const QUrl &url) { return TestUtils::loadSync(view(), url); }

    /// True once the measured-values table is neither pending nor empty.
    bool waitUntilIdle()
    {
        return TestUtils::waitForJavaScript(view(), QStringLiteral(R"(
            (function () {
                const display = document.querySelector("tbody.dataValuesDisplay");
                return !!display && display.rows.length > 0 && display.style.opacity === "1";
            })())"));
    }

    QVariant js(const QString &script) const
    {
        return TestUtils::runJavaScriptSync(view(), script);
    }

    /// Runs \a script, which starts a page change, and waits until the new page is shown.
    bool changePage(const QString &script)
    {
        js(script);
        return waitUntilIdle();
    }

private:
    TestUtils::WebEngineFixture m_fixture;
    PageSchemeHandler *m_handler = nullptr;
};

/// Options as the options view model writes them by default, with \a overrides merged in.
inline QString defaultOptions(const QString &overrides = QString())
{
    const QString base = QStringLiteral(
        "{\"decimalPoint\":\".\",\"goToPage\":\"Go to page...\",\"logoBottom\":\"auto\","
        "\"logoLeft\":\"auto\",\"logoRight\":\"0\",\"logoTop\":\"0\",\"logoTransform\":\"\","
        "\"logoUrl\":\"report:///ARVENKO/Themes/images/logo.svg\",\"logoWidth\":\"10%\","
        "\"nextString\":\"Next\",\"order\":{\"assessment\":4,\"configuration\":1,\"data\":2,"
        "\"headData\":0,\"screenshots\":3},\"paddingBottom\":\"0\",\"paddingLeft\":\"0\","
        "\"paddingRight\":\"0\",\"paddingTop\":\"3.3%\",\"perChannelSettings\":{},"
        "\"previousString\":\"Previous\",\"printFontSize\":10,\"showAssessments\":true,"
        "\"showConfig\":true,\"showData\":true,\"showHeadData\":true,\"showIecCompliance\":true,"
        "\"showIeeeCompliance\":true,\"showIncExtAssessments\":true,"
        "\"showPassFailAssessments\":true,\"showQIec\":true,\"showQVDiagrams\":true,"
        "\"showRIV\":true,\"showScreenshots\":true,\"showTimeDiagrams\":true,\"showV\":true,"
        "\"showingString\":\"Showing %1 to %2 of %3 entries.\",\"updateGeneratedHtml\":false}");
    if (overrides.isEmpty())
        return base;
    return QStringLiteral("Object.assign(%1, %2)").arg(base, overrides);
}

/// The script the window runs to apply options.
inline QString applyOptionsScript(const QString &overrides = QString())
{
    return QStringLiteral("applyOptions(%1)").arg(defaultOptions(overrides));
}

/// The common start of a page test: the warning guard, which also fails a test on the script
/// errors of its pages (and of their worker, which reach it as console messages), the report
/// scheme and the folder for artifacts.
inline void initPageTest(const QString &artifactDir)
{
    WarningGuard::installForWebEngine();
    WarningGuard::failOnPageErrors();
    TestUtils::registerReportScheme();
    QDir().mkpath(artifactDir);
}

/// Fails the current test on the warnings and page errors not yet reported.
inline void verifyNoPageErrors()
{
    QUILLMERE_VERIFY_NO_WARNINGS();
}

} // namespace PageFixture
