// Qt Quick Test runner of the module's option forms, with the module from the build tree and
// the web engine set up for the tests that give the forms a page view.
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
