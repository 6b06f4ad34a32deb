// The log's text box keeps its prepended entries as pieces: what it reads back
// must be the same bytes as if every entry had been put in front of one string.
#include <gtest/gtest.h>

#include <string>

#include "ui/control.h"
#include "ui/form.h"

namespace {

struct MemoForm : ui::Form {
    MemoForm() : ui::Form("F", "F", 100, 100, {}) {}
    ui::Memo memo{*this, "M", {0, 0, 10, 10}, "начало", {}, true, true};
};

TEST(Memo, PrependedEntriesReadBackAsOneTextInFrontOfTheLast) {
    MemoForm f;
    std::string expected = "начало";
    EXPECT_EQ(f.memo.text(), expected);
    const std::uint64_t set = f.memo.lastSetRevision();
    // Reading between prepends, and not reading, must give the same bytes.
    for (const std::string entry : {"Аня ударила в голову\n", "", "промах\n", "x & <b>y</b> ", "й"}) {
        const std::uint64_t before = f.memo.revision();
        f.memo.prepend(entry);
        expected.insert(0, entry);
        EXPECT_EQ(f.memo.revision() > before, !entry.empty()) << entry;
        EXPECT_EQ(f.memo.size(), expected.size());
        if (entry != "промах\n") {
            EXPECT_EQ(f.memo.text(), expected);
        }
    }
    EXPECT_EQ(f.memo.text(), expected);
    EXPECT_EQ(f.memo.lastSetRevision(), set);
}

TEST(Memo, FrontTakesBytesAcrossEntriesAndTheTail) {
    MemoForm f;
    f.memo.prepend("bb");
    f.memo.prepend("a");
    const std::string whole = "abbначало";
    for (std::size_t n = 0; n <= whole.size() + 2; ++n) {
        EXPECT_EQ(f.memo.front(n), whole.substr(0, n)) << n;
        (void)f.memo.text();  // the same answer once the text is put together
        EXPECT_EQ(f.memo.front(n), whole.substr(0, n)) << n;
        f.memo.prepend("");
    }
}

TEST(Memo, NewTextDropsTheEntriesBeforeIt) {
    MemoForm f;
    f.memo.prepend("старое\n");
    (void)f.memo.text();
    f.memo.setText("заново");
    EXPECT_EQ(f.memo.lastSetRevision(), f.memo.revision());
    EXPECT_EQ(f.memo.text(), "заново");
    EXPECT_EQ(f.memo.size(), std::string("заново").size());
    f.memo.prepend("сверху\n");
    EXPECT_EQ(f.memo.text(), "сверху\nзаново");
    EXPECT_EQ(f.memo.front(std::string("сверху\n").size()), "сверху\n");
    f.memo.setText("");
    EXPECT_EQ(f.memo.text(), "");
    EXPECT_EQ(f.memo.size(), 0u);
    EXPECT_EQ(f.memo.front(5), "");
}

}  // namespace
