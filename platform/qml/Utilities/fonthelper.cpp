// The base size and the default font of the themed user interface.
#include "fonthelper.h"
#include "qmllogging.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kBaseStdSize = 16;
constexpr qreal kReferenceDpi = 96.0;

QString themeFontFolder()
{
    return QStringLiteral(":/ARVENKO/Themes/fonts");
}

// The regular face first, so that its family becomes the default one.
QStringList themeFontFiles()
{
    QStringList files
        = QDir(themeFontFolder()).entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name);
    const QString regular = QStringLiteral("segoeui.ttf");
    if (files.removeOne(regular))
        files.prepend(regular);
    return files;
}

} // namespace

FontHelper::FontHelper(QObject *parent)
    : QObject(parent), m_themeFamilies(loadThemeFonts()), m_stdSize(computeStdSize())
{
    m_defaultFont = QGuiApplication::font();
    if (!m_themeFamilies.isEmpty())
        m_defaultFont.setFamily(m_themeFamilies.first());
    m_defaultFont.setPixelSize(textPixelSize(m_stdSize));
}

QFont FontHelper::scaledFont(qreal factor) const
{
    QFont font = m_defaultFont;
    font.setPixelSize(std::max(1, qRound(m_defaultFont.pixelSize() * factor)));
    return font;
}

int FontHelper::textPixelSize(int stdSize)
{
    return std::max(1, qRound(stdSize * 0.875));
}

// The font database keeps application fonts for the whole process, so they are added once.
QStringList FontHelper::loadThemeFonts()
{
    static const QStringList families = [] {
        QStringList loaded;
        for (const QString &file : themeFontFiles()) {
            const QString path = themeFontFolder() + QLatin1Char('/') + file;
            const int id = QFontDatabase::addApplicationFont(path);
            if (id < 0) {
                qCWarning(lcUi) << "could not load the theme font" << path;
                continue;
            }
            for (const QString &family : QFontDatabase::applicationFontFamilies(id)) {
                if (!loaded.contains(family))
                    loaded.append(family);
            }
        }
        if (loaded.isEmpty())
            qCDebug(lcUi) << "no theme fonts available; the application font is used";
        return loaded;
    }();
    return families;
}

// Follows the screen's logical resolution so that a system scaled to 120 dpi gets larger controls.
int FontHelper::computeStdSize()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const qreal dpi = screen ? screen->logicalDotsPerInchY() : kReferenceDpi;
    const qreal scale = std::max<qreal>(1.0, dpi / kReferenceDpi);
    return qRound(kBaseStdSize * scale);
}
