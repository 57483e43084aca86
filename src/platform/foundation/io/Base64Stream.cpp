#include "platform/foundation/io/Base64Stream.h"

#include "framework/helpers/Errors.h"

namespace yard {

Base64Stream::Base64Stream(ByteStream& baseStream, Base64StreamMode mode) : _baseStream(baseStream) {
    switch (mode) {
        case Base64StreamMode::Encode: _writer.emplace(baseStream); return;
        case Base64StreamMode::Decode: _reader.emplace(baseStream); return;
    }
    throw NotImplementedError("Unknown Base64StreamMode");
}

size_t Base64Stream::Read(std::span<uint8_t> buffer) {
    if (!_reader) Refuse();
    return _reader->Read(buffer);
}

void Base64Stream::Write(std::span<const uint8_t> bytes) {
    if (!_writer) Refuse();
    _writer->Write(bytes);
}

void Base64Stream::Flush() {
    if (_writer) _writer->Flush();
    _baseStream.Flush();
}

void Base64Stream::Close() {
    if (_reader) _reader->Dispose();
    if (_writer) _writer->Dispose();
    _reader.reset();
    _writer.reset();
}

void Base64Stream::Refuse() {
    throw NotSupportedError("Base64Stream");
}

} // namespace yard
