// Placeholder until the real implementation lands.
#include "reportconverterhandler.h"
#include <QTextStream>
#include <QXmlStreamAttributes>

void ReportConverter::Handler::onSaveToCsv(QString, bool, QString, QString, bool) { emit csvExportComplete(false); }

