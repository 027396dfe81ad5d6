#!/usr/bin/env bash
# Builds the Debian source package and both binary packages the Debian way
# (dpkg-buildpackage -us -uc, from a clean copy of the tree), twice: the
# second time in another folder, later, under another time zone and umask,
# and both times must give bit-identical packages. Checks them with lintian
# (the .dsc, the .changes and every .deb: an error or a warning fails,
# informational and pedantic tags are shown) and their AppStream metadata
# with appstreamcli --pedantic (any hint fails), checks that spojomer-solve
# needs no Qt, checks the menu entry, icons and manual pages, installs both
# packages with apt (as root; otherwise unpacks them into a scratch prefix),
# starts the installed program the way its menu entry does under Xvfb until
# the main window appears, closes that window (exit code 0 wanted), purges
# both packages again and checks that none of their files is left.
#   KEEP_PACKAGES=<dir>  copies the built packages there
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh package

app_id=sk.spojomer.spojomer
packages=(spojomer spojomer-solve)

fail() {
    echo "package-ci: $*" >&2
    exit 1
}

# The smoke test's window closer is a test program, built in the test tree.
cmake --preset test >/dev/null
cmake --build --preset test --target x11_close_window
closer=$PWD/build-test/program/tests/x11_close_window

echo "== Desktop entry"
desktop-file-validate "packaging/$app_id.desktop"

scratch=$(mktemp -d)
installed_by_us=()
cleanup() {
    if ((${#installed_by_us[@]})); then
        echo "== Purging ${installed_by_us[*]}"
        DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq "${installed_by_us[@]}" >/dev/null \
            || echo "package-ci: could not purge ${installed_by_us[*]}" >&2
    fi
    rm -rf "$scratch"
}
trap cleanup EXIT

# The tracked files as they are in the working tree (uncommitted changes
# included), without build folders or anything else git does not track.
snapshot=$(git stash create)
snapshot=${snapshot:-HEAD}
version=$(dpkg-parsechangelog -S Version)

# build <folder>: unpacks the snapshot into <folder>/spojomer-<version> and
# builds the source and binary packages there; they land in <folder>.
build() {
    local tree=$1/spojomer-$version
    mkdir -p "$tree"
    git archive "$snapshot" | tar -x -C "$tree"
    local started=$SECONDS
    # No compiler cache: each build compiles everything itself.
    (cd "$tree" && CCACHE_DISABLE=1 DEB_BUILD_OPTIONS="parallel=$(nproc)" \
        dpkg-buildpackage -us -uc) >"$1/build.log" 2>&1 \
        || { tail -n 60 "$1/build.log" >&2; fail "dpkg-buildpackage failed in $tree (log: $1/build.log)"; }
    echo "built in $1 in $((SECONDS - started)) s"
}

echo "== Building the packages"
first=$scratch/first
build "$first"
changes=$first/spojomer_${version}_amd64.changes
[[ -f $changes ]] || fail "no $changes"
debs=()
for package in "${packages[@]}"; do
    deb=$first/${package}_${version}_amd64.deb
    [[ -f $deb ]] || fail "dpkg-buildpackage made no $(basename "$deb")"
    debs+=("$deb")
done
ls -l "$first"

echo "== Building them again, elsewhere and later, for the comparison"
second=$scratch/second/a/longer/path
sleep 1
(umask 0002 && TZ=Pacific/Kiritimati LC_ALL=C.UTF-8 build "$second")
identical=1
for built in "$first"/*.deb "$first"/*.ddeb; do
    [[ -f $built ]] || continue
    again=$second/$(basename "$built")
    if cmp -s "$built" "$again"; then
        echo "identical: $(sha256sum "$built" | cut -c1-16)  $(basename "$built")"
    else
        identical=0
        echo "DIFFERENT: $(basename "$built")" >&2
        mkdir -p "$scratch/diff/1" "$scratch/diff/2"
        dpkg-deb -R "$built" "$scratch/diff/1/$(basename "$built")"
        dpkg-deb -R "$again" "$scratch/diff/2/$(basename "$built")"
        diff -r "$scratch/diff/1" "$scratch/diff/2" >&2 || true
    fi
done
((identical)) || fail "two builds of the same tree gave different packages"

if [[ -n ${KEEP_PACKAGES:-} ]]; then
    mkdir -p "$KEEP_PACKAGES"
    cp "$first"/*.{dsc,tar.*,changes,buildinfo,deb,ddeb} "$KEEP_PACKAGES"/ 2>/dev/null || true
fi

for deb in "${debs[@]}"; do
    dpkg-deb --info "$deb"
done

echo "== Dependencies"
spojomer_deb=${debs[0]}
solve_deb=${debs[1]}
has() { [[ ", $1," == *", $2"[\ ,]* ]]; }
depends=$(dpkg-deb --field "$spojomer_deb" Depends)
for wanted in libqt6widgets6 libc6 fonts-liberation fonts-dejavu-core; do
    has "$depends" "$wanted" || fail "spojomer: Depends lacks $wanted: $depends"
done
# The drawings are replayed from recordings made at build time: no SVG library at run time.
[[ $depends != *libqt6svg* ]] || fail "spojomer: Depends names the SVG library: $depends"
# The program runs without Qt's translations; they only translate Qt's own texts.
[[ $depends != *qt6-translations-l10n* ]] || fail "spojomer: Depends names qt6-translations-l10n"
recommends=$(dpkg-deb --field "$spojomer_deb" Recommends)
for wanted in qt6-translations-l10n fonts-dejavu-extra; do
    has "$recommends" "$wanted" || fail "spojomer: Recommends lacks $wanted: $recommends"
done
solve_depends=$(dpkg-deb --field "$solve_deb" Depends)
[[ $solve_depends != *qt* && $solve_depends != *font* ]] || fail "spojomer-solve depends on Qt or fonts: $solve_depends"
dpkg-deb -x "$solve_deb" "$scratch/solve"
needed=$(readelf -d "$scratch/solve/usr/bin/spojomer-solve" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' | sort | tr '\n' ' ')
echo "spojomer-solve: Depends: $solve_depends; needs: $needed"
for library in $needed; do
    [[ $library =~ ^lib(c|m|stdc\+\+|gcc_s)\.so\. ]] || fail "spojomer-solve links $library, not only the C and C++ libraries"
done

echo "== lintian"
# The .changes brings the .dsc, the source, the .buildinfo and every binary
# package with it. Informational and pedantic tags are shown but pass.
lintian --display-info --pedantic --fail-on error,warning "$changes" \
    || fail "lintian reports an error or a warning"

# The packages' own files, apart from whatever else the system holds.
tree=$scratch/tree
for deb in "${debs[@]}"; do
    dpkg-deb -x "$deb" "$tree"
done

echo "== AppStream metadata"
# Any hint, pedantic ones included, fails.
appstream_clean() {
    local output
    output=$(appstreamcli "$@" 2>&1) || { echo "$output"; return 1; }
    echo "$output"
    ! grep -q '^[EWIP]: ' <<<"$output"
}
appstream_clean validate --pedantic "$tree/usr/share/metainfo/$app_id.metainfo.xml" \
    || fail "appstreamcli reports a hint in the metadata"
appstream_clean validate-tree --pedantic "$tree" \
    || fail "appstreamcli reports a hint in the packages' files"

if ((EUID == 0)); then
    echo "== Installing the packages with apt"
    for package in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
            || installed_by_us+=("$package")
    done
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --reinstall "${debs[@]}"
    prefix=
else
    echo "== Not root: running the packages' files from $tree"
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
# Each program's manual pages, English and Slovak, in its own package.
for package in "${packages[@]}"; do
    listing=$(dpkg-deb -c "$first/${package}_${version}_amd64.deb")
    for page in {,sk/}man1/$package.1.gz; do
        grep -q "\./usr/share/man/$page\$" <<<"$listing" || fail "$package lacks the manual page $page"
        [[ -f $prefix/usr/share/man/$page ]] || fail "no manual page $page installed"
    done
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

if ((${#installed_by_us[@]})); then
    echo "== Purging the packages"
    files=$(for deb in "${debs[@]}"; do dpkg-deb --fsys-tarfile "$deb" | tar -t | sed 's|^\./|/|'; done)
    DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq "${installed_by_us[@]}" >/dev/null
    installed_by_us=()
    left=$(while read -r path; do
        if [[ -e $path && ! -d $path ]]; then echo "$path"; fi
    done <<<"$files")
    [[ -z $left ]] || fail "files left after purging: $left"
fi

echo "package-ci: all checks passed"
