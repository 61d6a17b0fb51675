// The lower bound of any conversion: one QXmlStreamReader pass over a report that reads every
// token and does nothing with it. Prints "xmlpass_seconds S" and "xmlpass_tokens N".
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>
#include <QXmlStreamReader>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 2) {
        QTextStream(stderr) << "usage: bench_xmlpass REPORT\n";
        return 2;
    }
    QFile file(arguments.at(1));
    if (!file.open(QIODevice::ReadOnly)) {
        QTextStream(stderr) << "cannot open " << arguments.at(1) << '\n';
        return 1;
    }
    QElapsedTimer clock;
    clock.start();
    QXmlStreamReader reader(&file);
    qint64 tokens = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        ++tokens;
    }
    const double seconds = clock.nsecsElapsed() / 1e9;
    if (reader.hasError()) {
        QTextStream(stderr) << "XML error: " << reader.errorString() << '\n';
        return 1;
    }
    out << "xmlpass_seconds " << QString::number(seconds, 'f', 4) << '\n'
        << "xmlpass_tokens " << tokens << '\n';
    return 0;
}
