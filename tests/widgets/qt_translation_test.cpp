// Qt's own texts in the name fields' context menu: Russian with Qt's translation
// installed, English (and still working) without it.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTranslator>
#include <memory>

#include "qt/translation.h"
#include "support.h"

namespace {

using widget_tests::GameWindow;

// The menu's entries without their shortcuts, separators left out.
QStringList contextMenuOf(QLineEdit* edit) {
    // createStandardContextMenu hands ownership to the caller, so the unique_ptr deletes the menu
    // on return. Qt translates the entries while it builds the menu, so the texts reflect the
    // translators installed at this call.
    const std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
    QStringList texts;
    // Qt appends a shortcut to the action's text after a tab, so "&Undo\tCtrl+Z" becomes "&Undo";
    // a text without a tab is kept whole.
    for (const QAction* action : menu->actions())
        if (!action->isSeparator()) texts << action->text().section(QLatin1Char('\t'), 0, 0);
    return texts;
}

// Removes the translator again, so that the other tests meet Qt as it starts.
struct Installed {
    // Owned by this struct; null when no translation was installed, and then the destructor has
    // nothing to undo.
    QTranslator* translator;
    ~Installed() {
        if (translator == nullptr) return;
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
};

TEST(QtTranslation, NameFieldMenuIsRussianWhenQtsTranslationIsInstalled) {
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // Qt's translations may not be installed on the machine, so a missing file skips the test
    // instead of failing it.
    if (!QFile::exists(folder + QStringLiteral("/qtbase_ru.qm")))
        GTEST_SKIP() << "no qtbase_ru.qm in " << folder.toStdString() << " (qt6-translations-l10n)";
    GameWindow g;
    // Declared after the window, so it is destroyed first: the translator goes while the window
    // still exists, also when an ASSERT leaves early.
    const Installed russian{qt::installQtTranslation(QStringLiteral("ru"))};
    ASSERT_NE(russian.translator, nullptr);
    for (const ui::Edit* name : {&g.w.EditName1, &g.w.EditName2}) {
        auto* edit = g.widget<QLineEdit>(*name);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(contextMenuOf(edit),
                  (QStringList{"&Отменить действие", "&Повторить действие", "&Вырезать", "&Копировать",
                               "В&ставить", "Удалить", "Выделить всё"}));
    }
}

TEST(QtTranslation, WithoutTheFileNothingIsInstalledAndQtStaysEnglish) {
    const QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    // The folder is valid but empty, so the Russian file cannot be found there even if Qt's own
    // folder has it.
    const Installed none{qt::installQtTranslation(QStringLiteral("ru"), empty.path())};
    EXPECT_EQ(none.translator, nullptr);
    // Here the default folder is searched and the language code is the part that matches nothing.
    const Installed unknown{qt::installQtTranslation(QStringLiteral("xx"))};
    EXPECT_EQ(unknown.translator, nullptr);

    GameWindow g;
    auto* edit = g.widget<QLineEdit>(g.w.EditName1);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(contextMenuOf(edit), (QStringList{"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete",
                                                "Select All"}));
    // The field still takes text.
    edit->setFocus();
    widget_tests::clearByKeys(edit);
    widget_tests::type(edit, QStringLiteral("Аня"));
    EXPECT_EQ(edit->text(), QStringLiteral("Аня"));
}

}  // namespace
