// Placeholder until the real implementation lands.
#include "reportconverterhandler.h"
#include <QTextStream>
#include <QXmlStreamAttributes>

void ReportConverter::Handler::writeAssessmentTable() {}

void ReportConverter::Handler::writePassFailRows(bool) {}

void ReportConverter::Handler::writeIncExtRows(bool) {}

