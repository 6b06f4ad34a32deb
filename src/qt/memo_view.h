// A read-only box of word-wrapped plain text that stays cheap however long its
// text grows: it lays out only the lines it shows, from the top, and after text
// is put in front it keeps the lines further down whose breaks come out the same.
// The battle log is one paragraph that grows at its front, so a general text
// editor would lay the whole of it out again on every move. A line with
// right-to-left text is laid out whole (its runs in Qt's visual order), any other
// from its words' glyphs, shaped once each; both are drawn straight onto
// the box at its pixel ratio; the text can be selected with the mouse and copied.
#pragma once

#include <QAbstractScrollArea>
#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QList>
#include <QString>
#include <QTextLayout>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace qt {

class MemoView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit MemoView(QWidget* parent = nullptr);

    // The whole text; paragraphs are separated by '\n'.
    const QString& text() const { return text_; }
    void setText(const QString& text);
    // Puts text in front of the shown text.
    void prependText(const QString& front);
    // Marks where an entry of the text begins, by its distance to the end of the
    // text; setText() forgets the marks. A copy puts each entry on a line of its
    // own, without the blank that parts it from the next: a log that is one
    // paragraph on screen pastes as one entry a line.
    void markEntryStart(qsizetype tail);

    // The wrapped lines as shown, line 0 at the top of the text: every paragraph
    // takes at least one line (an empty one for an empty paragraph). lineCount()
    // lays out the whole text; lineText() lays out only as far as it must.
    int lineCount();
    QString lineText(int index);
    // The line shown at the top of the box (the scroll position).
    int topLine() const;
    // Lines laid out so far; the rest of the scroll range is an estimate.
    int laidOutLines() const { return static_cast<int>(lines_.size()); }

    // The selection, in the text's own order ('\n' between paragraphs).
    QString selectedText() const;
    // The selection as a copy gives it: one entry a line.
    QString copiedText() const;
    void selectAll();
    // The selection as [start, end) from the start of the text, and a selection
    // set so (for screen readers, which count from the start).
    std::pair<qsizetype, qsizetype> selectionRange() const;
    void selectRange(qsizetype start, qsizetype end) { setSelection(start, end); }
    // Puts the selected text on the clipboard (and the mouse selection's, where there is one).
    void copy() const;

    // The text as a screen reader reads it: the same characters, but the blank
    // that parts one entry from the next is a line break, so each entry is a line.
    const QString& readText() const;
    // The reader's caret, from the start of the text: kept on its entry as text is
    // put in front, at the top (the newest entry) when the box takes the focus,
    // moved by the arrow keys, Home and End, which scroll the box to it.
    qsizetype caret() const { return text_.size() - caretTail_; }
    void setCaret(qsizetype position);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The space around the text, as in a text box (laid out and painted inside it).
    static constexpr int kMargin = 4;
    // A line by the distance from its start to the end of the text, which
    // putting text in front does not change.
    struct Line {
        qsizetype tail = 0;
        qsizetype length = 0;  // without the '\n' that may end it
    };
    // Where the layout stands: the lines from the top, and what follows them.
    struct Frontier {
        qsizetype tail = 0;      // where the next line starts
        qsizetype newlines = 0;  // '\n' in the text from there to the end
        bool done = false;       // no text is left to lay out
    };

    // The lines laid out before a prepend, with the next one to compare.
    struct Old {
        std::vector<Line> lines;
        std::size_t next = 0;
        Frontier at;
        // Once taken over: the first old line kept, and its place among the new lines.
        std::ptrdiff_t keptFrom = -1, keptAt = -1;
    };
    // A word (the text between two break opportunities, without its trailing
    // blanks), measured once wherever it appears.
    struct Piece {
        qreal width = 0;
        QList<QGlyphRun> runs;
        QImage image;  // drawn when first shown
        QPoint inkAt;  // the image's place from the word's origin
        qreal ratio = 0;
    };
    struct Stamp {
        QPointF at;
        QImage image;
    };
    // A shown line's glyphs, kept while it stays in view; laid out whole where it
    // has right-to-left text, and for a selection or a click in it.
    struct Shaped {
        qsizetype length = -1;
        QList<QGlyphRun> runs;               // right-to-left lines
        std::vector<Stamp> stamps;           // the others, word after word
        qreal ratio = 0;
        std::unique_ptr<QTextLayout> layout;  // made when first needed
    };

    void invalidate();
    bool ensureLines(qsizetype count);
    // Lays out about wantedLines more lines; after a prepend, takes over old lines
    // as soon as the new layout meets them.
    void layoutChunk(qsizetype wantedLines, Old* old);
    bool adopt(Old& old, qsizetype tail);
    // The starts of the lines that text wraps into, from its beginning.
    void breakLines(QStringView text, std::vector<qsizetype>& starts);
    Piece& piece(QStringView word);
    void render(Piece& p, qreal ratio) const;
    Shaped& shaped(const Line& line);
    QTextLayout& wholeLayout(const Line& line);
    QTextLayout& wholeLayout(Shaped& entry, QStringView text) const;
    // The line under a point of the viewport (null past the end), and the text
    // position (from the start) there.
    const Line* lineAt(QPoint at);
    qsizetype positionAt(QPoint at);
    void setSelection(qsizetype anchor, qsizetype cursor);
    // How much of a word too wide for a line fills one.
    qsizetype fitAnywhere(QStringView text) const;
    void updateScrollRange();
    qreal lineWidth() const;
    int lineHeight() const;
    qreal charsPerLine() const;
    int visibleLines() const;

    QString text_;
    qsizetype newlines_ = 0;
    std::vector<Line> lines_;
    Frontier at_;
    QHash<QString, Piece> pieces_;
    std::unordered_map<qsizetype, Shaped> shaped_;  // by the line's tail
    qreal width_ = -1;  // the line width the lines were laid out for
    // The selection's ends, by their distance from the end of the text, which
    // text put in front leaves alone; equal when nothing is selected.
    qsizetype anchorTail_ = 0;
    qsizetype cursorTail_ = 0;
    std::vector<qsizetype> entryTails_;  // the entries' starts, by their distance to the end
    bool selecting_ = false;
    qsizetype caretTail_ = 0;
    mutable QString readText_;
    mutable bool readTextValid_ = false;
    // The caret moved by a key: where the line before or after it begins, or its ends.
    bool moveCaret(int key, Qt::KeyboardModifiers modifiers);
    // Scrolls the box as little as it takes to show the wrapped line that holds position.
    void showPosition(qsizetype position);
};

}  // namespace qt
