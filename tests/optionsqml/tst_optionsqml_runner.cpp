// Qt Quick Test runner of the module's option forms, with the module from the build tree.
#include <QLocale>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QtQuickTest>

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
    }
};

QUICK_TEST_MAIN_WITH_SETUP(tst_optionsqml, OptionsTestSetup)

#include "tst_optionsqml_runner.moc"
