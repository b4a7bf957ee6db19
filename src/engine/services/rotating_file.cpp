/*
 * Appends lines to a descriptor that is opened on first use, and moves the file aside when the
 * next line would take it past its bound. Append drives the rest: it opens the file if none is
 * open, rotates and reopens if needed, then writes.
 */
#include "engine/services/rotating_file.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace lootline::engine {

RotatingFile::RotatingFile(std::string path, std::uintmax_t maxBytes, int keep)
    : path_(std::move(path)), maxBytes_(maxBytes), keep_(keep) {}

RotatingFile::~RotatingFile() {
    if (fd_ >= 0) ::close(fd_);
}

bool RotatingFile::Open() {
    do {
        fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    } while (fd_ < 0 && errno == EINTR);
    struct stat info {};
    // Starting from the size on disk makes what an earlier run wrote count towards the bound.
    size_ = fd_ >= 0 && ::fstat(fd_, &info) == 0 ? static_cast<std::uintmax_t>(info.st_size) : 0;
    return fd_ >= 0;
}

void RotatingFile::Rotate() {
    ::close(fd_);
    fd_ = -1;
    const auto old = [&](int n) { return path_ + "." + std::to_string(n); };
    // Runs from the oldest down, so that no file is overwritten before it has moved on: with keep_
    // at 3, .2 replaces .3, then .1 becomes .2.
    for (int n = keep_; n > 1; --n) std::rename(old(n - 1).c_str(), old(n).c_str());
    if (keep_ > 0)
        std::rename(path_.c_str(), old(1).c_str());
    else
        ::unlink(path_.c_str());
}

bool RotatingFile::Append(std::string_view line) {
    if (fd_ < 0 && !Open()) return false;
    // A file that holds something is rotated before it grows too long; a line longer than the
    // whole bound still goes in, alone.
    if (size_ > 0 && size_ + line.size() > maxBytes_) {
        Rotate();
        if (!Open()) return false;
    }
    while (!line.empty()) {
        const ssize_t n = ::write(fd_, line.data(), line.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        size_ += static_cast<std::uintmax_t>(n);
        line.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace lootline::engine
