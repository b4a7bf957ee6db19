#include "app/commands/counts_apart.h"

#include <cerrno>
#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace lootline {
namespace {

void Add(std::vector<std::int64_t>& sums, const std::vector<std::int64_t>& counts) {
    if (sums.empty()) sums.assign(counts.size(), 0);
    if (counts.size() != sums.size()) throw std::runtime_error("the parts of a count gave different tables");
    for (std::size_t i = 0; i < counts.size(); ++i) sums[i] += counts[i];
}

struct Worker {
    pid_t pid = -1;
    int from = -1;  // the read end of its pipe
};

// The child writes its counts whole and leaves without running anything of the parent's exit.
[[noreturn]] void RunChild(int to, int part, const std::function<std::vector<std::int64_t>(int)>& count) {
    int status = 1;
    try {
        const std::vector<std::int64_t> counts = count(part);
        const std::uint64_t size = counts.size();
        const auto* bytes = reinterpret_cast<const char*>(counts.data());
        std::size_t left = counts.size() * sizeof(std::int64_t);
        bool written = ::write(to, &size, sizeof size) == static_cast<ssize_t>(sizeof size);
        while (written && left > 0) {
            const ssize_t n = ::write(to, bytes, left);
            written = n > 0;
            if (written) {
                bytes += n;
                left -= static_cast<std::size_t>(n);
            }
        }
        status = written ? 0 : 1;
    } catch (...) {}
    std::_Exit(status);
}

bool ReadAll(int from, void* into, std::size_t size) {
    auto* bytes = static_cast<char*>(into);
    while (size > 0) {
        const ssize_t n = ::read(from, bytes, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// What the worker wrote, once it has ended well; none otherwise.
bool Collect(const Worker& worker, std::vector<std::int64_t>& counts) {
    std::uint64_t size = 0;
    bool read = ReadAll(worker.from, &size, sizeof size) && size < (1u << 20);
    if (read) {
        counts.resize(size);
        read = ReadAll(worker.from, counts.data(), size * sizeof(std::int64_t));
    }
    ::close(worker.from);
    int status = 0;
    while (::waitpid(worker.pid, &status, 0) < 0 && errno == EINTR) {}
    return read && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

std::vector<std::int64_t> CountApart(int parts,
                                     const std::function<std::vector<std::int64_t>(int part)>& count) {
    std::vector<std::int64_t> sums;
    std::vector<Worker> workers;
    for (int part = 0; part < parts; ++part) {
        int ends[2];
        pid_t pid = -1;
        if (::pipe(ends) == 0) {
            pid = ::fork();
            if (pid < 0) {
                ::close(ends[0]);
                ::close(ends[1]);
            }
        }
        if (pid == 0) {
            ::close(ends[0]);
            RunChild(ends[1], part, count);
        }
        if (pid < 0) {
            // No process of its own: the part runs here.
            Add(sums, count(part));
            continue;
        }
        ::close(ends[1]);
        workers.push_back({pid, ends[0]});
    }
    bool failed = false;
    for (const Worker& worker : workers) {
        std::vector<std::int64_t> counts;
        if (Collect(worker, counts))
            Add(sums, counts);
        else
            failed = true;
    }
    if (failed) throw std::runtime_error("a part of the count ended without its counts");
    return sums;
}

}  // namespace lootline
