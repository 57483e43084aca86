#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"

#include "fuzz/PreferencesInput.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // What a damaged input logs is expected, and printing it would slow the search down.
    yard::Log::SetPrinting(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Each worker has a folder of its own, in memory where there is such a file system.
    static const std::filesystem::path folder =
        (std::filesystem::exists("/dev/shm") ? std::filesystem::path("/dev/shm")
                                             : std::filesystem::temp_directory_path()) /
        ("yard-fuzz-preferences-" + std::to_string(getpid()));
    const std::string fault = yard::fuzz::CheckPreferences({reinterpret_cast<const char*>(data), size}, folder);
    if (!fault.empty()) {
        std::fprintf(stderr, "%s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
