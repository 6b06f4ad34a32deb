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

// The reason the system gives when a file held by another window is asked for.
inline constexpr const char* kInUse = "it is being played in another window";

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
    // A saved game's file: created new (never one that exists, EEXIST's reason
    // then) and locked for as long as it is written, so that another window
    // neither prunes nor resumes it. What the stream gave before is written first.
    std::optional<std::string> createNew(const std::string& path, Write write = {});
    // A saved game written on: cut to its first keep bytes and locked; refused
    // while another window holds it.
    std::optional<std::string> continueAt(const std::string& path, std::uint64_t keep, Write write = {});
    // Until one of the openings, the lines are kept here (a game saved only once
    // it has begun); dropped, and every later one with them, once the game
    // cannot be saved.
    void dropLines() { dropping_ = true; pending_.clear(); }
    bool cutBack() const { return cutBack_; }
    bool isOpen() const { return fd_ >= 0; }

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* data, std::streamsize size) override;
    // Hands the line to the system; on a failure the file is cut back to its
    // length before the line, and -1 (errno set) tells the stream.
    int sync() override;

private:
    std::optional<std::string> adopt(int fd, bool lock, Write write);
    // Hands bytes to the system, cut back to the last whole line on a failure.
    bool writeWhole(const std::string& bytes);

    int fd_ = -1;
    std::string pending_;       // the lines given before the file was opened
    bool dropping_ = false;
    Write write_;
    std::string line_;          // what the stream gave since the last sync
    std::uint64_t whole_ = 0;   // the file's length after its last whole line
    bool cutBack_ = false;
};

}  // namespace app
