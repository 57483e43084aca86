#include "platform/foundation/io/ByteStream.h"

#include <array>

namespace yard {

int64_t ByteStream::Seek(int64_t offset, SeekOrigin origin) {
    const int64_t start = origin == SeekOrigin::Begin ? 0 : origin == SeekOrigin::Current ? Position() : Length();
    SetPosition(start + offset);
    return Position();
}

int ByteStream::ReadByte() {
    uint8_t value = 0;
    return Read({&value, 1}) == 1 ? value : kEndOfStream;
}

void ByteStream::WriteByte(uint8_t value) {
    Write({&value, 1});
}

std::string ByteStream::ReadToEnd() {
    std::string content;
    std::array<uint8_t, 4096> chunk{};
    while (const size_t count = Read(chunk)) content.append(chunk.begin(), chunk.begin() + count);
    return content;
}

void ByteStream::WriteText(std::string_view text) {
    Write({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

void ByteStream::UseAndClose(FunctionRef<void()> use) {
    try {
        use();
    } catch (...) {
        Close();
        throw;
    }
    Close();
}

} // namespace yard
