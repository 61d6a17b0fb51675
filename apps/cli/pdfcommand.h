// The pdf subcommand of quillmere-report: the report page printed by the web engine.
#pragma once

#include "command.h"

class QCommandLineParser;

Command pdfCommand();

/// The print settings of parsed pdf options (page size, orientation, font size, the options file
/// merged over the defaults), without the web engine: a usage problem, or nothing. On success
/// \a optionsDocument receives the options document the page would be given.
QString pdfSettingsProblem(const QCommandLineParser &parser, QString *optionsDocument);
