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

kill -TERM "$pid"
wait "$pid" || fail "The game did not quit cleanly"
! grep -q '^error' "$work/log" || fail "The game logged an error"
