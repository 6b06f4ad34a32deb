// The versions screen's two links, clicked in the real window, reach the
// desktop's URL opener: the page as it is, the mail with its subject intact.
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QObject>
#include <QUrl>
#include <QUrlQuery>
#include <vector>

#include "app/settings.h"
#include "qt/shell.h"
#include "support.h"

namespace {

class Catcher : public QObject {
    Q_OBJECT
public:
    std::vector<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls.push_back(url); }
};

TEST(Links, ClickedInTheWindowReachTheDesktop) {
    Catcher catcher;
    QDesktopServices::setUrlHandler("https", &catcher, "open");
    QDesktopServices::setUrlHandler("mailto", &catcher, "open");
    {
        platform::ScriptedRandom random;
        platform::FixedClock clock;
        qt::Shell shell;
        app::Session session{random, clock, shell};
        qt::Window window{session.window};
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        auto click = [&window](const ui::Control& c) {
            QWidget* target = window.widget(c);
            ASSERT_TRUE(target->isVisible()) << c.name();
            QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
        };
        click(session.window.Button4);
        click(session.window.StaticText1);
        click(session.window.StaticText2);
        // A link that goes nowhere changes nothing on the screen.
        EXPECT_TRUE(window.widget(session.window.Memo3)->isVisible());
    }
    QDesktopServices::unsetUrlHandler("https");
    QDesktopServices::unsetUrlHandler("mailto");

    ASSERT_EQ(catcher.urls.size(), 2u);
    EXPECT_EQ(catcher.urls[0].toString().toStdString(), std::string(app::kDownloadUrl));
    const QUrl& mail = catcher.urls[1];
    EXPECT_EQ(mail.scheme(), "mailto");
    EXPECT_EQ(mail.path().toStdString(), std::string(app::kMailAddress));
    const QUrlQuery query(mail);
    EXPECT_EQ(query.queryItemValue("x-priority"), "normal");
    EXPECT_EQ(query.queryItemValue("subject", QUrl::FullyDecoded).toStdString(), "Тема_письма");
    // On the wire the subject travels percent-encoded as UTF-8.
    EXPECT_NE(mail.toEncoded().indexOf("%D0%A2%D0%B5%D0%BC%D0%B0_"), -1);
}

}  // namespace

#include "links_test.moc"
