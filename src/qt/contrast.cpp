// Contrast ratios, the test for a high-contrast scheme, and its colours.
#include "qt/contrast.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>
#include <cmath>

namespace qt {

namespace {

bool on = false;
bool onInverse = false;

double channel(int value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& c) {
    const QColor rgb = c.toRgb();
    return 0.2126 * channel(rgb.red()) + 0.7152 * channel(rgb.green()) + 0.0722 * channel(rgb.blue());
}

// Pure black or white, give or take a few levels (#0F0F0F, #FCFCFC).
bool pureGround(const QColor& c) {
    const double l = luminance(c);
    return l <= 0.005 || l >= 0.97;
}

bool saysHighContrast(QByteArray name) {
    name = name.toLower().replace('-', "").replace('_', "").replace(' ', "");
    return name.contains("highcontrast");
}

constexpr std::uint32_t kWinnerRed = 0xFF0000;
constexpr std::uint32_t kLinkBlue = 0x0000DF;

// The first of the candidates with 4.5:1 on the ground, else the fallback.
QColor readable(std::initializer_list<QColor> candidates, const QColor& ground, const QColor& fallback) {
    for (const QColor& c : candidates)
        if (contrastRatio(c, ground) >= 4.5) return c;
    return fallback;
}

}  // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool isHighContrast(const QPalette& p) {
    const struct {
        QPalette::ColorRole ground, text;
    } pairs[] = {{QPalette::Window, QPalette::WindowText},
                 {QPalette::Base, QPalette::Text},
                 {QPalette::Button, QPalette::ButtonText}};
    for (const auto& pair : pairs) {
        const QColor ground = p.color(QPalette::Active, pair.ground);
        if (!pureGround(ground) || contrastRatio(ground, p.color(QPalette::Active, pair.text)) < 7.0)
            return false;
    }
    return true;
}

DesktopContrast contrastOfThemeName(QByteArrayView name) {
    const QByteArray plain = name.toByteArray().toLower().replace('-', "").replace('_', "").replace(' ', "");
    // "HighContrast:dark" (GTK_THEME's variant) is the inverse one too.
    return {saysHighContrast(plain), saysHighContrast(plain) && (plain.contains("inverse") || plain.endsWith(":dark"))};
}

DesktopContrast contrastOfGtkSettings(QByteArrayView settings) {
    DesktopContrast found;
    bool dark = false;
    for (QByteArrayView line : QByteArray(settings.data(), settings.size()).split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals < 0) continue;
        const QByteArray key = line.first(equals).trimmed().toByteArray();
        const QByteArray value = line.sliced(equals + 1).trimmed().toByteArray();
        if (key == "gtk-theme-name") found = contrastOfThemeName(value);
        else if (key == "gtk-application-prefer-dark-theme") dark = value == "1" || value.toLower() == "true";
    }
    if (found.high && dark) found.inverse = true;
    return found;
}

namespace {

DesktopContrast fromGtkSettingsFiles() {
    QStringList folders{QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)};
    const QByteArray system = qgetenv("XDG_CONFIG_DIRS");
    for (const QByteArray& dir : (system.isEmpty() ? QByteArray("/etc/xdg") : system).split(':'))
        if (!dir.isEmpty()) folders << QString::fromLocal8Bit(dir);
    for (const QString& folder : folders)
        for (const char* version : {"gtk-4.0", "gtk-3.0"}) {
            QFile file(QDir(folder).filePath(QLatin1String(version) + QLatin1String("/settings.ini")));
            if (!file.open(QIODevice::ReadOnly)) continue;
            // The first file that names a theme decides, as GTK reads them.
            const QByteArray text = file.read(64 * 1024);
            if (text.contains("gtk-theme-name")) return contrastOfGtkSettings(text);
        }
    return {};
}

QByteArray gsetting(const QString& program, const char* schema, const char* key) {
    QProcess process;
    process.start(program, {QStringLiteral("get"), QLatin1String(schema), QLatin1String(key)});
    // A desktop that does not answer at once is not waited for.
    if (!process.waitForFinished(1000)) {
        process.kill();
        process.waitForFinished(200);
        return {};
    }
    return process.readAllStandardOutput().trimmed().replace('\'', "");
}

DesktopContrast fromGnomeSettings() {
    // Only where a session bus exists: without one gsettings has no desktop to ask.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return {};
    const QString program = QStandardPaths::findExecutable(QStringLiteral("gsettings"));
    if (program.isEmpty()) return {};
    DesktopContrast found = contrastOfThemeName(gsetting(program, "org.gnome.desktop.interface", "gtk-theme"));
    if (!found.high && gsetting(program, "org.gnome.desktop.a11y.interface", "high-contrast") == "true")
        found.high = true;
    if (found.high && !found.inverse &&
        gsetting(program, "org.gnome.desktop.interface", "color-scheme") == "prefer-dark")
        found.inverse = true;
    return found;
}

}  // namespace

DesktopContrast desktopContrast() {
    if (const QByteArray theme = qgetenv("GTK_THEME"); !theme.isEmpty()) return contrastOfThemeName(theme);
    if (const DesktopContrast qtTheme = contrastOfThemeName(qgetenv("QT_QPA_PLATFORMTHEME")); qtTheme.high)
        return qtTheme;
    if (const DesktopContrast files = fromGtkSettingsFiles(); files.high) return files;
    return fromGnomeSettings();
}

QPalette highContrastPalette(const QPalette& application) {
    if (isHighContrast(application)) return application;
    const QColor ground = onInverse ? QColor(Qt::black) : QColor(Qt::white);
    const QColor text = onInverse ? QColor(Qt::white) : QColor(Qt::black);
    const QColor off = onInverse ? QColor(0xA6, 0xA6, 0xA6) : QColor(0x59, 0x59, 0x59);
    const QColor link = onInverse ? QColor(0x8A, 0xB4, 0xF8) : QColor(0x00, 0x00, 0xCC);
    QPalette p;
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool disabled = group == QPalette::Disabled;
        for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button, QPalette::AlternateBase,
                                QPalette::ToolTipBase, QPalette::NoRole})
            p.setColor(group, role, ground);
        for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText})
            p.setColor(group, role, disabled ? off : text);
        p.setColor(group, QPalette::PlaceholderText, off);
        for (const auto role : {QPalette::Light, QPalette::Midlight, QPalette::Mid, QPalette::Dark, QPalette::Shadow})
            p.setColor(group, role, text);
        p.setColor(group, QPalette::Highlight, text);
        p.setColor(group, QPalette::HighlightedText, ground);
        p.setColor(group, QPalette::BrightText, text);
        p.setColor(group, QPalette::Link, link);
        p.setColor(group, QPalette::LinkVisited, link);
    }
    return p;
}

void setHighContrast(bool value, bool inverse) {
    on = value;
    onInverse = inverse;
}
bool highContrast() { return on; }

QColor highContrastText(std::uint32_t designColour, const QPalette& palette) {
    const QColor ground = palette.color(QPalette::Window);
    const QColor text = palette.color(QPalette::WindowText);
    // The winner's message stays red, a red that reads on the ground.
    if (designColour == kWinnerRed) return readable({QColor(0xFF, 0x6B, 0x6B), QColor(0xB0, 0x00, 0x00)}, ground, text);
    if (designColour == kLinkBlue) return readable({palette.color(QPalette::Link)}, ground, text);
    return {};
}

QColor highContrastGauge(std::uint32_t designColour) {
    const QColor design(static_cast<int>((designColour >> 16) & 0xFF), static_cast<int>((designColour >> 8) & 0xFF),
                        static_cast<int>(designColour & 0xFF));
    // Hit points red, mana blue, as in the design, at a depth both the black
    // ground and the white figures stand out from.
    if (design.red() >= design.blue()) return {0xC0, 0x00, 0x00};
    return {0x30, 0x60, 0xFF};
}

}  // namespace qt
