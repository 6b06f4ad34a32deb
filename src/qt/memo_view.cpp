// Lines are laid out in chunks from the top. Greedy word wrap decides each line
// from where it starts, so a chunk may stop anywhere: its last line, which the cut
// may have shortened, is dropped and the next chunk starts there. For the same
// reason, after text is put in front, the new layout matches the old one from the
// first line that starts where an old line started, and the old lines are kept.
#include "qt/memo_view.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QScrollBar>
#include <QStringView>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <climits>
#include <cmath>

namespace qt {

namespace {
// The space around the text, as in a text box.
constexpr int kMargin = 4;
// Lines laid out per chunk after a prepend, at first: enough for an entry or two.
constexpr qsizetype kFirstChunkLines = 4;
// Shaped words kept at most; the log needs a few dozen.
constexpr qsizetype kMaxPieces = 2048;
// Pixels a word's image reaches past its advance, for glyphs that overhang it.
constexpr int kImageBleed = 1;
}  // namespace

MemoView::MemoView(QWidget* parent) : QAbstractScrollArea(parent) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setSingleStep(1);
    invalidate();
}

void MemoView::setText(const QString& text) {
    text_ = text;
    newlines_ = text_.count(QLatin1Char('\n'));
    verticalScrollBar()->setValue(0);
    invalidate();
}

void MemoView::prependText(const QString& front) {
    if (front.isEmpty()) return;
    text_.prepend(front);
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
    viewport()->update();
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
    return *pieces_.insert(key, std::move(p));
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

qreal MemoView::lineHeight() const { return QFontMetricsF(font()).height(); }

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
    // An estimate that moves by a line or two redraws the scroll bar for nothing:
    // it is taken up once it is exact, has moved by more than a little, or the
    // box shows the end of the range.
    const int shown = bar->maximum();
    if (at_.done || shown == 0 || std::abs(maximum - shown) > shown / 64 ||
        bar->value() + 2 * visible >= std::min(shown, maximum))
        bar->setRange(0, maximum);
}

void MemoView::paintEvent(QPaintEvent*) {
    const int first = topLine();
    const int shown = visibleLines() + 1;  // and the line cut off at the bottom
    ensureLines(first + shown);
    const int last = std::min(first + shown, static_cast<int>(lines_.size()));

    QPainter painter(viewport());
    const qreal h = lineHeight();
    const qreal blank = QFontMetricsF(font()).horizontalAdvance(QLatin1Char(' '));
    for (int i = first; i < last; ++i) {
        const Line& line = lines_[static_cast<std::size_t>(i)];
        const QStringView text = QStringView(text_).mid(text_.size() - line.tail, line.length);
        QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text.data(), text.size());
        qreal x = kMargin;
        const int y = qRound(kMargin + static_cast<qreal>(i - first) * h);
        qsizetype from = 0;
        for (qsizetype to = finder.toNextBoundary(); to > 0; to = finder.toNextBoundary()) {
            qsizetype wordEnd = to;
            while (wordEnd > from && text[wordEnd - 1].isSpace()) --wordEnd;
            Piece& p = piece(text.mid(from, wordEnd - from));
            if (!p.runs.isEmpty()) {
                if (p.image.isNull()) p.image = render(p);
                painter.drawImage(QPoint(qRound(x) - kImageBleed, y), p.image);
            }
            x += p.width + blank * static_cast<qreal>(to - wordEnd);
            from = to;
        }
    }
}

// A word drawn once on the box's background; blitting it is far cheaper than
// blending its glyphs again on every paint.
QImage MemoView::render(const Piece& p) const {
    QImage image(static_cast<int>(std::ceil(p.width)) + 3 * kImageBleed,
                 static_cast<int>(std::ceil(lineHeight())), QImage::Format_RGB32);
    image.fill(viewport()->palette().color(viewport()->backgroundRole()));
    QPainter painter(&image);
    painter.setPen(palette().color(QPalette::Text));
    for (const QGlyphRun& run : p.runs) painter.drawGlyphRun(QPointF(kImageBleed, 0), run);
    return image;
}

// The viewport, not the box, is what the lines fill: it also changes size when
// the scroll bar comes or goes.
bool MemoView::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::Resize) {
        if (lineWidth() != width_) invalidate();
        else updateScrollRange();
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void MemoView::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        pieces_.clear();
        invalidate();
    } else if (event->type() == QEvent::PaletteChange) {
        for (Piece& p : pieces_) p.image = QImage();
        viewport()->update();
    }
}

void MemoView::scrollContentsBy(int, int) { viewport()->update(); }

}  // namespace qt
