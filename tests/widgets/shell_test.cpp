// The shell hands addresses to the desktop's URL opener unchanged in meaning.
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QObject>
#include <QUrl>
#include <QUrlQuery>
#include <vector>

#include "qt/shell.h"

namespace {

// setUrlHandler calls its receiver's method by name through the meta-object system, hence
// Q_OBJECT, the slot and the moc include at the end. Each address received is kept in order for
// the test to compare.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    std::vector<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls.push_back(url); }
};

TEST(Shell, OpensWebAndMailAddresses) {
    UrlCatcher catcher;
    // While a handler is set for a scheme, Qt passes such addresses to it and starts no browser or
    // mail program.
    QDesktopServices::setUrlHandler("https", &catcher, "open");
    QDesktopServices::setUrlHandler("mailto", &catcher, "open");
    qt::Shell shell;
    shell.open("https://quillor-torvel.example.org/download", platform::ShowCommand::Show);
    shell.open("mailto:authors@quillor-torvel.example.org?x-priority=normal&subject=Тема_письма",
               platform::ShowCommand::ShowNormal);
    // The registrations are global and point at the local catcher, so they are removed before an
    // ASSERT can return.
    QDesktopServices::unsetUrlHandler("https");
    QDesktopServices::unsetUrlHandler("mailto");

    ASSERT_EQ(catcher.urls.size(), 2u);
    EXPECT_EQ(catcher.urls[0], QUrl("https://quillor-torvel.example.org/download"));
    const QUrl& mail = catcher.urls[1];
    EXPECT_EQ(mail.scheme(), "mailto");
    EXPECT_EQ(mail.path(), "authors@quillor-torvel.example.org");
    const QUrlQuery query(mail);
    EXPECT_EQ(query.queryItemValue("x-priority"), "normal");
    // Compared fully decoded, so percent-encoding of the Cyrillic letters on the way makes no
    // difference.
    EXPECT_EQ(query.queryItemValue("subject", QUrl::FullyDecoded), "Тема_письма");
}

}  // namespace

#include "shell_test.moc"
