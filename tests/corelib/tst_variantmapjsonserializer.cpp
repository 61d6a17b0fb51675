// Tests of reading and writing variant maps as JSON files.
#include "variantmapjsonserializer.h"
#include "warningguard.h"

#include <QtTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

using korvane::utilities::VariantMapJsonSerializer;

namespace {

// The tests judge VariantMapJsonSerializer by the result of load() and store(), by the map it
// fills and by the bytes left on disk. Reading uses fixed files below QUILLMERE_TEST_DATA_DIR,
// while writing goes to a temporary folder shared by the slots. Two promises matter most: a failed
// load leaves the caller's map as it was, and a failed store leaves the old file in place.
QString dataFile(const char *name)
{
    return QStringLiteral(QUILLMERE_TEST_DATA_DIR "/corelib/") + QLatin1String(name);
}

// A map with known content shows what load() did to its target: after a failure the entry must
// still be there, after a success it must be gone.
QVariantMap sentinelMap()
{
    return {{QStringLiteral("untouched"), true}};
}

// Gives an empty array both for an unreadable file and for an empty one; comparisons with
// non-empty content fail in either case.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A short write counts as failure. The file is closed on return, so the caller can read it back at
// once.
bool writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// The quotes in the title need escaping in JSON. The values cover text, fraction, integer, bool,
// list and nested map, so a round trip meets each of these conversions.
QVariantMap sampleMap()
{
    return {
        {QStringLiteral("title"), QStringLiteral("Report \"A\" <1>")},
        {QStringLiteral("ratio"), 0.25},
        {QStringLiteral("count"), 42},
        {QStringLiteral("enabled"), true},
        {QStringLiteral("tags"), QStringList {QStringLiteral("a"), QStringLiteral("b")}},
        {QStringLiteral("nested"),
         QVariantMap {{QStringLiteral("inner"), QStringLiteral("value")}}},
    };
}

} // namespace

class TestVariantMapJsonSerializer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { WarningGuard::install(); }
    void rejectsUnreadableFiles_data();
    void rejectsUnreadableFiles();
    void loadsObjectFile();
    void roundTrips_data();
    void roundTrips();
    void createsMissingFolders();
    /// Guards against a failed write being reported as success.
    void failsWhenFolderCannotExist();
    /// Guards against a failed write destroying the previous settings file.
    void keepsOldFileWhenWriteFails();

private:
    // Created with the test object and removed with it. The slots share the folder, so their file
    // names must differ.
    QTemporaryDir m_dir;
};

// An empty warning column means that the load has to fail without an announced message, as for a
// missing file; broken content is expected to be reported.
void TestVariantMapJsonSerializer::rejectsUnreadableFiles_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("warning");

    QTest::newRow("missing file") << dataFile("does-not-exist.json") << QString();
    QTest::newRow("invalid JSON") << dataFile("invalid.json") << QStringLiteral("invalid JSON");
    QTest::newRow("array instead of object")
        << dataFile("array.json") << QStringLiteral("is not an object");
    QTest::newRow("folder instead of file")
        << QStringLiteral(QUILLMERE_TEST_DATA_DIR "/corelib") << QString();
    QTest::newRow("empty path") << QString() << QString();
}

void TestVariantMapJsonSerializer::rejectsUnreadableFiles()
{
    QFETCH(QString, path);
    QFETCH(QString, warning);

    // The expectation has to be registered before the load that triggers the message.
    if (!warning.isEmpty())
        WarningGuard::expect(QtWarningMsg, QRegularExpression(warning));
    QVariantMap map = sentinelMap();
    QVERIFY(!VariantMapJsonSerializer::load(path, map));
    QCOMPARE(map, sentinelMap());
}

void TestVariantMapJsonSerializer::loadsObjectFile()
{
    QVariantMap map = sentinelMap();
    QVERIFY(VariantMapJsonSerializer::load(dataFile("settings.json"), map));
    // Loading replaces the map and does not merge into it.
    QVERIFY(!map.contains(QStringLiteral("untouched")));
    QCOMPARE(map.value(QStringLiteral("count")).toInt(), 42);
    QCOMPARE(map.value(QStringLiteral("title")).toString(), QStringLiteral("Report <1>"));
    QCOMPARE(map.value(QStringLiteral("enabled")).toBool(), true);
    QCOMPARE(map.value(QStringLiteral("ratio")).toDouble(), 0.25);
    QCOMPARE(map.value(QStringLiteral("tags")).toStringList(),
             (QStringList {QStringLiteral("a"), QStringLiteral("b")}));
    QCOMPARE(map.value(QStringLiteral("nested")).toMap().value(QStringLiteral("inner")).toString(),
             QStringLiteral("value"));
}

void TestVariantMapJsonSerializer::roundTrips_data()
{
    QTest::addColumn<bool>("indented");

    QTest::newRow("indented") << true;
    QTest::newRow("compact") << false;
}

void TestVariantMapJsonSerializer::roundTrips()
{
    QFETCH(bool, indented);

    QVERIFY(m_dir.isValid());
    // The bool is inserted as a number, giving roundtrip-1.json and roundtrip-0.json, so the two
    // rows do not overwrite each other.
    const QString path = m_dir.filePath(QStringLiteral("roundtrip-%1.json").arg(indented));
    QVERIFY(VariantMapJsonSerializer::store(path, sampleMap(), indented));

    const QByteArray written = readAll(path);
    // The layouts are told apart by the space after the colon and, when indented, by the line
    // break and four spaces. Each text must appear in its own layout only.
    QCOMPARE(written.contains("\n    \"count\": 42"), indented);
    QCOMPARE(written.contains("\"count\":42"), !indented);

    QVariantMap loaded;
    QVERIFY(VariantMapJsonSerializer::load(path, loaded));
    const QVariantMap expected = sampleMap();
    QCOMPARE(loaded.keys(), expected.keys());
    // Compared as text because JSON has a single number type and the integer 42 may come back as a
    // double. A list of two entries or a map has no text form and would compare as empty on both
    // sides, hence the separate checks below.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(loaded.value(it.key()).toString(), it.value().toString());
    QCOMPARE(loaded.value(QStringLiteral("tags")).toStringList(),
             expected.value(QStringLiteral("tags")).toStringList());
    QCOMPARE(loaded.value(QStringLiteral("nested")).toMap(),
             expected.value(QStringLiteral("nested")).toMap());
}

void TestVariantMapJsonSerializer::createsMissingFolders()
{
    // Two missing levels, so creating only the last folder would not be enough.
    const QString path = m_dir.filePath(QStringLiteral("one/two/settings.json"));
    QVERIFY(VariantMapJsonSerializer::store(path, sampleMap(), true));
    QVariantMap loaded;
    QVERIFY(VariantMapJsonSerializer::load(path, loaded));
    QCOMPARE(loaded.value(QStringLiteral("count")).toInt(), 42);
}

void TestVariantMapJsonSerializer::failsWhenFolderCannotExist()
{
    // A regular file where the folder should be stops the write also for root.
    const QString blocker = m_dir.filePath(QStringLiteral("blocker"));
    QVERIFY(writeFile(blocker, "not a folder"));
    // One expectation for each of the two store() calls below: directly under the blocking file,
    // and one folder deeper.
    WarningGuard::expect(QtWarningMsg, QRegularExpression(QStringLiteral("cannot create")));
    WarningGuard::expect(QtWarningMsg, QRegularExpression(QStringLiteral("cannot create")));
    QVERIFY(!VariantMapJsonSerializer::store(blocker + QStringLiteral("/settings.json"),
                                             sampleMap(), true));
    QVERIFY(!VariantMapJsonSerializer::store(blocker + QStringLiteral("/deeper/settings.json"),
                                             sampleMap(), true));
    QCOMPARE(readAll(blocker), QByteArray("not a folder"));
}

void TestVariantMapJsonSerializer::keepsOldFileWhenWriteFails()
{
#ifdef Q_OS_UNIX
    const QString path = m_dir.filePath(QStringLiteral("keep.json"));
    const QByteArray old = "{\"old\": true}\n";
    QVERIFY(writeFile(path, old));

    QVariantMap large;
    // 4096 characters are far beyond the limit of 512 bytes set below, so the write cannot
    // complete.
    large.insert(QStringLiteral("payload"), QString(4096, QLatin1Char('x')));

    // A file size limit makes the write fail even for root; the signal it raises is ignored.
    rlimit previous {};
    QVERIFY(getrlimit(RLIMIT_FSIZE, &previous) == 0);
    // Has to come before the limit, because the default action of this signal ends the process.
    // Once it is ignored, the write returns an error instead.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered in the copy; the hard limit stays, so the old value can be
    // restored without special rights.
    rlimit limited = previous;
    limited.rlim_cur = 512;
    QVERIFY(setrlimit(RLIMIT_FSIZE, &limited) == 0);
    WarningGuard::expect(QtWarningMsg, QRegularExpression(QStringLiteral("failed")));
    const bool stored = VariantMapJsonSerializer::store(path, large, true);
    // Restored before the checks, since a failing QVERIFY leaves the function at once and the
    // small limit would then hit later writes.
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    QVERIFY(!stored);
    QCOMPARE(readAll(path), old);
    // The trailing wildcard also finds files whose names merely begin with keep.json, so a
    // leftover temporary file of that form would fail the test.
    QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("keep.json*")}, QDir::Files),
             QStringList {QStringLiteral("keep.json")});
#else
    QSKIP("needs a file size limit");
#endif
}

QTEST_GUILESS_MAIN(TestVariantMapJsonSerializer)
#include "tst_variantmapjsonserializer.moc"
