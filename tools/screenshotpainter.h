// Draws small stand-in screenshots of the measuring software's views as PNG files.
#pragma once

#include <QByteArray>
#include <QString>

class RandomSource;

class ScreenshotPainter
{
public:
    static constexpr int width = 240;
    static constexpr int height = 160;

    /// A PNG image of the view \a type; \a channel picks the curve colour.
    static QByteArray paintPng(const QString &type, int channel, RandomSource &random);
};
