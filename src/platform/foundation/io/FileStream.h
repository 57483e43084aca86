#pragma once

#include <filesystem>

#include "platform/foundation/io/MemoryStream.h"

namespace yard {

/// A whole file, held in memory. What is written reaches the disk with `Flush` or `Close`, and is lost without them.
/// Failures throw `files::Error`.
class FileStream final : public MemoryStream {
public:
    enum class Mode {
        Read,
        Create, ///< Makes the file, or empties it, at once.
    };

    FileStream(std::filesystem::path path, Mode mode);

    bool CanWrite() const override { return _mode == Mode::Create && MemoryStream::CanWrite(); }
    void Flush() override;
    void Close() override;

private:
    std::filesystem::path _path;
    Mode _mode;
};

} // namespace yard
