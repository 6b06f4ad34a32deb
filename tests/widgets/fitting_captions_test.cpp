// What a player sees whatever the names and values: no caption cut by or painted
// under another control (one too long is drawn elided, whole in its tooltip), and
// a right-to-left name that turns no left-to-right sentence round.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QClipboard>
#include <QImage>
#include <QPainter>

#include "qt/clickable_label.h"
#include "qt/push_button.h"
#include "qt/radio_group_box.h"
#include "support.h"

namespace {

using widget_tests::GameWindow;
using widget_tests::q;

// What a label or a button paints, in the window's coordinates, and the text.
struct Painted {
    const ui::Control* control;
    QWidget* widget;
    QRect text;
    bool elided;
};

std::vector<Painted> paintedTexts(const GameWindow& g) {
    std::vector<Painted> out;
    for (const ui::Control* c : g.w.controls()) {
        if (!c->visible()) continue;
        QWidget* w = g.window.widget(*c);
        const QFontMetrics fm = w->fontMetrics();
        if (auto* label = qobject_cast<qt::ClickableLabel*>(w); label && c->kind() == ui::Kind::Label) {
            const QRect inside = label->textRect();
            const QRect text(label->mapTo(&g.window, inside.topLeft()),
                             QSize(fm.horizontalAdvance(label->shownText()), fm.height()));
            out.push_back({c, w, text, label->elided()});
        } else if (auto* group = qobject_cast<qt::RadioGroupBox*>(w)) {
            const QRect title = group->titleRect();
            out.push_back({c, w, QRect(group->mapTo(&g.window, title.topLeft()), title.size()), group->elided()});
        } else if (auto* button = qobject_cast<qt::PushButton*>(w)) {
            const QRect inside = button->captionRect();
            const int width = fm.horizontalAdvance(button->shownText());
            const QRect text(button->mapTo(&g.window, inside.topLeft()) + QPoint((inside.width() - width) / 2, 0),
                             QSize(width, inside.height()));
            out.push_back({c, w, text, button->elided()});
        }
    }
    return out;
}

// No painted text leaves the window, is wider than its own widget or reaches
// another shown control (pictures aside: texts stand on them); whatever is elided
// has its whole caption as tooltip and accessible name. Returns the elided ones.
std::vector<std::string> expectNothingCovered(const GameWindow& g, const std::string& screen) {
    SCOPED_TRACE(screen);
    const QRect client(0, 0, g.w.clientWidth(), g.w.clientHeight());
    std::vector<const ui::Control*> shown;
    for (const ui::Control* c : g.w.controls())
        if (c->visible() && c->kind() != ui::Kind::Image) shown.push_back(c);
    std::vector<std::string> elided;
    for (const Painted& p : paintedTexts(g)) {
        SCOPED_TRACE(p.control->name());
        EXPECT_TRUE(client.contains(p.text)) << "outside the window";
        const QRect own(p.widget->mapTo(&g.window, QPoint(0, 0)), p.widget->size());
        EXPECT_TRUE(own.contains(p.text)) << "wider than its widget";
        EXPECT_TRUE(client.contains(own)) << "the widget leaves the window";
        if (p.control->kind() == ui::Kind::Label)
            for (const ui::Control* other : shown) {
                if (other == p.control) continue;
                const QWidget* ow = g.window.widget(*other);
                if (p.text.intersects(ow->geometry()))
                    ADD_FAILURE() << p.control->name() << " runs into " << other->name();
                // Nor does the widget itself lie over a neighbour it would take clicks from.
                if (ow->geometry().left() > own.left() && own.intersects(ow->geometry()))
                    ADD_FAILURE() << p.control->name() << "'s widget covers " << other->name();
            }
        if (!p.elided) continue;
        elided.push_back(p.control->name());
        const QString caption = q(p.control->caption());
        EXPECT_TRUE(p.widget->toolTip().startsWith(caption)) << p.widget->toolTip().toStdString();
        if (!p.control->hint().empty()) {
            EXPECT_TRUE(p.widget->toolTip().endsWith(q(p.control->hint())));
        }
        EXPECT_EQ(p.widget->accessibleName(), caption);
        if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(p.widget)) {
            EXPECT_EQ(a->text(QAccessible::Name), caption);
        }
    }
    return elided;
}

// Every screen of a two-player game with the given names, the battle with HP and
// MP of every length; screenshots of the shop, the battle and the training.
void walkEveryScreen(text::Language language, const std::string& name1, const std::string& name2,
                     const QString& shots) {
    GameWindow g(language);
    auto& w = g.w;
    auto& s = g.session.game.s;
    g.random.fallback(5);
    expectNothingCovered(g, "main menu");
    g.click(w.Newgame);
    expectNothingCovered(g, "gold");
    g.click(w.gold650);
    g.typeInto(w.EditName1, q(name1));
    g.typeInto(w.EditName2, q(name2));
    expectNothingCovered(g, "names");
    g.click(w.Savenames);
    expectNothingCovered(g, "class choice");
    if (!shots.isEmpty()) widget_tests::screenshot(g.window, shots + "_class_choice");
    g.choose(w.ChooseHero1, 7);
    g.click(w.Saveclases);
    expectNothingCovered(g, "training");
    if (!shots.isEmpty()) widget_tests::screenshot(g.window, shots + "_training");
    for (int i = 0; i < 20; ++i) {
        g.click(w.LovkProkachka1);
        g.click(w.LovkProkachka2);
    }
    g.click(w.KonecProkachka);
    g.click(w.Art1);
    expectNothingCovered(g, "shop of player 1");
    g.click(w.KonecShop1);
    expectNothingCovered(g, "shop of player 2");
    if (!shots.isEmpty()) {
        widget_tests::screenshot(g.window, shots + "_shop");
        widget_tests::tooltipScreenshot(g.window.widget(w.ArtChoise), shots + "_shop_title_tip");
    }
    g.click(w.KonecShop1);
    expectNothingCovered(g, "battle");
    // The values of every length the rules can hold, written by the rules' own end of move.
    for (const std::int32_t value : {9, 99, 999, 2390, 12345, 99999}) {
        for (game::chel* h : {&s.hero1, &s.hero2}) {
            h->hpMax = h->hp = h->mpMax = h->mp = value;
            h->hpreg = h->mpreg = 0;
        }
        // An empty slot casts nothing, but the end of the move still writes every value.
        g.click(w.A2);
        ASSERT_TRUE(w.Golova.visible());
        expectNothingCovered(g, "battle at " + std::to_string(value));
        if (value == 2390 && !shots.isEmpty()) widget_tests::screenshot(g.window, shots + "_battle");
    }
    g.click(w.Button6);
    g.click(w.Button3);
    expectNothingCovered(g, "tutorial");
    g.click(w.Button6);
    g.click(w.Button4);
    expectNothingCovered(g, "versions");
    g.click(w.Button5);
    g.click(w.Button2);
    expectNothingCovered(g, "credits");
}

// 32 characters, the longest name a field takes, in either script.
const std::string kLatin32 = "Wilhelmina Featherstonehaugh-Wyk";
const std::string kCyrillic32 = "Широкошумящий Щекочущий Жужжалыч";

TEST(FittingCaptions, LongNamesAndValuesCoverNothingOnAnyScreen) {
    ASSERT_EQ(QString::fromStdString(kLatin32).size(), 32);
    ASSERT_EQ(QString::fromStdString(kCyrillic32).size(), 32);
    for (const text::Language language : text::kLanguages) {
        SCOPED_TRACE(text::code(language));
        const QString shots = QStringLiteral("long_names_") + QString::fromUtf8(text::code(language).data());
        walkEveryScreen(language, kLatin32, kCyrillic32, shots);
        walkEveryScreen(language, kCyrillic32, kLatin32, QString());
    }
}

// The two halves of the fitting: a label narrower than its text widens into the
// room beside it; a label that would run into its neighbour stops there, elided.
TEST(FittingCaptions, ALabelTakesTheRoomBesideItAndNoMore) {
    GameWindow g;
    auto& w = g.w;
    g.random.fallback(5);
    g.click(w.Newgame);
    g.click(w.gold650);
    g.typeInto(w.EditName2, q(kLatin32));
    g.click(w.Savenames);
    g.click(w.Saveclases);
    for (int i = 0; i < 20; ++i) {
        g.click(w.LovkProkachka1);
        g.click(w.LovkProkachka2);
    }
    g.click(w.KonecProkachka);
    g.click(w.KonecShop1);
    g.click(w.KonecShop1);
    // Player 2's name stands near the window's right edge.
    auto* name = g.widget<qt::ClickableLabel>(w.HarName2);
    ASSERT_NE(name, nullptr);
    EXPECT_TRUE(name->elided());
    EXPECT_EQ(name->text(), q(kLatin32)) << "the caption stays whole";
    EXPECT_EQ(w.HarName2.caption(), kLatin32) << "and so does the form's";
    EXPECT_TRUE(name->shownText().endsWith(QChar(0x2026)));
    EXPECT_EQ(name->geometry().right(), w.clientWidth() - 1);
    EXPECT_EQ(name->toolTip(), q(kLatin32));
    EXPECT_EQ(name->accessibleName(), q(kLatin32));
    // A short name fits again: the label takes its own width, the tooltip is the hint alone.
    w.HarName2.setCaption("Аня");
    g.window.binding().refresh();
    EXPECT_FALSE(name->elided());
    EXPECT_EQ(name->width(), name->sizeHint().width());
    EXPECT_EQ(name->toolTip(), q(w.HarName2.hint()));
    EXPECT_TRUE(name->accessibleName().isEmpty());
    // Long again, elided again.
    w.HarName2.setCaption(kLatin32);
    g.window.binding().refresh();
    EXPECT_TRUE(name->elided());
}

// A right-to-left name at the start, in the middle and at the end of a sentence
// of either language: the sentence keeps its left-to-right order, the name its own.
TEST(RightToLeftNames, KeepTheSentencesOrder) {
    const QString name = QString::fromUtf8("דוד 🐉 המלך");
    const QString sentences[] = {
        name + QStringLiteral(", spend your training points"),
        QStringLiteral("The winner is ") + name + QStringLiteral(" after the battle"),
        QStringLiteral("Artifacts for ") + name,
        name + QString::fromUtf8(" выиграл! Поздравляем его со славной победой!"),
        QString::fromUtf8("Ходит ") + name + QString::fromUtf8(" сейчас"),
        QString::fromUtf8("Выбор артефактов ") + name,
    };
    for (const QString& sentence : sentences) {
        SCOPED_TRACE(sentence.toStdString());
        qt::ClickableLabel label;
        label.setTextFormat(Qt::PlainText);
        label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label.setText(sentence);
        label.adjustSize();
        const QImage shown = label.grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The sentence drawn as a paragraph of the given direction.
        const auto drawn = [&](Qt::LayoutDirection direction) {
            QImage image(shown.size(), QImage::Format_RGB32);
            image.setDevicePixelRatio(shown.devicePixelRatio());
            image.fill(label.palette().color(QPalette::Window));
            QPainter painter(&image);
            painter.setFont(label.font());
            painter.setPen(label.palette().color(QPalette::WindowText));
            painter.drawText(label.rect(), Qt::AlignLeft | Qt::AlignTop |
                                               (direction == Qt::LeftToRight ? Qt::TextForceLeftToRight
                                                                             : Qt::TextForceRightToLeft),
                             sentence);
            return image;
        };
        const auto differing = [&shown](const QImage& other) {
            int n = 0;
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x)
                    n += std::abs(qGray(shown.pixel(x, y)) - qGray(other.pixel(x, y))) > 64;
            return n;
        };
        EXPECT_LE(differing(drawn(Qt::LeftToRight)), 10);
        EXPECT_GT(differing(drawn(Qt::RightToLeft)), 100) << "the two orders look alike: the check shows nothing";
    }
}

// The English training screen with a right-to-left name first in its caption.
TEST(RightToLeftNames, TheEnglishTrainingCaptionStartsWithItsWords) {
    GameWindow g(text::Language::English);
    g.random.fallback(5);
    g.click(g.w.Newgame);
    g.click(g.w.gold400);
    // Pasted: typed one UTF-16 unit at a time, the dragon would fall apart.
    auto* edit = g.widget<QLineEdit>(g.w.EditName1);
    edit->setFocus();
    widget_tests::clearByKeys(edit);
    QApplication::clipboard()->setText(QString::fromUtf8("דוד 🐉 המלך"));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    g.click(g.w.Savenames);
    g.click(g.w.Saveclases);
    auto* caption = g.widget<qt::ClickableLabel>(g.w.NameProkachka1);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), QString::fromUtf8("דוד 🐉 המלך, spend your training points"));
    // The Latin words come after the name, on the right: the left end of the
    // painted text is Hebrew, whose first glyphs differ from the sentence drawn
    // right to left, which would start with "spend".
    const QImage shown = caption->grab().toImage();
    QImage rtl(shown.size(), shown.format());
    rtl.fill(caption->palette().color(QPalette::Window));
    {
        QPainter painter(&rtl);
        painter.setFont(caption->font());
        painter.setPen(caption->palette().color(QPalette::WindowText));
        painter.drawText(caption->rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextForceRightToLeft, caption->text());
    }
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < std::min(shown.width(), 60); ++x)
            differing += std::abs(qGray(shown.pixel(x, y)) - qGray(rtl.pixel(x, y))) > 64;
    EXPECT_GT(differing, 20);
    widget_tests::screenshot(g.window, "english_training_rtl_name");
}

}  // namespace
