// quillor-torvel-script [FILE]: plays a scenario from FILE, or from standard input.
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "script/runner.h"

int main(int argc, char** argv) {
    if (argc > 2) {
        std::cerr << "usage: quillor-torvel-script [FILE]\n";
        return script::kBadScenario;
    }
    script::Runner runner;
    if (argc == 1) return runner.run(std::cin, std::cout, std::cerr);
    // A folder opens like a file on Linux and then reads as nothing at all.
    std::error_code ec;
    if (std::filesystem::is_directory(argv[1], ec)) {
        std::cerr << "quillor-torvel-script: cannot open " << argv[1] << ": it is a folder\n";
        return script::kBadScenario;
    }
    std::ifstream file(argv[1], std::ios::binary);
    if (!file) {
        std::cerr << "quillor-torvel-script: cannot open " << argv[1] << ": "
                  << std::strerror(errno) << '\n';
        return script::kBadScenario;
    }
    return runner.run(file, std::cout, std::cerr);
}
