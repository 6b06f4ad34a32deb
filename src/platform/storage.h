// Small files of the game's own under the XDG directories: settings, statistics,
// saved games. Behind an interface so tests use a fake and never touch a home.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Where a file belongs: settings (XDG_CONFIG_HOME), what the game keeps of its
// own play (XDG_STATE_HOME: saved games, statistics), other data (XDG_DATA_HOME).
enum class Place { Config, State, Data };

// What a read found: the bytes, or that the file is absent, or why it failed.
struct ReadResult {
    enum class Status { Ok, Absent, Failed } status = Status::Absent;
    std::string bytes;
    std::string error;  // with Failed: the reason, in the system's words
};

// Held while a file of the game is changed by read, change and replace: another
// window (or program) changing the same place waits until it is let go.
class Lock {
public:
    virtual ~Lock() = default;
};

class Storage {
public:
    virtual ~Storage() = default;

    // A name whose file is a symbolic link (a dotfile manager's) is followed:
    // read through it, and its target replaced in place of the link.
    // Names are relative paths of plain components ("settings.ini",
    // "games/20261225-101500.journal"); an absolute name, an empty component,
    // "." or ".." is refused, so no name reaches outside the game's folder.
    virtual ReadResult read(Place place, std::string_view name) = 0;
    // Replaces the file whole: written beside it, synced, then renamed over it,
    // so a reader sees the old bytes or the new ones, never half. Creates the
    // folders on the way. Returns the reason on failure, nothing on success.
    virtual std::optional<std::string> write(Place place, std::string_view name,
                                             std::string_view bytes) = 0;
    // Renames a file within the same place (a damaged file set aside).
    virtual std::optional<std::string> rename(Place place, std::string_view from,
                                              std::string_view to) = 0;
    // Removes a file, unless another window holds it (a game written as it is
    // played, see inUse): then the reason, and the file stays.
    virtual std::optional<std::string> remove(Place place, std::string_view name) = 0;
    // Whether a file is held by a writer that locked it (a saved game under way).
    virtual bool inUse(Place place, std::string_view name) = 0;
    // Waits (a few seconds at most) for the place's lock and holds it until the
    // result is destroyed; nothing when it cannot be had, and the caller goes on
    // unlocked. Reading, changing and writing under it loses no other writer's change.
    virtual std::unique_ptr<Lock> lock(Place place) = 0;
    // The plain files directly inside a folder, sorted bytewise; empty when absent.
    virtual std::vector<std::string> list(Place place, std::string_view folder) = 0;
    // The real path of a name, its folders created, for a file that is written
    // as it grows (a journal flushed line by line); nothing when it cannot be had.
    // A fake answers with a path under its own temporary root, or nothing.
    virtual std::optional<std::filesystem::path> pathFor(Place place, std::string_view name) = 0;
};

// Whether a name is a relative path of plain components.
bool validStorageName(std::string_view name);

// The real one: $XDG_CONFIG_HOME, $XDG_STATE_HOME, $XDG_DATA_HOME (or their
// defaults under $HOME: .config, .local/state, .local/share), each with the
// folder "quillor-torvel". A relative XDG value is ignored, as the standard says.
class XdgStorage final : public Storage {
public:
    XdgStorage();
    // Every place under one root (root/config, root/state, root/data): for tests.
    explicit XdgStorage(const std::filesystem::path& root);

    ReadResult read(Place place, std::string_view name) override;
    std::optional<std::string> write(Place place, std::string_view name,
                                     std::string_view bytes) override;
    std::optional<std::string> rename(Place place, std::string_view from,
                                      std::string_view to) override;
    std::optional<std::string> remove(Place place, std::string_view name) override;
    bool inUse(Place place, std::string_view name) override;
    std::unique_ptr<Lock> lock(Place place) override;
    std::vector<std::string> list(Place place, std::string_view folder) override;
    std::optional<std::filesystem::path> pathFor(Place place, std::string_view name) override;

    // The game's folder of a place; empty when neither XDG nor HOME gives one.
    const std::filesystem::path& folder(Place place) const;

private:
    std::filesystem::path config_, state_, data_;
};

}  // namespace platform
