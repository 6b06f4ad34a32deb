// The end-of-battle dialog.
#include "app/battle_end.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "text/catalogue.h"
#include "window/main_window.h"

namespace app {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }
QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

QStringList summaryLines(const BattleSummary& s, text::Language l) {
    QStringList lines;
    if (s.winner == 1 || s.winner == 2)
        lines << q(text::say(l, "Победил {name}", {{"name", s.names[s.winner - 1]}}));
    else
        lines << q(text::tr(l, "Ничья"));
    lines << q(text::say(l, "Ходов: {moves}", {{"moves", std::to_string(s.moves)}}));
    for (int i = 0; i < 2; ++i)
        lines << q(text::say(l, "{name}: HP {life}, МР {magic}",
                             {{"name", s.names[i]}, {"life", std::to_string(s.hp[i])}, {"magic", std::to_string(s.mp[i])}}));
    return lines;
}

QString logByEntries(const std::string& log, const std::vector<std::size_t>& entryTails) {
    // The entries' starts, from their distances to the end; the text before the
    // first mark (a log set whole) is one piece too.
    std::vector<std::size_t> starts{0};
    for (const std::size_t tail : entryTails)
        if (tail <= log.size() && tail > 0) starts.push_back(log.size() - tail);
    std::sort(starts.begin(), starts.end());
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
    QStringList lines;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const std::size_t end = i + 1 < starts.size() ? starts[i + 1] : log.size();
        std::string entry = log.substr(starts[i], end - starts[i]);
        while (!entry.empty() && entry.back() == ' ') entry.pop_back();
        if (!entry.empty()) lines << q(entry);
    }
    return lines.join(u'\n');
}

BattleEndDialog::BattleEndDialog(QWidget& window, game::Game& game, MenuHost& host)
    : QObject(&window), window_(window), game_(game), host_(host) {
    game_.events.subscribe(*this);
}

BattleEndDialog::~BattleEndDialog() {
    game_.events.unsubscribe(*this);
    delete dialog_;
}

void BattleEndDialog::battleEnded(const game::BattleEnd& end) {
    BattleSummary s;
    s.winner = end.winner;
    s.moves = end.moves;
    for (int i = 0; i < 2; ++i) {
        const game::chel& h = game_.s.hero(i + 1);
        s.names[i] = h.name;
        s.hp[i] = h.hp;
        s.mp[i] = h.mp;
    }
    const ui::Memo& memo = window::battleControls(game_.w).Memo1;
    s.log = logByEntries(memo.text(), memo.entryTails()).toStdString();
    // After the move that ended it has been drawn: the main menu behind the dialog.
    QTimer::singleShot(0, this, [this, s] { show(s); });
}

void BattleEndDialog::show(const BattleSummary& summary) {
    delete dialog_;
    const text::Language l = game_.lang;
    auto* dialog = new QDialog(&window_);
    dialog_ = dialog;
    dialog->setObjectName(QStringLiteral("battleEnd"));
    dialog->setWindowTitle(q(text::tr(l, "Бой окончен")));
    auto* layout = new QVBoxLayout(dialog);
    auto* lines = new QLabel(summaryLines(summary, l).join(u'\n'), dialog);
    lines->setObjectName(QStringLiteral("summary"));
    lines->setTextFormat(Qt::PlainText);  // names are shown as they were typed
    layout->addWidget(lines);
    auto* log = new QPlainTextEdit(dialog);
    log->setObjectName(QStringLiteral("log"));
    log->setReadOnly(true);
    log->setPlainText(q(summary.log));
    log->setMinimumSize(480, 220);
    layout->addWidget(log);
    auto* buttons = new QDialogButtonBox(dialog);
    QPushButton* rematch = buttons->addButton(q(text::tr(l, "Реванш")), QDialogButtonBox::AcceptRole);
    rematch->setObjectName(QStringLiteral("rematch"));
    rematch->setEnabled(host_.menuState().canRematch);
    QPushButton* fresh = buttons->addButton(q(text::tr(l, "Новая игра")), QDialogButtonBox::ActionRole);
    fresh->setObjectName(QStringLiteral("newGame"));
    QPushButton* close = buttons->addButton(q(text::tr(l, "Закрыть")), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("close"));
    close->setDefault(true);
    connect(rematch, &QPushButton::clicked, dialog, [this, dialog] {
        dialog->close();
        host_.rematch();
    });
    connect(fresh, &QPushButton::clicked, dialog, [this, dialog] {
        dialog->close();
        host_.newGame();
    });
    connect(close, &QPushButton::clicked, dialog, &QDialog::close);
    layout->addWidget(buttons);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}

}  // namespace app
