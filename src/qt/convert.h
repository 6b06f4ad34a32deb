// Turning the control model's plain values (UTF-8 text, fonts, colours, cursors) into Qt's.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <string>

#include "ui/control.h"

namespace qt {

inline QString toQString(const std::string& utf8) { return QString::fromStdString(utf8); }

// Buttons and group titles treat '&' as a mnemonic marker; doubling it shows it as typed.
QString noMnemonic(QString text);

// The named family first, then look-alikes that a Linux desktop has, so the fixed
// layout keeps its widths where the original fonts are missing.
QStringList fontFamilies(const std::string& family);

// What a font asks Qt for: the first of the families that is installed, or all of
// them when none is. The font shown is the same as for the whole list, but Qt sorts
// every font on the system for fallbacks when a font names a missing family or
// more than one, a cost paid at start-up; with one installed family it looks for
// fallbacks only when a character is missing from it.
QStringList familiesToRequest(const QStringList& families);

// Heights are character heights, which is what Qt's pixel size means.
QFont toQFont(const ui::Font& font);

inline QColor toQColor(std::uint32_t rgb) {
    return QColor(static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                  static_cast<int>(rgb & 0xFF));
}

Qt::CursorShape cursorShape(ui::Cursor cursor);

}  // namespace qt
