// Sets of control names, as the tests compare what a screen shows.
#pragma once

#include <set>
#include <string>

namespace testing_support {

using Names = std::set<std::string>;

// The main menu: its fourteen controls and Button6, which stays on every screen.
inline const Names kMainMenu{"Newgame", "MulGame", "Button3", "Button4", "Button2",
                             "Button1", "Label1",  "Label2",  "Label3",  "Label4",
                             "Image1",  "Image2",  "Image3",  "Image4",  "Button6"};

inline Names with(Names names, const Names& more) {
    names.insert(more.begin(), more.end());
    return names;
}

}  // namespace testing_support
