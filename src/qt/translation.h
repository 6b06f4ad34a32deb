// Qt's own texts (an edit's context menu, a message box's buttons) in the game's
// language, from Qt's translation files when they are installed.
#pragma once

#include <QString>

class QTranslator;

namespace qt {

// Installs qtbase_<language>.qm from directory (Qt's translations folder when empty)
// and returns the translator, which the application owns; returns nullptr and
// changes nothing when there is no such file: Qt then speaks English.
QTranslator* installQtTranslation(const QString& language, const QString& directory = {});

}  // namespace qt
