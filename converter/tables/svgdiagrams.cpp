// Placeholder until the real implementation lands.
#include "reportconverterhandler.h"
#include <QTextStream>
#include <QXmlStreamAttributes>

// These functions have empty bodies, so calling them writes nothing to the given stream and leaves
// the state of the handler unchanged.
void ReportConverter::Handler::createTimeDiagram(QTextStream &, int, const QString &, const QString &) {}

void ReportConverter::Handler::createQvDiagram(QTextStream &, int, const QString &, const QString &) {}

void ReportConverter::Handler::onRecreateSVGDiagrams(int, QString, QString) {}

