# Usage: play_in_window.sh GAME SERVER_HOST, on an X display. Waits for play, clicks, scrolls, presses Escape, ends the
# game with SIGTERM and exits with the game's status.
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$1" --data-dir data --server-host "$2" --size 360x640 >game.log 2>&1 &
game=$!

for attempt in $(seq 600); do
    grep -qs "Game running" game.log && break
    kill -0 $game || break
    sleep 0.1
done

window=$(xdotool search --name '^Ostrel$')
xdotool mousemove --window "$window" 180 320 click 1 click 4 key Escape
sleep 0.5
kill -TERM $game
wait $game
status=$?
cat game.log
exit $status
