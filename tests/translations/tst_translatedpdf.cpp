// Translated reports printed to PDF by the command-line tool, read back with pdftotext: the
// texts of languages in other scripts reach the PDF as text, so the page found fonts for them.
#include "warningguard.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct ProcessResult
{
    bool finished = false;
    int exitCode = -1;
    QString output;
};

ProcessResult run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(program, arguments);
    ProcessResult result;
    result.finished = process.waitForFinished(180000);
    result.exitCode = process.exitCode();
    result.output = QString::fromUtf8(process.readAllStandardOutput());
    if (result.exitCode != 0)
        result.output += QString::fromUtf8(process.readAllStandardError());
    return result;
}

// pdftotext gives some CJK ideographs as their compatibility forms (radicals); compare the
// compatibility-normalised texts.
QString comparable(const QString &text)
{
    return text.normalized(QString::NormalizationForm_KC);
}

} // namespace

class TestTranslatedPdf : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void printedTexts_data();
    void printedTexts();

private:
    QTemporaryDir m_dir;
    QString m_pdftotext;
};

void TestTranslatedPdf::initTestCase()
{
    WarningGuard::install();
    QVERIFY(m_dir.isValid());
    m_pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    QVERIFY2(!m_pdftotext.isEmpty(), "pdftotext (poppler-utils, see scripts/setup) is missing");
}

void TestTranslatedPdf::printedTexts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("fragments");

    QTest::newRow("Japanese caption and headers")
        << QStringLiteral("ja")
        << QStringList {QStringLiteral("部分放電測定レポート"), QStringLiteral("一般情報"),
                        QStringLiteral("測定値"), QStringLiteral("2023/04/05")};
    QTest::newRow("Chinese caption and date")
        << QStringLiteral("zh")
        << QStringList {QStringLiteral("局部放电测量报告"), QStringLiteral("2023年4月5日")};
    QTest::newRow("Russian caption and decimal comma")
        << QStringLiteral("ru")
        << QStringList {QStringLiteral("Протокол измерения частичных разрядов"),
                        QStringLiteral("12,5 kV")};
    QTest::newRow("German caption and test voltage")
        << QStringLiteral("de")
        << QStringList {QStringLiteral("TE-Messbericht"), QStringLiteral("Prüfspannung"),
                        QStringLiteral("12,5 kV")};
}

void TestTranslatedPdf::printedTexts()
{
    QFETCH(QString, language);
    QFETCH(QStringList, fragments);

    const QString pdf = m_dir.filePath(language + QStringLiteral(".pdf"));
    const ProcessResult printed
        = run(QStringLiteral(QUILLMERE_REPORT_TOOL),
              {QStringLiteral("--locale"), language, QStringLiteral("pdf"),
               QStringLiteral(QUILLMERE_TEST_DATA_DIR "/translations/report.kvxml"),
               QStringLiteral("-o"), pdf});
    QVERIFY2(printed.finished && printed.exitCode == 0, qPrintable(printed.output));

    const ProcessResult text = run(m_pdftotext, {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
    QVERIFY2(text.finished && text.exitCode == 0, qPrintable(text.output));
    // -raw keeps the content-stream order, so lines mixing scripts stay together; the no-break
    // space between number and unit may come out as either space.
    QString extracted = comparable(text.output);
    extracted.replace(QChar(0x00a0), QLatin1Char(' '));
    for (const QString &fragment : qAsConst(fragments))
        QVERIFY2(extracted.contains(comparable(fragment)), qPrintable(fragment));
}

QTEST_GUILESS_MAIN(TestTranslatedPdf)
#include "tst_translatedpdf.moc"
