#!/usr/bin/env bash
# Installs every Debian package that building, testing and checking Lumivex needs.
# Idempotent: installs only what is missing, says what it installs, quiet otherwise.
set -euo pipefail

packages=(
  # toolchain
  cmake ninja-build g++ clang lld ccache pkg-config libclang-rt-14-dev
  # the sanitizers name the file and line of each frame through llvm-symbolizer
  llvm
  # Qt 5
  qtbase5-dev qtbase5-private-dev qttools5-dev-tools qttools5-dev libqt5svg5-dev
  libqt5websockets5-dev libqt5serialport5-dev qtconnectivity5-dev qtdeclarative5-dev
  # libraries of the product
  qtkeychain-qt5-dev libxlsxwriter-dev libmp3lame-dev libsoundtouch-dev
  libqrcodegencpp-dev libpoco-dev libssl-dev zlib1g-dev libalglib-dev libftdi1-dev
  libavformat-dev libavcodec-dev libswscale-dev
  # the X protocol's events (the window manager's configures that fit windows to the screen); the
  # test of that fit runs a window manager of its own through it
  libxcb1-dev
  # Qt's own texts (standard buttons, message boxes, file and colour dialogs) in the interface
  # languages
  qttranslations5-l10n
  # benchmarks (OpenCV, QCustomPlot and KSyntaxHighlighting only as the peers we measure against)
  libbenchmark-dev libopencv-dev libqcustomplot-dev libkf5syntaxhighlighting-dev
  # independent checkers used by the tests, and the fonts they pin
  libxml2-utils python3 fonts-dejavu-core fonts-urw-base35 dbus ffmpeg zbar-tools
  # the glyphs of the Chinese, Japanese and Korean interfaces (Han, kana and Hangul in one small
  # font; DejaVu holds the other scripts), which would otherwise show as boxes
  fonts-wqy-microhei
  # DejaVu's oblique faces, common on users' systems: they lack the Arabic of the upright faces,
  # and the reports' test of italic Arabic lines needs them to show that fault
  fonts-dejavu-extra
  python3-openpyxl python3-pil poppler-utils zip unzip openssl sox librsvg2-bin crudini
  # file attributes (chattr) that the tests use to make a file that cannot be replaced and a
  # folder that cannot be written, for root as well
  e2fsprogs
  # the updater's progress dialog, and the elevated start of the program and the updater
  zenity pkexec
  # a display for the start-up benchmarks and for walking the program without a desktop, and the
  # window manager on it for the tests of window sizes and placement, with the X tools (xwininfo,
  # xprop) that read where the window manager put the windows
  xvfb openbox x11-utils
  # the memory soak (bench/soak.py): real key events on that display, the heap in use that
  # malloc reports inside the program (read through the debugger while the program rests), and
  # the window's pixels that tell the comparison page from the list page (import)
  xdotool gdb imagemagick-6.q16
  # the locale definitions that localedef below needs (absent from minimal images)
  locales
  # a pseudo-terminal pair and a scripted camera for the serial transport's tests
  socat python3-serial
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  if [ "$(id -u)" -ne 0 ]; then
    echo "setup: missing packages need root (run as root or install them)" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# A locale with decimal commas: the analysis ini tests write numbers under it and expect points.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  if [ "$(id -u)" -eq 0 ]; then
    localedef -i de_DE -f UTF-8 de_DE.UTF-8
  else
    echo "setup: the de_DE.UTF-8 locale is missing and needs root to be made" >&2
  fi
fi
