#!/bin/sh
# Runs a command in a private D-Bus session with an unlocked gnome-keyring (Secret Service) and a throw-away home.
# The keyring leaves with its bus when dbus-run-session ends.
set -eu
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_DATA_HOME="$home/.local/share" XDG_RUNTIME_DIR="$home/run"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
exec dbus-run-session -- sh -c '
    echo -n "tallyvane-test" | gnome-keyring-daemon --unlock --components=secrets >/dev/null
    tries=0
    until dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null | grep -q true; do
        tries=$((tries + 1))
        [ "$tries" -lt 100 ] || { echo "no secret service came up" >&2; exit 1; }
        sleep 0.1
    done
    exec "$@"
' sh "$@"
