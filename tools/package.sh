#!/usr/bin/env bash
# Builds the Debian package from a configured build folder and checks it: the files it installs, the dependencies it
# declares, the desktop launcher and the AppStream metadata, and that the command-line program runs from it.
# Usage: tools/package.sh [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake --build "$build"
rm -f "$build"/tallyvane_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/tallyvane_*.deb)
echo "package: $deb"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
for file in usr/bin/tallyvane usr/bin/tallyvane-cli usr/bin/tallyvane-launcher \
    usr/share/applications/tallyvane.desktop usr/share/icons/hicolor/scalable/apps/tallyvane.svg \
    usr/share/metainfo/org.quarnel.Tallyvane.metainfo.xml usr/share/man/man1/tallyvane-cli.1 \
    usr/share/doc/tallyvane/help/index.html usr/share/doc/tallyvane/help/printing.html; do
    [ -e "$root/$file" ] || { echo "missing from the package: $file" >&2; exit 1; }
done
depends=$(dpkg-deb -f "$deb" Depends)
echo "depends: $depends"
for needed in libqt6widgets6 libqt6printsupport6 libcurl4 libasound2 fonts-liberation2 qt6-qpa-plugins; do
    case "$depends" in
    *"$needed"*) ;;
    *) echo "the package does not depend on $needed" >&2; exit 1 ;;
    esac
done
appstreamcli validate --no-net "$root/usr/share/metainfo/org.quarnel.Tallyvane.metainfo.xml"
desktop-file-validate "$root/usr/share/applications/tallyvane.desktop"
"$root/usr/bin/tallyvane-cli" --help >/dev/null
echo "package checked"
