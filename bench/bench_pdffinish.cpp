// Times the PDF finishing step (footers, outline, information, write): on a PDF given on the
// command line, or on a drawn PDF of --pages pages. Prints figures, asserts nothing.
#include "pdffinisher.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

bool drawPages(const QString &path, int pages)
{
    QPdfWriter writer(path);
    writer.setResolution(72);
    writer.setPageSize(QPageSize(QPageSize::A4));
    QPainter painter(&writer);
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            writer.newPage();
        for (int line = 0; line < 60; ++line)
            painter.drawText(QPointF(40, 40 + 12 * line),
                             QStringLiteral("page %1 line %2: 12.34 pC 5.678 kV 50.01 Hz")
                                 .arg(page + 1)
                                 .arg(line + 1));
    }
    return painter.end();
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("pdf"), QStringLiteral("A printed PDF file."));
    parser.addOption({QStringLiteral("pages"), QStringLiteral("Pages to draw without a file."),
                      QStringLiteral("N"), QStringLiteral("500")});
    parser.addHelpOption();
    parser.process(app);

    QTextStream out(stdout);
    QTemporaryDir dir;
    QString source = parser.positionalArguments().value(0);
    if (source.isEmpty()) {
        source = dir.filePath(QStringLiteral("drawn.pdf"));
        if (!drawPages(source, parser.value(QStringLiteral("pages")).toInt()))
            return 1;
    }
    PdfFinishOptions options;
    options.title = QStringLiteral("PD Measurement Report");
    options.orderNumber = QStringLiteral("PO-2025-3963");
    options.specimen = QStringLiteral("HV cable joint, 127/220 kV");
    options.testDate = QStringLiteral("2025-08-11");
    options.operatorName = QStringLiteral("S. Brandt");

    const QString target = dir.filePath(QStringLiteral("finished.pdf"));
    QElapsedTimer timer;
    timer.start();
    QString error;
    if (!finishReportPdf(source, options, target, &error)) {
        out << "failed: " << error << '\n';
        return 1;
    }
    out << "finished " << source << " (" << QFileInfo(source).size() / 1024 << " KiB) into "
        << QFileInfo(target).size() / 1024 << " KiB in " << timer.elapsed() << " ms\n";
    return 0;
}
