#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace lootline::engine {

// Why a file was not read; the message is the reason alone ("not a regular file", "larger than
// 16 MiB"), for the caller to put after the file's name.
struct BoundedFileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The bytes of a regular file no larger than `maxBytes`. A device or a pipe, which could be
// read for ever, is refused before it is opened, and the size is checked again while reading,
// since a file may grow after its size was taken.
std::string ReadBoundedFile(const std::string& file, std::uintmax_t maxBytes);

}  // namespace lootline::engine
