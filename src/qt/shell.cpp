// Handing addresses to the desktop (xdg-open or the portal, through Qt).
#include "qt/shell.h"

#include <QDesktopServices>
#include <QUrl>

namespace qt {

void Shell::open(const std::string& address, platform::ShowCommand) {
    // QUrl percent-encodes what needs it (the Cyrillic mail subject) as UTF-8.
    QDesktopServices::openUrl(QUrl(QString::fromStdString(address)));
}

}  // namespace qt
