// The window's design texts in the game's language. Russian is the design's own
// language, so it changes nothing.
#include "game/game.h"
#include "ui/form.h"

namespace game {

void translateWindow(Game& g) {
    if (g.lang == text::Language::Russian) return;
    const auto in = [&g](const std::string& russian) {
        return std::string(text::translate(g.lang, russian));
    };
    for (ui::Control* c : window::form(g.w).controls()) {
        if (c->hasCaption()) c->setCaption(in(c->caption()));
        c->setHint(in(c->hint()));
        if (c->kind() == ui::Kind::RadioGroup) {
            auto* group = static_cast<ui::RadioGroup*>(c);
            std::vector<std::string> items;
            for (const std::string& item : group->items()) items.push_back(in(item));
            group->setItems(std::move(items));
        } else if (c->kind() == ui::Kind::Edit) {
            // The name fields' default names.
            auto* edit = static_cast<ui::Edit*>(c);
            edit->setText(in(edit->text()));
        } else if (c->kind() == ui::Kind::Memo) {
            auto* memo = static_cast<ui::Memo*>(c);
            memo->setText(text::translateLines(g.lang, memo->text()));
        }
    }
}

}  // namespace game
