// Export of the screenshots of a report model as PNG files into one folder.
#include "imageexport.h"

#include "converterlogging.h"
#include "exportfile.h"

#include <QDir>
#include <QFile>

#include <charconv>
#include <cstdio>

namespace {

/// The time in the C format "%.6g" (six significant digits, "." as decimal point).
QString screenshotTimeText(double seconds)
{
    char buffer[40];
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    const auto result
        = std::to_chars(buffer, buffer + sizeof buffer, seconds, std::chars_format::general, 6);
    QString text = QString::fromLatin1(buffer, int(result.ptr - buffer));
#else
    const int length = std::snprintf(buffer, sizeof buffer, "%.6g", seconds);
    QString text = QString::fromLatin1(buffer, qBound(0, length, int(sizeof buffer) - 1));
    // snprintf follows the process locale; the name always uses ".".
    for (QChar &c : text) {
        if (c.isPunct() && c != QLatin1Char('-') && c != QLatin1Char('+'))
            c = QLatin1Char('.');
    }
#endif
    return text;
}

/// Characters that cannot stand in a file name on Windows, macOS or Linux, path separators
/// and control characters included.
bool isForbiddenInFileName(QChar c)
{
    switch (c.unicode()) {
    case '/':
    case '\\':
    case '<':
    case '>':
    case ':':
    case '"':
    case '|':
    case '?':
    case '*':
        return true;
    default:
        return c.category() == QChar::Other_Control;
    }
}

/// True when Windows treats \a part as a device: CON, PRN, AUX, NUL, COM0-9 or LPT0-9 (also
/// with superscript digits), in any case, alone or before an extension or trailing spaces.
bool isReservedDeviceName(const QString &part)
{
    QStringView stem(part);
    const int dot = part.indexOf(QLatin1Char('.'));
    if (dot >= 0)
        stem = stem.left(dot);
    while (stem.endsWith(QLatin1Char(' ')))
        stem.chop(1);
    if (stem.size() == 3) {
        for (const char *name : {"CON", "PRN", "AUX", "NUL"}) {
            if (stem.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
                return true;
        }
        return false;
    }
    if (stem.size() != 4)
        return false;
    const QStringView prefix = stem.left(3);
    if (prefix.compare(QLatin1String("COM"), Qt::CaseInsensitive) != 0
        && prefix.compare(QLatin1String("LPT"), Qt::CaseInsensitive) != 0)
        return false;
    const QChar digit = stem.at(3);
    return (digit >= QLatin1Char('0') && digit <= QLatin1Char('9')) || digit == QChar(0x00B9)
        || digit == QChar(0x00B2) || digit == QChar(0x00B3);
}

/// \a text made safe as a part of a file name inside the export folder: forbidden characters
/// and ".." become '_', and a Windows device name gets a leading '_'. Everything else stays.
QString safeFileNamePart(const QString &text)
{
    QString part = text;
    for (QChar &c : part) {
        if (isForbiddenInFileName(c))
            c = QLatin1Char('_');
    }
    part.replace(QLatin1String(".."), QLatin1String("__"));
    if (isReservedDeviceName(part))
        part.prepend(QLatin1Char('_'));
    return part;
}

QString screenshotFileName(const QString &baseName, double time, const DeviceInfo *device,
                           const QString &type)
{
    QString name = safeFileNamePart(baseName);
    name += QLatin1String("_screenshot-at_");
    name += screenshotTimeText(time);
    if (device && !device->name.isEmpty())
        name += QLatin1Char('-') + safeFileNamePart(device->name);
    if (device && !device->serialNumber.isEmpty())
        name += QLatin1Char('-') + safeFileNamePart(device->serialNumber);
    if (!type.isEmpty())
        name += QLatin1String("-type_") + safeFileNamePart(type);
    name += QLatin1String(".png");
    return name;
}

/// Writes \a png as the whole content of \a path; true when every byte reached the file.
bool writeImageFile(const QString &path, const QByteArray &png)
{
    // Never through a link planted at the image's name, and never half written.
    ExportFile file(path);
    if (!file.open()) {
        qCWarning(lcConverter) << "cannot open image file" << path << file.errorString();
        return false;
    }
    const bool ok = file.device().write(png) == png.size() && file.commit();
    if (!ok)
        qCWarning(lcConverter) << "writing the image file failed" << path << file.errorString();
    return ok;
}

} // namespace

namespace quillmere {

bool writeImages(const ReportModel &model, const QString &baseName, const QString &folder)
{
    const QDir directory(folder);
    bool allWritten = true;
    for (const auto &[time, byType] : model.screenshots) {
        for (auto typeIt = byType.cbegin(); typeIt != byType.cend(); ++typeIt) {
            const QHash<int, QByteArray> &byChannel = typeIt.value();
            for (auto it = byChannel.cbegin(); it != byChannel.cend(); ++it) {
                const DeviceInfo *device = nullptr;
                if (it.key() != -1) {
                    const auto found = model.devices.find(it.key());
                    if (found != model.devices.end())
                        device = &found->second;
                }
                const QString name = screenshotFileName(baseName, time, device, typeIt.key());
                // Later images are still written when one fails.
                if (!writeImageFile(directory.filePath(name), it.value()))
                    allWritten = false;
            }
        }
    }
    return allWritten;
}

} // namespace quillmere
