#!/bin/sh
# The real program under a private Xvfb display: creates a team with two players through the Team Dialog and the
# roster editor, saves it, quits through File > Exit, and checks the team file and the settings file.
# usage: end_to_end_team.sh path/to/tallyvane
set -eu
program=$(readlink -f "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
cat > drive.sh <<'DRIVE'
#!/bin/sh
set -eu
program=$1
"$program" > program.log 2>&1 &
pid=$!
fail() { echo "end-to-end: $*" >&2; cat program.log >&2; kill "$pid" 2>/dev/null || true; exit 1; }
step() { [ -z "${TV_E2E_VERBOSE:-}" ] || echo "end-to-end: $*" >&2; }
# The first visible window whose name matches; fails when none shows up.
window() {
    found=$(timeout 20 xdotool search --sync --onlyvisible --name "$1" | head -n 1)
    [ -n "$found" ] && echo "$found"
}
focus() { xdotool windowfocus --sync "$1"; sleep 0.3; }
keys() { xdotool key --delay 60 "$@"; sleep 0.3; }
typed() { xdotool type --delay 40 "$1"; sleep 0.2; }

main=$(window '^Quarnel Tallyvane$') || fail "no main window"
focus "$main"
keys alt+f t n
team=$(window '^Edit Team') || fail "Team > New opened no Team Dialog"
focus "$team"
typed "Hawks"
keys Tab
typed "Lee"
keys Tab
typed "Kim"
keys alt+e
roster=$(window '^(Edit Roster|Player|No Player)') || fail "no roster editor"
focus "$roster"
# The name field has the focus; Tab goes on to position, uniform and batting order.
typed "Ann Ray"
keys Tab Tab
typed "12"
keys Tab Tab
typed "1"
keys alt+a alt+c
typed "Bo Diaz"
keys Tab Tab
typed "7"
keys Tab Tab
typed "2"
keys alt+a alt+o
sleep 0.5
focus "$team"
keys alt+o
save=$(window '^Save Team') || fail "no save dialog"
focus "$save"
typed "$PWD/hawks"
keys Return
sleep 0.5
focus "$main"
keys alt+f x
i=0
while kill -0 "$pid" 2>/dev/null; do
    i=$((i + 1))
    [ "$i" -lt 100 ] || fail "the program did not exit"
    sleep 0.1
done
wait "$pid" || fail "exit status $?"
DRIVE
chmod +x drive.sh
xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" ./drive.sh "$program"

[ -f hawks.tem ] || { echo "end-to-end: no team file written" >&2; ls -la >&2; cat program.log >&2; exit 1; }
for text in Hawks Lee Kim "Ann Ray" "Bo Diaz"; do
    grep -aq "$text" hawks.tem || { echo "end-to-end: \"$text\" missing from the team file" >&2; exit 1; }
done
[ -f plavo.ini ] || { echo "end-to-end: no settings file written at exit" >&2; exit 1; }
[ "$(head -n 1 plavo.ini)" = "Sound Is On:                      1" ] || { echo "end-to-end: bad plavo.ini" >&2; exit 1; }
[ "$(tail -c 36 plavo.ini)" = "Time Delay:                       60" ] || { echo "end-to-end: bad plavo.ini end" >&2; exit 1; }
echo "end-to-end: team file and settings file written"
