// The desktop entry, the file type, the icon and the AppStream metadata: valid for the
// freedesktop.org tools, consistent with each other, and the file type recognised by Qt's MIME
// database by name. (Qt does not read XML root elements; the rule is checked in the file.)
#include "installtestutils.h"
#include "warningguard.h"

#include <QImage>
#include <QMimeDatabase>
#include <QXmlStreamReader>

using namespace InstallTest;

namespace {

// Checks the viewer's packaging files with the desktop tools, by comparing their text and through
// Qt. The files share the application id as their base name, and this id and the type name have to
// recur inside them. initTestCase builds a temporary MIME database from the type definition and
// points XDG_DATA_HOME at it, which has to happen before the recognition tests ask QMimeDatabase.
// The other tests read the packaging folder directly through packagingFile.
const QString appId = QStringLiteral("com.arvenko.QuillmereViewer");
// The desktop entry, the metainfo and the type definition have to use this same name. A change in
// only one of them fails a test here.
const QString reportType = QStringLiteral("application/x-tervo-report+xml");

// The suffix brings its own dot: ".desktop" gives com.arvenko.QuillmereViewer.desktop in the
// packaging folder.
QString packagingFile(const QString &suffix)
{
    return QStringLiteral(QUILLMERE_PACKAGING_DIR "/") + appId + suffix;
}

// Returns an empty array for a file that cannot be opened, just as for an empty file. The text
// searches and XML checks then fail on the missing content.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestDesktopFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void desktopEntryValidates();
    void metainfoValidates();
    void desktopEntryNamesTypeIconAndViewer_data();
    void desktopEntryNamesTypeIconAndViewer();
    void metainfoNamesDesktopEntryAndType();
    void iconRenders();
    void fileTypeNamesTheRootElement();
    void reportTypeIsRecognised_data();
    void reportTypeIsRecognised();

private:
    // Has to last as long as the tests, because XDG_DATA_HOME points into it.
    QTemporaryDir m_data;
};

void TestDesktopFiles::initTestCase()
{
    WarningGuard::install();
    QVERIFY(m_data.isValid());
    // The file type goes into a MIME database of its own, which Qt reads before the system's.
    const QString packages = m_data.filePath(QStringLiteral("mime/packages"));
    // update-mime-database reads the definitions from the "packages" subfolder but is given the
    // "mime" folder above it, where it writes its results.
    QVERIFY(QDir().mkpath(packages));
    QVERIFY(QFile::copy(packagingFile(QStringLiteral(".mime.xml")),
                        packages + QLatin1Char('/') + appId + QStringLiteral(".xml")));
    // Changes the environment of the test process itself, because QMimeDatabase runs in it. Tools
    // started later with the system environment inherit the value too.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.path()));
    const Run update
        = run(QStringLiteral("update-mime-database"), {m_data.filePath(QStringLiteral("mime"))},
              QProcessEnvironment::systemEnvironment());
    QVERIFY2(update.finished && update.exitCode == 0,
             qPrintable(describe(QStringLiteral("update-mime-database"), update)));
    QVERIFY(QFileInfo::exists(m_data.filePath(QStringLiteral("mime/mime.cache"))));
}

void TestDesktopFiles::desktopEntryValidates()
{
    const QString entry = packagingFile(QStringLiteral(".desktop"));
    // The tool can print warnings or hints and still exit with 0, so both output streams have to
    // be empty as well.
    const Run validate = run(QStringLiteral("desktop-file-validate"), {entry},
                             QProcessEnvironment::systemEnvironment());
    // Warnings and hints count as failures too.
    QVERIFY2(validate.finished && validate.exitCode == 0 && validate.output.trimmed().isEmpty()
                 && validate.errors.trimmed().isEmpty(),
             qPrintable(describe(QStringLiteral("desktop-file-validate"), validate)));
}

void TestDesktopFiles::metainfoValidates()
{
    const QString metainfo = packagingFile(QStringLiteral(".metainfo.xml"));
    // With --no-net the tool does not fetch the addresses in the metadata, so the result does not
    // depend on a network. Here the exit code alone decides, and printed hints are accepted.
    const Run validate = run(QStringLiteral("appstreamcli"),
                             {QStringLiteral("validate"), QStringLiteral("--no-net"), metainfo},
                             QProcessEnvironment::systemEnvironment());
    QVERIFY2(validate.finished && validate.exitCode == 0,
             qPrintable(describe(QStringLiteral("appstreamcli"), validate)));
}

void TestDesktopFiles::desktopEntryNamesTypeIconAndViewer_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");

    // The semicolon ends the list of types and is part of the expected value.
    QTest::newRow("file type") << QStringLiteral("MimeType") << reportType + QLatin1Char(';');
    QTest::newRow("icon") << QStringLiteral("Icon") << appId;
    // %f is the desktop entry code for a single file, which the desktop replaces with the path of
    // the opened report.
    QTest::newRow("viewer with the file")
        << QStringLiteral("Exec") << QStringLiteral("quillmere-viewer %f");
}

void TestDesktopFiles::desktopEntryNamesTypeIconAndViewer()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    const QString entry = QString::fromUtf8(readFile(packagingFile(QStringLiteral(".desktop"))));
    // Compares whole lines, so a longer value, a trailing blank or a second type in the list does
    // not match.
    QVERIFY2(entry.split(QLatin1Char('\n')).contains(key + QLatin1Char('=') + value),
             qPrintable(entry));
}

void TestDesktopFiles::metainfoNamesDesktopEntryAndType()
{
    const QByteArray metainfo = readFile(packagingFile(QStringLiteral(".metainfo.xml")));
    // These are plain byte searches: the elements have to be written exactly like this, with no
    // blanks, line breaks or further attributes.
    QVERIFY(metainfo.contains("<id>" + appId.toUtf8() + "</id>"));
    QVERIFY(metainfo.contains("<launchable type=\"desktop-id\">" + appId.toUtf8()
                              + ".desktop</launchable>"));
    QVERIFY(metainfo.contains("<mediatype>" + reportType.toUtf8() + "</mediatype>"));
}

void TestDesktopFiles::iconRenders()
{
    const QImage icon(packagingFile(QStringLiteral(".svg")));
    // The image is also null if Qt has no image plug-in for SVG, not only if the file is missing
    // or broken.
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.width(), icon.height());
}

void TestDesktopFiles::fileTypeNamesTheRootElement()
{
    QXmlStreamReader xml(readFile(packagingFile(QStringLiteral(".mime.xml"))));
    bool rootElement = false;
    bool glob = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        // Each match overwrites the flag, so with several such elements the last one decides.
        // value() returns an empty string for an absent attribute, so a namespaceURI that is
        // missing or empty passes.
        if (xml.name() == QLatin1String("root-XML"))
            rootElement = attributes.value(QLatin1String("localName")) == QLatin1String("report")
                && attributes.value(QLatin1String("namespaceURI")).isEmpty();
        if (xml.name() == QLatin1String("glob"))
            glob = attributes.value(QLatin1String("pattern")) == QLatin1String("*.kvxml");
    }
    // A parse error ends the loop as well, perhaps after both flags were set, so it needs a check
    // of its own.
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY(rootElement);
    QVERIFY(glob);
}

void TestDesktopFiles::reportTypeIsRecognised_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("isReport");

    const QByteArray sample = readFile(samplePath());
    QTest::newRow("report by its name") << QStringLiteral("test.kvxml") << sample << true;
    QTest::newRow("report by its name, upper case")
        << QStringLiteral("TEST.KVXML") << sample << true;
    // The counterexample: an XML file with another root element and another extension must not
    // become a report.
    QTest::newRow("other XML file") << QStringLiteral("other.xml")
                                    << QByteArray("<?xml version=\"1.0\"?>\n<other/>\n") << false;
}

void TestDesktopFiles::reportTypeIsRecognised()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, content);
    QFETCH(bool, isReport);
    const QMimeDatabase database;
    // Shows that the temporary database is in use. Without it, the row that expects no report
    // would pass even if the type were unknown.
    QVERIFY(database.mimeTypeForName(reportType).isValid());
    const QMimeType type = fileName.isEmpty()
        ? database.mimeTypeForData(content)
        : database.mimeTypeForFileNameAndData(fileName, content);
    // Compares two booleans, so one line serves the rows that expect the type and the row that
    // must not get it.
    QCOMPARE(type.name() == reportType, isReport);
    if (isReport)
        QVERIFY(type.inherits(QStringLiteral("application/xml")));
}

QTEST_GUILESS_MAIN(TestDesktopFiles)
#include "tst_desktopfiles.moc"
