#!/bin/sh
# Without any display the program exits at once with one clear line (not a toolkit abort).
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$1" 2>&1)
status=$?
expected="tallyvane: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)"
[ "$status" -eq 1 ] || { echo "exit status $status, expected 1" >&2; exit 1; }
[ "$out" = "$expected" ] || { echo "unexpected output: $out" >&2; exit 1; }
