#!/bin/sh
# Takes the screenshots of this folder from the real program under Xvfb, driven with xdotool.
# usage: docs/screenshots/take_screenshots.sh build/bin/tallyvane
set -eu
program=$(readlink -f "$1")
out=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
cat > drive.sh <<'DRIVE'
#!/bin/sh
set -eu
program=$1
out=$2
"$program" > program.log 2>&1 &
pid=$!
window() { timeout 20 xdotool search --sync --onlyvisible --name "$1" | head -n 1; }
focus() { xdotool windowfocus --sync "$1"; sleep 0.4; }
keys() { xdotool key --delay 60 "$@"; sleep 0.4; }
typed() { xdotool type --delay 30 "$1"; sleep 0.2; }
shot() { sleep 0.6; /usr/bin/import -window "$1" "$out/$2"; }
player() { typed "$1"; keys Tab; typed "$2"; keys Tab; typed "$3"; keys Tab Tab; typed "$4"; keys alt+a alt+c; }

main=$(window '^Quarnel Tallyvane$')
focus "$main"
shot "$main" main-window.png

# Two teams, the first one photographed on the way.
for t in Hawks Owls; do
    focus "$main"
    keys alt+f t n
    team=$(window '^Edit Team')
    focus "$team"
    typed "$t"; keys Tab; typed "Lee Park"; keys Tab; typed "Kim Ortega"
    keys alt+e
    roster=$(window '^(Edit Roster|Player|No Player)')
    focus "$roster"
    # Positions by their first letters (a blank would open the list).
    player "Ann Ray" Sh 12 1
    player "Bo Diaz" Ca 7 2
    player "Cy Lund" Ce 21 3
    player "Eli Stone" Fi 3 4
    player "Flo Baird" Le 9 5
    player "Gus Hale" Pi 11 6
    player "Dee Marsh" Ri 5 0
    if [ "$t" = Hawks ]; then
        xdotool mousemove --window "$roster" 60 60 click 1
        shot "$roster" roster-editor.png
    fi
    keys alt+o
    focus "$team"
    [ "$t" = Hawks ] && shot "$team" team-dialog.png
    keys alt+o
    save=$(window '^Save Team')
    focus "$save"
    typed "$PWD/$t"; keys Return
done

focus "$main"
keys alt+f g n
game=$(window '^Edit Game Information')
focus "$game"
keys ctrl+a; typed "7/4/2026"
keys Tab Tab ctrl+a; typed "Riverside Park"
keys Tab Tab Tab Tab Tab Tab Tab; typed "Sam Hill"
keys Tab; typed "Joe Best"
keys Tab Tab Tab space
open=$(window '^Open Home Team File'); focus "$open"; typed "$PWD/Hawks.tem"; keys Return
focus "$game"
keys Tab Tab space
open=$(window '^Open Visiting Team File'); focus "$open"; typed "$PWD/Owls.tem"; keys Return
focus "$game"
shot "$game" game-information.png
# Edit Team, then Start: the game is saved and the Current Batter panel opens.
keys Tab Tab space
save=$(window '^Save Game'); focus "$save"; typed "$PWD/opener"; keys Return
panel=$(window '^[ 0-9][0-9] - ')
focus "$panel"
# Ball, strike, a single; the pitch editor asks for each pitch's data. The single's pitch, a slider, is
# photographed with all three shown. Then the pointer waits on the diamond for where the ball went: deep
# right-centre.
keys b
pitch=$(window '^Edit Pitch'); focus "$pitch"; keys Return
focus "$panel"
keys k
pitch=$(window '^Edit Pitch'); focus "$pitch"; keys Return
focus "$panel"
keys o
onbase=$(window '^On Base$'); focus "$onbase"; keys alt+s
pitch=$(window '^Edit Pitch'); focus "$pitch"; keys alt+a alt+e
shot "$pitch" pitch-editor.png
keys Return
window '^Where was ball hit' > /dev/null
xdotool mousemove_relative --sync -- 70 -80 click 1
sleep 0.4
focus "$panel"
keys v
xdotool mousemove 5 5
shot "$panel" current-batter-panel.png
# The details editor of that at-bat, left with Cancel.
keys d
details=$(window '^Modify At Bat Details$'); focus "$details"
shot "$details" at-bat-details.png
keys Escape
focus "$panel"
# The next batter at two balls and a strike, the runner on first; his pitches' data as the editor proposes it.
keys v x
for k in b b k; do
    focus "$panel"
    keys "$k"
    pitch=$(window '^Edit Pitch'); focus "$pitch"; keys Return
done
focus "$panel"
keys u
# The whole screen: the panel is a window of its own beside the main window.
shot root main-window-scoring.png
# Lineup Changes through Ctrl+W, on the page of the team at bat, left with Cancel.
keys ctrl+w
lineup=$(window '^Lineup Changes$'); focus "$lineup"
shot "$lineup" lineup-changes.png
keys Escape
focus "$panel"
keys Escape
question=$(window '^Tallyvane$'); focus "$question"; keys alt+n

focus "$main"
keys alt+o
options=$(window 'Options')
focus "$options"
shot "$options" options-dialog.png
keys Escape

focus "$main"
keys alt+f x
wait "$pid"
DRIVE
chmod +x drive.sh
xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" ./drive.sh "$program" "$out"
