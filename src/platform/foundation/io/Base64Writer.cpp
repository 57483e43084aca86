#include "platform/foundation/io/Base64Writer.h"

#include <utility>

#include "platform/foundation/io/Base64CharSet.h"

namespace yard {
namespace {

constexpr int kBytesPerGroup = 3;
constexpr int kCharactersPerGroup = 4;

} // namespace

void Base64Writer::Write(uint8_t value) {
    _isFlushed = false;
    _group |= uint32_t{value} << (16 - 8 * _bytesInGroup);
    if (++_bytesInGroup == kBytesPerGroup) Flush();
}

void Base64Writer::Write(std::span<const uint8_t> bytes) {
    for (const uint8_t value : bytes) Write(value);
}

void Base64Writer::Flush() {
    if (_isFlushed) return;
    if (_bytesInGroup == kBytesPerGroup) {
        WriteGroup();
        _group = 0;
        _bytesInGroup = 0;
    } else {
        const int64_t groupStart = _output.Position();
        WriteGroup();
        _output.SetPosition(groupStart);
    }
    _isFlushed = true;
}

void Base64Writer::Dispose() {
    if (std::exchange(_isDisposed, true)) return;
    Flush();
    if (_autoDisposeBaseStream) _output.Close();
}

void Base64Writer::WriteGroup() {
    std::array<uint8_t, kCharactersPerGroup> characters{};
    characters.fill(Base64CharSet::PadCharacter);
    for (int i = 0; i <= _bytesInGroup; ++i) {
        characters[i] = Base64CharSet::EncodeLookup[(_group >> (18 - 6 * i)) % Base64CharSet::MaxSize];
    }
    _output.Write(characters);
}

} // namespace yard
