// HOME unset or naming a missing folder: the programs use a private temporary folder, say so
// once, and create nothing at the root or at the missing path.
#include "homefolder.h"
#include "warningguard.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// Finds temporary homes by their name prefix, files as well as folders. The result is empty when
// none is left.
QStringList leftovers(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("quillmere-home-*")}, QDir::AllEntries);
}

} // namespace

// The first two tests change the environment of this process and put it back; the command line
// tests pass a separate environment to a child process instead.
class TestHomeFolder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { WarningGuard::install(); }
    void usableHomeIsKept();
    void missingHomeFallsBackToAPrivateFolder();
    void commandLineToolWithoutHome_data();
    void commandLineToolWithoutHome();
};

// An empty return value means there is nothing to warn about, and HOME must then be unchanged.
void TestHomeFolder::usableHomeIsKept()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QByteArray previous = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    QCOMPARE(korvane::utilities::ensureUsableHomeFolder(), QString());
    QCOMPARE(qgetenv("HOME"), QFile::encodeName(home.path()));
    qputenv("HOME", previous);
}

void TestHomeFolder::missingHomeFallsBackToAPrivateFolder()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QByteArray previousHome = qgetenv("HOME");
    const QByteArray previousTmp = qgetenv("TMPDIR");
    const QString missing = tmp.filePath(QStringLiteral("missing"));
    qputenv("HOME", QFile::encodeName(missing));
    // Pointing TMPDIR into the test's own folder makes the place of the fallback home predictable,
    // and the folder is removed together with tmp.
    qputenv("TMPDIR", QFile::encodeName(tmp.path()));
    const QString warning = korvane::utilities::ensureUsableHomeFolder();
    const QString home = QFile::decodeName(qgetenv("HOME"));
    // Restored before the first check, because a failing QVERIFY leaves the function at once and
    // later tests would run with the changed variables.
    qputenv("HOME", previousHome);
    qputenv("TMPDIR", previousTmp);

    // The message has to name both the unusable folder and its replacement.
    QVERIFY2(warning.contains(missing), qPrintable(warning));
    QVERIFY(warning.contains(home));
    QVERIFY(!QFileInfo::exists(missing));
    QCOMPARE(QFileInfo(home).absolutePath(), tmp.path());
    QVERIFY(QFileInfo(home).isDir());
    struct stat info;
    QCOMPARE(::stat(QFile::encodeName(home).constData(), &info), 0);
    // The mask keeps only the permission bits of the mode, leaving out the file type. 0700 gives
    // access to the owner alone.
    QCOMPARE(uint(info.st_mode & 0777), 0700u);
}

void TestHomeFolder::commandLineToolWithoutHome_data()
{
    QTest::addColumn<bool>("unset");
    QTest::newRow("HOME not set") << true;
    QTest::newRow("HOME names a missing folder") << false;
}

/// Guards the folders Qt derives from HOME being made at "/" or at the missing path.
void TestHomeFolder::commandLineToolWithoutHome()
{
    QFETCH(bool, unset);
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString missing = tmp.filePath(QStringLiteral("missing-home"));
    const QString rootSettings = QStringLiteral("/.config/Report Viewer for TERVO Suite");
    // The folder may already exist on the machine, so only its appearance during the run counts as
    // a failure.
    const bool rootSettingsBefore = QFileInfo::exists(rootSettings);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // These variables take precedence over HOME when Qt looks for its standard folders; inherited
    // values would hide the case under test.
    for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        environment.remove(QLatin1String(name));
    if (unset)
        environment.remove(QStringLiteral("HOME"));
    else
        environment.insert(QStringLiteral("HOME"), missing);
    // The tool then makes its temporary home inside tmp, where both the check of the message and
    // the search for leftovers look.
    environment.insert(QStringLiteral("TMPDIR"), tmp.path());
    QProcess tool;
    tool.setProcessEnvironment(environment);
    tool.setWorkingDirectory(tmp.path());
    const QString output = tmp.filePath(QStringLiteral("out.html"));
    tool.start(QStringLiteral(QUILLMERE_BINARY_DIR "/bin/quillmere-report"),
               {QStringLiteral("html"),
                QStringLiteral(QUILLMERE_SOURCE_DIR "/samples/sample-report.kvxml"),
                QStringLiteral("-o"), output});
    QVERIFY(tool.waitForFinished(60000));
    const QString errors = QString::fromLocal8Bit(tool.readAllStandardError());
    QCOMPARE(tool.exitCode(), 0);
    // The size of a file that does not exist is 0, so this also proves that the page was written.
    QVERIFY(QFileInfo(output).size() > 0);
    // Exactly one, so a second warning from another part of the start-up would fail as well as a
    // missing one.
    QCOMPARE(errors.count(QStringLiteral("warning: HOME")), 1);
    QVERIFY2(errors.contains(tmp.path() + QStringLiteral("/quillmere-home-")), qPrintable(errors));
    QVERIFY(!QFileInfo::exists(missing));
    if (!rootSettingsBefore)
        QVERIFY(!QFileInfo::exists(rootSettings));
    // The temporary home goes with the run.
    QCOMPARE(leftovers(tmp.path()), QStringList());
}

QTEST_GUILESS_MAIN(TestHomeFolder)
#include "tst_homefolder.moc"
