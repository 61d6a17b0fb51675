// Placeholder until the real implementation lands.
#include "reportconverterhandler.h"
#include <QTextStream>
#include <QXmlStreamAttributes>

// Defines seven Handler members with empty bodies, so a call to one of them returns at once,
// writes nothing and leaves the handler's state as it was.
void ReportConverter::Handler::writeDocumentHead() {}

void ReportConverter::Handler::writeTitle() {}

void ReportConverter::Handler::writeChannelWidthStyle() {}

void ReportConverter::Handler::composeBody() {}

void ReportConverter::Handler::writeTimeHeaderStyle() {}

void ReportConverter::Handler::writeTableOfContents() {}

void ReportConverter::Handler::writeDocumentEnd() {}

