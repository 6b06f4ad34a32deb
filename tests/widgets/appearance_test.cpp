// The high-contrast look and large text: when a desktop's scheme counts as high
// contrast, the colours that replace the design's, and the window drawn larger
// with every text whole. The design's own look is left to the look tests.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>
#include <QStyleOptionButton>
#include <algorithm>
#include <map>

#include "qt/binding.h"
#include "qt/contrast.h"
#include "qt/palette.h"
#include "qt/pie_gauge.h"
#include "qt/scale.h"
#include "support.h"

namespace {

using widget_tests::GameWindow;
using widget_tests::q;
using widget_tests::screenshot;

// Checks the colour and scale functions against fixed numbers first, then whole windows that use
// them. The application's palette and font, the high-contrast switch and the text scale belong to
// the whole process, so a test sets them before it builds its window and puts them back
// afterwards. Later screens are reached by clicking through the game, as a player would. Colours
// are mostly read from the widgets' palettes; only the main menu's labels are measured against the
// pixels drawn under them.
QPalette scheme(QColor ground, QColor text, QColor base, QColor baseText, QColor button, QColor buttonText,
                QColor link = QColor(0x00, 0x66, 0xCC)) {
    // setColor without a colour group sets the active, inactive and disabled colours alike, so
    // what a test reads back does not depend on whether its window is active.
    QPalette p;
    p.setColor(QPalette::Window, ground);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::Text, baseText);
    p.setColor(QPalette::Button, button);
    p.setColor(QPalette::ButtonText, buttonText);
    p.setColor(QPalette::Link, link);
    return p;
}

// Black, white and yellow, as high-contrast schemes for Qt come; and its light twin.
QPalette blackScheme() {
    // Plain text is white but field and button text yellow, so a widget that takes its colour from
    // the wrong role shows up in the tests. The white scheme, black in all three, cannot tell them
    // apart.
    return scheme(Qt::black, Qt::white, Qt::black, Qt::yellow, Qt::black, Qt::yellow, Qt::cyan);
}
QPalette whiteScheme() { return scheme(Qt::white, Qt::black, Qt::white, Qt::black, Qt::white, Qt::black, Qt::blue); }

TEST(Contrast, RatiosAreTheGuidelinesOnes) {
    // The ratio is (lighter + 0.05) / (darker + 0.05) in relative luminance: white on black gives
    // 1.05 / 0.05 = 21. The order of the arguments must not matter, hence the swapped pair.
    EXPECT_NEAR(qt::contrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(qt::contrastRatio(Qt::white, Qt::black), 21.0, 1e-9);
    EXPECT_NEAR(qt::contrastRatio(QColor(0x77, 0x77, 0x77), QColor(0x77, 0x77, 0x77)), 1.0, 1e-9);
    // The design's winner on its ground, and the mana pie on the gauge.
    EXPECT_NEAR(qt::contrastRatio(QColor(0xFF, 0, 0), QColor(0xF0, 0xF0, 0xF0)), 3.5, 0.05);
    // Pure blue has luminance 0.0722, so 0.1222 / 0.05 = 2.44: below the 3:1 that the replaced
    // gauge colours must reach.
    EXPECT_NEAR(qt::contrastRatio(QColor(0, 0, 0xFF), Qt::black), 2.44, 0.01);
}

TEST(Contrast, OnlyHighContrastSchemesCount) {
    struct Case {
        const char* what;
        QPalette palette;
        bool high;
    };
    // Readable text is not enough to count. Black on the E0 grey button is still about 15.9:1, yet
    // that row must be false, as must both Adwaita rows. The row with 60 grey text fails the other
    // way: about 3.3:1 on black, though its fields and buttons are pure black and white.
    const Case cases[] = {
        {"black, white and yellow", blackScheme(), true},
        {"black on white", whiteScheme(), true},
        {"the design's own colours", qt::designPalette(), false},
        {"Qt's own light grey", scheme(QColor(0xEF, 0xEF, 0xEF), Qt::black, Qt::white, Qt::black,
                                       QColor(0xEF, 0xEF, 0xEF), Qt::black), false},
        {"Adwaita", scheme(QColor(0xF6, 0xF5, 0xF4), QColor(0x2E, 0x34, 0x36), Qt::white,
                           QColor(0x2E, 0x34, 0x36), QColor(0xF6, 0xF5, 0xF4), QColor(0x2E, 0x34, 0x36)), false},
        {"Adwaita dark", scheme(QColor(0x35, 0x35, 0x35), Qt::white, QColor(0x2D, 0x2D, 0x2D), Qt::white,
                                QColor(0x35, 0x35, 0x35), Qt::white), false},
        {"black with grey text", scheme(Qt::black, QColor(0x60, 0x60, 0x60), Qt::black, Qt::white, Qt::black,
                                        Qt::white), false},
        {"white with a grey button", scheme(Qt::white, Qt::black, Qt::white, Qt::black, QColor(0xE0, 0xE0, 0xE0),
                                            Qt::black), false},
    };
    for (const Case& c : cases) EXPECT_EQ(qt::isHighContrast(c.palette), c.high) << c.what;
}

TEST(Contrast, TheReplacedColoursReadOnBothGrounds) {
    for (const QPalette& p : {blackScheme(), whiteScheme()}) {
        const QColor ground = p.color(QPalette::Window);
        SCOPED_TRACE(ground.name().toStdString());
        // Pure red is 5.25:1 on black but only 4.0:1 on white, so one fixed red would not do for
        // both schemes and the answer has to depend on the palette.
        const QColor winner = qt::highContrastText(0xFF0000, p);
        ASSERT_TRUE(winner.isValid());
        EXPECT_GE(qt::contrastRatio(winner, ground), 4.5);
        // White, grey and yellow have red equal to green, so falling back to the scheme's text
        // colour would fail here even where it is readable.
        EXPECT_GT(winner.red(), winner.green());  // still a red
        const QColor link = qt::highContrastText(0x0000DF, p);
        ASSERT_TRUE(link.isValid());
        EXPECT_GE(qt::contrastRatio(link, ground), 4.5);
        // Every other text takes the scheme's own colours.
        EXPECT_FALSE(qt::highContrastText(0x000000, p).isValid());
        // An invalid colour means that there is no replacement; callers must test isValid() before
        // using the result.
        EXPECT_FALSE(qt::highContrastText(0x000080, p).isValid());
    }
    // A link colour that does not read on the ground gives way to the text's.
    const QPalette dim = scheme(Qt::black, Qt::white, Qt::black, Qt::white, Qt::black, Qt::white, Qt::blue);
    // Blue on black is 2.44:1, under the 4.5 needed, so the white of WindowText is expected
    // instead of the scheme's link.
    EXPECT_EQ(qt::highContrastText(0x0000DF, dim), QColor(Qt::white));
    // The gauges: 3:1 against their black, 4.5:1 under the white figures.
    for (const std::uint32_t fill : {0xFF0000u, 0x0000FFu}) {
        // The two limits leave a narrow band of luminance: at least 0.10 for 3:1 on black, at most
        // about 0.183 for 4.5:1 under white. Pure red (0.2126) is too light and pure blue (0.0722)
        // too dark, so neither design colour can pass unchanged.
        const QColor c = qt::highContrastGauge(fill);
        EXPECT_GE(qt::contrastRatio(c, Qt::black), 3.0) << c.name().toStdString();
        EXPECT_GE(qt::contrastRatio(c, Qt::white), 4.5) << c.name().toStdString();
    }
    // A plain grey could meet both ratios, so the hue is checked too: the two gauges must stay
    // recognisably red and blue.
    EXPECT_GT(qt::highContrastGauge(0xFF0000).red(), qt::highContrastGauge(0xFF0000).blue());
    EXPECT_GT(qt::highContrastGauge(0x0000FF).blue(), qt::highContrastGauge(0x0000FF).red());
}

// The application's palette (the desktop's, as a platform theme sets it) and the
// high-contrast look, for one test.
struct HighContrastDesktop {
    // Initialised before the constructor's body runs, so it holds the palette from before the
    // change.
    QPalette saved = QApplication::palette();
    explicit HighContrastDesktop(const QPalette& p) {
        QApplication::setPalette(p);
        qt::setHighContrast(true);
    }
    ~HighContrastDesktop() {
        // Runs also when a failed ASSERT leaves the test early, so the next test starts with the
        // usual look. Declare this object before the window: the window is then destroyed first,
        // while the look is still in force.
        qt::setHighContrast(false);
        QApplication::setPalette(saved);
    }
    // A copy would restore the palette and switch the look off a second time, possibly in the
    // middle of a test.
    HighContrastDesktop(const HighContrastDesktop&) = delete;
    HighContrastDesktop& operator=(const HighContrastDesktop&) = delete;
};

TEST(Contrast, TheDesktopsThemeNamesAndSettingsFilesAreRead) {
    struct Case {
        const char* name;
        bool high, inverse;
    };
    const Case names[] = {{"HighContrast", true, false},        {"HighContrastInverse", true, true},
                          {"high-contrast", true, false},       {"HighContrast:dark", true, true},
                          {"Adwaita", false, false},            {"Adwaita:dark", false, false},
                          {"", false, false},                   {"gtk3", false, false}};
    for (const Case& c : names) {
        SCOPED_TRACE(c.name);
        const qt::DesktopContrast d = qt::contrastOfThemeName(c.name);
        EXPECT_EQ(d.high, c.high);
        EXPECT_EQ(d.inverse, c.inverse);
    }
    const Case files[] = {
        {"[Settings]\ngtk-theme-name=HighContrast\ngtk-font-name=Sans 22\n", true, false},
        {"[Settings]\ngtk-theme-name = HighContrastInverse\n", true, true},
        {"[Settings]\ngtk-application-prefer-dark-theme=1\ngtk-theme-name=HighContrast\n", true, true},
        {"[Settings]\ngtk-theme-name=Adwaita\ngtk-application-prefer-dark-theme=true\n", false, false},
        {"[Settings]\ngtk-font-name=Sans 22\n", false, false},
    };
    for (const Case& c : files) {
        SCOPED_TRACE(c.name);
        const qt::DesktopContrast d = qt::contrastOfGtkSettings(c.name);
        EXPECT_EQ(d.high, c.high);
        EXPECT_EQ(d.inverse, c.inverse);
    }
}

// A desktop that asks for high contrast by its theme's name while its palette stays the
// ordinary light grey (Qt 6.4's GTK theme): the window is black on white, or white on
// black for the inverse theme, every text at 7:1.
TEST(HighContrast, AThemeNamedHighContrastGetsAHighContrastPaletteOfItsOwn) {
    const QPalette grey = scheme(QColor(0xEF, 0xEF, 0xEF), Qt::black, Qt::white, Qt::black,
                                 QColor(0xEF, 0xEF, 0xEF), Qt::black);
    ASSERT_FALSE(qt::isHighContrast(grey));
    for (const bool inverse : {false, true}) {
        SCOPED_TRACE(inverse);
        qt::setHighContrast(true, inverse);
        const QPalette p = qt::highContrastPalette(grey);
        qt::setHighContrast(false);
        EXPECT_TRUE(qt::isHighContrast(p));
        EXPECT_EQ(p.color(QPalette::Window), inverse ? QColor(Qt::black) : QColor(Qt::white));
        for (const auto group : {QPalette::Active, QPalette::Disabled})
            for (const auto& [ground, text] : {std::pair{QPalette::Window, QPalette::WindowText},
                                              std::pair{QPalette::Base, QPalette::Text},
                                              std::pair{QPalette::Button, QPalette::ButtonText},
                                              std::pair{QPalette::Window, QPalette::Link},
                                              std::pair{QPalette::Highlight, QPalette::HighlightedText}})
                EXPECT_GE(qt::contrastRatio(p.color(group, ground), p.color(group, text)), 7.0)
                    << group << " " << ground << " " << text;
    }
    // A desktop palette that is high contrast already is kept as it is.
    EXPECT_EQ(qt::highContrastPalette(blackScheme()).color(QPalette::ButtonText), QColor(Qt::yellow));
}

// The gauge's white figures have a black outline: no white pixel of them touches the
// fill or a blend with it (only white, black and the greys between), whatever the
// fill's colour, in the design's look (white on its red alone is 4.0:1).
TEST(Contrast, TheGaugesFiguresAreOutlinedOnEveryFill) {
    for (const QColor fill : {QColor(0xFF, 0, 0), QColor(0, 0, 0xFF), qt::highContrastGauge(0xFF0000)}) {
        SCOPED_TRACE(fill.name().toStdString());
        qt::PieGaugeWidget gauge;
        gauge.resize(100, 100);
        gauge.setFillColor(fill);
        gauge.setValues(0, 100, 100);
        const QImage image = gauge.grab().toImage().convertToFormat(QImage::Format_RGB32);
        int white = 0;
        for (int y = 1; y + 1 < image.height(); ++y)
            for (int x = 1; x + 1 < image.width(); ++x) {
                if (image.pixelColor(x, y) != QColor(Qt::white)) continue;
                ++white;
                // Beside a white pixel: white, the outline or a blend of the two, never the fill.
                for (const auto& [dx, dy] : {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}}) {
                    const QColor next = image.pixelColor(x + dx, y + dy);
                    EXPECT_LT(std::abs(next.red() - next.blue()) + std::abs(next.green() - next.blue()), 60)
                        << x + dx << "," << y + dy << " is coloured";
                }
            }
        EXPECT_GT(white, 20) << "no figures drawn";
    }
}

TEST(HighContrast, TheWindowTakesTheDesktopsColoursAndReadableOnes) {
    const HighContrastDesktop desktop(blackScheme());
    GameWindow g;
    EXPECT_EQ(g.window.palette().color(QPalette::Window), QColor(Qt::black));
    EXPECT_EQ(g.widget(g.w.Newgame)->palette().color(QPalette::ButtonText), QColor(Qt::yellow));
    EXPECT_EQ(g.widget(g.w.Label3)->palette().color(QPalette::WindowText), QColor(Qt::white));
    screenshot(g.window, "high_contrast_main_menu");

    g.random.fallback(7);
    g.click(g.w.Newgame);
    g.click(g.w.gold400);
    EXPECT_EQ(g.widget(g.w.EditName1)->palette().color(QPalette::Base), QColor(Qt::black));
    EXPECT_EQ(g.widget(g.w.EditName1)->palette().color(QPalette::Text), QColor(Qt::yellow));
    g.click(g.w.Savenames);
    g.click(g.w.Saveclases);
    for (int i = 0; i < 20; ++i) {
        g.click(g.w.KoncProkachka1);
        g.click(g.w.KoncProkachka2);
    }
    g.click(g.w.KonecProkachka);
    g.click(g.w.KonecShop1);
    g.click(g.w.KonecShop1);
    // hod is read afresh for every click, as a click can pass the turn: A7 is pressed while it is
    // 1, B7 otherwise.
    for (int i = 0; i < 6; ++i) g.click(g.session.game.s.hod == 1 ? g.w.A7 : g.w.B7);
    for (const ui::PieGauge* gauge : {&g.w.CGauge1, &g.w.CGauge2, &g.w.CGauge3, &g.w.CGauge4}) {
        const QColor fill = g.widget<qt::PieGaugeWidget>(*gauge)->fillColor();
        // The control keeps the design's colour and only the widget shows the replacement, so the
        // expected value is worked out from the control.
        EXPECT_EQ(fill, qt::highContrastGauge(gauge->fillColor())) << gauge->name();
        EXPECT_GE(qt::contrastRatio(fill, Qt::black), 3.0) << gauge->name();
    }
    screenshot(g.window, "high_contrast_battle");
    // The winner's message, red and readable on black.
    for (int i = 0; i < 400 && g.w.Golova.visible(); ++i) {
        const int mover = g.session.game.s.hod;
        g.click(g.w.slot(mover, 7));
        // The second click is made only if the first neither passed the turn nor hid Golova, so a
        // round takes one or two clicks.
        if (g.session.game.s.hod == mover && g.w.Golova.visible()) g.click(g.w.Grud);
    }
    ASSERT_TRUE(g.w.Label5.visible());
    const QColor winner = g.widget(g.w.Label5)->palette().color(QPalette::WindowText);
    EXPECT_GE(qt::contrastRatio(winner, Qt::black), 4.5) << winner.name().toStdString();
    screenshot(g.window, "high_contrast_winner");
}

// The colour most of a rectangle of the picture is: what a text there stands on.
QColor groundOf(const QImage& image, const QRect& r) {
    // The rectangle must be non-empty and lie inside the image: with no pixels counted there would
    // be no largest entry to read. The text's own pixels are outnumbered by those around it. On a
    // tie the lowest colour value wins, as the map is sorted.
    std::map<QRgb, int> counts;
    // QRect's bottom() and right() are the last row and column inside it, hence <=: top 10 and
    // height 16 cover rows 10 to 25.
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) ++counts[image.pixel(x, y)];
    return QColor(std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                      return a.second < b.second;
                  })->first);
}

// The main menu's title line lies over the title picture, whose light ground the
// desktop's white or yellow text cannot be read on: every text stands on the
// scheme's own ground.
TEST(HighContrast, EveryTextOfTheMainMenuStandsOnAGroundItReadsOn) {
    const HighContrastDesktop desktop(blackScheme());
    GameWindow g;
    const QImage image = g.window.grab().toImage();
    int labels = 0;
    for (const ui::Control* c : g.w.controls()) {
        if (c->kind() != ui::Kind::Label || !c->visible() || c->caption().empty()) continue;
        QWidget* label = g.widget(*c);
        // Clipped to the picture, so that groundOf never reads a pixel outside it.
        const QRect r = label->geometry() & image.rect();
        ASSERT_FALSE(r.isEmpty()) << c->name();
        const QColor ground = groundOf(image, r);
        // The ground comes from the drawn pixels, not the palette, because a picture under a label
        // does not show in the label's palette.
        EXPECT_GE(qt::contrastRatio(ground, label->palette().color(QPalette::WindowText)), 4.5)
            << c->name() << " on " << ground.name().toStdString();
        ++labels;
    }
    // Without this the test would pass if the loop skipped every control.
    EXPECT_GE(labels, 3);  // the title line, the version and the subtitle
}

TEST(HighContrast, WithoutItTheDesignsColoursStayWhateverTheDesktop) {
    QPalette saved = QApplication::palette();
    QApplication::setPalette(blackScheme());
    {
        // The inner block destroys the window before the desktop's palette is restored.
        GameWindow g;
        EXPECT_EQ(g.window.palette().color(QPalette::Window), qt::designPalette().color(QPalette::Window));
        EXPECT_EQ(g.widget(g.w.Newgame)->palette().color(QPalette::ButtonText), QColor(0x00, 0x00, 0x80));
    }
    QApplication::setPalette(saved);
}

TEST(LargeText, TheFactorIsAsMuchAsFitsAndNeverBelowOne) {
    const QSize design(805, 620);
    struct Case {
        QSize room;
        double wanted, expected;
    };
    const Case cases[] = {
        {{1920, 1040}, 1.5, 1.5},                 // room enough
        {{1358, 728}, 1.5, 728.0 / 620.0},        // 1366x768 less a frame: as far as the height goes
        {{1358, 728}, 1.0, 1.0},
        {{792, 560}, 1.5, 1.0},                   // a screen smaller than the design: never below 1
        {{4000, 4000}, 4.0, 4.0},
        {{}, 1.5, 1.5},                           // no screen to fit
    };
    // The factor is the smallest of the wanted one and the two ratios of room to design, but at
    // least 1. For 1358x728 the width allows 1.687 and the height 1.174, so 1.174 is used. For
    // 792x560 both are below 1, so the result is 1.
    for (const Case& c : cases)
        EXPECT_NEAR(qt::fittedScale(design, c.room, c.wanted), c.expected, 1e-9)
            << c.room.width() << "x" << c.room.height() << " at " << c.wanted;
}

TEST(LargeText, TheDesktopsFontSizeAgainstTheDefault) {
    const QFont saved = QApplication::font();
    struct Case {
        double points;
        double expected;
    };
    const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchY();
    // The scale is points / 11 times dpi / 96, held between 1 and 4. At 96 dpi, 14 points give
    // 1.27, 9 points give 0.82 and so 1, and 99 points give 9 and so 4.
    for (const Case c : {Case{9, 1.0}, Case{11, dpi / 96.0}, Case{14, 14.0 / 11.0 * dpi / 96.0}, Case{99, 4.0}}) {
        QFont f = saved;
        f.setPointSizeF(c.points);
        QApplication::setFont(f);
        EXPECT_NEAR(qt::desktopTextScale(), std::clamp(c.expected, 1.0, 4.0), 1e-9) << c.points;
    }
    QApplication::setFont(saved);
}

TEST(LargeText, AWindowThatWouldNotFitKeepsTheDesignsSize) {
    // The offscreen screen is 800x600: no room for more than the design.
    qt::setTextScale(1.5);
    GameWindow g;
    // The scale is put back before the check, so a failure cannot carry it into later tests; the
    // window was already built under 1.5.
    qt::setTextScale(1.0);
    EXPECT_EQ(g.window.size(), QSize(805, 620));
}

// The binding at 1.5: every place and font half as large again, every text whole.
TEST(LargeText, EveryControlGrowsWithTheTextAndStaysWhole) {
    testing_support::ScriptedSession game;
    game.random.fallback(7);
    QWidget window;
    window.setPalette(qt::designPalette());
    // The factor goes straight to the binding, past the fitting to the screen, so 1.5 is tested
    // even where a window that size has no room.
    qt::Binding binding(game.w, &window, 1.5);
    window.setFixedSize(qRound(805 * 1.5), qRound(620 * 1.5));
    window.show();
    const auto check = [&](const char* screen) {
        SCOPED_TRACE(screen);
        // The screens are changed through the controls, not by clicks on widgets, so the binding
        // has to be told to catch up.
        binding.refresh();
        for (const ui::Control* c : game.w.controls()) {
            if (!c->visible()) continue;
            SCOPED_TRACE(c->name());
            QWidget* w = binding.widget(*c);
            const ui::Rect r = c->bounds();
            EXPECT_EQ(w->pos(), QPoint(qRound(r.left * 1.5), qRound(r.top * 1.5)));
            // Halves round up: a 13 pixel font becomes 19.5 and so 20.
            EXPECT_EQ(w->font().pixelSize(), qRound(c->font().height * 1.5));
            const QFontMetrics fm = w->fontMetrics();
            if (auto* button = qobject_cast<QPushButton*>(w)) {
                QStyleOptionButton option;
                // Gives the option the button's own rectangle and state; without it the style
                // would work out the contents of an empty rectangle.
                option.initFrom(button);
                option.text = button->text();
                // The style's contents rectangle leaves out the frame, so a caption that fits the
                // button but runs into its border still fails.
                const QRect inside = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
                EXPECT_LE(fm.horizontalAdvance(button->text()), inside.width()) << button->text().toStdString();
            } else if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty()) {
                EXPECT_LE(fm.horizontalAdvance(label->text()), label->contentsRect().width());
            }
            EXPECT_TRUE(window.rect().contains(w->geometry())) << "outside the window";
        }
        screenshot(window, QStringLiteral("large_text_") + QString::fromLatin1(screen));
    };
    check("menu");
    game.w.Newgame.click();
    game.w.gold400.click();
    check("names");
    game.w.Savenames.click();
    check("classes");
    game.w.Saveclases.click();
    for (int i = 0; i < 20; ++i) {
        game.w.SilaProkachka1.click();
        game.w.SilaProkachka2.click();
    }
    game.w.KonecProkachka.click();
    check("shop");
    game.w.KonecShop1.click();
    game.w.KonecShop1.click();
    game.w.Grud.click();
    check("battle");
}

}  // namespace
