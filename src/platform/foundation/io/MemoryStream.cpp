#include "platform/foundation/io/MemoryStream.h"

#include <algorithm>

#include "framework/helpers/Errors.h"

namespace yard {

size_t MemoryStream::Read(std::span<uint8_t> buffer) {
    if (!CanRead()) throw NotSupportedError("The stream cannot be read.");
    if (_position >= _content.size()) return 0;
    const size_t count = std::min(buffer.size(), _content.size() - _position);
    std::copy_n(_content.data() + _position, count, buffer.data());
    _position += count;
    return count;
}

void MemoryStream::Write(std::span<const uint8_t> bytes) {
    if (!CanWrite()) throw NotSupportedError("The stream cannot be written.");
    _content.resize(std::max(_content.size(), _position + bytes.size()));
    std::ranges::copy(bytes, _content.data() + _position);
    _position += bytes.size();
}

void MemoryStream::SetLength(int64_t length) {
    if (!CanWrite()) throw NotSupportedError("The stream cannot be written.");
    if (length < 0) throw ArgumentOutOfRangeError("length", "Must not be negative");
    _content.resize(static_cast<size_t>(length));
    _position = std::min(_position, _content.size());
}

void MemoryStream::SetPosition(int64_t position) {
    if (position < 0) throw ArgumentOutOfRangeError("position", "Must not be negative");
    _position = static_cast<size_t>(position);
}

} // namespace yard
