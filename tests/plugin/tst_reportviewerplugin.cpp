// The plug-in as a QML engine loads it from the build's QML folder.
#include "warningguard.h"

#include <QFile>
#include <QPluginLoader>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QTest>
#include <QWebEngineUrlScheme>

#include <memory>

// Loads the report viewer module through one QML engine and checks what a QML user gets from it:
// the types it offers or refuses, the values its properties carry, and the effects that loading it
// has on the whole process. initTestCase() sets up the environment and the import path before
// anything is imported. The tests up to pluginInstanceIsShared() go through create(), which
// compiles a snippet behind the module's import and hands back the object or the error text. That
// last test goes round the engine and opens the library file itself.
class TestReportViewerPlugin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void createsReportViewModel();
    void optionsViewModelIsUncreatable();
    void privateComponentsAreNoModuleTypes_data();
    void privateComponentsAreNoModuleTypes();
    void pageSettingsReachQmlAsNumbers();
    void registersTheReportScheme();
    void leavesTheHostsChromiumFlagsAlone();
    void pluginInstanceIsShared();

private:
    std::unique_ptr<QObject> create(const QByteArray &qml, QString *errors = nullptr);
    QQmlEngine m_engine;
};

void TestReportViewerPlugin::initTestCase()
{
    WarningGuard::installForWebEngine();
    QStandardPaths::setTestModeEnabled(true);
    // Set before the first import can load the plug-in; leavesTheHostsChromiumFlagsAlone() later
    // expects exactly this value.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--host-flag");
    m_engine.addImportPath(QStringLiteral(QUILLMERE_QML_DIR));
}

std::unique_ptr<QObject> TestReportViewerPlugin::create(const QByteArray &qml, QString *errors)
{
    QQmlComponent component(&m_engine);
    component.setData("import QtQml 2.15\nimport ARVENKO.Quillmere.ReportViewer 1.0\n" + qml,
                      QUrl(QStringLiteral("qrc:/test.qml")));
    std::unique_ptr<QObject> object(component.create());
    // A caller that passes errors expects to judge the failure itself, so nothing is logged for
    // it; the text is empty on success. Without errors, a null object is explained by a warning.
    if (errors)
        *errors = component.errorString();
    else if (!object)
        qWarning() << component.errorString();
    return object;
}

void TestReportViewerPlugin::createsReportViewModel()
{
    const auto object = create("ReportViewModel { zoomFactor: 2 }");
    QVERIFY(object);
    QCOMPARE(object->metaObject()->className(), "ReportViewModel");
    QCOMPARE(object->property("zoomFactor").toDouble(), 2.0);
    QVERIFY(object->property("optionsVM").value<QObject *>());
    QCOMPARE(object->property("webViewUrl").toUrl(),
             QUrl("qrc:///ARVENKO/Quillmere/ReportViewer/html/BlankPage.html"));
}

void TestReportViewerPlugin::optionsViewModelIsUncreatable()
{
    QString errors;
    // Creating a component that failed to compile says so.
    WarningGuard::expect(QtWarningMsg, "QQmlComponent: Component is not ready");
    const auto object = create("ReportOptionsViewModel {}", &errors);
    QVERIFY(!object);
    // The text tells a type that is known but refused from an unknown one, for which the engine
    // would say "is not a type".
    QVERIFY2(errors.contains(QStringLiteral("cannot be instantiated from QML")),
             qPrintable(errors));
}

void TestReportViewerPlugin::privateComponentsAreNoModuleTypes_data()
{
    QTest::addColumn<QString>("component");
    const QStringList components = {
        QStringLiteral("ChannelOptionCheckBox"), QStringLiteral("DragGrip"),
        QStringLiteral("DraggableRow"),          QStringLiteral("ExportDialog"),
        QStringLiteral("ExportMessage"),         QStringLiteral("FolderField"),
        QStringLiteral("OptionCheckBox"),        QStringLiteral("OptionComboBox"),
        QStringLiteral("QuantityChoice"),        QStringLiteral("QuestionDialog"),
        QStringLiteral("SectionHeader"),
    };
    for (const QString &component : components)
        QTest::newRow(qPrintable(component)) << component;
}

/// The module's files use their private components from the module's resources; the module does
/// not offer them to its users.
void TestReportViewerPlugin::privateComponentsAreNoModuleTypes()
{
    QFETCH(QString, component);
    QString errors;
    // Creating a component that failed to compile is what Qt warns about.
    WarningGuard::expect(QtWarningMsg, "QQmlComponent: Component is not ready");
    const auto object = create(component.toUtf8() + " {}", &errors);
    QVERIFY(!object);
    QVERIFY2(errors.contains(QStringLiteral("is not a type")), qPrintable(errors));
    // The import above has loaded the plug-in and with it the module's resources.
    QVERIFY(QFile::exists(
        QStringLiteral(":/ARVENKO/Quillmere/ReportViewer/private/%1.qml").arg(component)));
}

void TestReportViewerPlugin::pageSettingsReachQmlAsNumbers()
{
    // Both var properties are bindings. Component.onCompleted changes the indexes while create()
    // is still running, so the new values arrive here only if optionsVM signals its changes.
    const auto object = create(R"(ReportViewModel {
        property var size: optionsVM.pdfPageSize
        property var orientation: optionsVM.pdfPageOrientation
        property string sizeType: typeof optionsVM.pdfPageSize
        Component.onCompleted: { optionsVM.pdfPageSizeIdx = 3; optionsVM.pdfPageOrientationIdx = 1 }
    })");
    QVERIFY(object);
    // toInt() would also accept a string such as "8", so the type that QML sees is checked on its
    // own.
    QCOMPARE(object->property("sizeType").toString(), QStringLiteral("number"));
    // The index is a position in a list, not the enum value: index 3 has to come out as 8.
    QCOMPARE(object->property("size").toInt(), 8); // QPageSize::A3
    QCOMPARE(object->property("orientation").toInt(), 1); // QPageLayout::Landscape
}

void TestReportViewerPlugin::registersTheReportScheme()
{
    // The object dies at the end of the statement; what counts is that the import has loaded the
    // plug-in, even when this test runs alone.
    QVERIFY(create("ReportViewModel {}"));
    // For an unknown name this returns a default scheme with an empty name, so comparing the name
    // is what proves the registration.
    const QWebEngineUrlScheme scheme = QWebEngineUrlScheme::schemeByName("report");
    QCOMPARE(scheme.name(), QByteArray("report"));
    QCOMPARE(scheme.syntax(), QWebEngineUrlScheme::Syntax::Path);
    QVERIFY(scheme.flags().testFlag(QWebEngineUrlScheme::LocalScheme));
    QVERIFY(scheme.flags().testFlag(QWebEngineUrlScheme::ContentSecurityPolicyIgnored));
}

/// Guards against the plug-in turning off the web engine's security through the environment.
void TestReportViewerPlugin::leavesTheHostsChromiumFlagsAlone()
{
    QVERIFY(create("ReportViewModel {}"));
    QCOMPARE(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"), QByteArray("--host-flag"));
}

void TestReportViewerPlugin::pluginInstanceIsShared()
{
    QPluginLoader loader(QStringLiteral(
        QUILLMERE_QML_DIR "/ARVENKO/Quillmere/ReportViewer/libReportViewerPlugin.so"));
    QObject *first = loader.instance();
    QVERIFY2(first, qPrintable(loader.errorString()));
    QCOMPARE(loader.instance(), first);
    QCOMPARE(first->metaObject()->className(), "ReportViewerPlugin");
    QCOMPARE(loader.metaData().value("IID").toString(),
             QStringLiteral("org.qt-project.Qt.QQmlExtensionInterface"));
}

QTEST_MAIN(TestReportViewerPlugin)
#include "tst_reportviewerplugin.moc"
