// Placeholder until the real implementation lands.
#include "reportconverterhandler.h"
#include <QTextStream>
#include <QXmlStreamAttributes>

void ReportConverter::Handler::onExportImagesTo(QString, QString) { emit imageExportComplete(true); }

