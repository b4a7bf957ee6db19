#include "app/commands/counts_apart.h"

#include <cerrno>
#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <string>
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

// What a part sends: a count of 64-bit numbers and the numbers, or, with the top bit of the
// count set, the length of the message of its failure and the message.
constexpr std::uint64_t kFailed = std::uint64_t{1} << 63;

bool WriteAll(int to, const void* from, std::size_t size) {
    const auto* bytes = static_cast<const char*>(from);
    while (size > 0) {
        const ssize_t n = ::write(to, bytes, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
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

// The child sends what its part gave and leaves without running anything of the parent's exit.
[[noreturn]] void RunChild(int to, int part, const std::function<std::vector<std::int64_t>(int)>& count) {
    std::string failure;
    try {
        const std::vector<std::int64_t> counts = count(part);
        const std::uint64_t size = counts.size();
        const bool sent = WriteAll(to, &size, sizeof size) &&
                          WriteAll(to, counts.data(), counts.size() * sizeof(std::int64_t));
        std::_Exit(sent ? 0 : 1);
    } catch (const std::exception& e) {
        failure = e.what();
    } catch (...) {
        failure = "a part of the count failed";
    }
    const std::uint64_t header = kFailed | failure.size();
    if (WriteAll(to, &header, sizeof header)) WriteAll(to, failure.data(), failure.size());
    std::_Exit(1);
}

// What the worker sent, once it has ended; throws its failure, or says that it sent nothing.
std::vector<std::int64_t> Collect(const Worker& worker) {
    std::uint64_t header = 0;
    std::vector<std::int64_t> counts;
    std::string failure = "a part of the count ended without its counts";
    if (ReadAll(worker.from, &header, sizeof header)) {
        const std::uint64_t size = header & ~kFailed;
        if (size < (std::uint64_t{1} << 20) && (header & kFailed) != 0) {
            std::string message(size, '\0');
            if (ReadAll(worker.from, message.data(), size)) failure = message;
        } else if (size < (std::uint64_t{1} << 20)) {
            counts.resize(size);
            if (!ReadAll(worker.from, counts.data(), size * sizeof(std::int64_t))) counts.clear();
        }
    }
    ::close(worker.from);
    int status = 0;
    while (::waitpid(worker.pid, &status, 0) < 0 && errno == EINTR) {}
    const bool ended = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!ended || (header & kFailed) != 0 || counts.size() != (header & ~kFailed))
        throw std::runtime_error(failure);
    return counts;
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
    // Every worker is waited for, even after one has failed; the first failure is told.
    std::exception_ptr failed;
    for (const Worker& worker : workers) {
        try {
            Add(sums, Collect(worker));
        } catch (...) {
            if (!failed) failed = std::current_exception();
        }
    }
    if (failed) std::rethrow_exception(failed);
    return sums;
}

}  // namespace lootline
