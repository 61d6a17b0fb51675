// The assessment table written for real report files.
#include "assessmenttestutils.h"
#include "warningguard.h"

#include <QTest>

using namespace AssessmentAndImages;

// Checks the assessment table by searching the converted page for exact pieces of markup. One
// report with both charge and millivolt thresholds is converted in initTestCase() and its page
// kept in a member, which the fragment, repeated-set and lock-in tests only read; the last two
// tests convert reports of their own. Expected pieces are put together by the static functions
// below, so white space, attribute order and entities have to match character for character.
class TestAssessmentTable : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fragments_data();
    void fragments();
    void repeatedPassFailSetGivesNoRow();
    void lockInGroupsAreOrderedByVoltage();
    void millivoltOnlyReportWritesOneRowPerSet();
    void noThresholdsNoSections();

private:
    QString m_mixed;
};

void TestAssessmentTable::initTestCase()
{
    WarningGuard::install();
    // The fragments expect a decimal point, as in "3.1"; a fixed default locale keeps the
    // machine's own settings out of code that formats with it.
    QLocale::setDefault(QLocale(QLocale::English));
    ReportConverter::Handler handler;
    m_mixed = pageOf(handler, fixturePath(QStringLiteral("assessment_mixed.kvxml")));
    // When this fails, Qt Test runs none of the test functions, so a page without the table is
    // reported once and not again for each fragment.
    QVERIFY(m_mixed.contains(QLatin1String("<table id=\"assessment\"")));
}

// The id fills %1 first. The two-argument arg() then fills %2 and %3 in a single pass, so a
// percent sign in one text cannot be mistaken for a marker.
static QString passFailCell(int deviceId, const char *cssClass, const char *text)
{
    return QStringLiteral("<td class=\"passFailCell\" deviceId=\"%1\"><span class=\"%2\">%3</span>"
                          "</td>")
        .arg(deviceId)
        .arg(QLatin1String(cssClass), QLatin1String(text));
}

// Leaves the th element open, because the rest depends on the row: callers append a block with a
// voltage threshold or lock-in voltage, or close it at once with "</th>". The threshold is passed
// as the page writes it, with its unit and the &#xA0; entity.
static QString thresholdHead(const char *rowClass, const QString &threshold)
{
    return QStringLiteral("<tr class=\"%1\"><th class=\"timeHeader\" scope=\"row\"><div>PD "
                          "Threshold:<br/><span class=\"chargeThreshold\">%2</span></div>")
        .arg(QLatin1String(rowClass), threshold);
}

// Gives the cell of a set in which no channel has a result. The extra class is joined directly to
// "incExtCell" and would need its own leading space; the callers here leave it out and get
// class="incExtCell" exactly.
static QString unknownIncExtCell(int deviceId, const QString &extraClass = QString())
{
    return QStringLiteral("<td class=\"incExtCell%2\" deviceId=\"%1\"><div><span "
                          "class=\"inceptionUnknown\">--</span><span "
                          "class=\"incExtSeparator\">/</span><span "
                          "class=\"extinctionUnknown\">--</span></div></td>")
        .arg(QString::number(deviceId), extraClass);
}

// Gives a cell of a row in which at least one channel has a result. Each half gets its own class,
// so a known inception can stand beside an unknown extinction.
static QString incExtCell(int deviceId, const QString &lockClass, const QString &inception,
                          const QString &extinction)
{
    // An empty lockClass leaves a trailing space, class="incExtCell ", and the page is expected to
    // have it. That is why unknownIncExtCell() cannot replace a call with two "--" values.
    return QStringLiteral("<td class=\"incExtCell %1\" deviceId=\"%2\"><div><span "
                          "class=\"%3\">%4</span><span class=\"incExtSeparator\">/</span><span "
                          "class=\"%5\">%6</span></div></td>")
        .arg(
            lockClass, QString::number(deviceId),
            QLatin1String(inception == QLatin1String("--") ? "inceptionUnknown" : "inceptionKnown"),
            inception,
            QLatin1String(extinction == QLatin1String("--") ? "extinctionUnknown"
                                                            : "extinctionKnown"),
            extinction);
}

void TestAssessmentTable::fragments_data()
{
    // The column name has to equal the variable name that QFETCH uses in fragments().
    QTest::addColumn<QString>("fragment");

    // Ends after the first channel's head cell, so it says nothing about the cells of channels 2
    // and 3.
    QTest::newRow("head with one cell per channel")
        << QStringLiteral("<table id=\"assessment\" class=\"assessment\"><caption><span>"
                          "Assessment</span></caption><thead><tr><th scope=\"col\" "
                          "class=\"timeHeader\"/><th class=\"absAnchor twoEm\" scope=\"col\" "
                          "deviceId=\"1\"><div class=\"hoverable bottomLeft\">Charge A</div>"
                          "<span class=\"topRight serialNumber\">SA</span></th>");
    // The line break and the indentation before the svg element are part of the expected text.
    QTest::newRow("time diagram row")
        << QStringLiteral("</tr></thead><tbody><tr id=\"timeDiagrams\" class=\"timeDiagrams\">"
                          "<th class=\"timeHeader\" scope=\"row\"><span>PD(t)<br />V<sub>"
                          "</sub>(t)</span></th><td deviceId=\"1\">\n"
                          "                          <svg ");
    QTest::newRow("voltage-only channel gets a time diagram")
        << QStringLiteral("<td deviceId=\"3\">\n                          <svg "
                          "xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"-70 -20 645 455\" "
                          "preserveAspectRatio=\"xMidYMid meet\" class=\"dia timeDia\" "
                          "deviceId=\"3\">");
    // Running on into the next row also proves that channel 3 is the last cell and that the
    // pass/fail section follows directly.
    QTest::newRow("voltage-only channel has an empty Q(V) cell")
        << QStringLiteral("<td deviceId=\"3\" /></tr>\n<tr id=\"passFailAssessment\"");
    // Unlike in the time diagram row, the svg element follows its td without any white space.
    QTest::newRow("Q(V) row") << QStringLiteral(
        "</tr><tr id=\"qvDiagrams\" class=\"qvDiagrams\"><th "
        "class=\"timeHeader\" scope=\"row\"><span>PD(V)</span></th><td "
        "deviceId=\"1\"><svg xmlns=\"http://www.w3.org/2000/svg\" "
        "viewBox=\"-70 -20 645 455\" preserveAspectRatio=\"xMidYMid meet\" "
        "class=\"dia qvDia\" deviceId=\"1\">");
    // The colspan equals the three channels of this report; the empty th before it covers the
    // header column.
    QTest::newRow("pass/fail header spans the channels")
        << QStringLiteral("<tr id=\"passFailAssessment\" class=\"passFailAssessment\"><th/><th "
                          "class=\"interlopedHeader\" colspan=\"3\"><span>Pass/Fail "
                          "assessments</span></th></tr>");
    // Channel 1 is judged only in charge rows and channel 2 only in millivolt rows, so each shows
    // "Not evaluated" in the other mode. Channel 3, which has only a voltage, shows it in both
    // rows of set 1.
    QTest::newRow("charge row of set 1: latest status decides, other mode not evaluated")
        << thresholdHead("passFailAssessment", QStringLiteral("100&#xA0;pC"))
            + QStringLiteral("<div>Voltage Threshold:<br/><span "
                             "class=\"voltageThreshold\">10&#xA0;kV</span></div></th>")
            + passFailCell(1, "passFailTestPass", "PASS")
            + passFailCell(2, "passFailTestDisabled", "Not evaluated")
            + passFailCell(3, "passFailTestDisabled", "Not evaluated") + QStringLiteral("</tr>");
    // Closing the head right after the charge threshold is what proves the hidden voltage: a
    // voltage block in between would break the match.
    QTest::newRow("charge row of set 2: voltage threshold 0 hidden")
        << thresholdHead("passFailAssessment", QStringLiteral("200&#xA0;pC"))
            + QStringLiteral("</th>") + passFailCell(1, "passFailTestFail", "FAIL")
            + passFailCell(2, "passFailTestDisabled", "Not evaluated");
    QTest::newRow("millivolt row of set 1")
        << thresholdHead("passFailAssessment", QStringLiteral("5&#xA0;mV"))
            + QStringLiteral("<div>Voltage Threshold:<br/><span "
                             "class=\"voltageThreshold\">10&#xA0;kV</span></div></th>")
            + passFailCell(1, "passFailTestDisabled", "Not evaluated")
            + passFailCell(2, "passFailTestFail", "FAIL")
            + passFailCell(3, "passFailTestDisabled", "Not evaluated");
    // A missing threshold does not suppress the row; it is written with "N/A" and no unit.
    QTest::newRow("millivolt row of set 2: missing threshold, capital FAIL not evaluated")
        << thresholdHead("passFailAssessment", QStringLiteral("N/A")) + QStringLiteral("</th>")
            + passFailCell(1, "passFailTestDisabled", "Not evaluated")
            + passFailCell(2, "passFailTestDisabled", "Not evaluated");
    QTest::newRow("inception/extinction header")
        << QStringLiteral("</tr><tr id=\"incExtAssessment\" class=\"incExtAssessment\"><th/>"
                          "<th class=\"interlopedHeader\" colspan=\"3\"><span>"
                          "Inception/Extinction voltages</span></th></tr>");
    // Set 1 is split into one row per lock-in voltage. A row shows results only for the channels
    // locked in at its voltage, so channel 1 reads "--" here although it has values in the 5 kV
    // row.
    QTest::newRow("lock-in group 3 kV")
        << thresholdHead("incExtAssessment", QStringLiteral("50&#xA0;pC"))
            + QStringLiteral("<div>Lock-in voltage:<br/><span class=\"voltageThreshold\">"
                             "3&#xA0;kV</span></div></th>")
            + incExtCell(1, QString(), QStringLiteral("--"), QStringLiteral("--"))
            + incExtCell(2, QString(), QStringLiteral("--"), QStringLiteral("--"))
            + incExtCell(3, QStringLiteral("lockedInIncExt"), QStringLiteral("3.1&#xA0;kV"),
                         QStringLiteral("2.9&#xA0;kV"))
            + QStringLiteral("</tr>");
    // Whole values carry no decimals: "4" and not "4.0", next to "3.5" in the same cell.
    QTest::newRow("lock-in group 5 kV")
        << thresholdHead("incExtAssessment", QStringLiteral("50&#xA0;pC"))
            + QStringLiteral("<div>Lock-in voltage:<br/><span class=\"voltageThreshold\">"
                             "5&#xA0;kV</span></div></th>")
            + incExtCell(1, QStringLiteral("lockedInIncExt"), QStringLiteral("4&#xA0;kV"),
                         QStringLiteral("3.5&#xA0;kV"))
            + incExtCell(2, QString(), QStringLiteral("--"), QStringLiteral("--"))
            + incExtCell(3, QString(), QStringLiteral("--"), QStringLiteral("--"));
    // Without a lock-in voltage the head closes at once and the cell lacks the lockedInIncExt
    // class, even though its inception is known.
    QTest::newRow("inception without extinction, no lock-in voltage")
        << thresholdHead("incExtAssessment", QStringLiteral("60&#xA0;pC")) + QStringLiteral("</th>")
            + incExtCell(1, QString(), QStringLiteral("4.1&#xA0;kV"), QStringLiteral("--"));
    QTest::newRow("set without any inception voltage")
        << thresholdHead("incExtAssessment", QStringLiteral("70&#xA0;pC")) + QStringLiteral("</th>")
            + unknownIncExtCell(1) + unknownIncExtCell(2) + unknownIncExtCell(3)
            + QStringLiteral("</tr>");
    // Channel 2 has results, so the empty cells beside it come from incExtCell() and keep the
    // trailing space in their class.
    QTest::newRow("millivolt set 1")
        << thresholdHead("incExtAssessment", QStringLiteral("2&#xA0;mV")) + QStringLiteral("</th>")
            + incExtCell(1, QString(), QStringLiteral("--"), QStringLiteral("--"))
            + incExtCell(2, QString(), QStringLiteral("2&#xA0;kV"), QStringLiteral("1.5&#xA0;kV"))
            + incExtCell(3, QString(), QStringLiteral("--"), QStringLiteral("--"));
    // The closing tags at the end also prove that this is the last row of the whole table.
    QTest::newRow("millivolt set 3 has no threshold and no results")
        << thresholdHead("incExtAssessment", QStringLiteral("N/A")) + QStringLiteral("</th>")
            + unknownIncExtCell(1) + unknownIncExtCell(2) + unknownIncExtCell(3)
            + QStringLiteral("</tr></tbody></table>");
}

void TestAssessmentTable::fragments()
{
    QFETCH(QString, fragment);
    // The fragment serves as the failure message, because the bare condition would not tell which
    // text was not found.
    QVERIFY2(m_mixed.contains(fragment), qPrintable(fragment));
}

// The counted tag has no id, which leaves out the section's header row: there the id stands before
// the class.
void TestAssessmentTable::repeatedPassFailSetGivesNoRow()
{
    // Sets 1 and 2 remain, each with a charge row and a millivolt row.
    QCOMPARE(m_mixed.count(QLatin1String("<tr class=\"passFailAssessment\">")), 4);
}

void TestAssessmentTable::lockInGroupsAreOrderedByVoltage()
{
    const int at3kV = m_mixed.indexOf(QLatin1String("voltageThreshold\">3&#xA0;kV"));
    const int at5kV = m_mixed.indexOf(QLatin1String("voltageThreshold\">5&#xA0;kV"));
    // A text that is not found gives -1. Checking 3 kV first means that a lost 5 kV row fails the
    // next comparison as well, since no positive position is below -1.
    QVERIFY(at3kV > 0);
    QVERIFY(at3kV < at5kV);
    // Charge mode: two lock-in rows for set 1, one row each for sets 2 and 3; millivolt mode:
    // one row per set.
    QCOMPARE(m_mixed.count(QLatin1String("<tr class=\"incExtAssessment\">")), 7);
}

void TestAssessmentTable::millivoltOnlyReportWritesOneRowPerSet()
{
    ReportConverter::Handler handler;
    const QString page = pageOf(handler, fixturePath(QStringLiteral("assessment_mvonly.kvxml")));
    // One row in total also means that charge mode adds no row of its own for this report.
    QCOMPARE(page.count(QLatin1String("<tr class=\"passFailAssessment\">")), 1);
    QVERIFY(page.contains(thresholdHead("passFailAssessment", QStringLiteral("5&#xA0;mV"))
                          + QStringLiteral("<div>Voltage Threshold:<br/><span "
                                           "class=\"voltageThreshold\">10&#xA0;kV</span></div>"
                                           "</th>")
                          + passFailCell(4, "passFailTestPass", "PASS") + QStringLiteral("</tr>")));
    // The id belongs to the section's header row, so this expects not even an empty section.
    QVERIFY(!page.contains(QLatin1String("id=\"incExtAssessment\"")));
}

void TestAssessmentTable::noThresholdsNoSections()
{
    ReportConverter::Handler handler;
    const QString page = pageOf(handler, fixturePath(QStringLiteral("diagrams.kvxml")));
    // The table has to end right after the diagram row's last cell, which leaves no room for an
    // assessment section.
    QVERIFY(page.contains(QLatin1String("<td deviceId=\"3\" /></tr>\n</tbody></table>")));
    // Matches the header row of a section, where an empty th follows the class; threshold rows
    // continue with a th that has attributes.
    QVERIFY(!page.contains(QLatin1String("passFailAssessment\"><th/>")));
    QVERIFY(!page.contains(QLatin1String("incExtAssessment\"><th/>")));
}

// The tests only compare text, so a core application without a display is enough.
QTEST_GUILESS_MAIN(TestAssessmentTable)
#include "tst_assessmenttable.moc"
