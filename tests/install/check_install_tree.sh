#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR under /usr and checks the tree:
# every file in place, both programs print the project version, `zavo quote`
# writes a PDF through its companion, and the desktop entry and the AppStream
# metadata pass their validators.
# Usage: check_install_tree.sh BUILD_DIR VERSION DESKTOP_ID
set -euo pipefail
build_dir=$1 version=$2 id=$3
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR="$root" cmake --install "$build_dir" --prefix /usr >/dev/null

expected=(
    usr/bin/zavo
    usr/bin/zavo-calculator
    usr/libexec/zavo-calculator/zavo-quote
    "usr/share/applications/$id.desktop"
    "usr/share/metainfo/$id.metainfo.xml"
    "usr/share/icons/hicolor/scalable/apps/$id.svg"
    usr/share/man/man1/zavo.1.gz
    usr/share/man/man1/zavo-calculator.1.gz
    usr/share/doc/zavo-calculator/README.md
    usr/share/doc/zavo-calculator/data-notes.md
    usr/share/doc/zavo-calculator/cli.md
    usr/share/doc/zavo-calculator/risk.md
    usr/share/doc/zavo-calculator/copyright
    usr/share/doc/zavo-calculator/docs/user-guide.md
    "usr/share/mime/packages/$id.xml"
)
# Every picture the README shows is installed beside it.
while read -r picture; do
    expected+=("usr/share/doc/zavo-calculator/$picture")
done < <(grep -ho 'docs/[A-Za-z0-9_.-]*\.png' "$(dirname "$0")/../../README.md" | sort -u)
# The user guide's pictures sit beside it.
while read -r picture; do
    expected+=("usr/share/doc/zavo-calculator/docs/$picture")
done < <(grep -ho '([A-Za-z0-9_.-]*\.png)' "$(dirname "$0")/../../docs/user-guide.md" | tr -d '()' | sort -u)
for size in 16 22 24 32 48 64 128 256; do
    expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
done
for file in "${expected[@]}"; do
    [ -s "$root/$file" ] || fail "$file is not installed"
done
for program in zavo zavo-calculator; do
    [ -x "$root/usr/bin/$program" ] || fail "$program is not executable"
    shown=$("$root/usr/bin/$program" --version) || fail "$program --version failed"
    [ "$shown" = "$program $version" ] || fail "$program --version printed '$shown'"
done

# zavo maps no GUI library; the quote is laid out by zavo-quote, found from zavo's own folder.
printf '[Settings]\nState FIPS=17\nCounty FIPS=1\n' >"$root/scenario.ini"
HOME="$root" XDG_CONFIG_HOME="$root/config" "$root/usr/bin/zavo" --scenario "$root/scenario.ini" quote \
    --pdf "$root/quote.pdf" || fail "zavo quote failed"
[ "$(head -c 5 "$root/quote.pdf")" = "%PDF-" ] || fail "zavo quote wrote no PDF"
if command -v ldd >/dev/null && ldd "$root/usr/bin/zavo" | grep -q 'libQt6Gui'; then
    fail "zavo maps Qt Gui"
fi

desktop="$root/usr/share/applications/$id.desktop"
desktop-file-validate "$desktop" || fail "desktop-file-validate: $desktop"
grep -qx "Icon=$id" "$desktop" || fail "the desktop entry names another icon"
grep -qx "Categories=Office;Finance;" "$desktop" || fail "the desktop entry is not under Office;Finance"
grep -qx "MimeType=application/x-zavo-scenario;" "$desktop" || fail "the desktop entry opens no scenario files"
grep -q "^Exec=zavo-calculator %f$" "$desktop" || fail "the desktop entry passes no file"
grep -q 'glob pattern="\*.zavo"' "$root/usr/share/mime/packages/$id.xml" || fail "no *.zavo type"
metainfo="$root/usr/share/metainfo/$id.metainfo.xml"
appstreamcli validate --no-net "$metainfo" >/dev/null || {
    appstreamcli validate --no-net "$metainfo"
    fail "appstreamcli validate: $metainfo"
}
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metadata names another release"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "no launchable"
grep -q "<screenshot type=\"default\">" "$metainfo" || fail "no screenshot"
grep -q "<project_license>GPL-3.0-or-later</project_license>" "$metainfo" || fail "no project licence"

for page in zavo zavo-calculator; do
    gzip -dc "$root/usr/share/man/man1/$page.1.gz" | grep -q "^\.TH ${page^^} 1 .*$version" ||
        fail "man page $page(1) is not for $version"
done
echo "install tree complete: ${#expected[@]} files checked"
