// One run of the command line's argument handling over arbitrary bytes, shared by the argument
// fuzzer and its replay test.
#pragma once

#include <cstddef>
#include <cstdint>

namespace quillmereargsfuzz {

/// Prepares the process once: application object, and a private working folder with a few
/// files the arguments can name, which becomes the current folder.
void initialize(int *argc, char ***argv);

/// Splits \a data at NUL bytes: the first part is the content of the file "options.json", the
/// others are the arguments after the program name. Parses them as quillmere-report does,
/// merges the pdf options and plans the outputs (never anything outside the working folder);
/// aborts with a message on the first broken promise.
int runOneInput(const std::uint8_t *data, std::size_t size);

} // namespace quillmereargsfuzz
