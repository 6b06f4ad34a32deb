# Shared by the scripts: installs Debian packages that are missing (through sudo
# when not root) and configures a build tree. Where there is no apt (Fedora, Arch,
# a system set up by hand), or with QUILLOR_NO_INSTALL=1, nothing is installed: a
# stage whose tools are missing says "skipped: needs ..." (missing_tools), and CMake
# names the rest; the README lists the packages of other distributions.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# What the game needs to build and to run, and nothing more: CMake, Ninja, the
# compiler, Qt and libjpeg; the fonts the window asks for, and DejaVu, the
# sans-serif face of Qt's own dialogs (and the window's fallback); Qt's own
# texts in Russian.
BUILD_PACKAGES=(cmake ninja-build g++ qt6-base-dev libjpeg-dev fonts-liberation
                fonts-dejavu-core qt6-translations-l10n)
# The tests' tools on top: GoogleTest, Google Benchmark (built, not run), Xvfb and the tools that drive the real window,
# the validators of the desktop files, what makes and checks the package, and
# the accessibility bus with its Python client (the screen reader's check), and
# Clang, the second compiler the tree is built with, with its sanitizers' run-time
# libraries (the clang-asan preset: a Recommends of clang, which apt skips here).
TEST_PACKAGES=(googletest libgtest-dev libgmock-dev libbenchmark-dev
               xvfb xauth xdotool imagemagick x11-utils appstream desktop-file-utils
               dpkg-dev file lintian at-spi2-core python3-pyatspi dbus-x11
               clang libclang-rt-dev)
# What CPack needs for the .deb: dpkg-shlibdeps and dpkg-buildflags, and file(1).
PACKAGE_PACKAGES=(dpkg-dev file)

# The web build (scripts/web): CMake and Ninja, Emscripten (with Node), the fonts
# the page ships, Python's http.server for --serve. Its tests add GoogleTest's
# sources (built for WebAssembly), Debian's Chromium and npm for puppeteer-core
# (install_npm).
WEB_PACKAGES=(cmake ninja-build emscripten nodejs fonts-liberation python3)
TEST_PACKAGES+=(emscripten nodejs chromium)

install_packages() {
    if [ -n "${QUILLOR_NO_INSTALL:-}" ] && [ "$QUILLOR_NO_INSTALL" != 0 ]; then
        echo "QUILLOR_NO_INSTALL is set: installing nothing" >&2
        return 0
    fi
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "No apt-get here: installing nothing; CMake names what is missing (the README lists the packages)" >&2
        return 0
    fi
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null ||
            { echo "These packages are missing: ${missing[*]}. Install them as root, or run this as root." >&2; exit 1; }
        sudo=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    # The frontend through env: sudo's env_reset would drop it from the environment.
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# missing_tools TOOL=PACKAGE...: the tools (commands, or files by absolute path)
# that are not here, each with the Debian package that has it, joined by commas;
# nothing when all are here.
missing_tools() {
    local t tool out=()
    for t in "$@"; do
        tool=${t%%=*}
        if [[ $tool == /* ]]; then [ -e "$tool" ] && continue
        else command -v "$tool" >/dev/null 2>&1 && continue
        fi
        out+=("$tool (${t#*=})")
    done
    local IFS=,
    echo "${out[*]}" | sed 's/,/, /g'
}

# The tools of the web build: the preset's toolchain file is Debian's Emscripten's.
WEB_TOOLS=(cmake=cmake ninja=ninja-build em++=emscripten
           /usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake=emscripten node=nodejs)

# npm comes with Node where Node is not Debian's own (NodeSource's nodejs, which
# conflicts with Debian's npm package): installed only when the command is missing.
install_npm() {
    command -v npm >/dev/null 2>&1 || install_packages npm
}

# The web preset's tree (build-web/); the link step runs Node scripts that find
# their modules through NODE_PATH (set by the preset's launchers as well).
build_web() {  # build_web [cmake args...]
    (cd "$ROOT" && cmake --preset web "$@" >/dev/null)
    NODE_PATH=/usr/share/nodejs cmake --build "$ROOT/build-web" -j "$(njobs)"
}

# Parallel jobs: CMake's own CMAKE_BUILD_PARALLEL_LEVEL when set, else every core.
njobs() { echo "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc 2>/dev/null || echo 2)}"; }

configure() {  # configure DIR [cmake args...]
    local dir=$1; shift
    cmake -S "$ROOT" -B "$dir" -G Ninja "$@" >/dev/null
}
