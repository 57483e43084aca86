#pragma once

#include "engine/io/Files.h"
#include "platform/foundation/io/ByteStream.h"

namespace yard {

/// The input ended in the middle of something.
class EndOfStreamError : public files::Error {
public:
    using files::Error::Error;
};

/// Decodes Base64 from a stream, which must outlive it. White space is not skipped: like any other character outside
/// the alphabet it throws `FormatError`. A cut-off group throws `EndOfStreamError`.
class Base64Reader {
public:
    explicit Base64Reader(ByteStream& input, bool autoDisposeBaseStream = false)
        : _input(input), _autoDisposeBaseStream(autoDisposeBaseStream) {}

    ByteStream& BaseStream() const { return _input; }
    bool AutoDisposeBaseStream() const { return _autoDisposeBaseStream; }

    /// The next decoded byte, or `ByteStream::kEndOfStream`.
    int ReadByte();
    /// Returns how many bytes were put into `buffer`.
    size_t Read(std::span<uint8_t> buffer);
    void Dispose();

private:
    /// False at the end of the input.
    bool ReadGroup();

    ByteStream& _input;
    bool _autoDisposeBaseStream;
    uint32_t _bits = 0;
    int _pendingBitCount = 0;
    bool _isDisposed = false;
};

} // namespace yard
