// The base size and the default font of the themed user interface.
#pragma once

#include <QFont>
#include <QObject>

class FontHelper : public QObject
{
    Q_OBJECT
    /// The unit every themed size is a multiple of, in pixels (16 at 96 dpi).
    Q_PROPERTY(int stdSize READ stdSize CONSTANT)
    /// The theme font (Open Sans when the theme fonts are available) at the body text size.
    Q_PROPERTY(QFont defaultFont READ defaultFont CONSTANT)
    /// The families the theme font files provided; empty when none could be loaded.
    Q_PROPERTY(QStringList themeFamilies READ themeFamilies CONSTANT)

public:
    explicit FontHelper(QObject *parent = nullptr);

    int stdSize() const { return m_stdSize; }
    QFont defaultFont() const { return m_defaultFont; }
    QStringList themeFamilies() const { return m_themeFamilies; }

    /// The default font scaled by \a factor, for texts larger or smaller than body text.
    Q_INVOKABLE QFont scaledFont(qreal factor) const;

    /// The body text size for a given base size: seven eighths of it.
    static int textPixelSize(int stdSize);

private:
    static QStringList loadThemeFonts();
    static int computeStdSize();

    QStringList m_themeFamilies;
    int m_stdSize = 16;
    QFont m_defaultFont;
};
