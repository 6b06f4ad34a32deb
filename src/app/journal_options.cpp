// Reading the journal's options.
#include "app/journal_options.h"

#include <charconv>
#include <string_view>

namespace app {

// Walks argv once, moving the arguments it does not know down over the ones it takes, then checks
// the options against each other. A refusal returns nothing, with the reason in error; argc is
// shortened only once the last check has passed.
std::optional<JournalOptions> takeJournalOptions(int& argc, char** argv, std::string& error) {
    JournalOptions o;
    bool delaySet = false;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        std::string_view name = arg;
        std::optional<std::string_view> value;
        // Only the first equals sign splits, so --record=a=b names the file a=b.
        if (const auto eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
        }
        if (name != "--record" && name != "--replay" && name != "--delay") {
            // kept never passes i, so only slots already read are overwritten: prog --record a.log
            // -x ends as prog -x with argc 2.
            argv[kept++] = argv[i];
            continue;
        }
        if (!value) {
            if (i + 1 == argc) {
                error = "missing value after " + std::string(name);
                return std::nullopt;
            }
            value = argv[++i];
        }
        if (name == "--delay") {
            int ms = 0;
            const auto [end, ec] = std::from_chars(value->data(), value->data() + value->size(), ms);
            // from_chars stops after the 5 of 5s without an error, so the end is compared too; a
            // number too big for int comes back in ec.
            if (ec != std::errc() || end != value->data() + value->size() || ms < 0 || ms > 3600000) {
                error = "--delay takes milliseconds from 0 to 3600000, not " + std::string(*value);
                return std::nullopt;
            }
            o.delayMs = ms;
            delaySet = true;
            continue;
        }
        const auto mode = name == "--record" ? JournalOptions::Mode::Record : JournalOptions::Mode::Replay;
        if (o.mode != JournalOptions::Mode::Play) {
            error = o.mode == mode ? std::string(name) + " is given twice"
                                   : "--record and --replay cannot be used together";
            return std::nullopt;
        }
        if (value->empty()) {
            error = std::string(name) + " needs a file name";
            return std::nullopt;
        }
        o.mode = mode;
        o.file = std::string(*value);
    }
    // Checked after the loop because --delay may come before --replay.
    if (delaySet && o.mode != JournalOptions::Mode::Replay) {
        error = "--delay belongs to --replay";
        return std::nullopt;
    }
    argc = kept;
    argv[argc] = nullptr;
    return o;
}

}  // namespace app
