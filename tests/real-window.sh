#!/usr/bin/env bash
# Starts the real program: in a window under xvfb-run, and in surroundings where it must refuse with a message.
set -euo pipefail
game=$(readlink -f "$1")
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
cd /

fail() {
    echo "$1" >&2
    cat "$work/log" >&2
    exit 1
}

refuses() {
    local message=$1
    shift
    if timeout 60 "$@" 2>"$work/log" || ! grep -q "$message" "$work/log"; then fail "Expected \"$message\""; fi
}

cp "$game" "$work/alone"
refuses "resources are missing" "$work/alone"
refuses "Could not open a window" env -u DISPLAY "$game"

"$game" 2>"$work/log" &
pid=$!

# The second line of the menu is "new game", then a slot, then a difficulty.
for _ in $(seq 120); do
    [[ -n $(compgen -G "$work/quillon-adventures/saveslot*.json") ]] && break
    window=$(xdotool search --onlyvisible --name "Quillon Adventures" || true)
    [[ -z $window ]] || xdotool mousemove --window "$window" 640 588 click 1 || true
    sleep 0.5
done
[[ -n $(compgen -G "$work/quillon-adventures/saveslot*.json") ]] || fail "Clicking through the menu started no game"

# A second copy on the same save folder says so in its window (the message is logged as it is shown), writes nothing
# there, and closes when clicked.
slots() { cat "$work"/quillon-adventures/saveslot*.json | md5sum; }
before=$(slots)
for _ in $(seq 20); do # until the first copy has settled in its dungeon
    sleep 1
    [[ $(slots) == "$before" ]] && break
    before=$(slots)
done
QUILLON_VERBOSE=1 "$game" 2>"$work/second" &
second=$!
for _ in $(seq 120); do
    kill -0 "$second" 2>/dev/null || break
    if grep -q "already running" "$work/second"; then
        window=$(xdotool search --onlyvisible --pid "$second" || true)
        [[ -z $window ]] || xdotool mousemove --window "$window" 640 400 click 1 || true
    fi
    sleep 0.5
done
grep -q "already running" "$work/second" || fail "The second copy did not say that the game is already running"
wait "$second" || fail "The second copy did not close cleanly"
[[ $(slots) == "$before" ]] || fail "The second copy wrote a save"

kill -TERM "$pid"
wait "$pid" || fail "The game did not quit cleanly"
! grep -q '^error' "$work/log" || fail "The game logged an error"
