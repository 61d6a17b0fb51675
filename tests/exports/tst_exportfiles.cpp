// How the CSV and screenshot exports reach the disk: whole or not at all, with the user's usual
// file mode, and never through a symbolic link planted at an output name.
#include "convertersupport.h"
#include "reportconverterhandler.h"
#include "warningguard.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

QString fixture(const QString &name)
{
    return QStringLiteral(QUILLMERE_TEST_DATA_DIR "/exports/") + name;
}

using ConverterSupport::convert;
using ExportResult = ConverterSupport::RequestResult;

// Fixes the format, quoted text with settings, because these tests are about the file and not its
// content. The content must stay the same from call to call, as one test measures its size first.
ExportResult exportCsv(ReportConverter::Handler &handler, const QString &fileName)
{
    return ConverterSupport::spyRequest(handler, &ReportConverter::Handler::csvExportComplete, [&] {
        handler.onSaveToCsv(fileName, true, QStringLiteral(","), QStringLiteral("."), true);
    });
}

// The base name is fixed, so two exports of the same report produce the same file names. The
// symlink and failure tests depend on that to predict the names.
ExportResult exportImages(ReportConverter::Handler &handler, const QString &folder)
{
    return ConverterSupport::spyRequest(
        handler, &ReportConverter::Handler::imageExportComplete,
        [&] { handler.onExportImagesTo(QStringLiteral("rep"), folder); });
}

// A file that cannot be read gives the same empty array as an empty file, so callers compare with
// content that is not empty.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &content)
{
    // The size check catches a short write, and the file is closed on return, before the caller
    // goes on to use it.
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

mode_t modeOf(const QString &path)
{
    // The mask 07777 removes the file type and keeps the permission bits with setuid, setgid and
    // sticky. A failed stat gives 0, which none of the tests expects. Links are followed.
    struct stat info;
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? (info.st_mode & 07777) : 0;
}

QStringList entries(const QString &folder)
{
    // Hidden brings in names that start with a dot and System brings in broken links, so a
    // leftover temporary file cannot escape the comparison.
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot
                                               | QDir::Hidden | QDir::System);
    names.sort();
    return names;
}

/// Sets the umask for the life of the object.
class UmaskScope
{
public:
    // umask() sets the new mask and returns the old one in a single call. The mask belongs to the
    // whole process, so the object should live just as long as the export it is meant for.
    explicit UmaskScope(mode_t mask) : m_previous(::umask(mask)) { }
    ~UmaskScope() { ::umask(m_previous); }

private:
    const mode_t m_previous;
};

/// Limits the size of files this process may write, so that a write fails part way.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_previous);
        // Exceeding the limit raises SIGXFSZ, which ends the process by default. With the signal
        // ignored the write fails with an error instead, and that error is what the tests need.
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        // Lowers the soft limit and leaves the hard one alone, since a process without privileges
        // could not raise a lowered hard limit again in the destructor.
        const rlimit limit {bytes, m_previous.rlim_max};
        m_ok = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    // Restores the limit before the signal handler. In the opposite order a write in between could
    // still end the process.
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_handler);
    }
    // To be checked before relying on the limit, since the constructor has no other way to report
    // that setrlimit failed.
    bool ok() const { return m_ok; }

private:
    rlimit m_previous {};
    void (*m_handler)(int) = nullptr;
    bool m_ok = false;
};

} // namespace

// The two reports are converted once and then exported repeatedly, each test into a temporary
// folder of its own. The tests therefore share the models but no files, and can check a folder's
// complete listing.
class TestExportFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void newCsvFileGetsTheUsualMode_data();
    void newCsvFileGetsTheUsualMode();
    void replacedCsvFileKeepsItsMode();
    void failedCsvWriteKeepsTheOldFile();
    void csvThroughSymlinkIsRefused();
    void imageExportDoesNotFollowPlantedSymlinks();
    void failedImageWriteLeavesNoPartialFile();

private:
    // Filled in initTestCase and used for exports only after that. If a conversion fails there, Qt
    // Test does not run the remaining tests.
    ReportConverter::Handler m_csvReport;
    ReportConverter::Handler m_imageReport;
};

void TestExportFiles::initTestCase()
{
    WarningGuard::install();
    QLocale::setDefault(QLocale(QLocale::English));
    QVERIFY(convert(m_csvReport, fixture(QStringLiteral("csv_settings.kvxml"))).succeeded());
    QVERIFY(convert(m_imageReport, fixture(QStringLiteral("screenshots_names.kvxml"))).succeeded());
}

void TestExportFiles::newCsvFileGetsTheUsualMode_data()
{
    // The expected mode is 0666 without the bits of the umask: 022 gives 0644, 002 gives 0664 and
    // 077 gives 0600. All numbers are octal.
    QTest::addColumn<uint>("umask");
    QTest::addColumn<uint>("expectedMode");
    QTest::newRow("umask 022") << 022u << 0644u;
    QTest::newRow("umask 002") << 002u << 0664u;
    QTest::newRow("umask 077") << 077u << 0600u;
}

/// Guards the private mode of the temporary file reaching the export.
void TestExportFiles::newCsvFileGetsTheUsualMode()
{
    QFETCH(uint, umask);
    QFETCH(uint, expectedMode);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString target = dir.filePath(QStringLiteral("out.csv"));
    {
        // The mask covers the export alone and is restored before the checks. The local variable
        // hides the function of the same name, which UmaskScope reaches as ::umask.
        const UmaskScope scope {mode_t(umask)};
        QVERIFY(exportCsv(m_csvReport, target).result);
    }
    QCOMPARE(uint(modeOf(target)), expectedMode);
    QCOMPARE(entries(dir.path()), QStringList {QStringLiteral("out.csv")});
}

void TestExportFiles::replacedCsvFileKeepsItsMode()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString target = dir.filePath(QStringLiteral("out.csv"));
    QVERIFY(writeFile(target, "old"));
    // 0640 is neither the 0600 of a private temporary file nor the 0644 that a new file gets under
    // umask 022. chmod sets it exactly, whatever the umask is.
    QVERIFY(::chmod(QFile::encodeName(target).constData(), 0640) == 0);
    QVERIFY(exportCsv(m_csvReport, target).result);
    // More than the three bytes of "old", so the mode below belongs to new content and not to a
    // file left alone.
    QVERIFY(contentOf(target).size() > 3);
    QCOMPARE(uint(modeOf(target)), 0640u);
}

/// Guards a partly written export: a write that fails leaves the old file, and no temporary one.
void TestExportFiles::failedCsvWriteKeepsTheOldFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString target = dir.filePath(QStringLiteral("out.csv"));
    QVERIFY(writeFile(target, "the previous export"));
    // A first export measures the full size, so that half of it is sure to stop the next one part
    // way. The probe is removed again because the listing at the end allows out.csv alone.
    const QString probe = dir.filePath(QStringLiteral("probe.csv"));
    QVERIFY(exportCsv(m_csvReport, probe).result);
    const qint64 fullSize = contentOf(probe).size();
    QVERIFY(QFile::remove(probe));
    QVERIFY(fullSize > 200);
    {
        FileSizeLimit limit(rlim_t(fullSize / 2));
        QVERIFY(limit.ok());
        // The path is escaped, since the dot in out.csv and other characters of the path have a
        // meaning in a regular expression.
        WarningGuard::expect(
            QtWarningMsg,
            QRegularExpression(QStringLiteral("^writing the CSV file failed \"%1\"")
                                   .arg(QRegularExpression::escape(target))));
        QCOMPARE(exportCsv(m_csvReport, target).result, false);
    }
    // Read after the limit is lifted. The old text must be complete, which rules out an export
    // that truncates the target before it knows that writing succeeds.
    QCOMPARE(contentOf(target), QByteArray("the previous export"));
    QCOMPARE(entries(dir.path()), QStringList {QStringLiteral("out.csv")});
}

void TestExportFiles::csvThroughSymlinkIsRefused()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString victim = dir.filePath(QStringLiteral("victim.txt"));
    QVERIFY(writeFile(victim, "keep me"));
    const QString link = dir.filePath(QStringLiteral("out.csv"));
    QVERIFY(QFile::link(victim, link));
    WarningGuard::expect(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^cannot open CSV "
                                                           "file \"%1\" \"it is a symbolic link")
                                                .arg(QRegularExpression::escape(link))));
    QCOMPARE(exportCsv(m_csvReport, link).result, false);
    QCOMPARE(contentOf(victim), QByteArray("keep me"));
    // The link itself must survive too: replacing it with a regular file would leave the victim
    // intact but would not be a refusal.
    QVERIFY(QFileInfo(link).isSymLink());
}

/// Guards an export folder where someone planted a link at an image's name: the file the link
/// points to stays as it is, the link is reported as a failure, the other images are written.
void TestExportFiles::imageExportDoesNotFollowPlantedSymlinks()
{
    QTemporaryDir outside;
    QTemporaryDir folder;
    QVERIFY(outside.isValid() && folder.isValid());
    // The names the export writes, learnt from an export into a clean folder.
    QVERIFY(exportImages(m_imageReport, folder.path()).result);
    const QStringList names = entries(folder.path());
    // One name is needed for the link and at least one more to show that the export carries on
    // after the failure.
    QVERIFY(names.size() >= 2);
    // Empties the folder, so that images found later can come only from the second export.
    for (const QString &name : names)
        QVERIFY(QFile::remove(folder.filePath(name)));

    const QString victim = outside.filePath(QStringLiteral("precious.txt"));
    QVERIFY(writeFile(victim, "keep me"));
    QVERIFY(QFile::link(victim, folder.filePath(names.first())));
    WarningGuard::expect(
        QtWarningMsg,
        QRegularExpression(QStringLiteral("^cannot open image file \"%1\" "
                                          "\"it is a symbolic link")
                               .arg(QRegularExpression::escape(folder.filePath(names.first())))));
    const ExportResult result = exportImages(m_imageReport, folder.path());
    QCOMPARE(result.signalCount, 1);
    // One image that cannot be written makes the whole result false, though the others are still
    // written.
    QCOMPARE(result.result, false);
    QCOMPARE(contentOf(victim), QByteArray("keep me"));
    QCOMPARE(entries(folder.path()), names);
    QVERIFY(QFileInfo(folder.filePath(names.first())).isSymLink());
    // Starts at 1 because the first name is the link. The PNG signature shows that a file has
    // image content and was not merely created.
    for (int i = 1; i < names.size(); ++i)
        QVERIFY(contentOf(folder.filePath(names.at(i))).startsWith("\x89PNG"));
}

void TestExportFiles::failedImageWriteLeavesNoPartialFile()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The names the export writes, learnt from an export into a clean folder: each write fails.
    QTemporaryDir probe;
    QVERIFY(probe.isValid() && exportImages(m_imageReport, probe.path()).result);
    // One warning is expected for each image, so the export has to try them all and not stop at
    // the first failure.
    for (const QString &name : entries(probe.path())) {
        WarningGuard::expect(
            QtWarningMsg,
            QRegularExpression(QStringLiteral("^writing the image file "
                                              "failed \"%1\"")
                                   .arg(QRegularExpression::escape(folder.filePath(name)))));
    }
    {
        // Less than a PNG needs for its signature and header chunk, so no image can be completed,
        // however small it is.
        FileSizeLimit limit(16);
        QVERIFY(limit.ok());
        QCOMPARE(exportImages(m_imageReport, folder.path()).result, false);
    }
    // The listing includes hidden names, so temporary files have to be gone as well as partial
    // images.
    QCOMPARE(entries(folder.path()), QStringList());
}

QTEST_GUILESS_MAIN(TestExportFiles)
#include "tst_exportfiles.moc"
