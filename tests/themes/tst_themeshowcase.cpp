// Renders the themed components in a showcase window and keeps screenshots of it.
#include "warningguard.h"

#include <QDir>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QStandardPaths>
#include <QtTest>

#include <memory>
#include <utility>

// Builds the showcase window from Showcase.qml anew for each test function and each data row, then
// checks its minimum size, its titles and the colours of rendered pixels, and saves pictures of
// several states. init() creates the engine and then the window, and cleanup() checks for warnings
// and destroys both in the opposite order. The tests reach the QML items through properties of the
// root window. Colour checks go through grab(), which yields an image in physical pixels, and
// pixelAt(), which converts a logical scene position into that image.
class TestThemeShowcase : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void windowTakesContentMinimumSize();
    void systemTitleIsPlainText();
    void titleBarIsDarkSlateWithYellowLine();
    void contentAreaIsWhite();
    void screenshots_data();
    void screenshots();

private:
    QImage grab(const QString &name);
    QColor pixelAt(const QImage &image, const QPointF &logicalPoint) const;

    // Created in init() and deleted by hand in cleanup(); the parent given to it only matters if
    // cleanup() does not get that far.
    QQmlEngine *m_engine = nullptr;
    std::unique_ptr<QQuickWindow> m_window;
    QDir m_screenshotDir;
};

void TestThemeShowcase::initTestCase()
{
    // A warning from QML (a binding error, a type error, a failed load) means a broken component.
    WarningGuard::installForWebEngine();
    QStandardPaths::setTestModeEnabled(true);
    // The texts in the window and the pictures must not depend on the language of the machine.
    QLocale::setDefault(QLocale(QLocale::English));
    m_screenshotDir = QDir(QStringLiteral(QUILLMERE_BINARY_DIR "/screenshots"));
    // Creates the folder itself with any missing parents, and also succeeds when it already
    // exists.
    QVERIFY(m_screenshotDir.mkpath(QStringLiteral(".")));
}

void TestThemeShowcase::init()
{
    m_engine = new QQmlEngine(this);
    m_engine->addImportPath(QStringLiteral(QUILLMERE_QML_DIR));
    QQmlComponent component(
        m_engine,
        QUrl::fromLocalFile(QStringLiteral(QUILLMERE_SOURCE_DIR "/tests/themes/Showcase.qml")));
    QObject *object = component.create();
    QVERIFY2(object, qPrintable(component.errorString()));
    // A root object that is not a window makes the cast null, which the next check reports.
    m_window.reset(qobject_cast<QQuickWindow *>(object));
    QVERIFY(m_window);
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // The width may settle only after the window is exposed, so it is polled instead of compared
    // once.
    QTRY_COMPARE(m_window->width(), 1040);
}

void TestThemeShowcase::cleanup()
{
    QUILLMERE_VERIFY_NO_WARNINGS();
    // The window goes before the engine, because its items and bindings still depend on the engine
    // that created them.
    m_window.reset();
    delete m_engine;
    m_engine = nullptr;
}

void TestThemeShowcase::windowTakesContentMinimumSize()
{
    const qreal contentWidth = m_window->property("contentMinimumWidth").toReal();
    const qreal contentHeight = m_window->property("contentMinimumHeight").toReal();
    const auto *titleBar = m_window->property("titleBar").value<QQuickItem *>();
    QVERIFY(titleBar);
    QVERIFY(contentWidth > 0);
    // Window sizes are whole pixels while content sizes can be fractional, so a content width of
    // 640.2 needs at least 641. The window may ask for more than the content does.
    QVERIFY(m_window->minimumWidth() >= qCeil(contentWidth));
    // The height must match exactly, with the sum rounded once: 32.5 + 400.5 gives 433, whereas
    // rounding each part up would give 434.
    QCOMPARE(m_window->minimumHeight(), qCeil(titleBar->height() + contentHeight));
}

void TestThemeShowcase::systemTitleIsPlainText()
{
    // title() reads the title of the native window, which cannot show markup. The property read
    // below finds the title as the QML side holds it, with its tags.
    QCOMPARE(m_window->title(),
             QStringLiteral("Report Viewer for ARVENKO TERVO Suite - sample.kvxml"));
    QCOMPARE(m_window->property("title").toString(),
             QStringLiteral("Report Viewer for ARVENKO TERVO Suite - <i>sample.kvxml</i>"));
}

void TestThemeShowcase::titleBarIsDarkSlateWithYellowLine()
{
    const QImage image = grab(QString());
    const auto *titleBar = m_window->property("titleBar").value<QQuickItem *>();
    QVERIFY(titleBar);
    // Samples the middle of the bar, 3 logical pixels below its top edge.
    const QColor bar = pixelAt(image, titleBar->mapToScene(QPointF(titleBar->width() * 0.5, 3)));
    QVERIFY2(bar.lightnessF() < 0.3, qPrintable(bar.name()));
    // The yellow line is the last pixel row of the title bar, hence height() - 1. Red and green
    // must be high and blue low, which leaves room for small differences in shade.
    const QColor line = pixelAt(image, titleBar->mapToScene(QPointF(5, titleBar->height() - 1)));
    QVERIFY2(line.red() > 200 && line.green() > 160 && line.blue() < 80, qPrintable(line.name()));
}

void TestThemeShowcase::contentAreaIsWhite()
{
    const QImage image = grab(QString());
    const auto *bar = m_window->property("scrollBar").value<QQuickItem *>();
    QVERIFY(bar);
    // Just left of the scroll bar, below the controls.
    const QColor content = pixelAt(image, bar->mapToScene(QPointF(-4, bar->height() - 4)));
    QCOMPARE(content, QColor(Qt::white));
}

void TestThemeShowcase::screenshots_data()
{
    // "setUp" selects what happens before the grab: empty leaves the window as it is, a name
    // ending in "()" is a method of the window, and other names are window properties holding an
    // object to open. "glass" is handled on its own.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("setUp");

    QTest::newRow("window with controls") << QStringLiteral("themes-showcase") << QString();
    QTest::newRow("overwrite question")
        << QStringLiteral("themes-dialog") << QStringLiteral("dialog");
    QTest::newRow("options dialog")
        << QStringLiteral("themes-options-dialog") << QStringLiteral("optionsDialog");
    QTest::newRow("report being generated")
        << QStringLiteral("themes-glass") << QStringLiteral("glass");
    QTest::newRow("language list")
        << QStringLiteral("themes-languages") << QStringLiteral("openLanguageList()");
    QTest::newRow("keyboard focus and open list")
        << QStringLiteral("themes-focus") << QStringLiteral("showKeyboardFocus()");
}

void TestThemeShowcase::screenshots()
{
    QFETCH(QString, name);
    QFETCH(QString, setUp);
    // Must be tested before the general property case, which would try to call open() on the
    // glass.
    if (setUp == QLatin1String("glass")) {
        auto *glass = m_window->property("glass").value<QObject *>();
        QVERIFY(glass);
        glass->setProperty("isEnabled", false);
        QTRY_VERIFY(glass->property("frosted").toBool());
        // A fixed pause for the drawing to settle, since the property alone does not tell that the
        // new look is on screen.
        QTest::qWait(300);
    } else if (setUp.endsWith(QLatin1String("()"))) {
        // invokeMethod() takes the bare name, so "openLanguageList()" is cut to
        // "openLanguageList". An unknown method returns false and fails the row.
        QVERIFY(QMetaObject::invokeMethod(m_window.get(), qPrintable(setUp.chopped(2))));
        QTest::qWait(300);
    } else if (!setUp.isEmpty()) {
        auto *dialog = m_window->property(qPrintable(setUp)).value<QObject *>();
        QVERIFY(dialog);
        QVERIFY(QMetaObject::invokeMethod(dialog, "open"));
        QTRY_VERIFY(dialog->property("visible").toBool());
    }
    const QImage image = grab(name);
    QVERIFY(!image.isNull());
    // The grab is in physical pixels: a 1040 wide window at a device pixel ratio of 2 gives an
    // image 2080 wide.
    QCOMPARE(image.size(), m_window->size() * m_window->devicePixelRatio());
}

QImage TestThemeShowcase::grab(const QString &name)
{
    QImage image = m_window->grabWindow();
    // The software renderer on the offscreen platform grabs nothing; the platform's screen keeps
    // the window's last frame.
    if (image.isNull())
        image = m_window->screen()->grabWindow(m_window->winId()).toImage();
    // The colour tests pass an empty name and so leave no file behind.
    if (!name.isEmpty())
        image.save(m_screenshotDir.filePath(name + QStringLiteral(".png")));
    return image;
}

QColor TestThemeShowcase::pixelAt(const QImage &image, const QPointF &logicalPoint) const
{
    // At a ratio of 1.5 the logical point (5, 31) becomes (7.5, 46.5), which toPoint() rounds to
    // the pixel (8, 47).
    const QPointF physical = logicalPoint * m_window->devicePixelRatio();
    return image.pixelColor(physical.toPoint());
}

QTEST_MAIN(TestThemeShowcase)
#include "tst_themeshowcase.moc"
