// A journal's file, line by line, cut back to its last whole line on a failure.
#include "app/journal_file.h"

#include <cerrno>
#include <cstring>
#include <utility>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace app {

std::optional<std::string> notAPlainFile(const std::string& path, bool folders, bool sinks) {
    struct stat st {};
    // A name that does not exist (or cannot be looked at) is for the opening to report.
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    if (S_ISREG(st.st_mode)) return std::nullopt;
    if (S_ISDIR(st.st_mode)) return folders ? std::optional<std::string>("it is a folder") : std::nullopt;
    if (S_ISFIFO(st.st_mode)) return std::string("it is a named pipe, not a file");
    if (S_ISSOCK(st.st_mode)) return std::string("it is a socket, not a file");
    if (S_ISCHR(st.st_mode) && sinks) return std::nullopt;
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return std::string("it is a device, not a file");
    return std::string("it is not a plain file");
}

JournalFile::~JournalFile() {
    // What a failed line left is gone already; whatever came after the last sync is no whole line.
    if (fd_ >= 0) ::close(fd_);
}

std::optional<std::string> JournalFile::create(const std::string& path, Write write) {
    // O_NONBLOCK: a named pipe slipped in after the check must not hold the program.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK, 0644);
    if (fd < 0) return std::string(std::strerror(errno));
    return adopt(fd, false, std::move(write));
}

std::optional<std::string> JournalFile::createNew(const std::string& path, Write write) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (fd < 0) return std::string(std::strerror(errno));
    return adopt(fd, true, std::move(write));
}

std::optional<std::string> JournalFile::continueAt(const std::string& path, std::uint64_t keep, Write write) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) return std::string(std::strerror(errno));
    if (auto error = adopt(fd, true, std::move(write))) return error;
    // Whatever followed the last line played (a cut line, a closing) goes.
    if (::ftruncate(fd_, static_cast<off_t>(keep)) != 0 || ::lseek(fd_, static_cast<off_t>(keep), SEEK_SET) < 0) {
        const int error = errno;
        ::close(fd_);
        fd_ = -1;
        return std::string(std::strerror(error));
    }
    whole_ = keep;
    return std::nullopt;
}

std::optional<std::string> JournalFile::adopt(int fd, bool lock, Write write) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !(S_ISREG(st.st_mode) || (!lock && S_ISCHR(st.st_mode)))) {
        ::close(fd);
        return std::string("it is not a plain file");
    }
    if (lock && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        return error == EWOULDBLOCK ? std::string(kInUse) : std::string(std::strerror(error));
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
    whole_ = 0;
    write_ = write ? std::move(write)
                   : Write([](int to, const char* data, std::size_t size) -> long { return ::write(to, data, size); });
    dropping_ = false;
    if (!pending_.empty()) {
        const std::string before = std::exchange(pending_, std::string());
        if (!writeWhole(before)) {
            const int error = errno;
            ::close(fd_);
            fd_ = -1;
            return std::string(std::strerror(error));
        }
    }
    return std::nullopt;
}

JournalFile::int_type JournalFile::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    line_ += traits_type::to_char_type(c);
    return c;
}

std::streamsize JournalFile::xsputn(const char* data, std::streamsize size) {
    line_.append(data, static_cast<std::size_t>(size));
    return size;
}

int JournalFile::sync() {
    if (line_.empty()) return 0;
    if (fd_ < 0) {
        // Not yet opened: kept for the opening (or dropped with the game unsaved).
        if (!dropping_) pending_ += line_;
        line_.clear();
        return 0;
    }
    const std::string line = std::exchange(line_, std::string());
    return writeWhole(line) ? 0 : -1;
}

bool JournalFile::writeWhole(const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const long n = write_(fd_, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        const int error = n < 0 ? errno : ENOSPC;
        if (done > 0) {
            // Half a line would make the whole journal unreadable: it ends at the last whole one.
            if (::ftruncate(fd_, static_cast<off_t>(whole_)) == 0) {
                ::lseek(fd_, static_cast<off_t>(whole_), SEEK_SET);
                cutBack_ = true;
            }
        }
        errno = error;
        return false;
    }
    whole_ += bytes.size();
    return true;
}

}  // namespace app
