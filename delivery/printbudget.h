// How much memory the web engine's renderer needs to print a report page, and whether that is
// there: a page too large to print is refused with a message instead of the renderer being
// killed when the machine runs out of memory.
#pragma once

#include <QtGlobal>

namespace PrintBudget {

/// The renderer's expected peak for printing a page with \a rows measured rows: a base plus a
/// measured amount per printed row.
qint64 estimatedPeak(qint64 rows);

/// The memory available to this process now: the kernel's estimate of available memory,
/// limited by the memory control group the process runs in; -1 when unknown.
qint64 availableMemory();

/// Whether printing \a rows rows stays within 60 % of \a available bytes. An unknown amount
/// (negative) does not stop printing.
bool fits(qint64 rows, qint64 available);

} // namespace PrintBudget
