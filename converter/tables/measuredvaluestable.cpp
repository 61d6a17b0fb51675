// Placeholder until the real implementation lands.
#include "reportconverterhandler.h"
#include <QTextStream>
#include <QXmlStreamAttributes>

void ReportConverter::Handler::writeDataFeedScript() {}

void ReportConverter::Handler::writeMeasuredValuesTable() {}

