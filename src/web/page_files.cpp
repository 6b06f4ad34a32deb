// Writes the page's files that hold the game's words, from the catalogue: the
// page (index.html from its template, whose {{word}} marks take the Russian
// words, the page's first language) and words.js (both languages, for the page
// to label itself before the module loads, and the module's size for its
// loading line). Run by the build under Node:
//   quillor-torvel-page TEMPLATE MODULE OUTPUT_DIRECTORY
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

#include "text/language.h"
#include "web/page_words.h"

namespace {

bool write(const std::filesystem::path& file, const std::string& content) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << content;
    return static_cast<bool>(out.flush());
}

// Text for the page's markup: the catalogue's words hold no markup, and stay text.
std::string escaped(const std::string& s) {
    std::string out;
    for (const char c : s) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: quillor-torvel-page TEMPLATE MODULE OUTPUT_DIRECTORY\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in && !in.eof()) {
        std::cerr << "quillor-torvel-page: cannot read " << argv[1] << "\n";
        return 1;
    }
    std::error_code ec;
    const auto moduleBytes = std::filesystem::file_size(argv[2], ec);
    if (ec) {
        std::cerr << "quillor-torvel-page: " << argv[2] << ": " << ec.message() << "\n";
        return 1;
    }
    for (std::size_t at = page.find("{{"); at != std::string::npos; at = page.find("{{", at)) {
        const std::size_t end = page.find("}}", at);
        if (end == std::string::npos) break;
        const std::string key = page.substr(at + 2, end - at - 2);
        const std::string word = web::pageWord(text::Language::Russian, key);
        if (word.empty()) {
            std::cerr << "quillor-torvel-page: the page asks for a word the catalogue lacks: " << key << "\n";
            return 1;
        }
        const std::string replacement = escaped(word);
        page.replace(at, end + 2 - at, replacement);
        at += replacement.size();
    }
    std::ostringstream words;
    words << "// The page's words in each language, from the game's catalogue (written by the build).\n"
          << "\"use strict\";\nvar QUILLOR_WORDS = {";
    bool first = true;
    for (const text::Language l : text::kLanguages) {
        words << (first ? "" : ",") << "\n  \"" << text::code(l) << "\": " << web::pageWordsJson(l);
        first = false;
    }
    words << "\n};\nvar QUILLOR_MODULE_BYTES = " << moduleBytes << ";\n";
    const std::filesystem::path dir = argv[3];
    if (!write(dir / "index.html", page) || !write(dir / "words.js", words.str())) {
        std::cerr << "quillor-torvel-page: cannot write into " << dir.string() << "\n";
        return 1;
    }
    return 0;
}
