// Design-time properties that do not fit the member declarations: hints and cursors.
#include "window/main_window.h"

namespace window {

MainWindow::MainWindow(const Pictures& pictures)
    : ui::Form("Form1", "Quillor-Torvel", 805, 620, fonts::kWindow), pictures_(pictures) {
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

std::array<ui::Button*, 21> MainWindow::artButtons() const {
    auto* self = const_cast<MainWindow*>(this);
    return {&self->Art1,  &self->Art2,  &self->Art3,  &self->Art4,  &self->Art5,  &self->Art6,
            &self->Art7,  &self->Art8,  &self->Art9,  &self->Art10, &self->Art11, &self->Art12,
            &self->Art13, &self->Art14, &self->Art15, &self->Art16, &self->Art17, &self->Art18,
            &self->Art19, &self->Art20, &self->Art21};
}

ui::Button& MainWindow::slot(int player, int k) const {
    auto* self = const_cast<MainWindow*>(this);
    static constexpr ui::Button MainWindow::*a[] = {&MainWindow::A1, &MainWindow::A2, &MainWindow::A3,
                                                    &MainWindow::A4, &MainWindow::A5, &MainWindow::A6,
                                                    &MainWindow::A7, &MainWindow::A8};
    static constexpr ui::Button MainWindow::*b[] = {&MainWindow::B1, &MainWindow::B2, &MainWindow::B3,
                                                    &MainWindow::B4, &MainWindow::B5, &MainWindow::B6,
                                                    &MainWindow::B7, &MainWindow::B8};
    const auto i = static_cast<std::size_t>(k - 1);
    return player == 2 ? self->*b[i] : self->*a[i];
}

}  // namespace window
