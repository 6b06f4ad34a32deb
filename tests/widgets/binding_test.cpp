// The binding: a widget per control with the control's properties, and a refresh
// that repaints only what changed.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QGlyphRun>
#include <QTextLayout>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolTip>
#include <vector>

#include "platform/jpeg.h"
#include "qt/binding.h"
#include "qt/convert.h"
#include "qt/memo_view.h"
#include "qt/picture_view.h"
#include "qt/pie_gauge.h"
#include "support.h"
#include "window/fonts.h"

namespace {

using widget_tests::GameWindow;

QString q(const std::string& s) { return QString::fromStdString(s); }

void checkCaption(const ui::Control& c, QWidget* w) {
    switch (c.kind()) {
        case ui::Kind::Button:
            EXPECT_EQ(qobject_cast<QPushButton*>(w)->text(), qt::noMnemonic(q(c.caption())));
            break;
        case ui::Kind::RadioGroup:
            EXPECT_EQ(qobject_cast<QGroupBox*>(w)->title(), qt::noMnemonic(q(c.caption())));
            break;
        case ui::Kind::Label:
        case ui::Kind::LinkText: {
            auto* label = qobject_cast<QLabel*>(w);
            EXPECT_EQ(label->text(), q(c.caption()));
            EXPECT_EQ(label->textFormat(), Qt::PlainText);
            break;
        }
        default: break;
    }
}

void checkKind(const ui::Control& c, QWidget* w) {
    switch (c.kind()) {
        case ui::Kind::Label: ASSERT_TRUE(qobject_cast<QLabel*>(w)); break;
        case ui::Kind::Button: ASSERT_TRUE(qobject_cast<QPushButton*>(w)); break;
        case ui::Kind::Edit:
            ASSERT_TRUE(qobject_cast<QLineEdit*>(w));
            EXPECT_EQ(qobject_cast<QLineEdit*>(w)->text(), q(static_cast<const ui::Edit&>(c).text()));
            break;
        case ui::Kind::RadioGroup: {
            const auto& group = static_cast<const ui::RadioGroup&>(c);
            const auto radios = w->findChildren<QRadioButton*>();
            ASSERT_EQ(radios.size(), static_cast<qsizetype>(group.items().size()));
            for (std::size_t i = 0; i < group.items().size(); ++i) {
                EXPECT_EQ(radios[static_cast<qsizetype>(i)]->text(), qt::noMnemonic(q(group.items()[i])));
                EXPECT_EQ(radios[static_cast<qsizetype>(i)]->isChecked(), static_cast<int>(i) == group.index());
            }
            break;
        }
        case ui::Kind::Memo: {
            const auto& memo = static_cast<const ui::Memo&>(c);
            auto* box = qobject_cast<qt::MemoView*>(w);
            ASSERT_TRUE(box);
            EXPECT_EQ(box->text(), q(memo.text()));
            EXPECT_EQ(box->verticalScrollBarPolicy(),
                      memo.scrollBar() ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
            EXPECT_EQ(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
            // The information memos take the scroll-bar grey, the battle log an edit's white.
            const bool grey = memo.name() != "Memo1";
            EXPECT_EQ(memo.background() == ui::Memo::Background::ScrollBar, grey) << memo.name();
            EXPECT_EQ(box->palette().color(QPalette::Base) == box->palette().color(QPalette::Button), grey)
                << memo.name();
            break;
        }
        case ui::Kind::LinkText:
            ASSERT_TRUE(qobject_cast<QLabel*>(w));
            EXPECT_EQ(qobject_cast<QLabel*>(w)->frameShape(), QFrame::Box);
            break;
        case ui::Kind::Image: {
            auto* view = qobject_cast<qt::PictureView*>(w);
            ASSERT_TRUE(view);
            const platform::JpegReader header(static_cast<const ui::Image&>(c).jpeg(), platform::PixelOrder::Bgra);
            EXPECT_EQ(view->pictureSize(), QSize(header.width(), header.height()));
            break;
        }
        case ui::Kind::PieGauge: ASSERT_TRUE(qobject_cast<qt::PieGaugeWidget*>(w)); break;
    }
}

TEST(Binding, CreatesAWidgetPerControlWithItsProperties) {
    GameWindow g;
    ASSERT_EQ(g.w.controls().size(), 183u);
    for (const ui::Control* c : g.w.controls()) {
        SCOPED_TRACE(c->name());
        QWidget* w = g.window.widget(*c);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->objectName(), q(c->name()));
        EXPECT_EQ(w->parentWidget(), &g.window);
        checkKind(*c, w);
        checkCaption(*c, w);
        EXPECT_EQ(w->isHidden(), !c->visible());

        const ui::Rect r = c->bounds();
        EXPECT_EQ(w->pos(), QPoint(r.left, r.top));
        const bool autoLabel = c->kind() == ui::Kind::Label && static_cast<const ui::Label*>(c)->autoSize();
        if (autoLabel) {
            EXPECT_EQ(w->size(), w->sizeHint());
            EXPECT_GE(w->width(), w->fontMetrics().horizontalAdvance(q(c->caption())));
        } else {
            // The auto-size pictures are as large as designed, so every other widget is too.
            EXPECT_EQ(w->size(), QSize(r.width, r.height));
        }

        const ui::Font& f = c->font();
        EXPECT_EQ(w->font().families(), qt::familiesToRequest(qt::fontFamilies(f.family)));
        EXPECT_TRUE(w->font().families().contains(QFontInfo(w->font()).family()))
            << QFontInfo(w->font()).family().toStdString();
        EXPECT_EQ(w->font().pixelSize(), f.height);
        EXPECT_EQ(w->font().bold(), f.bold);
        EXPECT_EQ(w->font().italic(), f.italic);
        EXPECT_EQ(w->font().underline(), f.underline);
        EXPECT_EQ(w->palette().color(QPalette::WindowText), qt::toQColor(f.color));
        EXPECT_EQ(w->palette().color(QPalette::ButtonText), qt::toQColor(f.color));

        EXPECT_EQ(w->toolTip(), q(c->hint()));
        QWidget* pointer = c->kind() == ui::Kind::Memo ? qobject_cast<qt::MemoView*>(w)->viewport() : w;
        const Qt::CursorShape expected =
            c->cursor() == ui::Cursor::Default
                ? (c->kind() == ui::Kind::Memo ? Qt::IBeamCursor : Qt::ArrowCursor)
                : qt::cursorShape(c->cursor());
        EXPECT_EQ(pointer->cursor().shape(), expected);
    }
}

TEST(Binding, FontsFallBackToMetricLookAlikes) {
    EXPECT_EQ(qt::fontFamilies("MS Sans Serif"),
              (QStringList{"MS Sans Serif", "Liberation Sans", "DejaVu Sans"}));
    EXPECT_EQ(qt::fontFamilies("Times New Roman"),
              (QStringList{"Times New Roman", "Liberation Serif", "DejaVu Serif"}));
    EXPECT_EQ(qt::fontFamilies("Arial"), (QStringList{"Arial"}));
    // Qt is asked for the first installed family (the build installs Liberation and
    // DejaVu), and the font shown is the one the whole list gives.
    EXPECT_EQ(qt::familiesToRequest({"No Such Family 1", "DejaVu Serif", "Liberation Serif"}),
              (QStringList{"DejaVu Serif"}));
    EXPECT_EQ(qt::familiesToRequest({"No Such Family 1", "No Such Family 2"}),
              (QStringList{"No Such Family 1", "No Such Family 2"}));
    for (const ui::Font& f : {window::fonts::S13, window::fonts::T19, window::fonts::T24, window::fonts::kWindow}) {
        QFont whole = qt::toQFont(f);
        whole.setFamilies(qt::fontFamilies(f.family));
        EXPECT_EQ(QFontInfo(qt::toQFont(f)).family(), QFontInfo(whole).family()) << f.family;
        // A character the font lacks (a name may hold anything) still comes from another font.
        QTextLayout layout(QString::fromUtf8("Я✓"), qt::toQFont(f));
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        int missing = 0, glyphs = 0;
        for (const QGlyphRun& run : layout.glyphRuns())
            for (const quint32 glyph : run.glyphIndexes()) {
                ++glyphs;
                missing += glyph == 0;
            }
        EXPECT_EQ(glyphs, 2) << f.family;
        EXPECT_EQ(missing, 0) << f.family;
    }
    // Without the Windows fonts, a sans font stays sans and a serif font serif.
    const QString sans = QFontInfo(qt::toQFont(window::fonts::S13)).family();
    const QString serif = QFontInfo(qt::toQFont(window::fonts::T19)).family();
    EXPECT_TRUE(sans == "MS Sans Serif" || sans == "Liberation Sans" || sans == "DejaVu Sans") << sans.toStdString();
    EXPECT_TRUE(serif == "Times New Roman" || serif == "Liberation Serif" || serif == "DejaVu Serif")
        << serif.toStdString();
}

TEST(Binding, CursorsMapToQtShapes) {
    EXPECT_EQ(qt::cursorShape(ui::Cursor::Help), Qt::WhatsThisCursor);
    EXPECT_EQ(qt::cursorShape(ui::Cursor::Cross), Qt::CrossCursor);
    EXPECT_EQ(qt::cursorShape(ui::Cursor::Hand), Qt::PointingHandCursor);
    EXPECT_EQ(qt::cursorShape(ui::Cursor::Default), Qt::ArrowCursor);
}

TEST(Binding, LabelsLieOverPicturesAndHintsShowAsTooltips) {
    GameWindow g;
    // Label1 sits on the title picture: the label, not the picture, is on top.
    const QWidget* label1 = g.widget(g.w.Label1);
    EXPECT_EQ(g.window.childAt(label1->geometry().center()), label1);
    const QWidget* play = g.widget(g.w.MulGame);
    EXPECT_EQ(g.window.childAt(play->geometry().center()), play);

    QWidget* title = g.widget(g.w.Label2);
    const QPoint at(10, 10);
    QHelpEvent help(QEvent::ToolTip, at, title->mapToGlobal(at));
    QApplication::sendEvent(title, &help);
    EXPECT_EQ(QToolTip::text(), QString::fromUtf8(window::kTitleHint));
    QToolTip::hideText();
}

// A picture shows exactly the pixels libjpeg decodes, whether it is painted whole
// or only in part (a repaint under a label that changed), at the same place.
TEST(Binding, PicturesShowTheirDecodedPixels) {
    GameWindow g;
    for (const ui::Image* c : {&g.w.Label2, &g.w.Image4, &g.w.Image3, &g.w.Image2, &g.w.Image1}) {
        SCOPED_TRACE(c->name());
        QWidget* view = g.widget(*c);
        ASSERT_TRUE(view);
        const platform::Picture expected = platform::decodeJpeg(c->jpeg());
        ASSERT_EQ(view->size(), QSize(expected.width, expected.height));
        const QImage whole = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect part(37, 21, 61, 45);
        QImage partial(view->size(), QImage::Format_RGB32);
        partial.fill(Qt::magenta);
        view->render(&partial, part.topLeft(), QRegion(part), QWidget::RenderFlags());
        int wrong = 0, wrongPart = 0;
        for (int y = 0; y < expected.height; ++y)
            for (int x = 0; x < expected.width; ++x) {
                const std::uint8_t* e = &expected.pixels[(std::size_t(y) * expected.width + x) * 4];
                const QRgb want = qRgb(e[0], e[1], e[2]);
                wrong += whole.pixel(x, y) != want;
                wrongPart += partial.pixel(x, y) != (part.contains(x, y) ? want : QColor(Qt::magenta).rgb());
            }
        EXPECT_EQ(wrong, 0);
        EXPECT_EQ(wrongPart, 0);
    }
}

// Widgets are made when their controls are first shown or asked for, in whatever
// order that happens; they must still stack and take the focus as if all had been
// made at once in the form's order.
TEST(Binding, WidgetsMadeLateStackAndTakeTheFocusInTheFormsOrder) {
    GameWindow g;
    const auto made = [&](const char* name) {
        return g.window.findChild<QWidget*>(name, Qt::FindDirectChildrenOnly) != nullptr;
    };
    EXPECT_TRUE(made("Newgame"));
    EXPECT_FALSE(made("howmany"));    // hidden on the main menu
    g.click(g.w.Newgame);             // the gold screen's widgets are made at the refresh
    EXPECT_TRUE(made("howmany"));
    EXPECT_FALSE(made("EditName1"));
    g.click(g.w.gold500);
    EXPECT_TRUE(made("EditName1"));
    // The rest on demand, from the last control back to the first.
    const std::vector<ui::Control*>& controls = g.w.controls();
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) ASSERT_NE(g.window.widget(**it), nullptr);

    const auto isPicture = [](const ui::Control* c) { return c->kind() == ui::Kind::Image; };
    // From the bottom: the pictures from the last to the first, then the others in order.
    std::vector<QWidget*> stacking;
    for (auto it = controls.rbegin(); it != controls.rend(); ++it)
        if (isPicture(*it)) stacking.push_back(g.window.widget(**it));
    for (const ui::Control* c : controls)
        if (!isPicture(c)) stacking.push_back(g.window.widget(*c));
    std::vector<QWidget*> children;
    for (QObject* o : g.window.children())
        if (auto* w = qobject_cast<QWidget*>(o)) children.push_back(w);
    EXPECT_EQ(children, stacking);

    // Tab goes through the controls in order, and through a group's items in order.
    std::vector<QWidget*> tabOrder;
    for (const ui::Control* c : controls) {
        QWidget* w = g.window.widget(*c);
        if (w->focusPolicy() != Qt::NoFocus) tabOrder.push_back(w);
        for (QWidget* part : w->findChildren<QWidget*>())
            if (part->focusPolicy() != Qt::NoFocus) tabOrder.push_back(part);
    }
    ASSERT_GT(tabOrder.size(), 50u);
    std::vector<QWidget*> chain;
    for (QWidget* w = g.window.nextInFocusChain(); w != &g.window; w = w->nextInFocusChain())
        if (w->focusPolicy() != Qt::NoFocus) chain.push_back(w);
    EXPECT_EQ(chain, tabOrder);
}

// A small form of one control of each changing kind.
struct TestForm : ui::Form {
    TestForm() : ui::Form("Test", "Test", 400, 300, window::fonts::kWindow) {}
    ui::Label label{*this, "label", {8, 8, 0, 13}, "one", window::fonts::S13, true};
    ui::Button button{*this, "button", {8, 40, 100, 25}, "Кнопка", window::fonts::kWindow, true};
    ui::Memo memo{*this, "memo", {8, 80, 300, 150}, "первая строка", window::fonts::S13, true, true};
};

TEST(Binding, RefreshTouchesOnlyWhatChanged) {
    TestForm form;
    QWidget parent;
    qt::Binding binding(form, &parent);
    auto* label = qobject_cast<QLabel*>(binding.widget(form.label));
    auto* button = qobject_cast<QPushButton*>(binding.widget(form.button));
    ASSERT_EQ(label->text(), "one");

    // A mark that only a repaint of the label's caption would wipe out.
    label->setText("mark");
    binding.refresh();  // the form did not change
    EXPECT_EQ(label->text(), "mark");

    form.button.setCaption("Другая & кнопка");
    binding.refresh();  // another control changed
    EXPECT_EQ(button->text(), "Другая && кнопка");
    EXPECT_EQ(label->text(), "mark");

    form.label.setHint("подсказка");
    binding.refresh();  // the label changed, but not its caption
    EXPECT_EQ(label->toolTip(), "подсказка");
    EXPECT_EQ(label->text(), "mark");

    form.label.setCaption("a longer caption");
    binding.refresh();
    EXPECT_EQ(label->text(), "a longer caption");
    EXPECT_EQ(label->size(), label->sizeHint());

    form.label.setVisible(false);
    form.button.setBounds({20, 50, 120, 30});
    binding.refresh();
    EXPECT_TRUE(label->isHidden());
    EXPECT_EQ(button->geometry(), QRect(20, 50, 120, 30));
}

TEST(Binding, AClickRunsTheHandlerThenRefreshes) {
    struct ClickForm : ui::Form {
        ClickForm() : ui::Form("Clicks", "Clicks", 400, 200, window::fonts::kWindow) {
            button.setOnClick([this] { status.setCaption("кнопка"); });
            link.setOnClick([this] { status.setCaption("ссылка"); });
        }
        ui::Label status{*this, "status", {8, 8, 0, 16}, "", window::fonts::S13, true};
        ui::Button button{*this, "button", {8, 40, 100, 25}, "Нажми", window::fonts::kWindow, true};
        ui::LinkText link{*this, "link", {8, 80, 200, 24}, "Ссылка", window::fonts::S16L, true};
    } form;
    QWidget parent;
    parent.resize(400, 200);
    qt::Binding binding(form, &parent);
    int actions = 0;
    QObject::connect(&binding, &qt::Binding::actionDone, [&] { ++actions; });
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    auto* status = qobject_cast<QLabel*>(binding.widget(form.status));

    QWidget* link = binding.widget(form.link);
    EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(link, Qt::LeftButton, Qt::NoModifier, link->rect().center());
    EXPECT_EQ(status->text(), "ссылка");
    EXPECT_EQ(status->size(), status->sizeHint());

    QWidget* button = binding.widget(form.button);
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    EXPECT_EQ(status->text(), "кнопка");
    EXPECT_EQ(actions, 2);

    // A press that ends outside the link is no click.
    QTest::mousePress(link, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseRelease(link, Qt::LeftButton, Qt::NoModifier, QPoint(-20, -20));
    EXPECT_EQ(status->text(), "кнопка");
    EXPECT_EQ(actions, 2);
}

TEST(Binding, MemoPrependsInsertOnlyTheNewFront) {
    TestForm form;
    QWidget parent;
    qt::Binding binding(form, &parent);
    auto* box = qobject_cast<qt::MemoView*>(binding.widget(form.memo));
    ASSERT_TRUE(box);
    const auto shown = [&] { return box->text().toStdString(); };
    EXPECT_EQ(shown(), "первая строка");

    // A mark in the box that only a full replacement would wipe out: a prepend
    // must put the new front before it and leave the rest alone.
    box->setText("метка");
    for (const std::string entry : {"Игрок 1 ударил в голову ", "промах\n", "x & <b>y</b> "}) {
        SCOPED_TRACE(entry);
        const std::string before = shown();
        form.memo.prepend(entry);
        binding.refresh();
        EXPECT_EQ(shown(), entry + before);
    }

    // Two prepends between refreshes arrive together.
    form.memo.prepend("два ");
    form.memo.prepend("три ");
    binding.refresh();
    EXPECT_EQ(shown(), "три два x & <b>y</b> промах\nИгрок 1 ударил в голову метка");

    // A new text replaces everything, also when prepends follow it before the refresh.
    form.memo.setText("заново");
    form.memo.prepend("сверху\n");
    binding.refresh();
    EXPECT_EQ(shown(), "сверху\nзаново");
    EXPECT_EQ(shown(), form.memo.text());

    // And prepends after that insert again.
    form.memo.prepend("ещё\n");
    binding.refresh();
    EXPECT_EQ(shown(), "ещё\nсверху\nзаново");

    // Clearing is a new text too.
    form.memo.setText("");
    binding.refresh();
    EXPECT_EQ(shown(), "");
}

}  // namespace

namespace {

// A click on a label with a handler of its own goes the way of every user's
// action: to the sink when there is one (a network game checks and sends it
// there), else to the handler, with the observer told.
TEST(Binding, LabelClicksGoThroughTheSinkAsPresses) {
    struct Form : ui::Form {
        Form() : ui::Form("f", "f", 400, 200, window::fonts::kWindow) {
            label.setOnClick([this] { ++runs; });
        }
        ui::Label label{*this, "label", {8, 8, 120, 16}, "нажми меня", window::fonts::S13, true, false};
        int runs = 0;
    } form;
    struct Observer : ui::ActionObserver {
        std::vector<ui::Action> seen;
        void beforeAction(const ui::Action& a) override { seen.push_back(a); }
        void afterAction(const ui::Action&) override {}
    } observer;
    QWidget parent;
    parent.resize(400, 200);
    qt::Binding binding(form, &parent);
    binding.setObserver(&observer);
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    QWidget* label = binding.widget(form.label);

    QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, label->rect().center());
    EXPECT_EQ(form.runs, 1);
    EXPECT_EQ(observer.seen, std::vector<ui::Action>{ui::Action::press("label")});

    std::vector<ui::Action> sunk;
    binding.setActionSink([&](const ui::Action& a) {
        sunk.push_back(a);
        return false;
    });
    QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, label->rect().center());
    EXPECT_EQ(sunk, std::vector<ui::Action>{ui::Action::press("label")});
    EXPECT_EQ(form.runs, 1);  // the sink refused it: it ran nowhere
}

// The observer is told the very action the window ran, each once: a typed field
// its whole new text, a choice its item, Esc and the close box; a click that is
// no action (a label without a handler) reaches neither the observer nor the form.
TEST(Binding, TheObserverIsToldTheActionsTheWindowRuns) {
    struct Form : ui::Form {
        Form() : ui::Form("f", "f", 400, 200, window::fonts::kWindow) {
            cancel.setOnClick([this] { ++cancels; });
            setCancelButton(&cancel);
        }
        ui::Label plain{*this, "plain", {8, 8, 120, 16}, "просто текст", window::fonts::S13, true, false};
        ui::Edit name{*this, "name", {8, 40, 120, 20}, "", window::fonts::S13, true};
        ui::RadioGroup group{*this, "group", {8, 70, 120, 60}, "g", {"a", "b"}, 0, window::fonts::S13, true};
        ui::Button cancel{*this, "cancel", {200, 8, 80, 24}, "Отмена", window::fonts::S13, true};
        int cancels = 0;
    } form;
    struct Observer : ui::ActionObserver {
        std::vector<ui::Action> before, after;
        void beforeAction(const ui::Action& a) override { before.push_back(a); }
        void afterAction(const ui::Action& a) override { after.push_back(a); }
    } observer;
    QWidget parent;
    parent.resize(400, 200);
    qt::Binding binding(form, &parent);
    binding.setObserver(&observer);
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    QWidget* plain = binding.widget(form.plain);
    QTest::mouseClick(plain, Qt::LeftButton, Qt::NoModifier, plain->rect().center());
    EXPECT_TRUE(observer.before.empty()) << "a label without a handler is no action";
    EXPECT_FALSE(binding.submit(ui::Action::click("nobody")));
    EXPECT_FALSE(binding.submit(ui::Action::select("group", 2)));
    EXPECT_TRUE(observer.before.empty());

    auto* edit = qobject_cast<QLineEdit*>(binding.widget(form.name));
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    widget_tests::type(edit, QStringLiteral("Ан"));
    ASSERT_TRUE(binding.submit(ui::Action::select("group", 1)));
    ASSERT_TRUE(binding.submit(ui::Action::escape()));
    ASSERT_TRUE(binding.submit(ui::Action::close()));
    const std::vector<ui::Action> expected{ui::Action::type("name", "А"), ui::Action::type("name", "Ан"),
                                           ui::Action::select("group", 1), ui::Action::escape(),
                                           ui::Action::close()};
    EXPECT_EQ(observer.before, expected);
    EXPECT_EQ(observer.after, expected);
    EXPECT_EQ(form.name.text(), "Ан");
    EXPECT_EQ(form.group.index(), 1);
    EXPECT_EQ(form.cancels, 1);
    EXPECT_TRUE(form.closed());
    EXPECT_FALSE(binding.submit(ui::Action::escape()));  // nothing reaches a closed form
    EXPECT_EQ(observer.before.size(), expected.size());
}

}  // namespace
