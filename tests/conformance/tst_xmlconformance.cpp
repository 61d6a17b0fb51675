// Feeds every document of the W3C XML conformance suite to the report reader: documents that are
// not well-formed end in the error block with the reader's message, well-formed ones convert to
// the no-data page. Where the XML reader itself judges a document differently from the suite,
// the case is listed in expected-deviations.txt; the test fails when that set changes.
#include "hostile/hostiletestutils.h"
#include "reader/readertestutils.h"
#include "reportconverterhandler.h"
#include "warningguard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// Both paths come from a macro set at compile time, not from the current folder. The suite lies
// beside the source tree, while the deviation list is kept inside it.
const QString suiteDir = QStringLiteral(QUILLMERE_SOURCE_DIR "/../shared/xmlconf");
const QString deviationFile
    = QStringLiteral(QUILLMERE_SOURCE_DIR "/tests/conformance/expected-deviations.txt");

struct SuiteTest
{
    // Kept relative because it is also the first field of a line in the deviation list, which must
    // read the same on every machine.
    QString path; ///< relative to the suite folder
    QString type; ///< valid, invalid, not-wf, error
    QString entities;
    QString id;
};

/// Reads the suite's index: the main index includes one index file per collection through
/// external entities, which are resolved here by hand (the XML reader never resolves them).
class SuiteIndex
{
public:
    // Works in two passes over the same text: the XML reader supplies the entity declarations,
    // then regular expressions find where the entities are used. Returns false with error() set at
    // the first index that cannot be read; tests gathered up to then stay in the list.
    bool load(const QString &indexPath)
    {
        QFile file(indexPath);
        if (!file.open(QIODevice::ReadOnly)) {
            m_error = file.errorString();
            return false;
        }
        const QString text = QString::fromUtf8(file.readAll());
        // The entity declarations (name -> index file) come from the reader; their references
        // are skipped by it without a token, so the TESTCASES wrappers are read as text.
        QHash<QString, QString> entityFiles;
        QXmlStreamReader reader(text);
        // The DTD token comes before the root element, so the loop can stop there. If the document
        // has no DTD or fails to parse, the map stays empty and the first reference found below is
        // reported as unreadable.
        while (!reader.atEnd()) {
            if (reader.readNext() == QXmlStreamReader::DTD) {
                for (const QXmlStreamEntityDeclaration &entity : reader.entityDeclarations())
                    entityFiles.insert(entity.name().toString(), entity.systemId().toString());
                break;
            }
        }
        // The lazy body ends at the nearest closing tag, so two neighbouring wrappers are not
        // taken as one, and the dot option lets a body span several lines.
        static const QRegularExpression wrapper(
            QStringLiteral("<TESTCASES[^>]*?xml:base=\"([^\"]*)\"[^>]*>(.*?)</TESTCASES>"),
            QRegularExpression::DotMatchesEverythingOption);
        // The first character must be a letter, so a character reference such as &#38; is not
        // taken for an entity.
        static const QRegularExpression reference(QStringLiteral("&([A-Za-z][\\w.-]*);"));
        auto wrappers = wrapper.globalMatch(text);
        while (wrappers.hasNext()) {
            const QRegularExpressionMatch match = wrappers.next();
            auto references = reference.globalMatch(match.captured(2));
            while (references.hasNext()) {
                const QString name = references.next().captured(1);
                const QString included = entityFiles.value(name);
                // An undeclared entity yields an empty file name; testing that first avoids trying
                // to open the suite folder itself as an index.
                if (included.isEmpty()
                    || !loadIncluded(suiteDir + QLatin1Char('/') + included, match.captured(1))) {
                    m_error
                        = QStringLiteral("cannot read included index %1 (%2)").arg(name, included);
                    return false;
                }
            }
        }
        // This is also reached when no wrapper matched at all; the size check in initTestCase()
        // catches that case.
        return true;
    }

    QVector<SuiteTest> tests() const { return m_tests; }
    QString error() const { return m_error; }

private:
    // Appends the tests of one index file. The base is the xml:base of the wrapper that refers to
    // it, and every path inside builds on it.
    bool loadIncluded(const QString &path, const QString &base)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        // An included index is an external entity: it may have several top-level elements, so
        // it is read inside a wrapper, without its text declaration.
        QString text = QString::fromUtf8(file.readAll());
        // An XML declaration is allowed only at the very start of a document, so behind the added
        // wrapper tag it would be an error. The 2 covers the closing mark itself: in <?xml
        // version="1.0"?> the mark is found at 19, and 21 characters go.
        if (text.startsWith(QLatin1String("<?xml")))
            text.remove(0, text.indexOf(QLatin1String("?>")) + 2);
        QXmlStreamReader reader(QStringLiteral("<included>%1</included>").arg(text));
        // A stack with one entry per open element above the starting base, so last() is the base
        // in effect. Each start element pushes, even without an xml:base of its own, so that each
        // end element can pop. Bases are simply joined: "a/" and then "b/" give "a/b/", which
        // relies on the trailing slash.
        QStringList bases {base};
        while (!reader.atEnd()) {
            const auto token = reader.readNext();
            if (token == QXmlStreamReader::StartElement) {
                bases.append(bases.last()
                             + reader.attributes().value(QLatin1String("xml:base")).toString());
                if (reader.name() == QLatin1String("TEST"))
                    addTest(reader.attributes(), bases.last(), QFileInfo(path).path());
            } else if (token == QXmlStreamReader::EndElement) {
                bases.removeLast();
            }
        }
        // The loop also ends on a parse error, so only this check tells a complete index from a
        // broken one.
        return !reader.hasError();
    }

    void addTest(const QXmlStreamAttributes &attributes, const QString &base,
                 const QString &indexFolder)
    {
        SuiteTest test;
        test.type = attributes.value(QLatin1String("TYPE")).toString();
        test.entities = attributes.value(QLatin1String("ENTITIES")).toString();
        test.id = attributes.value(QLatin1String("ID")).toString();
        const QString uri = attributes.value(QLatin1String("URI")).toString();
        const QDir suite(suiteDir);
        // Cleaning resolves dot segments, so base "a/" with URI "../b/1.xml" becomes "b/1.xml". If
        // the file exists under neither reading, the second path is kept and everyDocument()
        // counts the test as missing.
        QString path = QDir::cleanPath(base + uri);
        // A few collections give paths relative to their index file instead.
        if (!QFileInfo::exists(suite.filePath(path)))
            path = suite.relativeFilePath(QDir::cleanPath(indexFolder + QLatin1Char('/') + uri));
        test.path = path;
        m_tests.append(test);
    }

    QVector<SuiteTest> m_tests;
    QString m_error;
};

// Returns the listed deviations as whole lines. A file that cannot be opened gives an empty set,
// so every deviation then shows up as new.
QSet<QString> readDeviations()
{
    QSet<QString> lines;
    QFile file(deviationFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return lines;
    for (const QByteArray &raw : file.readAll().split('\n')) {
        // Trimming removes stray spaces and carriage returns, which would otherwise make an equal
        // line compare as different.
        const QString line = QString::fromUtf8(raw).trimmed();
        if (!line.isEmpty() && !line.startsWith(QLatin1Char('#')))
            lines.insert(line);
    }
    return lines;
}

} // namespace

class tst_XmlConformance : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyDocument();

private:
    QVector<SuiteTest> m_tests;
};

void tst_XmlConformance::initTestCase()
{
    WarningGuard::install();
    readertest::prepareEnvironment();
    // An absent suite skips the whole test, whereas a suite whose index cannot be read fails it.
    if (!QFileInfo::exists(suiteDir + QStringLiteral("/xmlconf.xml")))
        QSKIP(qPrintable(QStringLiteral("the XML conformance suite is not at %1").arg(suiteDir)));
    SuiteIndex index;
    QVERIFY2(index.load(suiteDir + QStringLiteral("/xmlconf.xml")), qPrintable(index.error()));
    m_tests = index.tests();
    // Guards against index patterns that quietly match too little, which would let the test pass
    // on a handful of documents.
    QVERIFY(m_tests.size() > 2000);
}

// Sorts the outcomes into three groups: broken pages fail the test outright, deviations are
// compared with the list, and missing files are only counted.
void tst_XmlConformance::everyDocument()
{
    using hostiletest::errorLine;
    using hostiletest::xmlProblem;

    // One handler converts all documents in turn, so state left behind by one of them would show
    // in the pages that follow.
    ReportConverter::Handler handler;
    QSet<QString> deviations;
    QStringList broken;
    QHash<QString, int> counts;
    QHash<QString, int> agreeing;
    int missing = 0;

    for (const SuiteTest &test : qAsConst(m_tests)) {
        const QString path = QDir(suiteDir).filePath(test.path);
        if (!QFileInfo::exists(path)) {
            ++missing;
            continue;
        }
        ++counts[test.type];
        const readertest::Outcome outcome = readertest::convert(handler, path);

        // Whatever the document, the page is one well-formed result.
        const QString problem = xmlProblem(outcome.html.toUtf8());
        // These checks come first because the later ones search the page text and read the first
        // result, which needs exactly one to be present.
        if (outcome.results.size() != 1 || !problem.isEmpty()
            || !outcome.html.endsWith(QLatin1String("</html>"))) {
            broken << QStringLiteral("%1: page broken (%2)").arg(test.path, problem);
            continue;
        }
        const bool rejected = outcome.html.contains(QLatin1String("<div class=\"errorMessage\">"));
        if (rejected && !errorLine(outcome.html).hasMatch()) {
            broken << QStringLiteral("%1: error block without a reader message").arg(test.path);
            continue;
        }
        if (!rejected
            && (!outcome.results.at(0)
                || !outcome.html.contains(QLatin1String("</div></body></html>")))) {
            broken << QStringLiteral("%1: accepted but not converted").arg(test.path);
            continue;
        }

        // "error" documents may be accepted or rejected; the others have one right answer.
        if (test.type == QLatin1String("error"))
            continue;
        // Invalid documents break their DTD but are still well-formed, so they should convert like
        // valid ones. A converted "invalid" document agrees (false equals false); a converted
        // "not-wf" one does not and is recorded as "accepted".
        const bool shouldReject = test.type == QLatin1String("not-wf");
        if (rejected == shouldReject) {
            ++agreeing[test.type];
            continue;
        }
        deviations.insert(
            QStringLiteral("%1 %2 %3")
                .arg(test.path, test.type,
                     rejected ? QStringLiteral("rejected") : QStringLiteral("accepted")));
    }

    // A broken page is counted under its type but not as agreeing, so the two numbers of a type
    // can differ by more than its deviations.
    qInfo("%d documents listed, %d missing; valid %d (%d converted), invalid %d (%d converted), "
          "not-wf %d (%d rejected), error %d; %d deviations",
          int(m_tests.size()), missing, counts.value(QStringLiteral("valid")),
          agreeing.value(QStringLiteral("valid")), counts.value(QStringLiteral("invalid")),
          agreeing.value(QStringLiteral("invalid")), counts.value(QStringLiteral("not-wf")),
          agreeing.value(QStringLiteral("not-wf")), counts.value(QStringLiteral("error")),
          int(deviations.size()));
    // Checked before the list can be rewritten, so regenerating it is not possible while a page is
    // broken. The message shows at most 20 entries.
    QVERIFY2(broken.isEmpty(), qPrintable(broken.mid(0, 20).join(QLatin1Char('\n'))));

    if (qEnvironmentVariableIsSet("QUILLMERE_WRITE_CONFORMANCE_DEVIATIONS")) {
        // A set has no stable order; sorting keeps the written file the same from run to run when
        // the deviations are the same.
        QStringList sorted = deviations.values();
        sorted.sort();
        // The file object ends with this block, which flushes and closes it before
        // readDeviations() opens the same path below.
        QFile out(deviationFile);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text));
        out.write(
            "# Documents of the XML conformance suite that Qt's XML reader judges differently\n"
            "# from the suite: <path> <suite type> <what the reader did>.\n"
            "# Regenerate with QUILLMERE_WRITE_CONFORMANCE_DEVIATIONS=1 tst_xmlconformance.\n");
        out.write(sorted.join(QLatin1Char('\n')).toUtf8() + '\n');
    }

    const QSet<QString> expected = readDeviations();
    QStringList added = (deviations - expected).values();
    // A listed document also lands here when its file is missing from the suite, not just when the
    // reader now agrees.
    QStringList gone = (expected - deviations).values();
    added.sort();
    gone.sort();
    QVERIFY2(added.isEmpty() && gone.isEmpty(),
             qPrintable(QStringLiteral("new deviations:\n%1\nno longer deviating:\n%2")
                            .arg(added.mid(0, 30).join(QLatin1Char('\n')),
                                 gone.mid(0, 30).join(QLatin1Char('\n')))));
}

QTEST_GUILESS_MAIN(tst_XmlConformance)
#include "tst_xmlconformance.moc"
