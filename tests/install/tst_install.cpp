// cmake --install into a temporary folder, moved elsewhere afterwards: the installed binaries
// and plug-ins find their libraries through relative run paths, the stock qml runtime imports
// the module with QML2_IMPORT_PATH as the only path variable, and the installed tools run.
#include "installtestutils.h"
#include "warningguard.h"

#include <QDirIterator>
#include <QRegularExpression>

using namespace InstallTest;

// Installs the build tree with cmake into a staging folder, renames that folder and tests only
// what lies at the new place. initTestCase does this once and sets m_prefix, from which
// installed() and elfFiles() derive their paths. The tests then look for the expected files,
// inspect the run paths and resolved libraries of the ELF files, import the QML module and start
// the converter and the viewer. These runs use a bare environment, so a library found only through
// a variable of the developer's session shows up as a failure.
class TestInstall : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void installedFiles_data();
    void installedFiles();
    void privateLibraryHasNoDevelopmentLink();
    /// Guards against a binary or plug-in without a run path to the private library, or with
    /// one that names the build tree or the install prefix.
    void runPathsAreRelative();
    /// Guards against an installed module that a host cannot import.
    void moduleImportsWithQmlRuntime();
    void installedConverterWritesHtml();
    void installedViewerStarts();

private:
    // Expects a path relative to the install prefix, without a leading slash.
    QString installed(const QString &relative) const
    {
        return m_prefix + QLatin1Char('/') + relative;
    }
    QStringList elfFiles() const;

    // Holds the installed tree and the converted page, and also serves as the home folder of the
    // programs started in the bare environment.
    QTemporaryDir m_root;
    // Empty until the installation has succeeded, then the folder under its new name.
    QString m_prefix;
};

void TestInstall::initTestCase()
{
    WarningGuard::install();
    QVERIFY(m_root.isValid());
    const QString staging = m_root.filePath(QStringLiteral("staging"));
    const QString cmake = QStringLiteral(QUILLMERE_CMAKE_COMMAND);
    // --prefix overrides the prefix the tree was configured with, so nothing is written outside
    // the temporary folder by the relative install paths.
    const Run install = run(cmake,
                            {QStringLiteral("--install"), QStringLiteral(QUILLMERE_BINARY_DIR),
                             QStringLiteral("--prefix"), staging},
                            QProcessEnvironment::systemEnvironment());
    QVERIFY2(install.finished && install.exitCode == 0, qPrintable(describe(cmake, install)));
    // Moved after installation: nothing may depend on where it was installed.
    m_prefix = m_root.filePath(QStringLiteral("moved"));
    // The staging path no longer exists after this, so a run path that names it leads nowhere.
    QVERIFY(QDir().rename(staging, m_prefix));
}

void TestInstall::installedFiles_data()
{
    QTest::addColumn<QString>("path");

    // Ends in a slash because the file names are appended directly.
    const QString module
        = QStringLiteral(QUILLMERE_QML_INSTALL_DIR "/ARVENKO/Quillmere/ReportViewer/");
    QTest::newRow("viewer") << QStringLiteral(QUILLMERE_INSTALL_BINDIR "/quillmere-viewer");
    QTest::newRow("converter") << QStringLiteral(QUILLMERE_INSTALL_BINDIR "/quillmere-report");
    QTest::newRow("generator") << QStringLiteral(QUILLMERE_INSTALL_BINDIR
                                                 "/quillmere-generate-report");
    QTest::newRow("module qmldir") << module + QStringLiteral("qmldir");
    QTest::newRow("module plug-in") << module + QStringLiteral("libReportViewerPlugin.so");
    QTest::newRow("theme module") << QStringLiteral(QUILLMERE_QML_INSTALL_DIR
                                                    "/ARVENKO/Themes/qmldir");
    QTest::newRow("utilities plug-in") << QStringLiteral(
        QUILLMERE_QML_INSTALL_DIR "/ARVENKO/Utilities/libArvenkoUtilitiesPlugin.so");
    // The versioned name is the one programs ask for at load time.
    // privateLibraryHasNoDevelopmentLink checks that the name without a version is absent.
    QTest::newRow("private core library")
        << QStringLiteral(QUILLMERE_PRIVATE_LIB_DIR "/libCoreLibrary.so.1");
    QTest::newRow("desktop entry")
        << QStringLiteral("share/applications/com.arvenko.QuillmereViewer.desktop");
    QTest::newRow("file type") << QStringLiteral(
        "share/mime/packages/com.arvenko.QuillmereViewer.xml");
    QTest::newRow("icon") << QStringLiteral(
        "share/icons/hicolor/scalable/apps/com.arvenko.QuillmereViewer.svg");
    QTest::newRow("metainfo") << QStringLiteral(
        "share/metainfo/com.arvenko.QuillmereViewer.metainfo.xml");
}

void TestInstall::installedFiles()
{
    QFETCH(QString, path);
    // exists() follows symbolic links, so a link whose target was not installed counts as missing.
    QVERIFY2(QFileInfo::exists(installed(path)), qPrintable(installed(path)));
}

void TestInstall::privateLibraryHasNoDevelopmentLink()
{
    // The name without a version is what a linker looks for when building against a library, and a
    // private library is not offered for that.
    QVERIFY(!QFileInfo::exists(
        installed(QStringLiteral(QUILLMERE_PRIVATE_LIB_DIR "/libCoreLibrary.so"))));
}

// Recognises binaries by their first four bytes and not by name or permissions, so programs,
// plug-ins and versioned libraries are all found, while scripts and QML files drop out.
QStringList TestInstall::elfFiles() const
{
    QStringList files;
    // Without NoSymLinks, a library would be listed again for each link that points to it.
    QDirIterator it(m_prefix, QDir::Files | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        // The literal is split because a hex escape takes in every hex digit that follows, and the
        // E would become part of it. A file shorter than four bytes compares unequal.
        if (file.open(QIODevice::ReadOnly)
            && file.read(4)
                == QByteArray("\x7f"
                              "ELF"))
            files.append(file.fileName());
    }
    return files;
}

void TestInstall::runPathsAreRelative()
{
    const QStringList files = elfFiles();
    // Keeps the loop below from passing just because few or no binaries were found.
    QVERIFY(files.size() >= 7);
    for (const QString &file : files) {
        // $ORIGIN stands for the folder of the file itself. A file without a run path passes this
        // loop, and its missing libraries show up in ldd. If readelf times out, runPaths returns a
        // message that fails the prefix check.
        for (const QString &path : runPaths(file))
            QVERIFY2(path.startsWith(QLatin1String("$ORIGIN")),
                     qPrintable(file + QStringLiteral(": ") + path));
        // The dynamic loader finds every library with a bare environment.
        const Run ldd = run(QStringLiteral("ldd"), {file}, bareEnvironment(m_root.path()));
        QVERIFY2(ldd.exitCode == 0 && !ldd.output.contains(QLatin1String("not found")),
                 qPrintable(describe(file, ldd)));
        // ... and the private library is the installed copy, not one of the build tree.
        const QRegularExpression core(QStringLiteral("libCoreLibrary\\.so\\.1 => (\\S+)"));
        // From "libCoreLibrary.so.1 => /a/lib/libCoreLibrary.so.1 (0x...)" the group captures the
        // path up to the blank.
        const QRegularExpressionMatch match = core.match(ldd.output);
        // Files that do not use the private library have no such line and are left out.
        if (match.hasMatch()) {
            // Run paths can leave ".." parts in the result, and the temporary folder may itself be
            // reached through a link, so both sides are made canonical. The added slash keeps a
            // sibling such as "moved2" from matching "moved".
            const QString found = QFileInfo(match.captured(1)).canonicalFilePath();
            QVERIFY2(found.startsWith(QFileInfo(m_prefix).canonicalFilePath() + QLatin1Char('/')),
                     qPrintable(describe(file, ldd)));
        }
    }
}

void TestInstall::moduleImportsWithQmlRuntime()
{
    if (moduleInQtImportPath())
        QSKIP("the module is installed in Qt's own import path, which would hide the copy under "
              "test");
    // Takes the folder above the module, since the engine turns the dotted module name into
    // subfolders of the import path.
    verifyModuleImports(installed(QStringLiteral(QUILLMERE_QML_INSTALL_DIR)));
}

void TestInstall::installedConverterWritesHtml()
{
    const QString page = m_root.filePath(QStringLiteral("sample.html"));
    const QString tool = installed(QStringLiteral(QUILLMERE_INSTALL_BINDIR "/quillmere-report"));
    const Run result = run(tool, {QStringLiteral("html"), samplePath(), QStringLiteral("-o"), page},
                           bareEnvironment(m_root.path()));
    QVERIFY2(result.finished && result.exitCode == 0, qPrintable(describe(tool, result)));
    QFile file(page);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray html = file.readAll();
    QVERIFY(html.contains("Baltic Transformer Works"));
    // A page cut off while being written would lack the closing tag. trimmed() allows for a final
    // line break.
    QVERIFY(html.trimmed().endsWith("</html>"));
}

void TestInstall::installedViewerStarts()
{
    const QString viewer = installed(QStringLiteral(QUILLMERE_INSTALL_BINDIR "/quillmere-viewer"));
    // With --version the program ends by itself, yet the loader has to find the libraries it is
    // linked with first.
    const Run result = run(viewer, {QStringLiteral("--version")}, bareEnvironment(m_root.path()));
    QVERIFY2(result.finished && result.exitCode == 0, qPrintable(describe(viewer, result)));
    QVERIFY(result.output.contains(QLatin1String("1.0")));
}

QTEST_GUILESS_MAIN(TestInstall)
#include "tst_install.moc"
