// libFuzzer target: arbitrary argument lists (and an options file) through the argument handling
// of quillmere-report, without the web engine.
#include "argumentsfuzzentry.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    quillmereargsfuzz::initialize(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    return quillmereargsfuzz::runOneInput(data, size);
}
