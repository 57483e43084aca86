#pragma once

#include <optional>

#include "platform/foundation/io/Base64Reader.h"
#include "platform/foundation/io/Base64Writer.h"

namespace yard {

enum class Base64StreamMode { Encode = 0, Decode = 1 };

/// A one-way stream that encodes what is written to it, or decodes what is read from it, over a base stream that must
/// outlive it. `Close` writes the last group and leaves the base stream open.
class Base64Stream final : public ByteStream {
public:
    Base64Stream(ByteStream& baseStream, Base64StreamMode mode);

    bool CanRead() const override { return _reader && _baseStream.CanRead(); }
    bool CanWrite() const override { return _writer && _baseStream.CanWrite(); }
    bool CanSeek() const override { return false; }
    size_t Read(std::span<uint8_t> buffer) override;
    void Write(std::span<const uint8_t> bytes) override;
    void Flush() override;
    void Close() override;
    int64_t Length() const override { Refuse(); }
    void SetLength(int64_t) override { Refuse(); }
    int64_t Position() const override { Refuse(); }
    void SetPosition(int64_t) override { Refuse(); }

private:
    [[noreturn]] static void Refuse();

    ByteStream& _baseStream;
    std::optional<Base64Reader> _reader;
    std::optional<Base64Writer> _writer;
};

} // namespace yard
