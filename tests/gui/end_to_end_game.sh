#!/bin/sh
# The real program under a private Xvfb display: sets up a game with two teams through Game > New (date from the
# calendar, field and umpires typed into the boxes, both teams chosen in the file dialogs), saves it, changes an
# option, quits through File > Exit, and checks the game file, the caption after the save and plavo.ini.
# usage: end_to_end_game.sh path/to/tallyvane path/to/tallyvane-cli
set -eu
program=$(readlink -f "$1")
cli=$(readlink -f "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

# Two teams of ten with batting orders 1 to 9 and a pitcher; the team dialogs have their own end-to-end test.
team() {
    {
        printf '{"name":"%s","coach":"%s","battersInLineup":9,"players":[' "$1" "$2"
        for n in 1 2 3 4 5 6 7 8 9 10; do
            order=$n
            [ "$n" -lt 10 ] || order=0
            [ "$n" -eq 1 ] || printf ','
            printf '{"name":"%s %d","uniform":%d,"position":%d,"battingOrder":%d,"active":%d}' \
                "$1" "$n" "$n" "$order" "$order" "$([ "$order" -gt 0 ] && echo 1 || echo 0)"
        done
        printf ']}\n'
    } > "$1.json"
    "$cli" build "$1.json" "$1.tem" > /dev/null
}
team Hawks Lee
team Owls Pat

cat > drive.sh <<'DRIVE'
#!/bin/sh
set -eu
program=$1
"$program" > program.log 2>&1 &
pid=$!
fail() { echo "end-to-end: $*" >&2; cat program.log >&2; kill "$pid" 2>/dev/null || true; exit 1; }
# The first visible window whose name matches; fails when none shows up.
window() {
    found=$(timeout 20 xdotool search --sync --onlyvisible --name "$1" | head -n 1)
    [ -n "$found" ] && echo "$found"
}
focus() { xdotool windowfocus --sync "$1"; sleep 0.3; }
keys() { xdotool key --delay 60 "$@"; sleep 0.3; }
typed() { xdotool type --delay 30 "$1"; sleep 0.2; }

main=$(window '^Quarnel Tallyvane$') || fail "no main window"
focus "$main"
keys alt+f g n
game=$(window '^Edit Game Information$') || fail "Game > New opened no game information dialog"
focus "$game"
# The date box has the focus; Tab goes to the calendar button.
keys Tab space
calendar=$(window '^Select Date$') || fail "the calendar button opened no calendar"
focus "$calendar"
# Month list, then year, then the enabled day buttons from the 1st on: July 4th, 2026.
keys Home Down Down Down Down Down Down Tab ctrl+a
typed "2026"
keys Tab Tab Tab Tab space Return
focus "$game"
# Field and umpires typed after the new game's blank, where a click into the box leaves the cursor.
keys Tab End
typed "Riverside Park"
keys Tab Tab Tab Tab Tab Tab Tab End
typed "Sam Hill"
keys Tab End
typed "Joe Best"
keys Tab Tab Tab space
open=$(window '^Open Home Team File') || fail "no home team file dialog"
focus "$open"
typed "$PWD/Hawks.tem"
keys Return
focus "$game"
keys Tab Tab space
open=$(window '^Open Visiting Team File') || fail "no visiting team file dialog"
focus "$open"
typed "$PWD/Owls.tem"
keys Return
focus "$game"
keys alt+o
save=$(window '^Save Game') || fail "OK opened no save dialog"
focus "$save"
typed "$PWD/opener"
keys Return
window '^Quarnel Tallyvane -- Last saved at [ 1-2][0-9]:[0-5][0-9]:[0-5][0-9]$' > /dev/null ||
    fail "the caption does not tell the time of the save"
focus "$main"
keys alt+o
options=$(window 'Options') || fail "no options dialog"
focus "$options"
keys alt+a alt+o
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

fail() { echo "end-to-end: $*" >&2; exit 1; }
[ -f opener.gam ] || { ls -la >&2; fail "no game file written"; }
"$cli" json opener.gam > opener.json || fail "the game file does not read back"
expect() { grep -q "$1" opener.json || fail "game file: $1 missing"; }
expect '"field": "Riverside Park"'
expect '"umpire1": "Sam Hill"'
expect '"umpire2": "Joe Best"'
expect '"homeTeamName": "Hawks"'
expect '"visitingTeamName": "Owls"'
expect '"year": 2026'
expect '"month": 7'
expect '"day": 4'
expect '"name": "Hawks 10"'
expect '"name": "Owls 9"'
[ -f plavo.ini ] || fail "no settings file written at exit"
grep -q '^Prompt for Inning Advance:        1$' plavo.ini || fail "the changed option is not in plavo.ini"
echo "end-to-end: game file and settings file written"
