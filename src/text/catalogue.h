// Every text of the game, Russian beside English: the table itself is
// text/catalogue_table.inc, compiled once (text/catalogue.cpp). Here are its
// Russian column (the keys, copied from the table while building) and the check
// that makes a text the catalogue lacks fail to compile: the header of every file
// that writes a text. The lookup interface is text/source.h.
#pragma once

#include <array>
#include <cstddef>
#include <iterator>
#include <string_view>

#include "text/catalogue_keys.h"
#include "text/source.h"

namespace text {

struct Entry {
    std::string_view ru;
    std::string_view en;
};

// The whole table, in its order: entry i is the text whose key is kRussian[i].
extern const std::array<Entry, std::size(kRussian)> catalogue;

// Where a Russian text stands in the catalogue, found while compiling: a text
// the catalogue lacks does not compile.
consteval std::size_t indexOf(std::string_view ru) {
    for (std::size_t i = 0; i < std::size(kRussian); ++i)
        if (kRussian[i] == ru) return i;
    throw "this text is not in the catalogue";
}

consteval Source::Source(const char* ru) : index(indexOf(ru)) {}

}  // namespace text
