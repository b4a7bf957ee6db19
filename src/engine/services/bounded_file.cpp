/*
 * Reads a whole file into memory in chunks of 64 KiB, checking its kind and size first and the
 * running total after each chunk.
 */
#include "engine/services/bounded_file.h"

#include <filesystem>
#include <fstream>

namespace lootline::engine {

std::string ReadBoundedFile(const std::string& file, std::uintmax_t maxBytes) {
    namespace fs = std::filesystem;
    // The shift rounds down to whole MiB: 16777216 bytes give 16.
    const std::string tooLarge = "larger than " + std::to_string(maxBytes >> 20) + " MiB";
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (!fs::exists(status)) throw BoundedFileError("cannot open the file");
    if (!fs::is_regular_file(status)) throw BoundedFileError("not a regular file");
    if (fs::file_size(file, error) > maxBytes) throw BoundedFileError(tooLarge);
    std::ifstream in(file, std::ios::binary);
    if (!in) throw BoundedFileError("cannot open the file");
    std::string text;
    char buffer[1 << 16];
    // The last, short read fails but still delivers bytes, hence the gcount test: 100000 bytes
    // arrive as 65536 and 34464.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (text.size() > maxBytes) throw BoundedFileError(tooLarge);
    }
    // Reaching the end sets eof and fail but not bad, so only a real read error throws.
    if (in.bad()) throw BoundedFileError("cannot read the file");
    return text;
}

}  // namespace lootline::engine
