// A journal's file, line by line, cut back to its last whole line on a failure.
#include "app/journal_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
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
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !(S_ISREG(st.st_mode) || S_ISCHR(st.st_mode))) {
        ::close(fd);
        return std::string("it is not a plain file");
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    fd_ = fd;
    write_ = write ? std::move(write)
                   : Write([](int to, const char* data, std::size_t size) -> long { return ::write(to, data, size); });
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
        line_.clear();
        errno = EBADF;
        return -1;
    }
    std::size_t done = 0;
    while (done < line_.size()) {
        const long n = write_(fd_, line_.data() + done, line_.size() - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        const int error = n < 0 ? errno : ENOSPC;
        line_.clear();
        if (done > 0) {
            // Half a line would make the whole journal unreadable: it ends at the last whole one.
            if (::ftruncate(fd_, static_cast<off_t>(whole_)) == 0) {
                ::lseek(fd_, static_cast<off_t>(whole_), SEEK_SET);
                cutBack_ = true;
            }
        }
        errno = error;
        return -1;
    }
    whole_ += line_.size();
    line_.clear();
    return 0;
}

}  // namespace app
