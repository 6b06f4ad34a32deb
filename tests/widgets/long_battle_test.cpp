// Ten thousand moves of a duel that cannot end, clicked in the real window: the
// log widget shows every move as the model holds it, and memory grows with the
// log's own size, not with the number of moves laid out.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <unistd.h>

#include "qt/memo_view.h"
#include "support.h"
#include "support/endless_duel.h"

namespace {

// AddressSanitizer keeps freed blocks resident in its quarantine on purpose, so
// resident memory says nothing about the program there.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kResidentMemoryMeaningful = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kResidentMemoryMeaningful = false;
#else
constexpr bool kResidentMemoryMeaningful = true;
#endif
#else
constexpr bool kResidentMemoryMeaningful = true;
#endif

// Resident memory of this process, in bytes.
long long residentBytes() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * sysconf(_SC_PAGESIZE) : -1;
}

TEST(LongBattle, TenThousandMovesShowEveryEntryInBoundedMemory) {
    widget_tests::GameWindow g;
    g.random.fallback(2024);
    testing_support::setUpEndlessDuel(g.session);
    g.window.binding().refresh();
    auto* log = g.widget<qt::MemoView>(g.w.Memo1);
    ASSERT_NE(log, nullptr);
    ASSERT_TRUE(log->isVisible());
    const auto buttons = testing_support::bodyPartButtons(g.w);

    const auto play = [&](int moves, int from) {
        for (int i = from; i < from + moves; ++i) {
            const std::size_t before = g.w.Memo1.text().size();
            const qsizetype shownBefore = log->text().size();
            g.click(*buttons[static_cast<std::size_t>(i) % buttons.size()]);
            QApplication::processEvents();  // paint, as a user would see it
            const std::string& model = g.w.Memo1.text();
            ASSERT_GT(model.size(), before) << "move " << i << " wrote no entry";
            const QString entry = QString::fromUtf8(model.data(), static_cast<qsizetype>(model.size() - before));
            // The new entry is in front, the rest is what was shown before.
            ASSERT_TRUE(log->text().startsWith(entry)) << "move " << i;
            ASSERT_EQ(log->text().size(), shownBefore + entry.size()) << "move " << i;
            // And the top of the box shows it.
            const QString top = log->lineText(log->topLine());
            ASSERT_TRUE(entry.startsWith(top) || top.startsWith(entry)) << "move " << i;
            if ((i + 1) % 1000 == 0) {
                ASSERT_EQ(log->text(), QString::fromStdString(model)) << "move " << i;
            }
        }
    };

    // The first moves load what any battle needs (fonts, glyphs, the words of the log).
    constexpr int kWarmUp = 100;
    play(kWarmUp, 0);
    const long long logBefore = static_cast<long long>(g.w.Memo1.text().size());
    const long long before = residentBytes();
    ASSERT_GT(before, 0);

    play(10000 - kWarmUp, kWarmUp);
    ASSERT_TRUE(g.w.Golova.visible()) << "the duel ended";
    EXPECT_EQ(log->topLine(), 0);

    // The model's text and the widget's copy, each with room to grow, and a little more.
    const long long grown = residentBytes() - before;
    const long long logGrown = static_cast<long long>(g.w.Memo1.text().size()) - logBefore;
    if (kResidentMemoryMeaningful) {
        EXPECT_LT(grown, 8 * logGrown + (8 << 20))
            << "grew " << grown << " bytes for " << logGrown << " bytes of log";
    }
    RecordProperty("resident_growth_bytes", std::to_string(grown));
    RecordProperty("log_growth_bytes", std::to_string(logGrown));
    widget_tests::screenshot(g.window, "long_battle");
}

}  // namespace
