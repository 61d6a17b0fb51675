// The translation sources under resources/Translations and the catalogues compiled from them:
// complete, faithful to the markup of their source texts, and in step with the code.
#include "warningguard.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

// Parses each .ts file into a list of messages and judges them by sets of keys and by the fixed
// parts of their texts, then loads the compiled .qm files from the resources and asks QTranslator
// for single texts. Each test slot is run by Qt Test once per row of the _data function of the
// same name, and most rows are just a language code. The tests share no changing state, so they
// can run singly or in any order. One CSV header is an exception that runs through both halves: it
// must be present in the sources and have no translation.
const QStringList translatedLanguages = {
    QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr"),
    QStringLiteral("ja"), QStringLiteral("pl"), QStringLiteral("pt"),
    QStringLiteral("ru"), QStringLiteral("tr"), QStringLiteral("zh"),
};

// Copies the constant list, so appending leaves the constant itself unchanged. Sorting puts "en"
// between "de" and "es", which fixes the order of the test rows.
QStringList allLanguages()
{
    QStringList languages = translatedLanguages;
    languages.append(QStringLiteral("en"));
    languages.sort();
    return languages;
}

// The CSV header that no catalogue translates.
const QString untranslatedContext = QStringLiteral("ReportConverter");
// Must match the source text in the .ts files letter for letter. If the header is reworded in the
// code, isUntranslatedException() matches nothing and everyTextTranslated() fails on its last
// check.
const QString untranslatedSource = QStringLiteral("RIV effective frequency [Pulses/s]");

// One message element of a .ts file, with the name of the context it stands in.
struct Message
{
    QString context;
    QString source;
    QString comment;
    QString translation;
    // True only when readTs() found a non-empty translation that is not marked unfinished.
    bool finished = false;

    // Identifies a message without its translation, so the same text has the same key in every
    // language. The comment belongs to the key because it tells equal sources apart, as in
    // "ReportOptionsViewModel|Previous|previous page in measured data table". A message without a
    // comment gives a key that ends in "|".
    QString key() const { return context + QLatin1Char('|') + source + QLatin1Char('|') + comment; }
    bool isUntranslatedException() const
    {
        return context == untranslatedContext && source == untranslatedSource;
    }
};

// The result of readTs(). An empty error means the file was read to its end; with an error set,
// messages may hold just the part before the faulty place.
struct TsFile
{
    QString language;
    QString sourceLanguage;
    QList<Message> messages;
    QString error;
};

// The source folder is a string literal from the build, joined to the path at compile time, so the
// tests read the source tree whatever the current folder is.
QString sourcePath(const QString &language)
{
    return QStringLiteral(QUILLMERE_SOURCE_DIR "/resources/Translations/ReportViewerPlugin_%1.ts")
        .arg(language);
}

TsFile readTs(const QString &fileName)
{
    TsFile ts;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        ts.error = QStringLiteral("cannot open ") + fileName;
        return ts;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("TS")) {
            ts.language = xml.attributes().value(QLatin1String("language")).toString();
            ts.sourceLanguage = xml.attributes().value(QLatin1String("sourcelanguage")).toString();
        } else if (name == QLatin1String("name")) {
            // Reads up to the matching end tag. A child element inside the text raises an XML
            // error, which ends the loop and is reported through ts.error.
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // Starting afresh matters because the comment is optional: without the reset, a
            // message would inherit the comment of the one before it and get a wrong key.
            message = Message();
            message.context = context;
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            message.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            // The attribute has to be read before the text, since readElementText() moves the
            // reader on to the end tag, which has no attributes.
            const bool unfinished
                = xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
            message.translation = xml.readElementText();
            message.finished = !unfinished && !message.translation.isEmpty();
            // The translation is the last part that is needed, so the message is complete here.
            ts.messages.append(message);
        }
    }
    // Also set when the document ends too early, so a file cut short is not taken for a short but
    // valid one.
    if (xml.hasError())
        ts.error = xml.errorString();
    return ts;
}

// Sorting makes the comparison independent of word order: "%1 to %2 of %3" and "%3: %1 to %2" both
// give %1, %2, %3. Repeated matches stay in the list, so callers that compare lists also compare
// how often each occurs.
QStringList sortedMatches(const QRegularExpression &pattern, const QString &text)
{
    QStringList matches;
    auto it = pattern.globalMatch(text);
    while (it.hasNext())
        matches.append(it.next().captured());
    matches.sort();
    return matches;
}

// Duplicates are dropped, so a translation may use a placeholder more often than its source but
// may not lose one or add a new one. A percent sign without a digit from 1 to 9 right after it
// does not count.
QStringList placeholders(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("%[1-9]"));
    QStringList found = sortedMatches(pattern, text);
    found.removeDuplicates();
    return found;
}

// A letter must follow "<" or "</", so a plain "less than" before a number is not a tag.
// "V<sub>RMS</sub>" gives "</sub>" and "<sub>". Attributes are part of the match, so changing one
// counts as a difference, as does dropping one of two equal tags.
QStringList markupTags(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("</?[A-Za-z][^>]*>"));
    return sortedMatches(pattern, text);
}

// The XML reader has already resolved the escapes of the .ts file itself, so what is found here is
// what the text still holds for its display, such as "&#770;". An ampersand without a closing
// semicolon is not matched.
QStringList characterReferences(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("&#?[A-Za-z0-9]+;"));
    return sortedMatches(pattern, text);
}

/// What the translation changed of the source's fixed parts; empty when nothing.
QString markupDifference(const Message &message)
{
    // The checks run in turn and the first difference is returned, so a text with several needs
    // another run after each correction.
    const QString &source = message.source;
    const QString &translation = message.translation;
    if (placeholders(source) != placeholders(translation))
        return QStringLiteral("placeholders");
    if (markupTags(source) != markupTags(translation))
        return QStringLiteral("markup tags");
    if (characterReferences(source) != characterReferences(translation))
        return QStringLiteral("character references");
    if (source.count(QLatin1Char('\t')) != translation.count(QLatin1Char('\t')))
        return QStringLiteral("tab characters");
    return QString();
}

// The paths are relative to the source folder, which sourcesMatchCode() therefore sets as the
// working directory of lupdate. A folder left out here makes its messages show up as no longer in
// the code.
QStringList lupdateInputs()
{
    QStringList inputs = {QStringLiteral("converter"), QStringLiteral("pdffinish"),
                          QStringLiteral("viewmodels"), QStringLiteral("plugin")};
    const QDir qmlDir(
        QStringLiteral(QUILLMERE_SOURCE_DIR "/resources/ARVENKO/Quillmere/ReportViewer"));
    const QStringList qmlFiles
        = qmlDir.entryList({QStringLiteral("*.qml")}, QDir::Files, QDir::Name);
    for (const QString &qml : qmlFiles)
        inputs.append(QStringLiteral("resources/ARVENKO/Quillmere/ReportViewer/") + qml);
    // The themed controls' own texts (dialog buttons, close and expand buttons).
    for (const char *folder : {"platform/qml/Themes", "platform/qml/Themes/private"}) {
        // The listing does not descend into subfolders, which is why "private" has an entry of its
        // own.
        const QDir themeDir(QStringLiteral(QUILLMERE_SOURCE_DIR "/") + QLatin1String(folder));
        const QStringList themeFiles
            = themeDir.entryList({QStringLiteral("*.qml")}, QDir::Files, QDir::Name);
        for (const QString &qml : themeFiles)
            inputs.append(QLatin1String(folder) + QLatin1Char('/') + qml);
    }
    return inputs;
}

// A set drops order and duplicates, so files that list the same messages differently compare
// equal. The error of the file is not looked at: one that cannot be opened gives an empty set.
QSet<QString> messageKeys(const TsFile &ts)
{
    QSet<QString> keys;
    for (const Message &message : ts.messages)
        keys.insert(message.key());
    return keys;
}

// Takes its list by value so that it can sort it. Lists made from a QSet come in no fixed order,
// and sorting keeps the failure text the same from run to run.
QString describe(QStringList keys)
{
    keys.sort();
    return keys.join(QStringLiteral("\n  "));
}

} // namespace

class TestTranslationCatalogues : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test, so the guard is in place for all of them.
    void initTestCase() { WarningGuard::install(); }
    void sourceFileHeader_data();
    void sourceFileHeader();
    void everyTextTranslated_data();
    void everyTextTranslated();
    void englishHoldsNoTranslations();
    void sameMessagesInEveryLanguage();
    void translationsKeepMarkup_data();
    void translationsKeepMarkup();
    void sourcesMatchCode_data();
    void sourcesMatchCode();

    void compiledCatalogueLoads_data();
    void compiledCatalogueLoads();
    void compiledTranslations_data();
    void compiledTranslations();
    void rivEffectiveFrequencyHasNoTranslation_data();
    void rivEffectiveFrequencyHasNoTranslation();
};

// Also supplies the rows of the other tests that cover all ten languages, English included.
void TestTranslationCatalogues::sourceFileHeader_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : allLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

// The language attribute has to equal the code in the file name exactly, so "de_DE" in the German
// file would fail.
void TestTranslationCatalogues::sourceFileHeader()
{
    QFETCH(QString, language);
    const TsFile ts = readTs(sourcePath(language));
    QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
    QCOMPARE(ts.language, language);
    QCOMPARE(ts.sourceLanguage, QStringLiteral("en"));
    QVERIFY(!ts.messages.isEmpty());
}

// English is left out because its texts are the sources themselves; its file is checked by
// englishHoldsNoTranslations().
void TestTranslationCatalogues::everyTextTranslated_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : translatedLanguages)
        QTest::newRow(qPrintable(language)) << language;
}

void TestTranslationCatalogues::everyTextTranslated()
{
    QFETCH(QString, language);
    const TsFile ts = readTs(sourcePath(language));
    QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));

    // Collected first and reported together, so one run names every text that still needs a
    // translation.
    QStringList missing;
    bool sawException = false;
    for (const Message &message : ts.messages) {
        if (message.isUntranslatedException()) {
            sawException = true;
            // The rule is turned round for this header: a finished translation is the failure.
            QVERIFY2(!message.finished, "the RIV effective frequency header must stay English");
            continue;
        }
        if (!message.finished)
            missing.append(message.context + QStringLiteral(": ") + message.source);
    }
    QVERIFY2(missing.isEmpty(),
             qPrintable(QStringLiteral("untranslated:\n  ") + describe(missing)));
    // Without this check the exception could go stale unnoticed once the header is renamed or
    // removed.
    QVERIFY(sawException);
}

void TestTranslationCatalogues::englishHoldsNoTranslations()
{
    const TsFile ts = readTs(sourcePath(QStringLiteral("en")));
    QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
    for (const Message &message : ts.messages)
        QVERIFY2(!message.finished, qPrintable(message.source));
}

void TestTranslationCatalogues::sameMessagesInEveryLanguage()
{
    const QSet<QString> english = messageKeys(readTs(sourcePath(QStringLiteral("en"))));
    // An unreadable file yields an empty set, and two empty sets are equal. This keeps the
    // comparisons below from passing with nothing to compare.
    QVERIFY(!english.isEmpty());
    for (const QString &language : translatedLanguages)
        QVERIFY2(messageKeys(readTs(sourcePath(language))) == english, qPrintable(language));
}

void TestTranslationCatalogues::translationsKeepMarkup_data()
{
    everyTextTranslated_data();
}

void TestTranslationCatalogues::translationsKeepMarkup()
{
    QFETCH(QString, language);
    const TsFile ts = readTs(sourcePath(language));
    QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));

    QStringList changed;
    for (const Message &message : ts.messages) {
        if (!message.finished)
            continue;
        // Unfinished texts were skipped above, since an empty translation would differ from any
        // source with markup. The texts go into the report through a single arg() call with three
        // values: they hold "%1" and the like themselves, and chained calls would replace those
        // too.
        const QString difference = markupDifference(message);
        if (!difference.isEmpty())
            changed.append(QStringLiteral("%1 of \"%2\" -> \"%3\"")
                               .arg(difference, message.source, message.translation));
    }
    QVERIFY2(changed.isEmpty(), qPrintable(QStringLiteral("changed:\n  ") + describe(changed)));
}

void TestTranslationCatalogues::sourcesMatchCode_data()
{
    sourceFileHeader_data();
}

// Lets lupdate bring a copy of the .ts file up to date from the code and compares the keys before
// and after. The stored file is not touched, and translations play no part.
void TestTranslationCatalogues::sourcesMatchCode()
{
    QFETCH(QString, language);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString copy = dir.filePath(QStringLiteral("copy.ts"));
    QVERIFY(QFile::copy(sourcePath(language), copy));

    QProcess lupdate;
    lupdate.setWorkingDirectory(QStringLiteral(QUILLMERE_SOURCE_DIR));
    // Puts error output and normal output into one stream, so readAll() below shows both when
    // lupdate fails.
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    QStringList arguments = lupdateInputs();
    // With -no-obsolete lupdate removes messages it no longer finds. Otherwise they would stay in
    // the copy, and texts dropped from the code would go unnoticed.
    arguments << QStringLiteral("-locations") << QStringLiteral("none")
              << QStringLiteral("-no-obsolete") << QStringLiteral("-source-language")
              << QStringLiteral("en") << QStringLiteral("-target-language") << language
              << QStringLiteral("-ts") << copy;
    lupdate.start(QStringLiteral(QUILLMERE_LUPDATE), arguments);
    // Two minutes at most. The wait also fails when the program could not be started.
    QVERIFY2(lupdate.waitForFinished(120000), "lupdate did not finish");
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
             lupdate.readAll().constData());

    const QSet<QString> stored = messageKeys(readTs(sourcePath(language)));
    const QSet<QString> extracted = messageKeys(readTs(copy));
    // A reworded text shows up on both sides: its new wording as added, its old wording as
    // dropped.
    const QStringList added = (extracted - stored).values();
    const QStringList dropped = (stored - extracted).values();
    QVERIFY2(added.isEmpty() && dropped.isEmpty(),
             qPrintable(QStringLiteral("run scripts/update-translations; new in the code:\n  %1\n"
                                       "no longer in the code:\n  %2")
                            .arg(describe(added), describe(dropped))));
}

void TestTranslationCatalogues::compiledCatalogueLoads_data()
{
    sourceFileHeader_data();
}

void TestTranslationCatalogues::compiledCatalogueLoads()
{
    QFETCH(QString, language);
    const QString path = QStringLiteral(":/Translations/ReportViewerPlugin_%1.qm").arg(language);
    // Checked apart from load() so that a catalogue missing from the resources is reported with
    // its path.
    QVERIFY2(QFile::exists(path), qPrintable(path));
    QTranslator translator;
    QVERIFY(translator.load(path));
    // Works both ways: the English catalogue must load but hold no messages, and every other one
    // must hold some.
    QCOMPARE(translator.isEmpty(), language == QLatin1String("en"));
}

void TestTranslationCatalogues::compiledTranslations_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("expected");

    // The context is part of the lookup, so the same source text under another context would not
    // be found.
    const QString converter = QStringLiteral("ReportConverter");
    const QString handler = QStringLiteral("ReportConverter::Handler");
    const QString options = QStringLiteral("GeneralOptions");
    const QString viewModel = QStringLiteral("ReportOptionsViewModel");
    const QString showing = QStringLiteral("Showing %1 to %2 of %3 entries.");

    QTest::newRow("German RMS voltage symbol")
        << QStringLiteral("de") << options << QStringLiteral("V<sub>RMS</sub>") << QString()
        << QStringLiteral("U<sub>RMS</sub>");
    QTest::newRow("German PD peak voltage symbol")
        << QStringLiteral("de") << options << QStringLiteral("V&#770;<sub>PD</sub>") << QString()
        << QStringLiteral("U&#770;<sub>TE</sub>");
    QTest::newRow("German weighted charge symbol")
        << QStringLiteral("de") << converter << QStringLiteral("Q<sub>IEC/WTD</sub>") << QString()
        << QStringLiteral("Q<sub>IEC/gewichtet</sub>");
    QTest::newRow("German PD symbol") << QStringLiteral("de") << handler << QStringLiteral("PD")
                                      << QString() << QStringLiteral("TE");
    QTest::newRow("German voltage symbol") << QStringLiteral("de") << handler << QStringLiteral("V")
                                           << QString() << QStringLiteral("U");
    // "Previous" and "Next" are looked up with their comments, which must match the code letter
    // for letter.
    QTest::newRow("German previous page")
        << QStringLiteral("de") << viewModel << QStringLiteral("Previous")
        << QStringLiteral("previous page in measured data table") << QStringLiteral("Zurück");
    QTest::newRow("German next page")
        << QStringLiteral("de") << viewModel << QStringLiteral("Next")
        << QStringLiteral("next page in measured data table") << QStringLiteral("Weiter");
    QTest::newRow("German date pattern")
        << QStringLiteral("de") << converter << QStringLiteral("yyyy-MM-dd") << QString()
        << QStringLiteral("dd.MM.yyyy");
    QTest::newRow("French date pattern")
        << QStringLiteral("fr") << converter << QStringLiteral("yyyy-MM-dd") << QString()
        << QStringLiteral("dd/MM/yyyy");
    // The total comes first here, which works because the placeholders are numbered: %3 takes the
    // third value wherever it stands.
    QTest::newRow("Japanese pager starts with the total")
        << QStringLiteral("ja") << viewModel << showing << QString()
        << QStringLiteral("%3 件中 %1 ～ %2 件を表示しています。");
    QTest::newRow("Chinese pager starts with the total")
        << QStringLiteral("zh") << viewModel << showing << QString()
        << QStringLiteral("%3 条记录中的第 %1 至 %2 条。");
    QTest::newRow("Polish pager keeps a no-break space")
        << QStringLiteral("pl") << viewModel << showing << QString()
        << QStringLiteral("Pozycje od %1 do %2 z\u00a0%3.");
    QTest::newRow("tab of a separator label stays")
        << QStringLiteral("ru") << QStringLiteral("CsvExportOptions")
        << QStringLiteral(";\t(semicolon)") << QString() << QStringLiteral(";\t(точка с запятой)");
}

void TestTranslationCatalogues::compiledTranslations()
{
    QFETCH(QString, language);
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, comment);
    QFETCH(QString, expected);

    QTranslator translator;
    QVERIFY(
        translator.load(QStringLiteral(":/Translations/ReportViewerPlugin_%1.qm").arg(language)));
    // translate() takes plain character pointers, so these arrays have to live until the call is
    // over.
    const QByteArray contextText = context.toUtf8();
    const QByteArray sourceText = source.toUtf8();
    const QByteArray commentText = comment.toUtf8();
    // An empty comment is passed as a null pointer, which means that the text has no
    // disambiguation.
    QCOMPARE(translator.translate(contextText.constData(), sourceText.constData(),
                                  comment.isEmpty() ? nullptr : commentText.constData()),
             expected);
}

void TestTranslationCatalogues::rivEffectiveFrequencyHasNoTranslation_data()
{
    sourceFileHeader_data();
}

void TestTranslationCatalogues::rivEffectiveFrequencyHasNoTranslation()
{
    QFETCH(QString, language);
    QTranslator translator;
    QVERIFY(
        translator.load(QStringLiteral(":/Translations/ReportViewerPlugin_%1.qm").arg(language)));
    const QByteArray context = untranslatedContext.toUtf8();
    const QByteArray source = untranslatedSource.toUtf8();
    // translate() gives back an empty string when the catalogue has no entry for the text.
    QVERIFY(translator.translate(context.constData(), source.constData()).isEmpty());
    // A neighbouring header is translated, so the catalogue is not simply empty.
    if (language != QLatin1String("en"))
        QVERIFY(!translator.translate(context.constData(), "RIV RMS Voltage [V]").isEmpty());
}

// Runs the tests under a QCoreApplication, so no display is needed. The .moc file is included
// because the class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestTranslationCatalogues)
#include "tst_translationcatalogues.moc"
