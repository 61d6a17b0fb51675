// Qt Quick Test runner of the module's option forms, with the module from the build tree and
// the web engine set up for the tests that give the forms a page view.
#include "warningguard.h"

#include <QLocale>
#include <QQmlContext>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QUrl>
#include <QtQuickTest>
#include <QtWebEngine/qtwebengineglobal.h>

class OptionsTestSetup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        // The view models keep their settings in the settings folder: keep it out of the user's.
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setApplicationName(QStringLiteral("tst_optionsqml"));
        QCoreApplication::setOrganizationName(QStringLiteral("tst_optionsqml"));
        QLocale::setDefault(QLocale(QLocale::English));
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        // Installed once the event loop runs, on top of the handler Qt Quick Test sets up when
        // it starts the test file: a QML warning then fails the test.
        QMetaObject::invokeMethod(
            engine, [] { WarningGuard::installForWebEngine(); }, Qt::QueuedConnection);
        engine->addImportPath(QStringLiteral(QUILLMERE_QML_DIR));
        engine->rootContext()->setContextProperty(
            QStringLiteral("sampleReportUrl"),
            QUrl::fromLocalFile(
                QStringLiteral(QUILLMERE_SOURCE_DIR "/samples/sample-report.kvxml")));
    }
};

int main(int argc, char **argv)
{
    // Before the application exists, as the web engine requires.
    QtWebEngine::initialize();
    OptionsTestSetup setup;
    return quick_test_main_with_setup(argc, argv, "tst_optionsqml", nullptr, &setup);
}

#include "tst_optionsqml_runner.moc"
