// The battle log's box: painting the laid-out lines, selecting and copying
// with the mouse and keys, and the events that change the layout's width or font.
#include "qt/memo_view.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QEvent>
#include <QFocusEvent>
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

// A word's glyphs on a clear ground, just as large as their ink, at the box's
// pixel ratio: blending it is cheaper than drawing its glyphs again each time.
void MemoView::render(Piece& p, qreal ratio) const {
    QRectF ink;
    for (const QGlyphRun& run : p.runs) ink |= run.boundingRect();
    ink = ink.adjusted(-1, -1, 1, 1);
    const QRect box = ink.toAlignedRect();
    QImage image((QSizeF(box.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(palette().color(QPalette::Text));
    for (const QGlyphRun& run : p.runs) painter.drawGlyphRun(-QPointF(box.topLeft()), run);
    painter.end();
    p.image = image;
    p.inkAt = box.topLeft();
    p.ratio = ratio;
}

QTextLayout& MemoView::wholeLayout(Shaped& entry, QStringView text) const {
    if (entry.layout) return *entry.layout;
    entry.layout = std::make_unique<QTextLayout>(text.toString(), font());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    // The paragraph's direction is the window's, whatever direction a name in it has.
    option.setTextDirection(layoutDirection());
    entry.layout->setTextOption(option);
    entry.layout->beginLayout();
    entry.layout->createLine();
    entry.layout->endLayout();
    return *entry.layout;
}

QTextLayout& MemoView::wholeLayout(const Line& line) {
    return wholeLayout(shaped(line), QStringView(text_).mid(text_.size() - line.tail, line.length));
}

void MemoView::paintEvent(QPaintEvent* event) {
    const int top = topLine();
    const int shown = visibleLines() + 1;  // and the line cut off at the bottom
    ensureLines(top + shown);
    // The lines in the area to paint, and one more each side that may reach into it.
    const int h = lineHeight();
    const QRect area = event->rect();
    const int first = top + std::max(0, (area.top() - kMargin) / h - 1);
    const int last = std::min({top + shown, top + (area.bottom() - kMargin) / h + 2,
                               static_cast<int>(lines_.size())});

    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::Text));
    const qsizetype size = text_.size();
    const qsizetype selStart = size - std::max(anchorTail_, cursorTail_);
    const qsizetype selEnd = size - std::min(anchorTail_, cursorTail_);
    QTextCharFormat highlight;
    highlight.setBackground(palette().brush(QPalette::Highlight));
    highlight.setForeground(palette().brush(QPalette::HighlightedText));
    // Top to bottom, with nothing painted under a line but the box's ground, so
    // what reaches below a line (an underscore) stays drawn.
    for (int i = first; i < last; ++i) {
        const Line& line = lines_[static_cast<std::size_t>(i)];
        const qsizetype start = size - line.tail;
        QList<QTextLayout::FormatRange> selection;
        const qsizetype from = std::max(selStart, start);
        const qsizetype to = std::min(selEnd, start + line.length);
        const QPointF at(kMargin, kMargin + (i - top) * h);
        if (from < to) {
            selection.append({static_cast<int>(from - start), static_cast<int>(to - start), highlight});
            wholeLayout(line).draw(&painter, at, selection);
        } else {
            const Shaped& s = shaped(line);
            for (const QGlyphRun& run : s.runs) painter.drawGlyphRun(at, run);
            for (const Stamp& stamp : s.stamps) painter.drawImage(at + stamp.at, stamp.image);
        }
    }
}

const MemoView::Line* MemoView::lineAt(QPoint at) {
    const int h = lineHeight();
    const int row = static_cast<int>(std::floor(static_cast<qreal>(at.y() - kMargin) / h));
    const int index = std::max(0, topLine() + row);
    if (!ensureLines(index + 1)) return nullptr;
    return &lines_[static_cast<std::size_t>(index)];
}

qsizetype MemoView::positionAt(QPoint at) {
    const Line* line = lineAt(at);
    if (line == nullptr) return text_.size();
    const int offset = wholeLayout(*line).lineAt(0).xToCursor(at.x() - kMargin);
    return text_.size() - line->tail + std::clamp<qsizetype>(offset, 0, line->length);
}

void MemoView::setSelection(qsizetype anchor, qsizetype cursor) {
    const qsizetype size = text_.size();
    const qsizetype a = size - std::clamp<qsizetype>(anchor, 0, size);
    const qsizetype c = size - std::clamp<qsizetype>(cursor, 0, size);
    if (a == anchorTail_ && c == cursorTail_) return;
    anchorTail_ = a;
    cursorTail_ = c;
    viewport()->update();
}

QString MemoView::selectedText() const {
    const qsizetype size = text_.size();
    const qsizetype from = size - std::max(anchorTail_, cursorTail_);
    return text_.mid(from, std::abs(anchorTail_ - cursorTail_));
}

void MemoView::markEntryStart(qsizetype tail) {
    if (tail > 0 && tail <= text_.size()) entryTails_.push_back(tail);
    readTextValid_ = false;
}

const QString& MemoView::readText() const {
    if (readTextValid_) return readText_;
    readText_ = text_;
    const qsizetype size = text_.size();
    for (const qsizetype tail : entryTails_) {
        const qsizetype start = size - tail;
        if (start > 0 && readText_[start - 1] == QLatin1Char(' ')) readText_[start - 1] = QLatin1Char('\n');
    }
    readTextValid_ = true;
    return readText_;
}

void MemoView::setCaret(qsizetype position) {
    position = std::clamp<qsizetype>(position, 0, text_.size());
    if (position == caret()) return;
    caretTail_ = text_.size() - position;
    QAccessibleTextCursorEvent event(this, static_cast<int>(position));
    QAccessible::updateAccessibility(&event);
}

bool MemoView::moveCaret(int key, Qt::KeyboardModifiers modifiers) {
    const QString& text = readText();
    const qsizetype at = caret();
    // The line holding at: [from, to), to at its line break or the text's end.
    const auto lineStart = [&text](qsizetype p) {
        return p <= 0 ? 0 : text.lastIndexOf(QLatin1Char('\n'), p - 1) + 1;
    };
    const auto lineEnd = [&text](qsizetype p) {
        const qsizetype n = text.indexOf(QLatin1Char('\n'), p);
        return n < 0 ? text.size() : n;
    };
    const bool control = modifiers & Qt::ControlModifier;
    qsizetype to = at;
    switch (key) {
        case Qt::Key_Up: {
            const qsizetype from = lineStart(at);
            if (from == 0) return false;
            to = lineStart(from - 1);
            break;
        }
        case Qt::Key_Down: {
            const qsizetype end = lineEnd(at);
            if (end >= text.size()) return false;
            to = end + 1;
            break;
        }
        case Qt::Key_Home: to = control ? 0 : lineStart(at); break;
        case Qt::Key_End: to = control ? text.size() : lineEnd(at); break;
        case Qt::Key_Left: to = at - 1; break;
        case Qt::Key_Right: to = at + 1; break;
        default: return false;
    }
    setCaret(to);
    showPosition(caret());
    return true;
}

void MemoView::showPosition(qsizetype position) {
    int line = 0;
    qsizetype at = 0;
    while (line + 1 < lineCount()) {
        const qsizetype next = at + lineText(line).size();
        const qsizetype skip = next < text_.size() && text_[next] == QLatin1Char('\n') ? 1 : 0;
        if (next + skip > position) break;
        at = next + skip;
        ++line;
    }
    QScrollBar* bar = verticalScrollBar();
    if (line < bar->value()) bar->setValue(line);
    else if (line >= bar->value() + visibleLines()) bar->setValue(line - visibleLines() + 1);
}

void MemoView::focusInEvent(QFocusEvent* event) {
    // Reading starts at the newest entry, where the box shows the log from.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason) setCaret(0);
    QAbstractScrollArea::focusInEvent(event);
}

QString MemoView::copiedText() const {
    const qsizetype size = text_.size();
    const qsizetype from = size - std::max(anchorTail_, cursorTail_);
    const qsizetype to = size - std::min(anchorTail_, cursorTail_);
    std::vector<qsizetype> starts;
    for (const qsizetype tail : entryTails_)
        if (size - tail > from && size - tail < to) starts.push_back(size - tail);
    std::sort(starts.begin(), starts.end());
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
    starts.push_back(to);
    QString out;
    qsizetype at = from;
    for (const qsizetype end : starts) {
        QStringView entry = QStringView(text_).mid(at, end - at);
        // The blank an entry ends with only parts it from the next one.
        if (!entryTails_.empty() && entry.endsWith(QLatin1Char(' '))) entry.chop(1);
        if (at != from) out += QLatin1Char('\n');
        out += entry;
        at = end;
    }
    return out;
}

void MemoView::selectAll() { setSelection(0, text_.size()); }

std::pair<qsizetype, qsizetype> MemoView::selectionRange() const {
    const qsizetype size = text_.size();
    return {size - std::max(anchorTail_, cursorTail_), size - std::min(anchorTail_, cursorTail_)};
}

void MemoView::copy() const {
    const QString text = copiedText();
    if (text.isEmpty()) return;
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(text);
    if (clipboard->supportsSelection()) clipboard->setText(text, QClipboard::Selection);
}

void MemoView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    const qsizetype at = positionAt(event->position().toPoint());
    const qsizetype size = text_.size();
    // Shift extends the selection from where it began.
    setSelection(event->modifiers() & Qt::ShiftModifier ? size - anchorTail_ : at, at);
    selecting_ = true;
}

void MemoView::mouseMoveEvent(QMouseEvent* event) {
    if (!selecting_) return;
    QPoint at = event->position().toPoint();
    // Dragged past the top or the bottom, the box scrolls a line at a time.
    QScrollBar* bar = verticalScrollBar();
    if (at.y() < 0) bar->setValue(bar->value() - 1);
    else if (at.y() > viewport()->height()) bar->setValue(bar->value() + 1);
    at.setY(std::clamp(at.y(), 0, viewport()->height() - 1));
    setSelection(text_.size() - anchorTail_, positionAt(at));
}

void MemoView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !selecting_) return;
    selecting_ = false;
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard->supportsSelection() && anchorTail_ != cursorTail_)
        clipboard->setText(copiedText(), QClipboard::Selection);
}

void MemoView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // The word under the pointer, looked for in its line only.
    const QPoint at = event->position().toPoint();
    const Line* line = lineAt(at);
    if (line == nullptr) return;
    const qsizetype start = text_.size() - line->tail;
    const qsizetype offset = positionAt(at) - start;
    const QString text = text_.mid(start, line->length);
    QTextBoundaryFinder words(QTextBoundaryFinder::Word, text);
    words.setPosition(offset);
    qsizetype from = words.isAtBoundary() ? offset : words.toPreviousBoundary();
    words.setPosition(offset);
    qsizetype to = words.toNextBoundary();
    if (from < 0) from = 0;
    if (to < 0) to = text.size();
    setSelection(start + from, start + to);
    selecting_ = false;
}

void MemoView::keyPressEvent(QKeyEvent* event) {
    if (event == QKeySequence::Copy) {
        copy();
        event->accept();
        return;
    }
    if (event == QKeySequence::SelectAll) {
        selectAll();
        event->accept();
        return;
    }
    // The arrows, Home and End move the reader's caret by lines, and the box with it.
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::ControlModifier ||
        event->modifiers() == Qt::KeypadModifier)
        if (moveCaret(event->key(), event->modifiers())) {
            event->accept();
            return;
        }
    // Other scrolling keys are the box's; the rest (the battle keys) go on to the window.
    QAbstractScrollArea::keyPressEvent(event);
}

void MemoView::contextMenuEvent(QContextMenuEvent* event) {
    // Qt's own words for these, in the language of its translations.
    QMenu menu(this);
    QAction* copyAction =
        menu.addAction(QCoreApplication::translate("QWidgetTextControl", "&Copy"), this, [this] { copy(); });
    copyAction->setEnabled(anchorTail_ != cursorTail_);
    menu.addAction(QCoreApplication::translate("QWidgetTextControl", "Select All"), this,
                   [this] { selectAll(); });
    menu.exec(event->globalPos());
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
        // The words' pictures hold the text colour.
        pieces_.clear();
        shaped_.clear();
        viewport()->update();
    }
}

void MemoView::scrollContentsBy(int, int) { viewport()->update(); }

}  // namespace qt
