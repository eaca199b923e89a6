#!/bin/sh
# The real program under a private Xvfb display, scored with the keyboard alone: Game > New with two teams, Start,
# then the top of the first inning in the Current Batter panel (a ball, a strike and a single; a ground out 6-3 with
# the runner moving up; a strike-out; a single with the runner going to third, then a double steal; a strike-out),
# Stop Game with save, Exit. The saved game is then read back with tallyvane-cli json. Screenshots taken when the
# panel opens and after the half inning show that the scorecard pane has drawn the half inning's cells.
# usage: end_to_end_scoring.sh path/to/tallyvane path/to/tallyvane-cli
set -eu
program=$(readlink -f "$1")
cli=$(readlink -f "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

# Two teams of ten, player n at position n and batting n (the tenth on the bench).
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
fail() {
    echo "end-to-end scoring: $*" >&2
    cat steps.log >&2 2>/dev/null || true
    xdotool search --onlyvisible --name . getwindowname %@ >&2 2>/dev/null || true
    cat program.log >&2
    kill "$pid" 2>/dev/null || true
    exit 1
}
window() {
    found=$(timeout 20 xdotool search --sync --onlyvisible --name "$1" | head -n 1)
    [ -n "$found" ] && echo "$found"
}
# Waits until no visible window has the name (a dialog has closed).
gone() {
    i=0
    while xdotool search --onlyvisible --name "$1" > /dev/null 2>&1; do
        i=$((i + 1))
        [ "$i" -lt 100 ] || return 1
        sleep 0.1
    done
}
focus() { xdotool windowfocus --sync "$1"; sleep 0.3; }
# The screen to a file, with the main window's origin noted (no window manager: it stays put).
shot() {
    sleep 0.5
    timeout 20 /usr/bin/import -window root "$1.png" || fail "no screenshot $1"
    eval "$(xdotool getwindowgeometry --shell "$main")"
    echo "$X $Y $WIDTH" > "$1.origin"
}
# Pixels that differ between the two screenshots inside a cell of the at-bats pane's first column, rows first to
# last (0-based), inset so that a pixel or two of layout drift does not matter. At 100% a cell is 50 x 48 below a
# 17-pixel heading; the pane begins after the lineup pane's 35% of the window.
cellsDiffer() {
    read -r X Y WIDTH < "$1.origin"
    left=$((X + WIDTH * 35 / 100 + 10))
    top=$((Y + 36 + 48 * $3 + 8))
    height=$((48 * ($4 - $3) + 32))
    crop="30x$height+$left+$top"
    /usr/bin/convert "$1.png" -crop "$crop" +repage "$1-cells.png"
    /usr/bin/convert "$2.png" -crop "$crop" +repage "$2-cells.png"
    timeout 20 /usr/bin/compare -metric AE -fuzz 5% "$1-cells.png" "$2-cells.png" null: 2>&1 | awk '{ printf "%d", $1 }' || true
}
keys() { xdotool key --delay 80 "$@"; sleep 0.4; }
typed() { xdotool type --delay 30 "$1"; sleep 0.2; }
# A dialog opened by the panel: wait for it, answer with keys, wait until it has gone.
answer() {
    echo "answering $1" >> steps.log
    name=$1
    shift
    dialog=$(window "$name") || fail "no \"$name\" dialog"
    focus "$dialog"
    keys "$@"
    gone "$name" || fail "the \"$name\" dialog stayed open"
    # Back to the panel (gone after the last question of Stop Game).
    xdotool windowfocus --sync "$panel" 2> /dev/null || true
    sleep 0.3
}

main=$(window '^Quarnel Tallyvane$') || fail "no main window"
focus "$main"
keys alt+f g n
game=$(window '^Edit Game Information$') || fail "Game > New opened no game information dialog"
focus "$game"
# Date box, calendar button, field; then on to the home team's Select Team button.
keys Tab Tab End
typed "Riverside Park"
keys Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab space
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
# Edit Team, then Start.
keys Tab Tab space
save=$(window '^Save Game') || fail "Start opened no save dialog"
focus "$save"
typed "$PWD/scored"
keys Return

# The panel's caption is the batter: " 1 - Owls 1".
panel=$(window '^ 1 - Owls 1$') || fail "Start opened no Current Batter panel"
window '^Owls \(Visitors\)$' > /dev/null || fail "the main window does not name the side at bat"
focus "$panel"
shot blank
# 1: ball, strike, single. After each pitch the pitch editor asks for its data: OK takes what it proposes, and
# for the first pitch a slider.
keys b
answer '^Edit Pitch 1 of 1$' alt+e Return
keys k
answer '^Edit Pitch 2 of 2$' Return
keys o
answer '^On Base$' alt+s
answer '^Edit Pitch 3 of 3$' Return
keys x
window '^ 2 - Owls 2$' > /dev/null || fail "Next At Bat did not bring up the second batter"
# 2: ground out, short stop to first; the runner on first goes to second.
keys t
answer '^Batter Out$' alt+g
answer '^Enter Fielders$' alt+6 alt+3 alt+o
answer '^Owls 1 Goes To' Tab space
answer '^Edit Pitch 1 of 1$' Return
keys x
window '^ 3 - Owls 3$' > /dev/null || fail "no third batter"
# 3: three strikes; the strike-out was swinging. The third pitch's data is cancelled.
keys k
answer '^Edit Pitch 1 of 1$' Return
keys k
answer '^Edit Pitch 2 of 2$' Return
keys k
answer 'Strike Out Looking' alt+n
answer '^Edit Pitch 3 of 3$' Escape
keys x
window '^ 4 - Owls 4$' > /dev/null || fail "no fourth batter"
# 4: a single, the runner from second stops at third; then a double steal: the lead runner is asked first and
# steals home, the batter-runner takes second.
keys o
answer '^On Base$' alt+s
answer '^Owls 1 Goes To' Tab space
answer '^Edit Pitch 1 of 1$' Return
keys a
answer '^Runner Advance$' alt+o
answer '^Owls 1 Goes To' Tab space
keys x
window '^ 5 - Owls 5$' > /dev/null || fail "no fifth batter"
# 5: three strikes: the third out.
keys k
answer '^Edit Pitch 1 of 1$' Return
keys k
answer '^Edit Pitch 2 of 2$' Return
keys k
answer 'Strike Out Looking' alt+n
answer '^Edit Pitch 3 of 3$' Return
# The half inning is on the scorecard: the cell of the last batter (the current one), and those of batters 2 to 4,
# which are not highlighted, so that their pixels can only come from the drawn at-bats.
shot half1
last=$(cellsDiffer blank half1 4 4)
earlier=$(cellsDiffer blank half1 1 3)
echo "scorecard pixels changed: last batter $last, batters 2-4 $earlier" >> steps.log
[ "${last:-0}" -gt 150 ] 2>/dev/null || fail "the last batter's cell looks blank ($last pixels changed)"
[ "${earlier:-0}" -gt 150 ] 2>/dev/null || fail "the cells of batters 2 to 4 look blank ($earlier pixels changed)"
# Stop Game: save, no pitchers.
keys Escape
answer '^Tallyvane$' alt+y
answer '^Game Over \?$' alt+n
window '^Quarnel Tallyvane$' > /dev/null || fail "the caption did not return to the program's name"
main=$(window '^Quarnel Tallyvane$')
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
# A private settings file: the scorecard at 100%, whatever the user's zoom.
export XDG_CONFIG_HOME="$work/config"
xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" ./drive.sh "$program" || { cat steps.log >&2; exit 1; }

fail() { echo "end-to-end scoring: $*" >&2; exit 1; }
[ -f scored.gam ] || { ls -la >&2; fail "no game file written"; }
"$cli" json scored.gam > scored.json || fail "the game file does not read back"
/usr/bin/python3 - scored.json <<'CHECK' || fail "the saved game is not what was scored"
import json, sys
game = json.load(open(sys.argv[1]))
def find(node, key):
    if isinstance(node, dict):
        if key in node:
            return node[key]
        for value in node.values():
            found = find(value, key)
            if found is not None:
                return found
    elif isinstance(node, list):
        for value in node:
            found = find(value, key)
            if found is not None:
                return found
    return None
top = game["innings"][0]["top"]
at_bats = top["atBats"]
assert len(at_bats) == 5, f"{len(at_bats)} at-bats stored"
first, second, third, fourth, fifth = at_bats
def check(ok, what):
    if not ok:
        for a in at_bats:
            print({k: a[k] for k in ("base", "balls", "strikes", "isOut", "outKind", "onBaseKind", "advanceKinds", "actions") if k in a}, file=sys.stderr)
        sys.exit(what)
check(first["balls"] == 1 and first["strikes"] == 1, "first batter's count")
check(first["reachedBase"] and first["onBaseKind"] == 1, "first batter's single")
# Batted forward to second and to third, then home on the steal.
check(first["base"] == 4 and first["advanceKinds"] == [2, 2, 1], "the first runner's way home")
check(second["isOut"] and second["outKind"] == 3, "the ground out")
check([f["position"] for f in second["outFielders"][: second["outFielderCount"]]] == [6, 3], "fielders 6-3")
check(third["isOut"] and third["outKind"] in (1, 2) and third["strikes"] == 3, "the first strike-out")
check(fourth["reachedBase"] and fourth["base"] == 2 and fourth["advanceKinds"][0] == 1, "the fourth batter stole second")
check(fifth["isOut"] and fifth["outNumber"] == 3, "the third out")
check(sum(1 for a in at_bats if a["isOut"]) == 3, "three outs")
# The pitch data entered in the pitch editor: a slider, then copies of it with the flags of each pitch.
def pitches(a):
    return [(p["kind"], p["wasStrike"], p["resultedInHit"]) for p in a["pitches"] if p["inUse"]]
check(pitches(first) == [(7, 0, 0), (7, 1, 0), (7, 0, 1)], f"the first batter's pitch data {pitches(first)}")
check(len(pitches(third)) == 2, "the strike-out's pitch data, the last one cancelled")
CHECK
echo "end-to-end scoring: half inning scored from the keyboard and saved"
