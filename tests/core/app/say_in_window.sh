# Usage: say_in_window.sh GAME DATA_DIR, on an X display. Starts the game on a data folder that it cannot use, waits
# for the box that says why, presses its button and exits with the game's status, or 99 if no box came.
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$1" --data-dir "$2" >game.log 2>&1 &
game=$!

box=
for attempt in $(seq 100); do
    box=$(xwininfo -root -tree | awk '/"Ostrel"/ { print $1; exit }')
    [ -n "$box" ] && break
    kill -0 $game 2>/dev/null || break
    sleep 0.1
done
if [ -z "$box" ]; then
    kill $game 2>/dev/null
    cat game.log
    exit 99
fi
xdotool key --window "$box" Return
wait $game
status=$?
cat game.log
exit $status
