// Runs the fuzz entry over every file of the folders in QUILLMERE_FUZZ_INPUTS (or the arguments):
// a broken promise aborts, so the test fails on the first input that breaks one. Built once for
// the report fuzzer's entry and once (QUILLMERE_REPLAY_ARGUMENTS) for the argument fuzzer's.
#ifdef QUILLMERE_REPLAY_ARGUMENTS
#include "argumentsfuzzentry.h"
namespace fuzzentry = quillmereargsfuzz;
#else
#include "reportfuzzentry.h"
namespace fuzzentry = quillmerefuzz;
#endif

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>

#include <cstdio>

int main(int argc, char **argv)
{
    QStringList folders;
    for (int i = 1; i < argc; ++i)
        folders << QString::fromLocal8Bit(argv[i]);
    if (folders.isEmpty())
        folders = qEnvironmentVariable("QUILLMERE_FUZZ_INPUTS")
                      .split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (folders.isEmpty()) {
        std::fprintf(stderr, "usage: %s FOLDER... (or QUILLMERE_FUZZ_INPUTS)\n", argv[0]);
        return 2;
    }
    // An entry may change the current folder.
    for (QString &folder : folders)
        folder = QDir(folder).absolutePath();
    fuzzentry::initialize(&argc, &argv);

    int count = 0;
    for (const QString &folder : qAsConst(folders)) {
        const QDir dir(folder);
        if (!dir.exists()) {
            std::fprintf(stderr, "missing input folder %s\n", qPrintable(folder));
            return 2;
        }
        const QStringList names = dir.entryList(QDir::Files, QDir::Name);
        for (const QString &name : names) {
            QFile file(dir.filePath(name));
            if (!file.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "cannot read %s\n", qPrintable(file.fileName()));
                return 2;
            }
            const QByteArray data = file.readAll();
            std::fprintf(stderr, "replaying %s (%d bytes)\n", qPrintable(file.fileName()),
                         int(data.size()));
            fuzzentry::runOneInput(reinterpret_cast<const std::uint8_t *>(data.constData()),
                                   std::size_t(data.size()));
            ++count;
        }
    }
    if (count == 0) {
        std::fprintf(stderr, "no inputs found\n");
        return 2;
    }
    std::printf("%d inputs replayed, all checks held\n", count);
    return 0;
}
