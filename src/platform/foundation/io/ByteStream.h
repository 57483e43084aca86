#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/FunctionRef.h"

namespace yard {

enum class SeekOrigin { Begin, Current, End };

/// A source or sink of bytes. Operations that a stream does not offer throw `NotSupportedError`.
class ByteStream {
public:
    static constexpr int kEndOfStream = -1;

    virtual ~ByteStream() = default;

    virtual bool CanRead() const = 0;
    virtual bool CanWrite() const = 0;
    virtual bool CanSeek() const = 0;

    /// Fills `buffer` as far as there are bytes and returns their number.
    virtual size_t Read(std::span<uint8_t> buffer) = 0;
    virtual void Write(std::span<const uint8_t> bytes) = 0;
    virtual void Flush() {}
    /// Finishes the stream; it can be neither read nor written afterwards. Closing twice is harmless.
    virtual void Close() = 0;

    virtual int64_t Length() const = 0;
    virtual void SetLength(int64_t length) = 0;
    virtual int64_t Position() const = 0;
    virtual void SetPosition(int64_t position) = 0;
    /// Returns the new position.
    int64_t Seek(int64_t offset, SeekOrigin origin);

    /// The next byte, or `kEndOfStream`.
    int ReadByte();
    void WriteByte(uint8_t value);
    std::string ReadToEnd();
    void WriteText(std::string_view text);
    /// Closes the stream after `use`, also when that throws. Closing can fail too, so it is no job for a destructor.
    void UseAndClose(FunctionRef<void()> use);
};

} // namespace yard
