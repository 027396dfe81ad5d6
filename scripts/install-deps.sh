#!/usr/bin/env bash
# Installs on Debian 12 (as root) what the given purposes need:
#   run      building and starting the program
#   test     run, and building and running every test
#   package  run, and building and checking the Debian packages (debian/control's
#            Build-Depends are all in run and package)
#   fuzz     run, and building the fuzz targets with clang and libFuzzer
#   format   run, and the formatter that scripts/check-format.sh runs
#   benchmark run, and what scripts/benchmark-solve.sh compares with (numpy)
#   ci       all of the above, as .ci/run does
# Without a purpose, all of them.
#   bash scripts/install-deps.sh test package
set -euo pipefail

run=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
    libxcb1-dev  # the window properties the program writes to the X server itself
    libfontconfig-dev  # the font configuration's answers kept while the windows are built
    fonts-liberation fonts-dejavu-core fontconfig
    fonts-dejavu-extra  # the italic face the drawings' texts are recorded with at build time
    qt6-translations-l10n
)
test=(
    locales
    qt6-base-private-dev
    xvfb xauth x11-utils libx11-dev libxcb1-dev time
    x11-xserver-utils xdotool  # xrandr switches an output off; xdotool drives the real program
    # the window managers of Debian's desktops, and a headless GNOME Wayland session
    icewm openbox xfwm4 metacity mutter xwayland qt6-wayland dbus-daemon
    desktop-file-utils
)
package=(
    dpkg-dev debhelper file desktop-file-utils lintian appstream
    xvfb xauth libx11-dev
)
fuzz=(
    clang libclang-rt-14-dev llvm
)
format=(
    clang-format-14
)
benchmark=(
    python3 python3-numpy time
)

purposes=("$@")
((${#purposes[@]})) || purposes=(ci)
packages=("${run[@]}")
locales_needed=0
for purpose in "${purposes[@]}"; do
    case $purpose in
        run) ;;
        test) packages+=("${test[@]}"); locales_needed=1 ;;
        package) packages+=("${package[@]}") ;;
        fuzz) packages+=("${fuzz[@]}") ;;
        format) packages+=("${format[@]}") ;;
        benchmark) packages+=("${benchmark[@]}") ;;
        ci) packages+=("${test[@]}" "${package[@]}" "${fuzz[@]}" "${format[@]}"); locales_needed=1 ;;
        *) echo "install-deps: unknown purpose '$purpose' (run, test, package, fuzz, format, benchmark, ci)" >&2; exit 2 ;;
    esac
done

missing=()
for p in $(printf '%s\n' "${packages[@]}" | sort -u); do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The tests read separators and Qt's translations through real locales.
((locales_needed)) || exit 0
wanted=(sk_SK.UTF-8 de_DE.UTF-8 en_US.UTF-8)
have=$(locale -a 2>/dev/null | tr 'A-Z' 'a-z' | sed 's/utf-8/utf8/')
need_gen=0
for l in "${wanted[@]}"; do
    key=$(echo "$l" | tr 'A-Z' 'a-z' | sed 's/utf-8/utf8/')
    if ! grep -qx "$key" <<<"$have"; then
        sed -i "s/^# *\($l UTF-8\)/\1/" /etc/locale.gen
        grep -q "^$l UTF-8" /etc/locale.gen || echo "$l UTF-8" >> /etc/locale.gen
        need_gen=1
    fi
done
if ((need_gen)); then
    locale-gen >/dev/null
fi
