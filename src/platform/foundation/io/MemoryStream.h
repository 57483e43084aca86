#pragma once

#include "platform/foundation/io/ByteStream.h"

namespace yard {

/// A seekable stream over a growing buffer, which stays available after the stream is closed.
class MemoryStream : public ByteStream {
public:
    MemoryStream() = default;
    explicit MemoryStream(std::string content) : _content(std::move(content)) {}

    const std::string& Content() const { return _content; }

    bool CanRead() const override { return _isOpen; }
    bool CanWrite() const override { return _isOpen; }
    bool CanSeek() const override { return _isOpen; }
    size_t Read(std::span<uint8_t> buffer) override;
    void Write(std::span<const uint8_t> bytes) override;
    void Close() override { _isOpen = false; }
    int64_t Length() const override { return std::ssize(_content); }
    void SetLength(int64_t length) override;
    int64_t Position() const override { return static_cast<int64_t>(_position); }
    void SetPosition(int64_t position) override;

private:
    std::string _content;
    size_t _position = 0;
    bool _isOpen = true;
};

} // namespace yard
