// The Debian package as CPack builds it from this tree (configured with the prefix /usr, as
// scripts/package does): its control fields and files, stripped binaries, no lintian error,
// and the module imported by the stock qml runtime from the unpacked package alone.
#include "installtestutils.h"
#include "warningguard.h"

#include <QDirIterator>
#include <QRegularExpression>

using namespace InstallTest;

namespace {

// Builds the Debian package with CPack, unpacks it into a temporary folder and tests both forms of
// it. initTestCase does this once and sets m_package, the archive that field() and lintian read,
// and m_root, the unpacked tree that unpacked() refers to. The data rows check control fields,
// dependencies and files. The remaining tests look for leftover symbols in the binaries, import
// the module and run the converter from the unpacked tree, without installing the package. The
// name below has to match the archive's file name and its documentation folder.
const QString packageName = QStringLiteral("quillmere-report-viewer");

} // namespace

class TestPackage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void controlFields_data();
    void controlFields();
    void dependsOnQmlModules_data();
    void dependsOnQmlModules();
    void packagedFiles_data();
    void packagedFiles();
    void binariesAreStripped();
    /// Guards against a package whose module a host cannot import from Qt's import path.
    void moduleImportsFromUnpackedPackage();
    void unpackedConverterRuns();
    void lintianFindsNoError();

private:
    // Asks the archive anew on each call and returns one control field without surrounding white
    // space.
    QString field(const QString &name) const;
    // Expects a path without a leading slash. Absolute install paths therefore lose their first
    // character with mid(1) before they come here.
    QString unpacked(const QString &path) const { return m_root + QLatin1Char('/') + path; }

    QTemporaryDir m_work;
    QString m_package;
    // The unpacked tree stands in for the file system root: /usr/bin of the package is usr/bin
    // below this folder.
    QString m_root;
};

void TestPackage::initTestCase()
{
    WarningGuard::install();
    // A skip in initTestCase skips the whole test class, so no test runs with the package path and
    // root still empty.
    if (QStringLiteral(QUILLMERE_INSTALL_PREFIX) != QLatin1String("/usr"))
        QSKIP("the package is made from a tree configured with -DCMAKE_INSTALL_PREFIX=/usr "
              "(scripts/test and scripts/package configure it so)");
    QVERIFY(m_work.isValid());
    const QString cpack = QStringLiteral(QUILLMERE_CPACK_COMMAND);
    const QString output = m_work.filePath(QStringLiteral("packages"));
    // -B puts the package into the temporary folder instead of the build tree, so packages of
    // earlier builds cannot be picked up. The limit is three minutes instead of the default two.
    const Run build = run(cpack,
                          {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"),
                           QStringLiteral(QUILLMERE_BINARY_DIR "/CPackConfig.cmake"),
                           QStringLiteral("-B"), output},
                          QProcessEnvironment::systemEnvironment(), m_work.path(), 180000);
    QVERIFY2(build.finished && build.exitCode == 0, qPrintable(describe(cpack, build)));
    // The underscore directly after the name matters: a package called
    // quillmere-report-viewer-extra_1.0.0_amd64.deb would not match.
    const QStringList packages
        = QDir(output).entryList({packageName + QStringLiteral("_*.deb")}, QDir::Files);
    // Exactly one package may be there, which also makes first() below valid.
    QCOMPARE(packages.size(), 1);
    m_package = QDir(output).filePath(packages.first());

    m_root = m_work.filePath(QStringLiteral("root"));
    // -x only extracts the files. It runs no maintainer scripts, registers nothing and needs no
    // root rights.
    const Run unpack = run(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), m_package, m_root},
                           QProcessEnvironment::systemEnvironment());
    QVERIFY2(unpack.finished && unpack.exitCode == 0, qPrintable(describe(m_package, unpack)));
}

QString TestPackage::field(const QString &name) const
{
    const Run result = run(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), m_package, name},
                           QProcessEnvironment::systemEnvironment());
    // Gives an empty string if dpkg-deb fails, which none of the patterns matches. Trimming also
    // removes the line break after the last line. The description pattern wants three indented
    // lines that each end in a break, so a fourth line has to follow them.
    return result.exitCode == 0 ? result.output.trimmed() : QString();
}

void TestPackage::controlFields_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("pattern");

    QTest::newRow("package") << QStringLiteral("Package")
                             << QStringLiteral("^quillmere-report-viewer$");
    // Bound to the exact version, so this row has to change along with the package version.
    QTest::newRow("version") << QStringLiteral("Version") << QStringLiteral("^1\\.0\\.0$");
    QTest::newRow("maintainer with address")
        << QStringLiteral("Maintainer") << QStringLiteral("^[^<]+ <[^@>]+@[^>]+>$");
    QTest::newRow("section") << QStringLiteral("Section") << QStringLiteral("^electronics$");
    // A summary line and an extended description of several lines.
    QTest::newRow("extended description")
        << QStringLiteral("Description") << QStringLiteral("^[^\\n]+\\n( \\S[^\\n]*\\n){3,}");
    // Checks one library with a minimum version as a sign that the dependencies were worked out
    // from the binaries. The pattern is not anchored, so the entry may stand anywhere in the list.
    QTest::newRow("libraries from the shared-library scan")
        << QStringLiteral("Depends") << QStringLiteral("libqt5webenginecore5 \\(>= ");
}

void TestPackage::controlFields()
{
    QFETCH(QString, name);
    QFETCH(QString, pattern);
    const QString value = field(name);
    // An unanchored pattern may match anywhere in the value. The rows that need the whole value
    // anchor it with ^ and $.
    QVERIFY2(QRegularExpression(pattern).match(value).hasMatch(),
             qPrintable(name + QStringLiteral(": ") + value));
}

// Each row is named after its module, so a failure names the missing dependency directly.
void TestPackage::dependsOnQmlModules_data()
{
    QTest::addColumn<QString>("module");

    // What the QML files of the report window and the theme import.
    for (const char *module :
         {"qml-module-qtquick2", "qml-module-qtquick-window2", "qml-module-qtquick-layouts",
          "qml-module-qtquick-templates2", "qml-module-qtquick-controls2",
          "qml-module-qtquick-dialogs", "qml-module-qtgraphicaleffects", "qml-module-qtqml-models2",
          "qml-module-qtwebengine"})
        QTest::newRow(module) << QString::fromLatin1(module);
}

void TestPackage::dependsOnQmlModules()
{
    QFETCH(QString, module);
    const QStringList depends = field(QStringLiteral("Depends")).split(QLatin1Char(','));
    bool found = false;
    // Cuts an entry at its first blank: " qml-module-qtquick2 (>= 5.15)" becomes
    // "qml-module-qtquick2". The comparison is exact, so a longer name with the same start does
    // not count.
    for (const QString &dependency : depends)
        found = found || dependency.trimmed().section(QLatin1Char(' '), 0, 0) == module;
    QVERIFY2(found, qPrintable(depends.join(QLatin1Char(','))));
}

void TestPackage::packagedFiles_data()
{
    QTest::addColumn<QString>("path");

    // Drops the leading slash: "/usr/lib/qml" becomes "usr/lib/qml", which unpacked() can append
    // to its root.
    const QString qml = QStringLiteral(QUILLMERE_QT_INSTALL_QML).mid(1);
    QTest::newRow("viewer") << QStringLiteral("usr/bin/quillmere-viewer");
    QTest::newRow("converter") << QStringLiteral("usr/bin/quillmere-report");
    QTest::newRow("generator") << QStringLiteral("usr/bin/quillmere-generate-report");
    QTest::newRow("module in Qt's import path")
        << qml + QStringLiteral("/ARVENKO/Quillmere/ReportViewer/libReportViewerPlugin.so");
    QTest::newRow("copyright") << QStringLiteral("usr/share/doc/") + packageName
            + QStringLiteral("/copyright");
    QTest::newRow("change log") << QStringLiteral("usr/share/doc/") + packageName
            + QStringLiteral("/changelog.gz");
    QTest::newRow("manual page") << QStringLiteral("usr/share/man/man1/quillmere-viewer.1.gz");
    QTest::newRow("desktop entry")
        << QStringLiteral("usr/share/applications/com.arvenko.QuillmereViewer.desktop");
    QTest::newRow("file type") << QStringLiteral(
        "usr/share/mime/packages/com.arvenko.QuillmereViewer.xml");
    QTest::newRow("icon") << QStringLiteral(
        "usr/share/icons/hicolor/scalable/apps/com.arvenko.QuillmereViewer.svg");
    QTest::newRow("metainfo") << QStringLiteral(
        "usr/share/metainfo/com.arvenko.QuillmereViewer.metainfo.xml");
}

void TestPackage::packagedFiles()
{
    QFETCH(QString, path);
    QVERIFY2(QFileInfo::exists(unpacked(path)), qPrintable(path));
}

void TestPackage::binariesAreStripped()
{
    int binaries = 0;
    // Links are left out so that a library is examined and counted once.
    QDirIterator it(m_root, QDir::Files | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        // Files that cannot be opened or do not start with the ELF mark are passed over without a
        // failure. The count at the end guards against too many of them.
        if (!file.open(QIODevice::ReadOnly)
            || file.read(4)
                != QByteArray("\x7f"
                              "ELF"))
            continue;
        ++binaries;
        const Run sections = run(QStringLiteral("readelf"), {QStringLiteral("-S"), file.fileName()},
                                 QProcessEnvironment::systemEnvironment());
        // Shows that readelf really listed the sections. Without it, empty output would pass the
        // next check, which only asks for names to be absent.
        QVERIFY2(sections.exitCode == 0 && sections.output.contains(QLatin1String(".text")),
                 qPrintable(describe(file.fileName(), sections)));
        // Stripping removes the debug sections and .symtab. The table the loader needs is called
        // .dynsym and may stay.
        QVERIFY2(!sections.output.contains(QLatin1String(".debug_info"))
                     && !sections.output.contains(QLatin1String(".symtab")),
                 qPrintable(file.fileName()));
    }
    QVERIFY(binaries >= 7);
}

void TestPackage::moduleImportsFromUnpackedPackage()
{
    if (moduleInQtImportPath())
        QSKIP("the module is installed in Qt's own import path, which would hide the copy under "
              "test");
    // The import path of the installed Qt, moved below the unpacked root, so the module comes from
    // the package and Qt's own modules from the system.
    verifyModuleImports(unpacked(QStringLiteral(QUILLMERE_QT_INSTALL_QML).mid(1)));
}

void TestPackage::unpackedConverterRuns()
{
    const QString tool = unpacked(QStringLiteral("usr/bin/quillmere-report"));
    // Without -o the page goes to standard output, which is where the text is looked for below.
    const Run result
        = run(tool, {QStringLiteral("html"), samplePath()}, bareEnvironment(m_work.path()));
    QVERIFY2(result.finished && result.exitCode == 0, qPrintable(describe(tool, result)));
    QVERIFY(result.output.contains(QLatin1String("Baltic Transformer Works")));
}

void TestPackage::lintianFindsNoError()
{
    // A display limit of 0 lists every finding of a kind instead of cutting the list off, so the
    // failure message is complete.
    const Run lintian = run(QStringLiteral("lintian"),
                            {QStringLiteral("--fail-on"), QStringLiteral("error"),
                             QStringLiteral("--tag-display-limit"), QStringLiteral("0"), m_package},
                            QProcessEnvironment::systemEnvironment(), m_work.path(), 180000);
    // A timeout gets its own message, because the exit code is -1 then and would look like a
    // finding.
    QVERIFY2(lintian.finished, "lintian did not finish");
    QVERIFY2(lintian.exitCode == 0, qPrintable(describe(QStringLiteral("lintian"), lintian)));
    // Looks for lintian's error prefix in the output as well, so the result does not rest on the
    // exit code alone.
    QVERIFY2(!lintian.output.contains(QLatin1String("E: ")), qPrintable(lintian.output));
}

QTEST_GUILESS_MAIN(TestPackage)
#include "tst_package.moc"
