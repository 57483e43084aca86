#include "platform/foundation/io/Base64Reader.h"

#include <utility>

#include "framework/helpers/Errors.h"
#include "platform/foundation/io/Base64CharSet.h"

namespace yard {
namespace {

constexpr int kCharactersPerGroup = 4;
constexpr int kBitsPerCharacter = 6;
constexpr int kBitsPerByte = 8;
constexpr const char* kInvalidCharacterText = "Non-valid character in base64";

} // namespace

int Base64Reader::ReadByte() {
    if (_pendingBitCount < kBitsPerByte && !ReadGroup()) return ByteStream::kEndOfStream;
    _pendingBitCount -= kBitsPerByte;
    return static_cast<uint8_t>(_bits >> _pendingBitCount);
}

size_t Base64Reader::Read(std::span<uint8_t> buffer) {
    size_t count = 0;
    while (count < buffer.size()) {
        const int value = ReadByte();
        if (value == ByteStream::kEndOfStream) break;
        buffer[count++] = static_cast<uint8_t>(value);
    }
    return count;
}

void Base64Reader::Dispose() {
    if (!std::exchange(_isDisposed, true) && _autoDisposeBaseStream) _input.Close();
}

bool Base64Reader::ReadGroup() {
    for (int consumed = 0; consumed < kCharactersPerGroup; ++consumed) {
        const int character = _input.ReadByte();
        if (character == ByteStream::kEndOfStream) {
            if (consumed == 0) return false;
            throw EndOfStreamError("Unexpected end of stream.");
        }
        if (character == Base64CharSet::PadCharacter) continue;
        const uint8_t value = Base64CharSet::DecodeLookup[character];
        if (value >= Base64CharSet::MaxSize) throw FormatError(kInvalidCharacterText);
        _bits = _bits << kBitsPerCharacter | value;
        _pendingBitCount += kBitsPerCharacter;
    }
    // So much padding that not even one byte is left.
    if (_pendingBitCount < kBitsPerByte) throw FormatError(kInvalidCharacterText);
    return true;
}

} // namespace yard
