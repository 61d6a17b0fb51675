// Placeholder until the real implementation lands.
#include "reportconverterhandler.h"
#include <QTextStream>
#include <QXmlStreamAttributes>

#include "valueformatter.h"

// Yields a null pointer for every quantity and option set, so callers must test the result before
// use; both durationText overloads yield a null QString.
std::unique_ptr<korvane::utilities::ValueFormatter> ReportConverter::Handler::makeReportFormatter(const korvane::variables::Quantity &, int, int, int) { return nullptr; }

QString ReportConverter::Handler::durationText(double) { return {}; }

QString ReportConverter::Handler::durationText(double, const QLocale &) { return {}; }

