// The report window when its page goes while the report is still being converted: the render
// process ends, the report is unloaded, or another report is loaded. The window must stay up,
// end in a consistent state and show only the report asked for last.
#include "gatedreport.h"
#include "warningguard.h"
#include "windowhost.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QtWebEngine/qtwebengineglobal.h>

#include <signal.h>
#include <sys/types.h>

using WindowTest::WindowHost;

namespace {

/// The parent of process \a pid, or 0.
pid_t parentOf(pid_t pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = stat.readAll();
    // "pid (name) state ppid ...": the name may hold spaces, so count from its closing bracket.
    const int close = line.lastIndexOf(')');
    const QList<QByteArray> fields = line.mid(close + 2).split(' ');
    return fields.size() > 1 ? pid_t(fields.at(1).toLong()) : 0;
}

QByteArray commandLineOf(pid_t pid)
{
    QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
    return cmdline.open(QIODevice::ReadOnly) ? cmdline.readAll() : QByteArray();
}

/// The web engine render processes started by this test: the children of its sandboxed zygote
/// (the other zygote forks the helper processes). They keep the zygote's command line.
QList<pid_t> ownRenderProcesses()
{
    QList<pid_t> found;
    QDirIterator it(QStringLiteral("/proc"));
    while (it.hasNext()) {
        it.next();
        bool number = false;
        const pid_t pid = pid_t(it.fileName().toLong(&number));
        if (!number || pid == ::getpid())
            continue;
        const pid_t parent = parentOf(pid);
        const QByteArray parentLine = commandLineOf(parent);
        if (parentLine.contains("--type=zygote") && !parentLine.contains("--no-zygote-sandbox")
            && parentOf(parent) == ::getpid())
            found.append(pid);
    }
    return found;
}

/// True once the page has parsed the report's first part (its heading), while the rest of the
/// report is still held at the gate.
bool pageHasFirstPart(const WindowHost &host)
{
    const QVariant result = host.runJavaScript(
        QStringLiteral("document.URL === 'report:///' && document.getElementsByTagName('h1')"
                       ".length > 0"),
        2000);
    return result.toBool();
}

/// Opens the gate when a test ends, before its window goes: the window's converter waits for
/// its worker, which must not be left waiting at the gate.
struct GateOpener
{
    ~GateOpener() { GatedReport::codec().release(); }
};

} // namespace

class TestPageGone : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void renderProcessEndsDuringConversion();
    void unloadDuringConversion();
    void loadDuringConversionShowsOnlyTheNewReport();

private:
    void startGatedConversion(WindowHost &host);
    void expectWindowRecovers(WindowHost &host);

    QTemporaryDir m_dir;
    QString m_gated;
    QString m_other;
};

void TestPageGone::initTestCase()
{
    WarningGuard::installForWebEngine();
    QVERIFY(m_dir.isValid());
    m_gated = m_dir.filePath(QStringLiteral("gated-report.kvxml"));
    QVERIFY(GatedReport::write(m_gated, GatedReport::report(QStringLiteral("Gated channel"))));
    m_other = m_dir.filePath(QStringLiteral("other-report.kvxml"));
    QVERIFY(QFile::copy(WindowTest::sampleReportPath(), m_other));
}

void TestPageGone::init()
{
    GatedReport::codec().arm();
}

/// Loads the gated report and waits until the page shows its first part while the converter
/// waits at the gate.
void TestPageGone::startGatedConversion(WindowHost &host)
{
    QVERIFY(host.waitIdle());
    host.loadFile(QUrl::fromLocalFile(m_gated));
    QTRY_VERIFY_WITH_TIMEOUT(GatedReport::codec().reached(), 30000);
    QVERIFY(host.viewModel()->property("reportBeingGenerated").toBool());
    QTRY_VERIFY_WITH_TIMEOUT(pageHasFirstPart(host), 30000);
    QVERIFY(host.viewModel()->property("reportBeingGenerated").toBool());
}

/// After the gate opens the cancelled conversion ends; the next report loads as usual.
void TestPageGone::expectWindowRecovers(WindowHost &host)
{
    GatedReport::codec().release();
    QVERIFY(host.loadReport(m_other));
    QCOMPARE(host.viewModel()->property("reportFile").toUrl(), QUrl::fromLocalFile(m_other));
    const QString text = host.runJavaScript(QStringLiteral("document.body.textContent")).toString();
    QVERIFY(text.contains(QStringLiteral("Bushing L1")));
    QVERIFY(!text.contains(QStringLiteral("Gated channel")));
}

/// Guards the use after free when the render process ends while the worker writes the page:
/// the web engine deletes the page device with its request.
void TestPageGone::renderProcessEndsDuringConversion()
{
    GateOpener opener;
    WindowHost host;
    QVERIFY2(host.window(), qPrintable(host.errors()));
    startGatedConversion(host);
    if (QTest::currentTestFailed())
        return;
    const QList<pid_t> renderers = ownRenderProcesses();
    QVERIFY(!renderers.isEmpty());
    // The window logs the end of the page's render process.
    WarningGuard::expect(QtWarningMsg,
                         QRegularExpression(QStringLiteral("render process terminated: status ")));
    for (const pid_t pid : renderers)
        QCOMPARE(::kill(pid, SIGKILL), 0);

    QObject *vm = host.viewModel();
    QTRY_VERIFY_WITH_TIMEOUT(!vm->property("reportBeingGenerated").toBool(), 30000);
    QVERIFY(!vm->property("reportFileLoaded").toBool());
    QVERIFY(!vm->property("reportGenerated").toBool());
    // The worker goes on after the page has gone: its writes must find a live pipe.
    expectWindowRecovers(host);
}

/// Guards the use after free when the report is unloaded while the worker writes the page.
void TestPageGone::unloadDuringConversion()
{
    GateOpener opener;
    WindowHost host;
    QVERIFY2(host.window(), qPrintable(host.errors()));
    startGatedConversion(host);
    if (QTest::currentTestFailed())
        return;
    QObject *vm = host.viewModel();
    QVERIFY(QMetaObject::invokeMethod(vm, "unloadReportFile"));
    QVERIFY(!vm->property("reportBeingGenerated").toBool());
    QVERIFY(!vm->property("reportFileLoaded").toBool());
    QTRY_VERIFY_WITH_TIMEOUT(
        host.webView()->property("url").toString().endsWith(QStringLiteral("BlankPage.html")),
        30000);
    QTRY_VERIFY_WITH_TIMEOUT(!host.webViewLoading(), 30000);
    expectWindowRecovers(host);
}

/// Guards title, page and exports of different reports: loading a report while another
/// converts cancels that conversion, so everything shown and exported is the new report's.
void TestPageGone::loadDuringConversionShowsOnlyTheNewReport()
{
    GateOpener opener;
    WindowHost host;
    QVERIFY2(host.window(), qPrintable(host.errors()));
    startGatedConversion(host);
    if (QTest::currentTestFailed())
        return;
    QObject *vm = host.viewModel();
    host.loadFile(QUrl::fromLocalFile(m_other));
    QVERIFY(!host.object("fileCouldNotBeLoadedDialog")->property("visible").toBool());
    GatedReport::codec().release();
    QVERIFY(host.waitIdle());
    QVERIFY(vm->property("reportGenerated").toBool());
    QVERIFY(vm->property("reportFileLoaded").toBool());
    QCOMPARE(vm->property("reportFile").toUrl(), QUrl::fromLocalFile(m_other));
    const QString text = host.runJavaScript(QStringLiteral("document.body.textContent")).toString();
    QVERIFY(text.contains(QStringLiteral("Bushing L1")));
    QVERIFY(!text.contains(QStringLiteral("Gated channel")));
    QVERIFY(!text.contains(QStringLiteral("Field 1")));

    QTemporaryDir exportDir;
    QVERIFY(exportDir.isValid());
    vm->setProperty("csvFolder", QUrl::fromLocalFile(exportDir.path()));
    QVERIFY(QMetaObject::invokeMethod(vm, "exportAsCsv"));
    QTRY_VERIFY_WITH_TIMEOUT(!vm->property("csvBeingGenerated").toBool(), 30000);
    QVERIFY(vm->property("csvGenerationSuccessful").toBool());
    QFile csv(exportDir.filePath(QStringLiteral("other-report.csv")));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QByteArray data = csv.readAll();
    QVERIFY(data.contains("Bushing L1"));
    QVERIFY(!data.contains("Gated channel"));
    QVERIFY(!QFileInfo::exists(exportDir.filePath(QStringLiteral("gated-report.csv"))));
}

int main(int argc, char **argv)
{
    // Settings, web storage and caches of this run stay in a folder of their own.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home.filePath(QStringLiteral("cache"))));
    QtWebEngine::initialize();
    QGuiApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    app.setOrganizationName(QStringLiteral("ARVENKO"));
    app.setOrganizationDomain(QStringLiteral("arvenko.example"));
    TestPageGone tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_pagegone.moc"
