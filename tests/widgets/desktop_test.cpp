// The window on ordinary desktops: a dark theme or style, the keyboard, the log,
// small screens, long hints and long names.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTextLayout>
#include <QToolTip>
#include <initializer_list>
#include <memory>

#include "platform/jpeg.h"
#include "qt/memo_view.h"
#include "qt/palette.h"
#include "qt/picture_view.h"
#include "qt/tool_tip.h"
#include "support.h"

namespace {

using widget_tests::GameWindow;
using widget_tests::q;

QPalette darkPalette() {
    QPalette p(QColor(0x35, 0x35, 0x35));
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text, QPalette::ToolTipText})
        p.setColor(role, QColor(0xee, 0xee, 0xee));
    p.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    p.setColor(QPalette::ToolTipBase, QColor(0x20, 0x20, 0x20));
    return p;
}

// A style that insists on dark colours, as a dark desktop style does.
class DarkStyle : public QProxyStyle {
public:
    DarkStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    QPalette standardPalette() const override { return darkPalette(); }
    void polish(QPalette& palette) override { palette = darkPalette(); }
    using QProxyStyle::polish;
};

// While it lives: the dark style, and dark palettes for the whole application and for
// the kinds of widget a desktop theme gives palettes of their own.
struct DarkDesktop {
    const QString style = QApplication::style()->name();
    const QPalette palette = QApplication::palette();
    DarkDesktop() {
        QApplication::setStyle(new DarkStyle);
        QApplication::setPalette(darkPalette());
        for (const char* kind : {"QPushButton", "QLineEdit", "QAbstractScrollArea", "QRadioButton", "QGroupBox",
                                 "QLabel", "QScrollBar"})
            QApplication::setPalette(darkPalette(), kind);
    }
    ~DarkDesktop() {
        QApplication::setStyle(QStyleFactory::create(style));
        QApplication::setPalette(palette);
        for (const char* kind : {"QPushButton", "QLineEdit", "QAbstractScrollArea", "QRadioButton", "QGroupBox",
                                 "QLabel", "QScrollBar"})
            QApplication::setPalette(palette, kind);
    }
};

// The shares of a widget's pixels that are dark (text) and light (the face).
struct Ink {
    int dark = 0, light = 0, all = 0;
};
Ink inkOf(QWidget* w) {
    const QImage shot = w->grab().toImage();
    Ink ink;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const int grey = qGray(shot.pixel(x, y));
            ink.dark += grey < 96;
            ink.light += grey > 200;
            ++ink.all;
        }
    return ink;
}

// The shop of player 1 and a battle, in a two-player game.
void toShop(GameWindow& g) {
    g.random.fallback(7);
    g.click(g.w.Newgame);
    g.click(g.w.gold400);
    g.click(g.w.Savenames);
    g.click(g.w.Saveclases);
    for (int i = 0; i < 20; ++i) {
        g.click(g.w.SilaProkachka1);
        g.click(g.w.LovkProkachka2);
    }
    g.click(g.w.KonecProkachka);
}

void toBattle(GameWindow& g) {
    toShop(g);
    g.click(g.w.KonecShop1);
    g.click(g.w.KonecShop1);
    ASSERT_TRUE(g.w.Golova.visible());
}

TEST(Desktop, ADarkStyleAndThemeLeaveTheDesignsColours) {
    std::vector<QImage> light;
    {
        GameWindow g;
        toBattle(g);
        light.push_back(g.window.grab().toImage());
    }
    const DarkDesktop dark;
    GameWindow g;
    toShop(g);
    widget_tests::screenshot(g.window, QStringLiteral("dark_desktop_shop"));
    // Labels and buttons: dark text on a light face.
    for (const ui::Control* c : std::initializer_list<const ui::Control*>{&g.w.hpshop, &g.w.dengi1, &g.w.KonecShop1}) {
        SCOPED_TRACE(c->name());
        const Ink ink = inkOf(g.window.widget(*c));
        EXPECT_GT(ink.dark, 20);
        EXPECT_GT(ink.light, ink.all / 2);
    }
    EXPECT_EQ(g.window.palette().color(QPalette::Window), qt::designPalette().color(QPalette::Window));
    g.click(g.w.KonecShop1);
    g.click(g.w.KonecShop1);
    widget_tests::screenshot(g.window, QStringLiteral("dark_desktop_battle"));
    for (const ui::Control* c :
         std::initializer_list<const ui::Control*>{&g.w.hodit, &g.w.ProcentGolova, &g.w.HarHP1, &g.w.Memo1}) {
        SCOPED_TRACE(c->name());
        const Ink ink = inkOf(g.window.widget(*c));
        EXPECT_GT(ink.dark, 20);
        EXPECT_GT(ink.light, ink.all / 2);
    }
    // The same battle looks as it does on a light desktop.
    EXPECT_TRUE(g.window.grab().toImage() == light[0]);
}

// The focus after each screen change: the screen's first control in tab order,
// never "В главное меню".
TEST(Desktop, ANewScreenFocusesItsFirstControl) {
    GameWindow g;
    g.random.fallback(7);
    const auto focus = [&] { return g.window.focusWidget(); };
    struct Step {
        const ui::Control* click;
        const ui::Control* focused;
    };
    const Step steps[] = {
        {&g.w.Newgame, &g.w.gold400},          {&g.w.gold400, &g.w.EditName1},
        {&g.w.Savenames, &g.w.ChooseHero1},    {&g.w.Saveclases, &g.w.SilaProkachka1},
        {&g.w.Button6, &g.w.Newgame},          {&g.w.Button3, &g.w.Memo2},
        {&g.w.Button6, &g.w.Newgame},          {&g.w.Button4, &g.w.Memo3},
        {&g.w.Button5, &g.w.Newgame},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.click->name());
        g.click(*s.click);
        QWidget* expected = g.window.widget(*s.focused);
        if (auto* box = qobject_cast<qt::RadioGroupBox*>(expected)) expected = box->item(0);
        EXPECT_EQ(focus(), expected) << (focus() ? focus()->objectName().toStdString() : "none");
    }
    // The names screen: the first field, its text selected so that typing replaces it.
    g.click(g.w.MulGame);
    g.click(g.w.gold500);
    auto* edit = g.widget<QLineEdit>(g.w.EditName1);
    ASSERT_EQ(focus(), edit);
    EXPECT_EQ(edit->selectedText(), "Player1");
    widget_tests::type(edit, QStringLiteral("Вася"));
    EXPECT_EQ(g.w.EditName1.text(), "Вася");

    // Into the battle: Space presses "Голова", which strikes and stays in the battle.
    GameWindow b;
    toBattle(b);
    ASSERT_EQ(b.window.focusWidget(), b.window.widget(b.w.Golova));
    const std::string log = b.w.Memo1.text();
    QTest::keyClick(b.window.focusWidget(), Qt::Key_Space);
    EXPECT_TRUE(b.w.Golova.visible());
    EXPECT_NE(b.w.Memo1.text(), log);
    // The battle keys still work with the focus anywhere in the battle.
    const std::string before = b.w.Memo1.text();
    QTest::keyClick(b.window.focusWidget(), Qt::Key_5);
    EXPECT_NE(b.w.Memo1.text(), before);
}

TEST(Desktop, EnterPressesTheFocusedButtonAndGoesThroughTheNameFields) {
    GameWindow g;
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(key);
        g.click(g.w.Button6);
        g.click(g.w.Newgame);
        QWidget* gold = g.window.widget(g.w.gold650);
        gold->setFocus();
        QTest::keyClick(gold, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        EXPECT_EQ(g.session.game.s.hero1.dengi, 650);
        ASSERT_TRUE(g.w.EditName1.visible());
        // The first field to the second, the last one presses "Запомнить имена".
        QTest::keyClick(g.window.focusWidget(), key);
        EXPECT_EQ(g.window.focusWidget(), g.window.widget(g.w.EditName2));
        EXPECT_EQ(g.widget<QLineEdit>(g.w.EditName2)->selectedText(), "Player2");
        QTest::keyClick(g.window.focusWidget(), key);
        EXPECT_TRUE(g.w.ChooseHero1.visible());
        EXPECT_EQ(g.session.game.s.hero2.name, "Player2");
    }
    // With one player, the only field presses the button at once.
    g.click(g.w.Button6);
    g.click(g.w.MulGame);
    g.click(g.w.gold400);
    QTest::keyClick(g.window.focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(g.w.ChooseHero1.visible());
    EXPECT_FALSE(g.w.ChooseHero2.visible());
}

TEST(Desktop, TheFocusFrameShowsWhileTheKeyboardIsInUse) {
    GameWindow g;
    const auto frameShown = [&] {
        QStyleOptionButton option;
        option.initFrom(g.window.widget(g.w.gold400));
        return (option.state & QStyle::State_HasFocus) && (option.state & QStyle::State_KeyboardFocusChange);
    };
    g.click(g.w.Newgame);
    EXPECT_EQ(g.window.focusWidget(), g.window.widget(g.w.gold400));
    EXPECT_FALSE(frameShown());
    QTest::keyClick(g.window.focusWidget(), Qt::Key_Shift);
    EXPECT_TRUE(frameShown());
    QTest::mouseClick(g.window.widget(g.w.howmany), Qt::LeftButton);
    EXPECT_FALSE(frameShown());
}

// A battle log scrolled down, and a move: the view goes back to the newest entry.
TEST(Desktop, ANewLogEntryShowsAtTheTop) {
    GameWindow g;
    toBattle(g);
    auto* log = g.widget<qt::MemoView>(g.w.Memo1);
    for (int i = 0; i < 60; ++i) g.click(i % 2 ? g.w.Nogi : g.w.Ruki);
    ASSERT_TRUE(g.w.Golova.visible());
    QScrollBar* bar = log->verticalScrollBar();
    bar->setValue(bar->maximum());
    ASSERT_GT(log->topLine(), 10);
    g.click(g.w.Nogi);
    EXPECT_EQ(log->topLine(), 0);
    EXPECT_EQ(bar->value(), 0);
    EXPECT_TRUE(q(g.w.Memo1.text()).startsWith(log->lineText(0)));
    // And what is drawn is the text of the first line.
    QApplication::processEvents();
    EXPECT_GT(inkOf(log->viewport()).dark, 100);
}

struct LogView {
    qt::MemoView view;
    explicit LogView(const QString& text, const QFont& font = qt::toQFont(window::fonts::S13)) {
        view.setFont(font);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        view.resize(529, 313);
        view.setText(text);
        view.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
    }
    QImage shot() { return view.viewport()->grab().toImage(); }
};

TEST(Desktop, ALogLineIsNotClippedByTheLineBelow) {
    // Underscores reach below the line's descent, into the next line's band, in
    // DejaVu Sans (where the window's fonts fall to on many desktops).
    QFont dejaVu(QStringLiteral("DejaVu Sans"));
    dejaVu.setPixelSize(13);
    for (const QFont& font : {qt::toQFont(window::fonts::S13), dejaVu}) {
        SCOPED_TRACE(font.family().toStdString());
        const QString first = QStringLiteral("Иван_Грозный___ ударил(а) ___");
        LogView alone(first, font);
        LogView under(first + QStringLiteral("\nЁЖЙЩ ДЦУ ЁЁЁЁЁЁЁЁЁ ЙЙЙЙЙЙЙЙЙЙ ЩЩЩЩЩЩЩЩЩ"), font);
        const QImage a = alone.shot();
        const QImage b = under.shot();
        int ink = 0, lost = 0;
        const int h = QFontMetrics(font).height();
        for (int y = 0; y < 4 + 2 * h; ++y)
            for (int x = 0; x < a.width(); ++x)
                if (qGray(a.pixel(x, y)) < 128) {
                    ++ink;
                    lost += qGray(b.pixel(x, y)) > 160;
                }
        EXPECT_GT(ink, 100);
        EXPECT_EQ(lost, 0);
    }
}

// A right-to-left name among Russian words is shown in the order Qt's layout gives
// the whole line, not word after word in reading order.
TEST(Desktop, ARightToLeftNameIsShownInTheOrderOfQtsLayout) {
    const QString line = QStringLiteral("Аня ударил(а) שלום עולם в голову");
    LogView log(line);
    const QImage shown = log.shot();
    const auto drawn = [&](const std::vector<QString>& parts) {
        QImage image(shown.size(), QImage::Format_RGB32);
        image.setDevicePixelRatio(shown.devicePixelRatio());
        image.fill(log.view.palette().color(QPalette::Base));
        QPainter painter(&image);
        painter.setPen(log.view.palette().color(QPalette::Text));
        qreal x = 4;
        for (const QString& part : parts) {
            QTextLayout layout(part, log.view.font());
            QTextOption option;
            option.setTextDirection(Qt::LeftToRight);
            layout.setTextOption(option);
            layout.beginLayout();
            QTextLine l = layout.createLine();
            layout.endLayout();
            layout.draw(&painter, QPointF(x, 4));
            x += l.horizontalAdvance();
        }
        return image;
    };
    const auto differing = [&](const QImage& other) {
        int n = 0;
        const int h = QFontMetrics(log.view.font()).height();
        const int ratio = static_cast<int>(shown.devicePixelRatio());
        for (int y = 0; y < (4 + h) * ratio; ++y)
            for (int x = 0; x < shown.width() - 20 * ratio; ++x)
                n += std::abs(qGray(shown.pixel(x, y)) - qGray(other.pixel(x, y))) > 64;
        return n;
    };
    EXPECT_LE(differing(drawn({line})), 10);
    // Word after word, the two Hebrew words would change places.
    std::vector<QString> words;
    for (const QString& w : line.split(' ')) words.push_back(w + ' ');
    EXPECT_GT(differing(drawn(words)), 100);
}

TEST(Desktop, TheLogsTextCanBeSelectedAndCopied) {
    const QString text = QStringLiteral("первая строка лога\nвторая строка");
    LogView log(text);
    QTest::keyClick(&log.view, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(log.view.selectedText(), text);
    QApplication::clipboard()->clear();
    QTest::keyClick(&log.view, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), text);
    // A drag over the first line from its start selects its beginning.
    const int y = 4 + QFontMetrics(log.view.font()).height() / 2;
    QWidget* port = log.view.viewport();
    const int end = 4 + QFontMetrics(log.view.font()).horizontalAdvance(QStringLiteral("первая"));
    QTest::mousePress(port, Qt::LeftButton, Qt::NoModifier, QPoint(2, y));
    QMouseEvent move(QEvent::MouseMove, QPointF(end, y), port->mapToGlobal(QPointF(end, y)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(port, &move);
    QTest::mouseRelease(port, Qt::LeftButton, Qt::NoModifier, QPoint(end, y));
    EXPECT_EQ(log.view.selectedText(), "первая");
    // The selection stays on its text when an entry is put in front.
    log.view.prependText(QStringLiteral("новое "));
    EXPECT_EQ(log.view.selectedText(), "первая");
}

TEST(Desktop, PlacementKeepsTheTitleBarOnTheScreen) {
    const QSize frame(805 + 2, 620 + 30);  // with a window manager's frame
    struct Case {
        QRect area;
        QPoint expected;
    };
    const Case cases[] = {
        {{0, 0, 1920, 1080}, {556, 215}},      // centred
        {{0, 0, 1024, 600}, {108, 0}},         // too low: the top stays on the screen
        {{0, 32, 1024, 568}, {108, 32}},       // under a panel
        {{1920, 0, 700, 500}, {1920, 0}},      // a small second screen to the right
    };
    for (const Case& c : cases) EXPECT_EQ(qt::placement(c.area, frame), c.expected) << c.area.width();
}

TEST(Desktop, LongHintsWrapAtAReadableWidthAndStayPlain) {
    GameWindow g;
    toShop(g);
    for (const ui::Control* c : std::initializer_list<const ui::Control*>{&g.w.Art17, &g.w.Art1}) {
        SCOPED_TRACE(c->name());
        QWidget* w = g.window.widget(*c);
        const QPoint at = w->rect().center();
        QHelpEvent help(QEvent::ToolTip, at, w->mapToGlobal(at));
        QApplication::sendEvent(w, &help);
        QLabel* tip = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->inherits("QTipLabel") && top->isVisible()) tip = qobject_cast<QLabel*>(top);
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(QToolTip::text(), q(c->hint()));
        EXPECT_EQ(tip->textFormat(), Qt::PlainText);
        EXPECT_LE(tip->width(), qt::kToolTipWidth + 20);
        EXPECT_GE(tip->height(), tip->heightForWidth(tip->width()));
        if (QFontMetrics(tip->font()).horizontalAdvance(q(c->hint())) > qt::kToolTipWidth) {
            EXPECT_GE(tip->height(), 2 * QFontMetrics(tip->font()).height());
        }
        QToolTip::hideText();
    }
    // Text that looks like markup is shown as it is.
    g.w.KonecShop1.setHint("<b>жирный</b> &amp;");
    g.window.binding().refresh();
    QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), g.window.widget(g.w.KonecShop1)->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(g.window.widget(g.w.KonecShop1), &help);
    EXPECT_EQ(QToolTip::text(), "<b>жирный</b> &amp;");
    QToolTip::hideText();
}

TEST(Desktop, ANameFieldHoldsThirtyTwoCodePoints) {
    GameWindow g;
    g.click(g.w.Newgame);
    g.click(g.w.gold400);
    auto* edit = g.widget<QLineEdit>(g.w.EditName1);
    // Typed: the 33rd character and later are not taken.
    widget_tests::clearByKeys(edit);
    widget_tests::type(edit, QString(40, QChar(0x0416)));
    EXPECT_EQ(q(g.w.EditName1.text()), QString(32, QChar(0x0416)));
    EXPECT_EQ(edit->text(), QString(32, QChar(0x0416)));
    // Pasted: characters outside the basic plane count once each.
    widget_tests::clearByKeys(edit);
    QString smiles;
    for (int i = 0; i < 40; ++i) smiles += QStringLiteral("🏹");
    QApplication::clipboard()->setText(smiles);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), smiles.left(64));
    EXPECT_EQ(q(g.w.EditName1.text()), smiles.left(64));
}

// Run by CTest with QT_SCALE_FACTOR=2 (widgets.high_dpi); skipped at ratio 1.
TEST(HighDpi, PicturesAtRatioTwoAreTheDoubleSizeOnes) {
    GameWindow g;
    if (g.window.devicePixelRatioF() < 2) GTEST_SKIP() << "needs QT_SCALE_FACTOR=2";
    for (const ui::Image* image : {&g.w.Label2, &g.w.Image4, &g.w.Image3, &g.w.Image1, &g.w.Image2}) {
        SCOPED_TRACE(image->name());
        auto* view = qobject_cast<qt::PictureView*>(g.window.widget(*image));
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->pictureScale(), 2);
        // Every device pixel is the double-size picture's own.
        const platform::Picture twice = platform::decodeJpeg(image->jpeg2x());
        const QImage shot = view->grab().toImage();
        ASSERT_EQ(shot.width(), twice.width);
        ASSERT_GE(shot.height(), 40);
        int off = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < twice.width; ++x) {
                const std::uint8_t* p = &twice.pixels[(static_cast<std::size_t>(y) * twice.width + x) * 4];
                const QRgb s = shot.pixel(x, y);
                off += std::abs(qRed(s) - p[0]) > 2 || std::abs(qGreen(s) - p[1]) > 2 || std::abs(qBlue(s) - p[2]) > 2;
            }
        EXPECT_EQ(off, 0);
    }
    g.click(g.w.Newgame);
    widget_tests::screenshot(g.window, QStringLiteral("high_dpi_gold"));
}

}  // namespace
