// Loading Qt's translation of its own texts.
#include "qt/translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace qt {

// Loads the qtbase catalogue for a language and installs it in the application. Until that
// succeeds the unique_ptr owns the translator, so both early returns delete it; afterwards its
// parent, the application, does.
QTranslator* installQtTranslation(const QString& language, const QString& directory) {
    const QString folder =
        directory.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : directory;
    auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_") + language, folder)) return nullptr;
    if (!QCoreApplication::installTranslator(translator.get())) return nullptr;
    return translator.release();
}

}  // namespace qt
