// The XDG storage: plain POSIX files, replaced atomically.
#include "platform/storage.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <thread>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

namespace {

// Appended by xdgBase to whichever base it picks; the constructor taking a root does not use it.
constexpr const char* kFolder = "quillor-torvel";

std::string systemError(int error) { return std::strerror(error); }

// $NAME when it is an absolute path, else $HOME/fallback, else nothing.
fs::path xdgBase(const char* name, const char* fallback) {
    const char* value = std::getenv(name);
    // An unset, empty or relative value falls through to HOME: with XDG_STATE_HOME="state" and
    // HOME=/home/u the state folder becomes /home/u/.local/state/quillor-torvel.
    if (value != nullptr && value[0] == '/') return fs::path(value) / kFolder;
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') return fs::path(home) / fallback / kFolder;
    // The empty path is the mark for "no home folder"; the methods below test for it before they
    // build a path, which would otherwise be relative to the working directory.
    return {};
}

// Loops because write may take fewer bytes than offered: if 60 of 100 are taken, the view shrinks
// to the other 40 and the loop goes on. On false, errno still holds the reason for the caller.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

std::optional<std::string> makeFolders(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    // Judged by ec, not by the return value, which is also false when the folder already exists.
    if (ec) return ec.message();
    return std::nullopt;
}

// The file a name stands for: a symbolic link is followed to its target (a
// relative target from the link's folder), a few links deep at most.
fs::path followed(fs::path path) {
    for (int hop = 0; hop < 16; ++hop) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
        std::error_code ec;
        const fs::path target = fs::read_symlink(path, ec);
        if (ec) return path;
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return path;
}

class FolderLock final : public Lock {
public:
    explicit FolderLock(int fd) : fd_(fd) {}
    ~FolderLock() override { ::close(fd_); }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int fd_;
};

}  // namespace

bool validStorageName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.back() == '/') return false;
    std::size_t start = 0;
    // The last part ends at name.size(), so start becomes size + 1 and the loop stops. For "a//b"
    // the second round has start and end both at 2, and the empty part is refused.
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        const std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        // A NUL would cut the C string short, so the system would open another name than the one
        // checked here.
        if (part.find('\0') != std::string_view::npos) return false;
        start = end + 1;
    }
    return true;
}

XdgStorage::XdgStorage()
    : config_(xdgBase("XDG_CONFIG_HOME", ".config")),
      state_(xdgBase("XDG_STATE_HOME", ".local/state")),
      data_(xdgBase("XDG_DATA_HOME", ".local/share")) {}

XdgStorage::XdgStorage(const fs::path& root)
    : config_(root / "config"), state_(root / "state"), data_(root / "data") {}

const fs::path& XdgStorage::folder(Place place) const {
    switch (place) {
    case Place::Config: return config_;
    case Place::State: return state_;
    case Place::Data: break;
    }
    return data_;
}

ReadResult XdgStorage::read(Place place, std::string_view name) {
    if (!validStorageName(name)) return {ReadResult::Status::Failed, {}, "invalid name"};
    if (folder(place).empty()) return {ReadResult::Status::Failed, {}, "no home folder"};
    const fs::path path = followed(folder(place) / fs::path(std::string(name)));
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT) return {};
        return {ReadResult::Status::Failed, {}, systemError(errno)};
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return {ReadResult::Status::Failed, {}, "it is not a plain file"};
    }
    ReadResult result{ReadResult::Status::Ok, {}, {}};
    // Small files only: a settings or statistics file is a few hundred bytes, a
    // saved game a few hundred KiB; anything larger than this is not ours.
    constexpr std::size_t kLimit = 64u << 20;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 || result.bytes.size() + static_cast<std::size_t>(n) > kLimit) {
            const int error = n < 0 ? errno : EFBIG;
            ::close(fd);
            return {ReadResult::Status::Failed, {}, systemError(error)};
        }
        if (n == 0) break;
        result.bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return result;
}

std::optional<std::string> XdgStorage::write(Place place, std::string_view name,
                                             std::string_view bytes) {
    if (!validStorageName(name)) return "invalid name";
    if (folder(place).empty()) return "no home folder";
    if (auto error = makeFolders((folder(place) / fs::path(std::string(name))).parent_path())) return error;
    const fs::path path = followed(folder(place) / fs::path(std::string(name)));
    // A temporary name of our own beside the file, so the rename stays in one
    // file system and never replaces anything but the file itself.
    const fs::path temporary = path.string() + ".tmp-" + std::to_string(::getpid());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW,
                          0644);
    if (fd < 0) return systemError(errno);
    const bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    const int error = errno;
    if (::close(fd) != 0 || !written) {
        const int reported = written ? errno : error;
        ::unlink(temporary.c_str());
        return systemError(reported);
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int reported = errno;
        ::unlink(temporary.c_str());
        return systemError(reported);
    }
    // The rename itself lasts only once the folder is synced too.
    const int dir = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return std::nullopt;
}

// An existing target is replaced without notice, as POSIX rename does.
std::optional<std::string> XdgStorage::rename(Place place, std::string_view from,
                                              std::string_view to) {
    if (!validStorageName(from) || !validStorageName(to)) return "invalid name";
    if (folder(place).empty()) return "no home folder";
    const fs::path target = folder(place) / fs::path(std::string(to));
    if (auto error = makeFolders(target.parent_path())) return error;
    const fs::path source = folder(place) / fs::path(std::string(from));
    if (::rename(source.c_str(), target.c_str()) != 0) return systemError(errno);
    return std::nullopt;
}

std::optional<std::string> XdgStorage::remove(Place place, std::string_view name) {
    if (!validStorageName(name)) return "invalid name";
    if (folder(place).empty()) return "no home folder";
    const fs::path path = folder(place) / fs::path(std::string(name));
    // Held while it is removed, so that no writer takes it up in between.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(fd);
        return "it is in use by another window";
    }
    const int error = ::unlink(path.c_str()) != 0 ? errno : 0;
    if (fd >= 0) ::close(fd);
    if (error != 0) return systemError(error);
    return std::nullopt;
}

bool XdgStorage::inUse(Place place, std::string_view name) {
    if (!validStorageName(name) || folder(place).empty()) return false;
    const fs::path path = folder(place) / fs::path(std::string(name));
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) return false;
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

std::unique_ptr<Lock> XdgStorage::lock(Place place) {
    if (folder(place).empty() || makeFolders(folder(place))) return nullptr;
    // The folder itself is locked: no lock file is left beside the game's files.
    const int fd = ::open(folder(place).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    // Another window holds it for a read and a write only: a few seconds is
    // far beyond that, and a window that hangs holding it does not hang this one.
    for (int attempt = 0; attempt < 500; ++attempt) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return std::make_unique<FolderLock>(fd);
        if (errno != EWOULDBLOCK && errno != EINTR) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::close(fd);
    return nullptr;
}

std::vector<std::string> XdgStorage::list(Place place, std::string_view name) {
    std::vector<std::string> names;
    if (!validStorageName(name) || folder(place).empty()) return names;
    std::error_code ec;
    for (fs::directory_iterator it(folder(place) / fs::path(std::string(name)), ec), end;
         !ec && it != end; it.increment(ec)) {
        // is_regular_file follows links, so links need their own test; read would refuse them
        // anyway.
        if (it->is_regular_file(ec) && !it->is_symlink(ec))
            names.push_back(it->path().filename().string());
    }
    // The system returns entries in no particular order.
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<fs::path> XdgStorage::pathFor(Place place, std::string_view name) {
    if (!validStorageName(name) || folder(place).empty()) return std::nullopt;
    const fs::path path = folder(place) / fs::path(std::string(name));
    // A value here is an error message; it is dropped, since the caller only learns that there is
    // no path. The file itself is neither created nor checked.
    if (makeFolders(path.parent_path())) return std::nullopt;
    return path;
}

}  // namespace platform
