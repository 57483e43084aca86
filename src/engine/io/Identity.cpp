/*
 * Makes random identifiers and reads the host name from the system.
 */
#include "engine/io/Identity.h"

#include <unistd.h>

#include <random>

#include "engine/core/Strings.h"

namespace yard {

std::string NewGuid() {
    std::random_device source;
    std::string bytes(16, '\0');
    for (char& byte : bytes) byte = static_cast<char>(source());
    bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40); // Version 4: random.
    // Sets the top two bits to 10, so this digit is 8, 9, a or b.
    bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80); // The standard variant.

    std::string text = strings::ToHex(bytes);
    // Each position counts the dashes already inserted.
    for (const std::size_t dash : {8, 13, 18, 23}) text.insert(dash, 1, '-');
    return text;
}

std::string MachineName() {
    // Zero-filled and one byte longer than offered, so the name stays terminated.
    char name[256] = {};
    return gethostname(name, sizeof name - 1) == 0 ? name : "localhost";
}

} // namespace yard
