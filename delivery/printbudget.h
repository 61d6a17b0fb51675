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

/// How the measured values reach the PDF.
enum class Table {
    /// Drawn apart from the page: the engine prints the other sections only, whatever the rows.
    Drawn,
    /// Printed by the engine with the rest of the page: its memory grows with the rows.
    EnginePrinted,
};

/// Whether printing \a rows rows stays within 60 % of \a available bytes. An unknown amount
/// (negative) does not stop printing.
bool fits(qint64 rows, qint64 available);

/// The same for a report of \a rows rows whose table is printed as \a table.
bool fits(qint64 rows, Table table, qint64 available);

} // namespace PrintBudget
