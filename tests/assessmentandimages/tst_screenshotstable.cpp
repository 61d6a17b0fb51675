// The screenshots table written for real report files.
#include "assessmenttestutils.h"
#include "warningguard.h"

#include <QTest>

using namespace AssessmentAndImages;

// Checks the screenshots section of the converted page against exact pieces of HTML. One fixture
// report is converted before the first test, and the tests that only inspect that page share the
// resulting string; the last two convert reports of their own. Expected markup is put together
// from two helpers, one for an image and one for the header of a view, so a fragment can tie a
// time and a label to the image cells that follow.
class TestScreenshotsTable : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fragments_data();
    void fragments();
    void viewsOfOneMomentAreOrdered();
    void systemScreenshotNextToChannelScreenshotIsLeftOut();
    void largeImageIsEncodedWhole();
    void noScreenshotsNoTable();

private:
    // Filled once by initTestCase() and only read afterwards; the handler that produced it is gone
    // by then.
    QString m_page;
};

void TestScreenshotsTable::initTestCase()
{
    WarningGuard::install();
    QLocale::setDefault(QLocale(QLocale::English));
    ReportConverter::Handler handler;
    m_page = pageOf(handler, fixturePath(QStringLiteral("screenshots.kvxml")));
    // A failure in initTestCase() makes Qt Test skip the test functions, so none of them runs on a
    // page without the table.
    QVERIFY(m_page.contains(QLatin1String("<table id=\"screenshots\"")));
}

static QString image(const char *content)
{
    return QStringLiteral("<img src=\"data:image/png;base64,%1\"/>")
        .arg(QString::fromLatin1(QByteArray(content).toBase64()));
}

// Ends inside an open row, after the empty cell of the time column, so the caller appends the
// image cells directly. The label must be given as escaped HTML. The colspan of 12 is three
// channels of four columns each, which ties the helper to the shared fixture.
static QString minorHeader(const QString &time, const QString &label)
{
    return QStringLiteral("<tbody><tr><th class=\"interlopedMinorHeader timeHeader\"><div "
                          "class=\"hoverable\">+&#xA0;%1</div></th><th "
                          "class=\"interlopedMinorHeader\" colspan=\"12\"><div "
                          "class=\"hoverable\">%2</div></th></tr></tbody><tbody><tr><td/>")
        .arg(time, label);
}

void TestScreenshotsTable::fragments_data()
{
    QTest::addColumn<QString>("fragment");

    QTest::newRow("caption and one column group per channel")
        << QStringLiteral("<table id=\"screenshots\" class=\"screenshots\"><caption><span>"
                          "Screenshots</span></caption><colgroup><col/><col class=\"device1\" "
                          "span=\"4\"/><col class=\"device2\" span=\"4\"/><col "
                          "class=\"device3\" span=\"4\"/></colgroup><thead><tr><th "
                          "class=\"timeHeader absAnchor twoEm\" scope=\"col\" "
                          "rowspan=\"2\"><div class=\"bottomLeft\">Time</div></th>");
    QTest::newRow("channel header escapes name and serial number")
        << QStringLiteral("<th class=\"fixedWidth2 screenshotHeader absAnchor twoEm\" "
                          "scope=\"col\" colspan=\"4\" deviceId=\"1\"><div class=\"hoverable "
                          "bottomLeft\">Phase &lt;A&gt;</div><span class=\"topRight "
                          "serialNumber\">S&amp;1</span></th>");
    QTest::newRow("head ends with a line break")
        << QStringLiteral("<span class=\"topRight serialNumber\">S3</span></th></tr></thead>\n"
                          "<tbody>");
    QTest::newRow("system screenshot alone spans all channels")
        << minorHeader(QStringLiteral("0&#xA0;s"), QStringLiteral("System Overview"))
            + QStringLiteral("<td colspan=\"12\">") + image("shot system overview")
            + QStringLiteral("</td></tr></tbody>\n");
    // Each listed channel gets a cell, in list order, so an image stays below its own header even
    // when its neighbours have none.
    QTest::newRow("channel screenshot leaves the other channels empty")
        << minorHeader(QStringLiteral("0&#xA0;s"), QStringLiteral("PRPD"))
            + QStringLiteral("<td deviceId=\"1\" colspan=\"4\">") + image("shot ch1 prpd")
            + QStringLiteral("</td><td deviceId=\"2\" colspan=\"4\"/><td deviceId=\"3\" "
                             "colspan=\"4\"/></tr></tbody>\n");
    QTest::newRow("meter reads Meters")
        << minorHeader(QStringLiteral("0&#xA0;s"), QStringLiteral("Meters"))
            + QStringLiteral("<td deviceId=\"1\" colspan=\"4\"/><td deviceId=\"2\" "
                             "colspan=\"4\">")
            + image("shot ch2 meter");
    QTest::newRow("meters reads Meters")
        << minorHeader(QStringLiteral("0&#xA0;s"), QStringLiteral("Meters"))
            + QStringLiteral("<td deviceId=\"1\" colspan=\"4\">") + image("shot ch1 meters");
    // Type names are matched with case, so "PRPD" falls to the unknown view, whose label quotes
    // the type as it was written.
    QTest::newRow("capitalised type is unknown")
        << minorHeader(QStringLiteral("0&#xA0;s"), QStringLiteral("Unknown View \"PRPD\""))
            + QStringLiteral("<td deviceId=\"1\" colspan=\"4\">") + image("shot ch1 capital prpd");
    QTest::newRow("unknown type is escaped") << minorHeader(
        QStringLiteral("0&#xA0;s"), QStringLiteral("Unknown View \"tfreq&amp;&lt;x&gt;\""));
    // The screenshot still produces a header and a row of empty cells. The closing table tag in
    // the fragment also shows that this is the last view.
    QTest::newRow("screenshot of a channel not in the list shows no image")
        << minorHeader(QStringLiteral("1&#xA0;h 2&#xA0;min 3&#xA0;s"), QStringLiteral("Trend Plot"))
            + QStringLiteral("<td deviceId=\"1\" colspan=\"4\"/><td deviceId=\"2\" "
                             "colspan=\"4\"/><td deviceId=\"3\" "
                             "colspan=\"4\"/></tr></tbody>\n</table>\n");
    QTest::newRow("screenshot without type has an empty label")
        << minorHeader(QStringLiteral("1&#xA0;min 30&#xA0;s"), QString())
            + QStringLiteral("<td colspan=\"12\">") + image("shot without type")
            + QStringLiteral("</td></tr></tbody>\n<tbody>");
}

void TestScreenshotsTable::fragments()
{
    QFETCH(QString, fragment);
    QVERIFY2(m_page.contains(fragment), qPrintable(fragment));
}

void TestScreenshotsTable::viewsOfOneMomentAreOrdered()
{
    const QString table
        = section(m_page, QStringLiteral("<table id=\"screenshots\""), QStringLiteral("</table>"));
    // Time is the first sort key and the kind of view the second: the seven views at 0 s, with the
    // unknown ones last, then the one at 90 s, then the two at 1 h 2 min 3 s.
    const QStringList expected = {
        QStringLiteral("System Overview"),
        QStringLiteral("PRPD"),
        QStringLiteral("Meters"), // meter
        QStringLiteral("Meters"), // meters
        QStringLiteral("Q(V) Diagram"),
        QStringLiteral("Unknown View \"PRPD\""),
        QStringLiteral("Unknown View \"tfreq&amp;&lt;x&gt;\""),
        QString(), // at 90 s
        QStringLiteral("PD Scope"),
        QStringLiteral("Trend Plot"),
    };
    QStringList labels;
    // The time header carries a second class name, so this marker matches the label cells only.
    const QString marker = QStringLiteral("<th class=\"interlopedMinorHeader\" colspan=\"12\"><div "
                                          "class=\"hoverable\">");
    for (int at = table.indexOf(marker); at >= 0; at = table.indexOf(marker, at + 1)) {
        // An empty label gives a length of 0 and thus an empty string, which compares equal to the
        // QString() expected at 90 s.
        const int begin = at + marker.size();
        labels.append(table.mid(begin, table.indexOf(QLatin1String("</div>"), begin) - begin));
    }
    QCOMPARE(labels, expected);
    // Equal sort keys are listed by type name: "meter" before "meters".
    QVERIFY(table.indexOf(image("shot ch2 meter")) < table.indexOf(image("shot ch1 meters")));
}

void TestScreenshotsTable::systemScreenshotNextToChannelScreenshotIsLeftOut()
{
    // The fragment runs from the header to the end of the body, so no cell spanning all channels
    // can stand in between; the second check makes sure the system image isn't placed anywhere
    // else either.
    QVERIFY(m_page.contains(
        minorHeader(QStringLiteral("1&#xA0;h 2&#xA0;min 3&#xA0;s"), QStringLiteral("PD Scope"))
        + QStringLiteral("<td deviceId=\"1\" colspan=\"4\">") + image("shot ch1 scope")
        + QStringLiteral("</td><td deviceId=\"2\" colspan=\"4\"/><td "
                         "deviceId=\"3\" colspan=\"4\"/></tr></tbody>\n")));
    QVERIFY(!m_page.contains(image("shot system scope")));
}

/// Guards the piecewise Base64 encoding: pieces must join into the encoding of the whole image.
void TestScreenshotsTable::largeImageIsEncodedWhole()
{
    // Left uninitialized because the loop writes each byte. The length is 3 times 66667, so the
    // expected Base64 has 266668 characters and no padding. Padding within the page's text would
    // show that a piece was cut at a length not divisible by three.
    QByteArray bytes(200001, Qt::Uninitialized);
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char((i * 7919) % 251);
    const QByteArray base64 = bytes.toBase64();
    QByteArray wrapped;
    // The line breaks and indentation must be gone from the page, which is compared with the
    // unwrapped text.
    for (int i = 0; i < base64.size(); i += 76)
        wrapped += "\n      " + base64.mid(i, 76);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("large.kvxml"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<report><pdMeasurement><sensorList><device><deviceId>1</deviceId></device>"
               "</sensorList><measuredData><dataForDevice deviceId=\"1\"><basicData>"
               "<rmsVoltage>1</rmsVoltage></basicData></dataForDevice></measuredData>"
               "<screenshots><screenshot deviceId=\"1\" type=\"prpd\"><embeddedFile>");
    file.write(wrapped);
    file.write("\n    </embeddedFile></screenshot></screenshots></pdMeasurement></report>");
    // Closing flushes the buffered text, which must be in the file before the handler opens the
    // path.
    file.close();

    ReportConverter::Handler handler;
    const QString page = pageOf(handler, path);
    QVERIFY(page.contains(QStringLiteral("<td deviceId=\"1\" colspan=\"4\"><img "
                                         "src=\"data:image/png;base64,%1\"/></td>")
                              .arg(QString::fromLatin1(base64))));
}

void TestScreenshotsTable::noScreenshotsNoTable()
{
    ReportConverter::Handler handler;
    const QString page = pageOf(handler, fixturePath(QStringLiteral("diagrams.kvxml")));
    // The assessment table shows that the report was converted, so the missing screenshots table
    // isn't just the result of an empty page.
    QVERIFY(page.contains(QLatin1String("<table id=\"assessment\"")));
    QVERIFY(!page.contains(QLatin1String("id=\"screenshots\"")));
}

QTEST_GUILESS_MAIN(TestScreenshotsTable)
#include "tst_screenshotstable.moc"
