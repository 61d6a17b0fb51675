// libFuzzer target: arbitrary bytes as a report file through the converter and its exports.
#include "reportfuzzentry.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    quillmerefuzz::initialize(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    return quillmerefuzz::runOneInput(data, size);
}
