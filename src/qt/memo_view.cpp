// Lines are laid out in chunks from the top. Greedy word wrap decides each line
// from where it starts, so a chunk may stop anywhere: its last line, which the cut
// may have shortened, is dropped and the next chunk starts there. For the same
// reason, after text is put in front, the new layout matches the old one from the
// first line that starts where an old line started, and the old lines are kept.
#include "qt/memo_view.h"
// Painting, selection and the mouse and keys: qt/memo_view_paint.cpp.

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QEvent>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStringView>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <climits>
#include <cmath>

#include "qt/scroll_bar.h"

namespace qt {

namespace {
// Lines laid out per chunk after a prepend, at first: enough for an entry or two.
constexpr qsizetype kFirstChunkLines = 4;
// Measured words kept at most; the log needs a few dozen.
constexpr qsizetype kMaxPieces = 2048;
// Shaped lines kept at most: those in view, and those just scrolled past.
constexpr qsizetype kMaxShaped = 256;

}  // namespace

MemoView::MemoView(QWidget* parent) : QAbstractScrollArea(parent) {
    setVerticalScrollBar(new ScrollBar(Qt::Vertical, this));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setSingleStep(1);
    invalidate();
}

void MemoView::setText(const QString& text) {
    text_ = text;
    anchorTail_ = cursorTail_ = 0;
    caretTail_ = text_.size();
    readTextValid_ = false;
    entryTails_.clear();
    newlines_ = text_.count(QLatin1Char('\n'));
    verticalScrollBar()->setValue(0);
    invalidate();
}

void MemoView::prependText(const QString& front) {
    if (front.isEmpty()) return;
    text_.prepend(front);
    readTextValid_ = false;
    newlines_ += front.count(QLatin1Char('\n'));
    // What was laid out describes the old text, which is now the tail: lay the
    // front out again until the lines meet the old ones, then keep the rest.
    Old old{std::move(lines_), 0, at_};
    lines_.clear();
    at_ = {text_.size(), newlines_, false};
    // Only as far as the box shows: old lines further down are worth keeping
    // only if the layouts meet before that.
    const qsizetype needed = topLine() + visibleLines() + 1;
    qsizetype chunk = kFirstChunkLines;
    while (!old.lines.empty() && !at_.done && static_cast<qsizetype>(lines_.size()) < needed) {
        layoutChunk(std::min(chunk, needed - static_cast<qsizetype>(lines_.size()) + 1), &old);
        chunk *= 2;
    }
    updateScrollRange();
    // Shown from the top, the kept lines only move down: their pixels are moved,
    // and only the new lines above them (and the first kept one, which the line
    // above may reach into) are drawn.
    const std::ptrdiff_t moved = old.keptAt - old.keptFrom;
    const int h = lineHeight();
    if (topLine() == 0 && old.keptFrom >= 0 && moved >= 0 && moved * h < viewport()->height()) {
        if (moved > 0) viewport()->scroll(0, static_cast<int>(moved) * h);
        viewport()->update(0, 0, viewport()->width(), kMargin + static_cast<int>(old.keptAt + 1) * h);
    } else {
        viewport()->update();
    }
}

int MemoView::lineCount() {
    while (!at_.done) layoutChunk(std::max(visibleLines(), 64), nullptr);
    updateScrollRange();
    return static_cast<int>(lines_.size());
}

QString MemoView::lineText(int index) {
    if (index < 0 || !ensureLines(index + 1)) return QString();
    const Line& line = lines_[static_cast<std::size_t>(index)];
    return text_.mid(text_.size() - line.tail, line.length);
}

int MemoView::topLine() const { return verticalScrollBar()->value(); }

void MemoView::invalidate() {
    lines_.clear();
    shaped_.clear();
    at_ = {text_.size(), newlines_, false};
    width_ = lineWidth();
    updateScrollRange();
    viewport()->update();
}

bool MemoView::ensureLines(qsizetype count) {
    const auto before = lines_.size();
    while (static_cast<qsizetype>(lines_.size()) < count && !at_.done)
        layoutChunk(count - static_cast<qsizetype>(lines_.size()) + 2, nullptr);
    if (lines_.size() != before) updateScrollRange();
    return static_cast<qsizetype>(lines_.size()) >= count;
}

qreal MemoView::charsPerLine() const {
    const qreal average = QFontMetricsF(font()).averageCharWidth();
    return std::max<qreal>(4, average > 0 ? width_ / average : width_);
}

MemoView::Piece& MemoView::piece(QStringView word) {
    const QString key = word.toString();
    auto it = pieces_.find(key);
    if (it != pieces_.end()) return *it;
    // A paragraph's words repeat (the log's names and phrases): shape each once.
    if (pieces_.size() >= kMaxPieces) pieces_.clear();
    Piece p;
    if (!key.isEmpty()) {
        QTextLayout layout(key, font());
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setNumColumns(static_cast<int>(key.size()));
        layout.endLayout();
        p.width = line.horizontalAdvance();
        p.runs = layout.glyphRuns();
    }
    return *pieces_.insert(key, p);
}

qsizetype MemoView::fitAnywhere(QStringView text) const {
    QTextLayout layout(text.toString(), font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(width_);
    layout.endLayout();
    return std::max(1, line.textLength());
}

void MemoView::breakLines(QStringView text, std::vector<qsizetype>& starts) {
    // Break opportunities as Qt finds them; a line takes pieces while their text
    // fits, its trailing blanks may hang over the edge.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text.data(), text.size());
    const qreal blank = QFontMetricsF(font()).horizontalAdvance(QLatin1Char(' '));
    starts.assign(1, 0);
    qreal x = 0;
    qsizetype from = 0;
    for (qsizetype to = finder.toNextBoundary(); to > 0; to = finder.toNextBoundary()) {
        while (from < to) {
            qsizetype wordEnd = to;
            while (wordEnd > from && text[wordEnd - 1].isSpace()) --wordEnd;
            const qreal width = piece(text.mid(from, wordEnd - from)).width;
            if (from > starts.back() && x + width > width_) {
                starts.push_back(from);
                x = 0;
            }
            if (from == starts.back() && width > width_) {
                // Wider than a line by itself: cut it wherever the line is full.
                const qsizetype n = fitAnywhere(text.mid(from, wordEnd - from));
                if (n < wordEnd - from) {
                    from += n;
                    starts.push_back(from);
                    continue;
                }
            }
            x += width + blank * static_cast<qreal>(to - wordEnd);
            from = to;
        }
    }
}

void MemoView::layoutChunk(qsizetype wantedLines, Old* old) {
    const qsizetype size = text_.size();
    const qsizetype start = size - at_.tail;
    qsizetype want = std::max<qsizetype>(
        64, static_cast<qsizetype>(std::ceil(charsPerLine() * static_cast<qreal>(wantedLines + 1))));
    std::vector<qsizetype> starts;
    for (;;) {
        const qsizetype segment = std::min(want, size - start);
        const qsizetype newline = QStringView(text_).mid(start, segment).indexOf(QLatin1Char('\n'));
        const bool endsParagraph = newline >= 0 || start + segment == size;
        const qsizetype end = newline >= 0 ? start + newline : start + segment;
        breakLines(QStringView(text_).mid(start, end - start), starts);

        Frontier next = at_;
        if (endsParagraph) {
            if (newline >= 0) {
                next.tail = size - end - 1;
                --next.newlines;
            } else {
                next.tail = 0;
                next.done = true;
            }
        } else {
            // The cut may have shortened the last line; without a second line to
            // keep, take a longer piece.
            if (starts.size() < 2) {
                want *= 2;
                continue;
            }
            next.tail = size - start - starts.back();
            starts.pop_back();
        }

        for (std::size_t k = 0; k < starts.size(); ++k) {
            const qsizetype lineEnd = k + 1 < starts.size() ? starts[k + 1]
                                      : endsParagraph       ? end - start
                                                            : size - start - next.tail;
            const Line line{size - start - starts[k], lineEnd - starts[k]};
            if (old && adopt(*old, line.tail)) return;
            lines_.push_back(line);
        }
        at_ = next;
        if (old) adopt(*old, at_.tail);
        return;
    }
}

// The old lines go on unchanged from the first one that starts at tail; past
// the last of them there is nothing to compare with.
bool MemoView::adopt(Old& old, qsizetype tail) {
    while (old.next < old.lines.size() && old.lines[old.next].tail > tail) ++old.next;
    if (old.next < old.lines.size()) {
        if (old.lines[old.next].tail != tail) return false;
        old.keptFrom = static_cast<std::ptrdiff_t>(old.next);
        old.keptAt = static_cast<std::ptrdiff_t>(lines_.size());
        lines_.insert(lines_.end(), old.lines.begin() + static_cast<std::ptrdiff_t>(old.next),
                      old.lines.end());
        at_ = old.at;
        old.lines.clear();
        return true;
    }
    if (tail == old.at.tail) at_ = old.at;
    old.lines.clear();
    return tail == old.at.tail;
}

qreal MemoView::lineWidth() const { return std::max(1, viewport()->width() - 2 * kMargin); }

// Whole pixels, so that lines moved by a scroll land where they are drawn.
int MemoView::lineHeight() const { return std::max(1, QFontMetrics(font()).height()); }

int MemoView::visibleLines() const {
    const qreal h = lineHeight();
    return std::max(1, static_cast<int>((viewport()->height() - 2 * kMargin) / (h > 0 ? h : 1)));
}

void MemoView::updateScrollRange() {
    qsizetype total = static_cast<qsizetype>(lines_.size());
    if (!at_.done) {
        // The rest: a line per paragraph, and as many more as its characters fill.
        total += at_.newlines + 1 +
                 static_cast<qsizetype>(static_cast<qreal>(at_.tail - at_.newlines) / charsPerLine());
    }
    const int visible = visibleLines();
    const int maximum = static_cast<int>(std::clamp<qsizetype>(total - visible, 0, INT_MAX));
    QScrollBar* bar = verticalScrollBar();
    bar->setPageStep(visible);
    bar->setRange(0, maximum);
}

namespace {

// Right-to-left text needs the whole line's bidirectional ordering; a line
// without any is drawn word after word as it reads.
bool needsBidi(QStringView text) {
    for (const char32_t c : text.toUcs4()) {
        switch (QChar::direction(c)) {
            case QChar::DirR:
            case QChar::DirAL:
            case QChar::DirRLE:
            case QChar::DirRLO:
            case QChar::DirRLI: return true;
            default: break;
        }
    }
    return false;
}

}  // namespace

MemoView::Shaped& MemoView::shaped(const Line& line) {
    auto it = shaped_.find(line.tail);
    if (it != shaped_.end() && it->second.length == line.length &&
        (it->second.stamps.empty() || it->second.ratio == viewport()->devicePixelRatioF()))
        return it->second;
    if (shaped_.size() >= kMaxShaped) shaped_.clear();
    Shaped entry;
    entry.length = line.length;
    const QStringView text = QStringView(text_).mid(text_.size() - line.tail, line.length);
    if (needsBidi(text)) {
        entry.runs = wholeLayout(entry, text).glyphRuns();
    } else {
        // The words' pictures side by side, each drawn once for all its places.
        const qreal blank = QFontMetricsF(font()).horizontalAdvance(QLatin1Char(' '));
        const qreal ratio = viewport()->devicePixelRatioF();
        QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text.data(), text.size());
        qreal x = 0;
        qsizetype from = 0;
        for (qsizetype to = finder.toNextBoundary(); to > 0; to = finder.toNextBoundary()) {
            qsizetype wordEnd = to;
            while (wordEnd > from && text[wordEnd - 1].isSpace()) --wordEnd;
            Piece& p = piece(text.mid(from, wordEnd - from));
            if (!p.runs.isEmpty()) {
                if (p.image.isNull() || p.ratio != ratio) render(p, ratio);
                entry.stamps.push_back({QPointF(std::round(x), 0) + p.inkAt, p.image});
            }
            x += p.width + blank * static_cast<qreal>(to - wordEnd);
            from = to;
        }
        entry.ratio = ratio;
    }
    return shaped_.insert_or_assign(line.tail, std::move(entry)).first->second;
}

}  // namespace qt
