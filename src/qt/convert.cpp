// Conversions from the control model to Qt values.
#include "qt/convert.h"

#include <QFontDatabase>

namespace qt {

// Works on its own copy, so the caller's string stays as it was: "A&B" gives "A&&B".
QString noMnemonic(QString text) { return text.replace(QLatin1Char('&'), QLatin1String("&&")); }

QStringList fontFamilies(const std::string& family) {
    QStringList families{toQString(family)};
    // The match is exact and case-sensitive; a family other than these two yields a list of one
    // name.
    if (family == "MS Sans Serif")
        families << QStringLiteral("Liberation Sans") << QStringLiteral("DejaVu Sans");
    else if (family == "Times New Roman")
        families << QStringLiteral("Liberation Serif") << QStringLiteral("DejaVu Serif");
    return families;
}

QStringList familiesToRequest(const QStringList& families) {
    // The list of installed families, read once: it does not change while the game runs.
    static const QStringList installed = QFontDatabase::families();
    // List order is preference: with "MS Sans Serif" missing and both look-alikes installed, only
    // "Liberation Sans" is returned.
    for (const QString& family : families)
        if (installed.contains(family, Qt::CaseInsensitive)) return {family};
    return families;
}

QFont toQFont(const ui::Font& font) {
    QFont f;
    const QStringList families = fontFamilies(font.family);
    f.setFamilies(familiesToRequest(families));
    // Tests the full list, not the narrowed one: where Times New Roman is installed, the request
    // holds that name alone and the serif hint would be lost.
    f.setStyleHint(families.contains(QStringLiteral("Liberation Serif")) ? QFont::Serif
                                                                         : QFont::SansSerif);
    // Qt refuses a pixel size of zero or less, so such heights become 1.
    f.setPixelSize(font.height > 0 ? font.height : 1);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    return f;
}

Qt::CursorShape cursorShape(ui::Cursor cursor) {
    switch (cursor) {
        case ui::Cursor::Help: return Qt::WhatsThisCursor;
        case ui::Cursor::Cross: return Qt::CrossCursor;
        case ui::Cursor::Hand: return Qt::PointingHandCursor;
        case ui::Cursor::Default: break;
    }
    // Reached by Default and by a value outside the enumeration.
    return Qt::ArrowCursor;
}

}  // namespace qt
