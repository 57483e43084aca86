#pragma once

#include "platform/foundation/io/ByteStream.h"

namespace yard {

/// Encodes bytes as Base64 onto a stream, which must outlive it. The last group is only written by `Flush` or
/// `Dispose`; the destructor writes nothing.
class Base64Writer {
public:
    explicit Base64Writer(ByteStream& output, bool autoDisposeBaseStream = false)
        : _output(output), _autoDisposeBaseStream(autoDisposeBaseStream) {}

    ByteStream& BaseStream() const { return _output; }
    bool AutoDisposeBaseStream() const { return _autoDisposeBaseStream; }

    void Write(uint8_t value);
    void Write(std::span<const uint8_t> bytes);
    /// Writes an unfinished group with padding and steps back over it, so that further bytes overwrite it in place.
    /// That needs an output which can seek.
    void Flush();
    void Dispose();

private:
    void WriteGroup();

    ByteStream& _output;
    bool _autoDisposeBaseStream;
    uint32_t _group = 0;
    int _bytesInGroup = 0;
    bool _isFlushed = true;
    bool _isDisposed = false;
};

} // namespace yard
