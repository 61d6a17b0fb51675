// One run of the report converter over arbitrary bytes, shared by the fuzzer and the replay test.
#pragma once

#include <cstddef>
#include <cstdint>

namespace quillmerefuzz {

/// Prepares the process once (application object, fixed language, test paths).
void initialize(int *argc, char ***argv);

/// Feeds \a data as a report file through the converter's worker and its exports; aborts with a
/// message on the first broken promise (a second result, malformed page, non-finite coordinate
/// in a diagram, a file outside the export folder).
int runOneInput(const std::uint8_t *data, std::size_t size);

} // namespace quillmerefuzz
