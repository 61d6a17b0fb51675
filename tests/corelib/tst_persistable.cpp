// Tests of the persistable bases: storing named properties and restoring them safely.
#include "persistable.h"
#include "variantmapjsonserializer.h"
#include "warningguard.h"

#include <QtTest>

using korvane::utilities::PropertyBasedPersistable;
using korvane::utilities::QObjectBasedPersistable;
using korvane::utilities::VariantMapJsonSerializer;

// Covers the cases the base class must tell apart: writable properties of several types, a listed
// one that is read-only, a property that is not listed, and a listed name with no property behind
// it.
class Sample : public QObject, public PropertyBasedPersistable
{
    Q_OBJECT
    Q_PROPERTY(int count MEMBER m_count)
    Q_PROPERTY(QString title MEMBER m_title)
    Q_PROPERTY(bool enabled MEMBER m_enabled)
    Q_PROPERTY(double ratio MEMBER m_ratio)
    Q_PROPERTY(QStringList tags MEMBER m_tags)
    Q_PROPERTY(Orientation orientation MEMBER m_orientation)
    Q_PROPERTY(int fixed READ fixed CONSTANT)
    Q_PROPERTY(int unlisted MEMBER m_unlisted)

public:
    // Registered with Q_ENUM so that a value can be found by its key as well as by its number:
    // Portrait is 0 and Landscape is 1.
    enum Orientation { Portrait, Landscape };
    Q_ENUM(Orientation)

    static QStringList persistedNames()
    {
        return {QStringLiteral("count"), QStringLiteral("title"),  QStringLiteral("enabled"),
                QStringLiteral("ratio"), QStringLiteral("tags"),   QStringLiteral("orientation"),
                QStringLiteral("fixed"), QStringLiteral("missing")};
    }

    // QObject comes first in the base list, so it is complete when the second base receives the
    // pointer. The members below get their defaults only after both bases are built.
    Sample() : PropertyBasedPersistable(persistedNames(), this) { }

    int fixed() const { return 5; }

    // The tests rely on these defaults to see that a skipped or absent value left its property
    // alone.
    int m_count = 7;
    QString m_title = QStringLiteral("default");
    bool m_enabled = false;
    double m_ratio = 0.5;
    QStringList m_tags;
    Orientation m_orientation = Portrait;
    int m_unlisted = 1;
};

// Records what the base class hands to apply().
class Recorder : public QObject, public QObjectBasedPersistable
{
    Q_OBJECT

public:
    Recorder() : QObjectBasedPersistable(this) { }

    void apply(QVariantMap map) override
    {
        ++m_applyCount;
        m_applied = map;
    }
    QVariantMap store() const override
    {
        // The key "shared" is also used by the map in storeToAddsEntries(), to show which side
        // wins.
        return {{QStringLiteral("shared"), QStringLiteral("mine")}, {QStringLiteral("own"), 1}};
    }

    int m_applyCount = 0;
    QVariantMap m_applied;
};

class TestPersistable : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { WarningGuard::install(); }
    void storesNamedProperties();
    void storeToAddsEntries();
    void applyFromHandsMapToApply();
    void keepsDefaultsOfExtraState();
    void appliesPresentProperties();
    /// Guards against a wrong-typed settings file corrupting a property.
    void skipsValuesOfWrongType_data();
    void skipsValuesOfWrongType();
    void roundTripsThroughJsonFile();
};

void TestPersistable::storesNamedProperties()
{
    // Expected ahead of store(), which leaves out the listed name that has no property.
    WarningGuard::expect(QtWarningMsg, QRegularExpression(QStringLiteral("no property .*missing")));
    Sample sample;
    sample.m_count = 3;
    sample.m_orientation = Sample::Landscape;
    const QVariantMap stored = sample.store();

    QStringList expectedKeys = Sample::persistedNames();
    expectedKeys.removeOne(QStringLiteral("missing"));
    // A QVariantMap returns its keys in ascending order, so the expected names are sorted to
    // match. Of the eight listed names, seven remain.
    expectedKeys.sort();
    QCOMPARE(stored.keys(), expectedKeys);
    QCOMPARE(stored.value(QStringLiteral("count")).toInt(), 3);
    QCOMPARE(stored.value(QStringLiteral("title")).toString(), QStringLiteral("default"));
    QCOMPARE(stored.value(QStringLiteral("orientation")).value<Sample::Orientation>(),
             Sample::Landscape);
    QCOMPARE(stored.value(QStringLiteral("fixed")).toInt(), 5);
}

// Entries are merged into the caller's map: the stored value replaces one with the same key and
// foreign keys survive. Two entries plus two, with one key in common, make three.
void TestPersistable::storeToAddsEntries()
{
    const Recorder recorder;
    QVariantMap map {{QStringLiteral("shared"), QStringLiteral("theirs")},
                     {QStringLiteral("other"), 2}};
    recorder.storeTo(map);
    QCOMPARE(map.value(QStringLiteral("shared")).toString(), QStringLiteral("mine"));
    QCOMPARE(map.value(QStringLiteral("own")).toInt(), 1);
    QCOMPARE(map.value(QStringLiteral("other")).toInt(), 2);
    QCOMPARE(map.size(), 3);
}

void TestPersistable::applyFromHandsMapToApply()
{
    Recorder recorder;
    const QVariantMap map {{QStringLiteral("a"), 1}, {QStringLiteral("b"), QStringLiteral("x")}};
    recorder.applyFrom(map);
    QCOMPARE(recorder.m_applyCount, 1);
    QCOMPARE(recorder.m_applied, map);
}

// The base versions of the extra state methods hold nothing and, in particular, must not reach
// apply().
void TestPersistable::keepsDefaultsOfExtraState()
{
    Recorder recorder;
    QVERIFY(recorder.storeExtra().isEmpty());
    recorder.applyExtra({{QStringLiteral("a"), 1}});
    recorder.resetState();
    QCOMPARE(recorder.m_applyCount, 0);
}

// A key absent from the map leaves its property as it was, and a key outside the persisted names
// is ignored even though the property exists and is writable.
void TestPersistable::appliesPresentProperties()
{
    Sample sample;
    sample.apply({{QStringLiteral("count"), 12},
                  {QStringLiteral("tags"), QStringList {QStringLiteral("x")}},
                  {QStringLiteral("unlisted"), 99}});
    QCOMPARE(sample.m_count, 12);
    QCOMPARE(sample.m_tags, QStringList {QStringLiteral("x")});
    QCOMPARE(sample.m_title, QStringLiteral("default"));
    QCOMPARE(sample.m_unlisted, 1);
}

// In a skipped row the expected value is the default of Sample, and a warning must come with it.
// The other rows give the converted value.
void TestPersistable::skipsValuesOfWrongType_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QVariant>("expected");
    QTest::addColumn<bool>("skipped");

    const QString count = QStringLiteral("count");
    const QString title = QStringLiteral("title");
    const QString orientation = QStringLiteral("orientation");
    // JSON has a single number type that is read back as a double, so whole numbers must be
    // accepted for an int.
    QTest::newRow("JSON number for an int") << count << QVariant(12.0) << QVariant(12) << false;
    QTest::newRow("text of a number for an int")
        << count << QVariant(QStringLiteral("13")) << QVariant(13) << false;
    // A plain toInt() would turn this word into 0; keeping 7 shows that a failed conversion does
    // not reach the property.
    QTest::newRow("word for an int")
        << count << QVariant(QStringLiteral("abc")) << QVariant(7) << true;
    QTest::newRow("list for an int")
        << count << QVariant(QVariantList {1, 2}) << QVariant(7) << true;
    QTest::newRow("null for an int") << count << QVariant() << QVariant(7) << true;
    QTest::newRow("object for a text") << title << QVariant(QVariantMap {{QStringLiteral("a"), 1}})
                                       << QVariant(QStringLiteral("default")) << true;
    // A list converts element by element, so its numbers become the texts "1" and "2" and nothing
    // is skipped.
    QTest::newRow("list of numbers for a text list")
        << QStringLiteral("tags") << QVariant(QVariantList {1, 2})
        << QVariant(QStringList {QStringLiteral("1"), QStringLiteral("2")}) << false;
    QTest::newRow("object for a double")
        << QStringLiteral("ratio") << QVariant(QVariantMap {}) << QVariant(0.5) << true;
    QTest::newRow("enum key") << orientation << QVariant(QStringLiteral("Landscape"))
                              << QVariant::fromValue(Sample::Landscape) << false;
    // A number loaded from JSON is a double, so 1.0 must select the enumerator with the value 1.
    QTest::newRow("enum number") << orientation << QVariant(1.0)
                                 << QVariant::fromValue(Sample::Landscape) << false;
    QTest::newRow("unknown enum key") << orientation << QVariant(QStringLiteral("Sideways"))
                                      << QVariant::fromValue(Sample::Portrait) << true;
    // 99 fits an int but belongs to no enumerator, so it has to be refused like an unknown key.
    QTest::newRow("enum number out of range")
        << orientation << QVariant(99) << QVariant::fromValue(Sample::Portrait) << true;
    // The property has no setter and keeps the 5 that fixed() returns.
    QTest::newRow("read-only property")
        << QStringLiteral("fixed") << QVariant(8) << QVariant(5) << true;
}

void TestPersistable::skipsValuesOfWrongType()
{
    QFETCH(QString, name);
    QFETCH(QVariant, stored);
    QFETCH(QVariant, expected);
    QFETCH(bool, skipped);

    Sample sample;
    if (skipped)
        WarningGuard::expect(QtWarningMsg,
                             QRegularExpression(QStringLiteral("skipped the stored value of")));
    // The second entry is valid in every row and shows that one refused value does not stop the
    // others from being applied.
    sample.apply({{name, stored}, {QStringLiteral("enabled"), true}});
    const QVariant actual = sample.property(name.toLatin1().constData());
    // Comparing two QVariants can convert between their types, so 12.0 could pass for 12. The type
    // is therefore checked on its own first.
    QCOMPARE(actual.userType(), expected.userType());
    QCOMPARE(actual, expected);
    QCOMPARE(sample.m_enabled, true);
}

void TestPersistable::roundTripsThroughJsonFile()
{
    WarningGuard::expect(QtWarningMsg, QRegularExpression(QStringLiteral("no property .*missing")));
    // Every value set here differs from its default, so a property lost on the way would show in
    // the restored object.
    Sample original;
    original.m_count = 21;
    // The umlaut and the quotation marks test the encoding and the escaping of the file.
    original.m_title = QStringLiteral("Ä \"quoted\"");
    original.m_enabled = true;
    // An eighth is exact in binary, so the value can be compared without a tolerance after the
    // trip through text.
    original.m_ratio = 0.125;
    original.m_tags = QStringList {QStringLiteral("p"), QStringLiteral("q")};
    original.m_orientation = Sample::Landscape;
    QVariantMap map;
    original.storeTo(map);

    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("state.json"));
    QVERIFY(VariantMapJsonSerializer::store(path, map, true));
    QVariantMap loaded;
    QVERIFY(VariantMapJsonSerializer::load(path, loaded));

    Sample restored;
    // The read-only property was stored as well; restoring it is refused.
    WarningGuard::expect(QtWarningMsg,
                         QRegularExpression(QStringLiteral("skipped the stored value of .*fixed")));
    restored.applyFrom(loaded);
    QCOMPARE(restored.m_count, 21);
    QCOMPARE(restored.m_title, original.m_title);
    QCOMPARE(restored.m_enabled, true);
    QCOMPARE(restored.m_ratio, 0.125);
    QCOMPARE(restored.m_tags, original.m_tags);
    QCOMPARE(restored.m_orientation, Sample::Landscape);
}

QTEST_GUILESS_MAIN(TestPersistable)
#include "tst_persistable.moc"
