// The summary subcommand of quillmere-report: one row per report for trending.
#pragma once

#include "command.h"

Command summaryCommand();
