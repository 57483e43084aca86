#include "platform/foundation/io/FileStream.h"

#include "engine/io/Files.h"

namespace yard {

FileStream::FileStream(std::filesystem::path path, Mode mode)
    : MemoryStream(mode == Mode::Read ? files::Read(path) : std::string()), _path(std::move(path)), _mode(mode) {
    Flush();
}

void FileStream::Flush() {
    if (CanWrite()) files::Write(_path, Content());
}

void FileStream::Close() {
    const bool mustWrite = CanWrite();
    MemoryStream::Close();
    if (mustWrite) files::Write(_path, Content());
}

} // namespace yard
