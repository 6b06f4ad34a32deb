// The file a recording goes to: written a whole line at a time, straight to the
// system, so a write that fails halfway (a full disk, a size limit) is cut back
// to the last whole line and the journal stays readable up to the failure. Also
// the check that a journal's name is a plain file, made before anything opens it
// (opening a named pipe would wait for a writer that may never come).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <streambuf>
#include <string>

namespace app {

// Why the path cannot be a journal ("it is a folder", "it is a named pipe", ...);
// nothing for a regular file, and for a name that cannot be looked at (that is
// for the opening to report), for a folder unless folders, and for a character
// device when sinks (a recording may go to /dev/null, or to /dev/full to try a
// full disk: writing to one never waits, unlike a pipe's reader or a device's endless bytes).
std::optional<std::string> notAPlainFile(const std::string& path, bool folders = true, bool sinks = false);

class JournalFile final : public std::streambuf {
public:
    // Writes bytes to the descriptor; returns what it took, or -1 with errno set.
    using Write = std::function<long(int fd, const char* data, std::size_t size)>;

    JournalFile() = default;
    ~JournalFile() override;
    JournalFile(const JournalFile&) = delete;
    JournalFile& operator=(const JournalFile&) = delete;

    // Creates (or empties) the file, or opens a character device; the system's
    // reason when it cannot, and a refusal for anything else (a pipe).
    std::optional<std::string> create(const std::string& path, Write write = {});
    bool cutBack() const { return cutBack_; }

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* data, std::streamsize size) override;
    // Hands the line to the system; on a failure the file is cut back to its
    // length before the line, and -1 (errno set) tells the stream.
    int sync() override;

private:
    int fd_ = -1;
    Write write_;
    std::string line_;          // what the stream gave since the last sync
    std::uint64_t whole_ = 0;   // the file's length after its last whole line
    bool cutBack_ = false;
};

}  // namespace app
