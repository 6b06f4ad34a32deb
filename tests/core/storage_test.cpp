// The XDG storage: where its folders are, whole-file replacement, names that
// cannot leave the game's folder, and failures reported rather than hidden.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/memory_storage.h"
#include "platform/storage.h"

namespace {

namespace fs = std::filesystem;
using platform::Place;
using platform::ReadResult;

// Gives a test its own folder on disk and deletes it with everything in it when the test ends,
// also after a failed ASSERT, which returns early.
struct TempDir {
    TempDir() {
        // mkdtemp writes the final name over the six X characters, so the pattern has to be a
        // modifiable string.
        std::string pattern = (fs::temp_directory_path() / "quillor-storage-XXXXXX").string();
        path = ::mkdtemp(pattern.data());
    }
    ~TempDir() {
        std::error_code ec;
        // Owner rights are put back first, since a folder without them could not be emptied. The
        // error_code forms keep the destructor from throwing.
        fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(path, ec);
    }
    fs::path path;
};

// Sets an environment variable for one test and puts it back afterwards.
struct ScopedEnv {
    // The name pointer is kept and not copied, so it must outlive the object; the tests pass
    // string literals. A null value means the variable is unset for the test.
    ScopedEnv(const char* variable, const char* value) : name(variable) {
        // The old value is copied before setenv runs, because setenv may invalidate the pointer
        // that getenv returned.
        if (const char* old = std::getenv(name)) saved = old;
        if (value) ::setenv(name, value, 1); else ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (saved) ::setenv(name, saved->c_str(), 1); else ::unsetenv(name);
    }
    const char* name;
    // Empty when the variable was not set at all. That differs from being set to an empty string,
    // and the destructor restores each case as it was.
    std::optional<std::string> saved;
};

TEST(Storage, FoldersFollowXdgAndIgnoreRelativeValues) {
    TempDir home;
    const std::string config = (home.path / "cfg").string();
    // The variables are set before the storage is constructed, so the result does not depend on
    // when it reads them. HOME points into the temporary folder, which keeps the default locations
    // there too.
    ScopedEnv h("HOME", home.path.c_str());
    ScopedEnv c("XDG_CONFIG_HOME", config.c_str());
    ScopedEnv s("XDG_STATE_HOME", "relative/state");  // not absolute: the default applies
    ScopedEnv d("XDG_DATA_HOME", nullptr);
    platform::XdgStorage storage;
    EXPECT_EQ(storage.folder(Place::Config), home.path / "cfg" / "quillor-torvel");
    EXPECT_EQ(storage.folder(Place::State), home.path / ".local/state" / "quillor-torvel");
    EXPECT_EQ(storage.folder(Place::Data), home.path / ".local/share" / "quillor-torvel");

    // A nullopt from write means success. The test makes no "cfg" folder itself, so this also
    // shows that missing folders are created on the way.
    ASSERT_EQ(storage.write(Place::Config, "settings.ini", "language=en\n"), std::nullopt);
    // Read with a plain stream, so the location is checked without relying on the storage's own
    // read.
    std::ifstream in(home.path / "cfg" / "quillor-torvel" / "settings.ini");
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "language=en");
}

// The long text goes first on purpose: a write that reused the old file without cutting it would
// leave 99995 x's after "short".
TEST(Storage, WritesReplaceWholeAndReadBack) {
    TempDir dir;
    platform::XdgStorage storage(dir.path);
    // A file that is not there is Absent, which callers can tell apart from Failed.
    EXPECT_EQ(storage.read(Place::State, "games/a.journal").status, ReadResult::Status::Absent);
    ASSERT_EQ(storage.write(Place::State, "games/a.journal", std::string(100000, 'x')),
              std::nullopt);
    ASSERT_EQ(storage.write(Place::State, "games/a.journal", "short"), std::nullopt);
    const ReadResult r = storage.read(Place::State, "games/a.journal");
    EXPECT_EQ(r.status, ReadResult::Status::Ok);
    EXPECT_EQ(r.bytes, "short");
    // Nothing is left beside the file: the temporary was renamed over it.
    EXPECT_EQ(storage.list(Place::State, "games"), std::vector<std::string>{"a.journal"});

    ASSERT_EQ(storage.write(Place::State, "games/b.journal", ""), std::nullopt);
    ASSERT_EQ(storage.rename(Place::State, "games/a.journal", "games/a.damaged"), std::nullopt);
    // The comparison is order-sensitive, so list has to return bare names in sorted order, without
    // the "games/" prefix.
    EXPECT_EQ(storage.list(Place::State, "games"),
              (std::vector<std::string>{"a.damaged", "b.journal"}));
    ASSERT_EQ(storage.remove(Place::State, "games/b.journal"), std::nullopt);
    EXPECT_EQ(storage.list(Place::State, "games"), std::vector<std::string>{"a.damaged"});
    // Removing a file that is already gone is an error, while listing a folder that does not exist
    // just gives nothing.
    EXPECT_NE(storage.remove(Place::State, "games/b.journal"), std::nullopt);
    EXPECT_TRUE(storage.list(Place::Data, "nothing-here").empty());
}

TEST(Storage, NamesStayInsideTheGamesFolder) {
    for (const char* bad : {"", "/etc/passwd", "../x", "a/../../x", "a//b", "./a", "a/", "."}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(platform::validStorageName(bad));
    }
    // "a..b" is allowed because dots are refused only when "." or ".." makes up a whole part of
    // the name.
    for (const char* good : {"settings.ini", "games/20261225-101500.journal", "a..b"})
        EXPECT_TRUE(platform::validStorageName(good)) << good;

    TempDir dir;
    platform::XdgStorage storage(dir.path);
    // Config lives in "config" under the given root, so "../escape" would land directly in the
    // root, which is where the next check looks.
    EXPECT_EQ(storage.write(Place::Config, "../escape", "x"), "invalid name");
    EXPECT_FALSE(fs::exists(dir.path / "escape"));
    EXPECT_EQ(storage.read(Place::Config, "/etc/passwd").status, ReadResult::Status::Failed);
    EXPECT_EQ(storage.pathFor(Place::State, "../x"), std::nullopt);
    // Nothing has been written to State here, so the "games" folder found below was made by
    // pathFor itself.
    const auto path = storage.pathFor(Place::State, "games/live.journal");
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(*path, dir.path / "state" / "games" / "live.journal");
    EXPECT_TRUE(fs::is_directory(dir.path / "state" / "games"));
}

TEST(Storage, AWriteThatFailsIsReportedAndKeepsTheOldFile) {
    TempDir dir;
    platform::XdgStorage storage(dir.path);
    ASSERT_EQ(storage.write(Place::Config, "settings.ini", "old"), std::nullopt);
    // The temporary beside the file cannot be made (a folder holds its name):
    // that fails even for root, as a full disk would.
    fs::create_directories(dir.path / "config" /
                           ("settings.ini.tmp-" + std::to_string(::getpid())));
    // Only the error is required, not its wording, which depends on the system. The old contents
    // must survive because the target is not touched until the temporary is complete.
    EXPECT_NE(storage.write(Place::Config, "settings.ini", "new"), std::nullopt);
    EXPECT_EQ(storage.read(Place::Config, "settings.ini").bytes, "old");
    // A folder that cannot be made, because a file has its name.
    ASSERT_EQ(storage.write(Place::State, "games", "a file"), std::nullopt);
    // "games" is now a file, so it cannot also be the parent folder. pathFor reports the same
    // obstacle with nullopt.
    EXPECT_NE(storage.write(Place::State, "games/a.journal", "x"), std::nullopt);
    EXPECT_EQ(storage.pathFor(Place::State, "games/a.journal"), std::nullopt);
}

TEST(Storage, AReadOfSomethingNotAFileFails) {
    TempDir dir;
    platform::XdgStorage storage(dir.path);
    fs::create_directories(dir.path / "config" / "settings.ini");  // a folder in its place
    // Something does exist under this name, so the answer has to be Failed with an error text and
    // not Absent.
    const ReadResult r = storage.read(Place::Config, "settings.ini");
    EXPECT_EQ(r.status, ReadResult::Status::Failed);
    EXPECT_FALSE(r.error.empty());
    // A file cannot be renamed over a folder, so the write fails as well.
    EXPECT_NE(storage.write(Place::Config, "settings.ini", "x"), std::nullopt);
}

TEST(Storage, TheFakeFailsAsItIsTold) {
    platform::MemoryStorage storage;
    ASSERT_EQ(storage.write(Place::Config, "settings.ini", "a"), std::nullopt);
    // Once set, the text comes back from write as its error and the stored bytes stay "a",
    // matching what the real storage does on failure.
    storage.writeError = "No space left on device";
    EXPECT_EQ(storage.write(Place::Config, "settings.ini", "b"), "No space left on device");
    EXPECT_EQ(storage.read(Place::Config, "settings.ini").bytes, "a");
    // The file is still stored, but a set readError makes the read fail anyway.
    storage.readError = "Input/output error";
    EXPECT_EQ(storage.read(Place::Config, "settings.ini").status, ReadResult::Status::Failed);
}

}  // namespace
