// Design-time properties that do not fit the member declarations (hints and cursors),
// and the ways to the groups of controls.
#include "window/main_window.h"

namespace window {

MainWindow::MainWindow(const Pictures& pictures)
    // The groups take the form they join: the window itself is a group of each
    // kind too, so *this alone would also match each group's deleted copy constructor.
    : ui::Form("Form1", "Quillor-Torvel", 805, 620, fonts::kWindow),
      MenuControls(static_cast<ui::Form&>(*this), pictures),
      NamesControls(static_cast<ui::Form&>(*this)),
      ClassControls(static_cast<ui::Form&>(*this)),
      TrainingControls(static_cast<ui::Form&>(*this)),
      ShopControls(static_cast<ui::Form&>(*this)),
      BattleControls(static_cast<ui::Form&>(*this)),
      InfoControls(static_cast<ui::Form&>(*this)) {
    setStayOnTop(true);
    setIcon(pictures.icon);
    setCancelButton(&Button1);
    setHomeButton(&Button6);
    // Longer names only run over the window and slow every move down.
    EditName1.setMaxLength(kNameLength);
    EditName2.setMaxLength(kNameLength);

    Label2.setHint(kTitleHint);
    Label2.setCursor(ui::Cursor::Help);
    Label3.setHint(kTitleHint);
    Label3.setCursor(ui::Cursor::Help);
    Label5.setHint("Поздравляем");

    for (ui::Button* b : {&Golova, &Grud, &Zivot, &Ruki, &Nogi}) b->setCursor(ui::Cursor::Cross);
    for (int p = 1; p <= 2; ++p)
        for (int k = 1; k <= 8; ++k) {
            slot(p, k).setCursor(ui::Cursor::Cross);
            slot(p, k).setHint("Пустой слот");
        }

    // The information memos take the colour of scroll bars; the battle log stays an edit's.
    for (ui::Memo* m : {&Memo2, &Memo3, &Memo4}) m->setBackground(ui::Memo::Background::ScrollBar);

    Memo1.setHint("Тут можно найти много полезной информации");
    Memo1.setCursor(ui::Cursor::Help);

    CGauge1.setHint("HP игрока 1");
    CGauge2.setHint("МP игрока 1");
    CGauge3.setHint("HP игрока 2");
    CGauge4.setHint("МP игрока 2");
    for (ui::PieGauge* g : {&CGauge1, &CGauge2, &CGauge3, &CGauge4}) g->setCursor(ui::Cursor::Help);
}

std::array<ui::Button*, 21> ShopControls::artButtons() const {
    auto* self = const_cast<ShopControls*>(this);
    return {&self->Art1,  &self->Art2,  &self->Art3,  &self->Art4,  &self->Art5,  &self->Art6,
            &self->Art7,  &self->Art8,  &self->Art9,  &self->Art10, &self->Art11, &self->Art12,
            &self->Art13, &self->Art14, &self->Art15, &self->Art16, &self->Art17, &self->Art18,
            &self->Art19, &self->Art20, &self->Art21};
}

ui::Button& BattleControls::slot(int player, int k) const {
    using B = BattleControls;
    auto* self = const_cast<B*>(this);
    static constexpr ui::Button B::*a[] = {&B::A1, &B::A2, &B::A3, &B::A4, &B::A5, &B::A6, &B::A7, &B::A8};
    static constexpr ui::Button B::*b[] = {&B::B1, &B::B2, &B::B3, &B::B4, &B::B5, &B::B6, &B::B7, &B::B8};
    const auto i = static_cast<std::size_t>(k - 1);
    return player == 2 ? self->*b[i] : self->*a[i];
}

// The accessors of the groups: defined here, where the window is whole, so that
// their callers need only the window's name and the group they touch.
ui::Form& form(Form1& w) { return w; }
MenuControls& menuControls(Form1& w) { return w; }
NamesControls& namesControls(Form1& w) { return w; }
ClassControls& classControls(Form1& w) { return w; }
TrainingControls& trainingControls(Form1& w) { return w; }
ShopControls& shopControls(Form1& w) { return w; }
BattleControls& battleControls(Form1& w) { return w; }
InfoControls& infoControls(Form1& w) { return w; }

}  // namespace window
