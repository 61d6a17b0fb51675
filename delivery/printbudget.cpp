// Memory estimate for printing a report page.
#include "printbudget.h"

#include <QByteArray>
#include <QFile>
#include <QList>

#include <algorithm>

namespace PrintBudget {

namespace {

// Measured with the pdf subcommand on generated reports (4 channels, 16 values per channel and
// row): the renderer's peak grows by about this much per printed row, over a base for the
// page's other tables, the diagrams and the engine itself.
constexpr qint64 basePeak = qint64(200) << 20;
constexpr qint64 bytesPerRow = 240 << 10;

qint64 readNumber(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    bool ok = false;
    const qint64 value = file.readAll().trimmed().toLongLong(&ok);
    return ok ? value : -1;
}

qint64 meminfoAvailable()
{
    QFile file(QStringLiteral("/proc/meminfo"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (!line.startsWith("MemAvailable:"))
            continue;
        const QList<QByteArray> fields = line.simplified().split(' ');
        bool ok = false;
        const qint64 kib = fields.value(1).toLongLong(&ok);
        return ok ? kib * 1024 : -1;
    }
    return -1;
}

/// Room left under the memory limit of this process's control group (version 1 or 2).
qint64 cgroupAvailable()
{
    QFile file(QStringLiteral("/proc/self/cgroup"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    qint64 best = -1;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(':');
        if (fields.size() < 3)
            continue;
        const QString group = QString::fromUtf8(fields.at(2));
        qint64 limit = -1;
        qint64 usage = -1;
        if (fields.at(1) == "memory") {
            const QString base = QStringLiteral("/sys/fs/cgroup/memory") + group;
            limit = readNumber(base + QStringLiteral("/memory.limit_in_bytes"));
            usage = readNumber(base + QStringLiteral("/memory.usage_in_bytes"));
        } else if (fields.at(0) == "0" && fields.at(1).isEmpty()) {
            const QString base = QStringLiteral("/sys/fs/cgroup") + group;
            limit = readNumber(base + QStringLiteral("/memory.max"));
            usage = readNumber(base + QStringLiteral("/memory.current"));
        }
        // No limit reads as "max" (version 2) or as a huge number (version 1).
        if (limit <= 0 || usage < 0 || limit >= (qint64(1) << 60))
            continue;
        const qint64 room = std::max<qint64>(0, limit - usage);
        best = best < 0 ? room : std::min(best, room);
    }
    return best;
}

} // namespace

qint64 estimatedPeak(qint64 rows)
{
    return basePeak + std::max<qint64>(0, rows) * bytesPerRow;
}

qint64 availableMemory()
{
    const qint64 system = meminfoAvailable();
    const qint64 group = cgroupAvailable();
    if (system < 0)
        return group;
    return group < 0 ? system : std::min(system, group);
}

bool fits(qint64 rows, qint64 available)
{
    if (available < 0)
        return true;
    return estimatedPeak(rows) <= available / 10 * 6;
}

bool fits(qint64 rows, Table table, qint64 available)
{
    return fits(table == Table::Drawn ? 0 : rows, available);
}

} // namespace PrintBudget
