// The pdf subcommand of quillmere-report: the report page printed by the web engine.
#pragma once

#include "command.h"

Command pdfCommand();
