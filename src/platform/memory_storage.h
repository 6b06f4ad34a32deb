// A storage in memory for tests: the files are a map, and a test can make the
// next writes fail as a full disk or a read-only folder would.
#pragma once

#include <map>
#include <set>
#include <utility>

#include "platform/storage.h"

namespace platform {

class MemoryStorage final : public Storage {
public:
    using Key = std::pair<Place, std::string>;

    ReadResult read(Place place, std::string_view name) override {
        if (!validStorageName(name)) return {ReadResult::Status::Failed, {}, "invalid name"};
        if (!readError.empty()) return {ReadResult::Status::Failed, {}, readError};
        const auto it = files.find({place, std::string(name)});
        if (it == files.end()) return {};
        return {ReadResult::Status::Ok, it->second, {}};
    }
    std::optional<std::string> write(Place place, std::string_view name,
                                     std::string_view bytes) override {
        if (!validStorageName(name)) return "invalid name";
        if (!writeError.empty()) return writeError;
        files[{place, std::string(name)}] = std::string(bytes);
        ++writes;
        return std::nullopt;
    }
    std::optional<std::string> rename(Place place, std::string_view from,
                                      std::string_view to) override {
        if (!validStorageName(from) || !validStorageName(to)) return "invalid name";
        if (!writeError.empty()) return writeError;
        const auto it = files.find({place, std::string(from)});
        if (it == files.end()) return "no such file";
        files[{place, std::string(to)}] = it->second;
        files.erase({place, std::string(from)});
        return std::nullopt;
    }
    std::optional<std::string> remove(Place place, std::string_view name) override {
        if (!validStorageName(name)) return "invalid name";
        if (held.count({place, std::string(name)}) != 0) return "it is in use by another window";
        if (files.erase({place, std::string(name)}) == 0) return "no such file";
        return std::nullopt;
    }
    bool inUse(Place place, std::string_view name) override {
        return held.count({place, std::string(name)}) != 0;
    }
    std::unique_ptr<Lock> lock(Place) override { return std::make_unique<Lock>(); }
    std::vector<std::string> list(Place place, std::string_view folder) override {
        std::vector<std::string> names;
        const std::string prefix = std::string(folder) + "/";
        for (const auto& [key, bytes] : files) {
            if (key.first != place || key.second.rfind(prefix, 0) != 0) continue;
            const std::string rest = key.second.substr(prefix.size());
            if (rest.find('/') == std::string::npos) names.push_back(rest);
        }
        return names;  // the map's order is bytewise already
    }
    std::optional<std::filesystem::path> pathFor(Place, std::string_view) override {
        return std::nullopt;  // nothing of a fake is on disk
    }

    std::map<Key, std::string> files;
    std::set<Key> held;      // files another window is writing (inUse, never removed)
    std::string readError;   // non-empty: every read fails with it
    std::string writeError;  // non-empty: every write and rename fails with it
    int writes = 0;
};

}  // namespace platform
