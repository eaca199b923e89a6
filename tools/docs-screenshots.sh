#!/usr/bin/env bash
# Writes the pictures of docs/screenshots that the window tests take (TV_SCREENSHOT_DIR), and the phone page at a
# phone's width with headless Chromium (installed here if missing; the tests do not need it).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out=$PWD/docs/screenshots
if ! command -v chromium >/dev/null; then
    sudo_cmd=""
    [ "$(id -u)" -ne 0 ] && sudo_cmd=sudo
    $sudo_cmd apt-get install -y --no-install-recommends chromium
fi
export QT_QPA_PLATFORM=offscreen TV_SCREENSHOT_DIR=$out
for test in gui_statistics_tests gui_plot_windows_tests gui_box_score_tests gui_printing_tests gui_publishing_tests; do
    "$build/bin/$test" screenshots >/dev/null
done
chromium --headless --no-sandbox --hide-scrollbars --screenshot="$out/live-page-phone.png" --window-size=390,844 \
    "file://$out/live-page.html" 2>/dev/null
rm -f "$out/live-page.html"
echo "screenshots written to $out"
