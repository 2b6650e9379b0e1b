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

# Over that game, a new game in the same slot asks first. The second click of a double click on "easy difficulty" lands
# on "Yes"; then Space, on "Yes", and Escape in one frame. Neither overwrites the slot, as the game shows once it
# has quit. A click on "Yes" once the question has stood a moment does. The window is 1280 by 800.
slot=$(compgen -G "$work/quillon-adventures/saveslot*.json" | head -n 1)
kept=$(md5sum <"$slot")
start() {
    "$game" 2>"$work/log" &
    pid=$!
    for _ in $(seq 60); do
        window=$(xdotool search --onlyvisible --name "Quillon Adventures" || true)
        [[ -z $window ]] || break
        sleep 0.5
    done
    [[ -n $window ]] || fail "No window came up again"
    sleep 5
    click 100 300 # on nothing: the title shows whole at once
    sleep 1
    click 640 586 # new game
    sleep 1
    click 640 586 # the second slot
    sleep 1
}
quit() {
    kill -TERM "$pid"
    wait "$pid" || fail "The game did not quit cleanly"
    ! grep -q '^error' "$work/log" || fail "The game logged an error"
}
click() { xdotool mousemove --window "$window" "$1" "$2" click --repeat "${3:-1}" --delay 100 1; }

start
click 540 541 2 # easy difficulty, which the kept game is not, and where "Yes" comes up
sleep 1
xdotool key --window "$window" --delay 100 Left Left # onto "Yes"
sleep 0.5
xdotool key --window "$window" --delay 0 space+Escape # in one frame
sleep 1
quit
[[ $(md5sum <"$slot") == "$kept" ]] || fail "A slip of the hand overwrote the slot"

start
click 640 631 # savage difficulty
sleep 1
click 515 556 # "Yes"
sleep 8
quit
[[ $(md5sum <"$slot") != "$kept" ]] || fail "A deliberate \"Yes\" did not overwrite the slot"
