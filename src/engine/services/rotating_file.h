#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lootline::engine {

// A text file that is only appended to and stays bounded: when a line would take it past
// `maxBytes`, it becomes PATH.1 (PATH.1 becoming PATH.2, and so on, the oldest of `keep`
// dropped) and a new PATH starts. Opened at the first line, so that its folder may be made
// after this object.
class RotatingFile {
public:
    RotatingFile(std::string path, std::uintmax_t maxBytes, int keep);
    ~RotatingFile();
    RotatingFile(const RotatingFile&) = delete;
    RotatingFile& operator=(const RotatingFile&) = delete;

    // Appends `line`, in one write call as a rule, so that a kill does not cut it in half;
    // false when the file cannot be opened or written.
    bool Append(std::string_view line);

    const std::string& path() const { return path_; }

private:
    bool Open();
    void Rotate();

    std::string path_;
    std::uintmax_t maxBytes_;
    int keep_;
    int fd_ = -1;
    std::uintmax_t size_ = 0;
};

}  // namespace lootline::engine
