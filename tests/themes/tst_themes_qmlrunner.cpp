// Qt Quick Test runner of the themed QML modules.
#include <QLocale>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QtQuickTest>

class ThemesTestSetup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        // The language choice is stored in the settings folder: keep it out of the user's one.
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setApplicationName(QStringLiteral("tst_themes"));
        QLocale::setDefault(QLocale(QLocale::English));
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral(QUILLMERE_QML_DIR));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(tst_themes, ThemesTestSetup)

#include "tst_themes_qmlrunner.moc"
