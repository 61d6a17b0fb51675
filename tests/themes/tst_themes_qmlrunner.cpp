// Qt Quick Test runner of the themed QML modules.
#include "warningguard.h"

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
        // Installed once the event loop runs, on top of the handler Qt Quick Test sets up when
        // it starts the test file: a QML warning then fails the test.
        QMetaObject::invokeMethod(
            engine, [] { WarningGuard::installForWebEngine(); }, Qt::QueuedConnection);
        engine->addImportPath(QStringLiteral(QUILLMERE_QML_DIR));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(tst_themes, ThemesTestSetup)

#include "tst_themes_qmlrunner.moc"
