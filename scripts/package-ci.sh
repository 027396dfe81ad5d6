#!/usr/bin/env bash
# Builds the Debian package, checks it with lintian and its AppStream
# metadata with appstreamcli (an error or a warning of either fails), checks
# its menu entry, icons and manual pages, installs it with apt (as root;
# otherwise unpacks it into a scratch prefix), starts the installed program
# the way its menu entry does under Xvfb until the main window appears,
# closes that window (exit code 0 wanted) and removes the package again.
# The package is built by the release preset (in build-release, no tests).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh package

app_id=sk.spojomer.Spojomer
cmake --preset release
cmake --build --preset release --parallel "$(nproc)"
build=$PWD/build-release
# The smoke test's window closer is a test program, built in the test tree.
cmake --preset test >/dev/null
cmake --build --preset test --target x11_close_window
closer=$PWD/build-test/program/tests/x11_close_window

fail() {
    echo "package-ci: $*" >&2
    exit 1
}

echo "== Desktop entry"
desktop-file-validate "packaging/$app_id.desktop"

echo "== Debian package"
rm -f "$build"/spojomer_*.deb
(cd "$build" && timeout 300 cpack -G DEB)
debs=("$build"/spojomer_*_amd64.deb)
((${#debs[@]} == 1)) && [[ -f ${debs[0]} ]] || fail "cpack made no spojomer_*_amd64.deb"
deb=${debs[0]}
dpkg-deb --info "$deb"
depends=$(dpkg-deb --field "$deb" Depends)
for wanted in libqt6widgets6 libc6 fonts-liberation fonts-dejavu-core qt6-translations-l10n; do
    [[ ", $depends," == *", $wanted"[\ ,]* ]] || fail "Depends lacks $wanted: $depends"
done
# The drawings are replayed from recordings made at build time: no SVG library at run time.
[[ $depends != *libqt6svg* ]] || fail "Depends names the SVG library: $depends"

echo "== lintian"
# Informational tags are shown but pass.
lintian --display-info --fail-on error,warning "$deb" || fail "lintian reports an error or a warning"

scratch=$(mktemp -d)
installed_by_us=0
cleanup() {
    if ((installed_by_us)); then
        echo "== Removing the package"
        DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq spojomer >/dev/null || echo "package-ci: could not remove spojomer" >&2
    fi
    rm -rf "$scratch"
}
trap cleanup EXIT

# The package's own files, apart from whatever else the system holds.
tree=$scratch/tree
dpkg-deb -x "$deb" "$tree"

echo "== AppStream metadata"
appstreamcli validate --no-net "$tree/usr/share/metainfo/$app_id.metainfo.xml" \
    || fail "appstreamcli reports an error or a warning in the metadata"
appstreamcli validate-tree --no-net "$tree" \
    || fail "appstreamcli reports an error or a warning in the package's files"

if ((EUID == 0)); then
    echo "== Installing $(basename "$deb") with apt"
    dpkg-query -W -f='${Status}' spojomer 2>/dev/null | grep -q "install ok installed" || installed_by_us=1
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --reinstall "$deb"
    prefix=
else
    echo "== Not root: running the package's files from $tree"
    prefix=$tree
fi

echo "== Installed files"
entry=$prefix/usr/share/applications/$app_id.desktop
desktop-file-validate "$entry"
grep -qx "Icon=$app_id" "$entry" || fail "the menu entry names another icon"
for side in 16 22 24 32 48 64 128 256; do
    png=$prefix/usr/share/icons/hicolor/${side}x${side}/apps/$app_id.png
    file "$png" | grep -q "PNG image data, $side x $side," || fail "$png is not a ${side}x${side} PNG"
done
svg=$prefix/usr/share/icons/hicolor/scalable/apps/$app_id.svg
cmp -s "$svg" res/program_icon.svg || fail "$svg is not the program icon"
for page in {,sk/}man1/spojomer.1.gz {,sk/}man1/spojomer-solve.1.gz; do
    [[ -f $prefix/usr/share/man/$page ]] || fail "no manual page $page"
done

# Start the program by the command of its menu entry, found on PATH.
command=$(sed -n 's/^Exec=//p' "$entry")
[[ $command == spojomer ]] || fail "unexpected Exec= line in the menu entry: $command"
program=$(PATH="$prefix/usr/bin:$PATH" command -v "$command") || fail "$command is not on PATH"
[[ $program == "$prefix/usr/bin/spojomer" ]] || fail "$command resolves to $program, not the installed program"

echo "== Running the installed spojomer-solve"
solved=$(LC_ALL=C.UTF-8 "$prefix/usr/bin/spojomer-solve" --find received-power --distance 1000) \
    || fail "spojomer-solve did not solve the initial texts over 1000 m"
[[ $solved == "received-power: -67.046 dBm"* ]] || fail "unexpected result of spojomer-solve: $solved"

echo "== Running $program under Xvfb"
[[ -x $closer ]] || fail "$closer was not built"
timeout 180 program/tests/smoke_test.sh "$program" "$closer" \
    || fail "the installed program did not show its main window or did not end with code 0"

echo "package-ci: all checks passed"
