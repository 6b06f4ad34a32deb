// The accessible interfaces of the game's widgets and the factory that makes them.
#include "qt/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QScrollBar>
#include <QTextBoundaryFinder>
#include <algorithm>

#include "qt/announcer.h"
#include "qt/link_label.h"
#include "qt/memo_view.h"
#include "qt/picture_view.h"
#include "qt/pie_gauge.h"

namespace qt {

namespace {

// The piece of text around offset that a boundary of the kind delimits: [start, end).
void segmentAt(const QString& text, int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) {
    const int length = static_cast<int>(text.size());
    offset = std::clamp(offset, 0, length);
    switch (boundary) {
        case QAccessible::CharBoundary:
            *start = offset;
            *end = std::min(length, offset + 1);
            return;
        case QAccessible::NoBoundary:
            *start = 0;
            *end = length;
            return;
        case QAccessible::LineBoundary:
        case QAccessible::ParagraphBoundary: {
            // The log's entries and the memos' lines are paragraphs.
            const int from = offset == 0 ? 0 : static_cast<int>(text.lastIndexOf(u'\n', offset - 1)) + 1;
            const int newline = static_cast<int>(text.indexOf(u'\n', offset));
            *start = from;
            *end = newline < 0 ? length : newline + 1;
            return;
        }
        case QAccessible::WordBoundary:
        case QAccessible::SentenceBoundary: {
            QTextBoundaryFinder finder(boundary == QAccessible::WordBoundary ? QTextBoundaryFinder::Word
                                                                             : QTextBoundaryFinder::Sentence,
                                       text);
            finder.setPosition(offset);
            if (!finder.isAtBoundary() || offset == length) finder.toPreviousBoundary();
            *start = std::max(0, static_cast<int>(finder.position()));
            finder.setPosition(*start);
            const qsizetype next = finder.toNextBoundary();
            *end = next < 0 ? length : static_cast<int>(next);
            return;
        }
    }
    *start = *end = offset;
}

// The text box: read-only text over its whole content, one entry a line, with a
// caret, named by its purpose.
class MemoAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit MemoAccessible(MemoView* memo) : QAccessibleWidget(memo, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        s.selectableText = true;
        return s;
    }

    // Selection: the box has at most one, made with the mouse or from here.
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        if (index != 0) return;
        const auto [from, to] = memo()->selectionRange();
        *start = static_cast<int>(from);
        *end = static_cast<int>(to);
    }
    int selectionCount() const override {
        const auto [from, to] = memo()->selectionRange();
        return from == to ? 0 : 1;
    }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index == 0) memo()->selectRange(0, 0);
    }
    void setSelection(int index, int start, int end) override {
        if (index == 0) memo()->selectRange(start, end);
    }
    // The reader's caret, which the arrows move by entries (one a line, see readText).
    int cursorPosition() const override { return static_cast<int>(memo()->caret()); }
    void setCursorPosition(int position) override { memo()->setCaret(position); }

    // The widget's own texts (name, description) stay reachable beside the Text interface's.
    using QAccessibleWidget::text;
    QString text(int start, int end) const override {
        const QString& all = memo()->readText();
        start = std::clamp(start, 0, static_cast<int>(all.size()));
        end = end < 0 ? static_cast<int>(all.size()) : std::clamp(end, start, static_cast<int>(all.size()));
        return all.mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(memo()->readText().size()); }

    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                         int* end) const override {
        segmentAt(memo()->readText(), offset, boundary, start, end);
        return text(*start, *end);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                             int* end) const override {
        int from = 0, to = 0;
        segmentAt(memo()->readText(), offset, boundary, &from, &to);
        if (from <= 0) {
            *start = *end = 0;
            return {};
        }
        segmentAt(memo()->readText(), from - 1, boundary, start, end);
        return text(*start, *end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                            int* end) const override {
        int from = 0, to = 0;
        segmentAt(memo()->readText(), offset, boundary, &from, &to);
        if (to >= characterCount()) {
            *start = *end = characterCount();
            return {};
        }
        segmentAt(memo()->readText(), to, boundary, start, end);
        return text(*start, *end);
    }
    // The box lays out only the lines it shows, so a character has no place to
    // report until it is scrolled into view; readers fall back to the text.
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int start, int) override {
        // Lines are scrolled by whole lines: count the wrapped lines before start.
        MemoView* box = memo();
        const QString& all = box->text();
        int line = 0;
        qsizetype at = 0;
        while (line + 1 < box->lineCount()) {
            const qsizetype next = at + box->lineText(line).size();
            const qsizetype skip = next < all.size() && all[next] == u'\n' ? 1 : 0;
            if (next + skip > start) break;
            at = next + skip;
            ++line;
        }
        box->verticalScrollBar()->setValue(line);
    }
    QString attributes(int offset, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        (void)offset;
        return {};
    }

private:
    MemoView* memo() const { return static_cast<MemoView*>(widget()); }
};

// A gauge: a progress bar whose value runs from its minimum to its maximum.
class GaugeAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit GaugeAccessible(PieGaugeWidget* gauge) : QAccessibleWidget(gauge, QAccessible::ProgressBar) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return QString::number(gauge()->percent()) + u'%';
        return QAccessibleWidget::text(t);
    }
    QVariant currentValue() const override { return gauge()->progress(); }
    void setCurrentValue(const QVariant&) override {}  // only the battle moves it
    QVariant maximumValue() const override { return gauge()->maxValue(); }
    QVariant minimumValue() const override { return gauge()->minValue(); }
    QVariant minimumStepSize() const override { return 1; }

private:
    PieGaugeWidget* gauge() const { return static_cast<PieGaugeWidget*>(widget()); }
};

// A picture, named by its hint when nobody named it otherwise.
class PictureAccessible : public QAccessibleWidget {
public:
    explicit PictureAccessible(QWidget* picture) : QAccessibleWidget(picture, QAccessible::Graphic) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return widget()->toolTip();
        return QAccessibleWidget::text(t);
    }
};

// A link text: named by its caption, followed by its one action.
class LinkAccessible : public QAccessibleWidget {
public:
    explicit LinkAccessible(LinkLabel* link) : QAccessibleWidget(link, QAccessible::Link) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.linked = true;
        // Its focus is held by a child of no size (see LinkFocus), which is not shown.
        s.focusable = true;
        s.focused = static_cast<LinkLabel*>(widget())->focusHolder()->hasFocus();
        return s;
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action == pressAction()) static_cast<LinkLabel*>(widget())->activate();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

// What holds a link's focus is no object of its own for a reader: the link is.
class LinkFocusAccessible : public QAccessibleWidget {
public:
    explicit LinkFocusAccessible(QWidget* holder) : QAccessibleWidget(holder, QAccessible::NoRole) {}
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = true;
        return s;
    }
};

// The announcements: a notification whose name is the sentence.
class NotificationAccessible : public QAccessibleWidget {
public:
    explicit NotificationAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* factory(const QString& className, QObject* object) {
    if (object == nullptr || !object->isWidgetType()) return nullptr;
    // Asked for each class from the object's own up: answer for ours only.
    if (className == QLatin1String(MemoView::staticMetaObject.className()))
        return new MemoAccessible(static_cast<MemoView*>(object));
    if (className == QLatin1String(PieGaugeWidget::staticMetaObject.className()))
        return new GaugeAccessible(static_cast<PieGaugeWidget*>(object));
    if (className == QLatin1String(PictureView::staticMetaObject.className()))
        return new PictureAccessible(static_cast<QWidget*>(object));
    if (className == QLatin1String(LinkLabel::staticMetaObject.className()))
        return new LinkAccessible(static_cast<LinkLabel*>(object));
    if (className == QLatin1String(LinkFocus::staticMetaObject.className()))
        return new LinkFocusAccessible(static_cast<QWidget*>(object));
    if (className == QLatin1String(NotificationLabel::staticMetaObject.className()))
        return new NotificationAccessible(static_cast<QLabel*>(object));
    return nullptr;
}

}  // namespace

void installAccessibility() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(factory);
}

void textInserted(QWidget* box, int position, const QString& text) {
    if (text.isEmpty()) return;
    QAccessibleTextInsertEvent event(box, position, text);
    QAccessible::updateAccessibility(&event);
}

void textReplaced(MemoView* box, const QString& before) {
    const QString after = box->text();
    if (before.isEmpty()) {
        textInserted(box, 0, after);
        return;
    }
    QAccessibleTextUpdateEvent event(box, 0, before, after);
    QAccessible::updateAccessibility(&event);
}

}  // namespace qt
