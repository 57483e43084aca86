#include "fuzz/AbManifestInput.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // What a damaged input logs is expected, and printing it would slow the search down.
    yard::Log::SetPrinting(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string fault = yard::fuzz::CheckAbManifest({reinterpret_cast<const char*>(data), size});
    if (!fault.empty()) {
        std::fprintf(stderr, "%s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
