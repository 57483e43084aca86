#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace yard {

/// A record of item names that holds on this machine only: the file keeps digests salted with the machine's name.
namespace ItemPersistence {

/// The salt, which is also the file's first line.
const std::string& Key();
std::filesystem::path FilePath();

/// Has sees the name once the record has been written and read again.
void Add(std::string_view name);
bool Has(std::string_view name);

/// Never throws: a failed write is logged as a warning.
void Serialise();
/// Creates the file if there is none.
void Deserialise();

} // namespace ItemPersistence

} // namespace yard
