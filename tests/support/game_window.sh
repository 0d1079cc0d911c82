# Sourced by scripts that drive the game's window under X: finds it by its title and class.
# wait_for_game_window sets $window to its id, or leaves it empty after 20 s.
wait_for_game_window() {
  window=""
  for _ in $(seq 1 200); do
    window=$(xwininfo -root -tree | grep '"Brevant": ("org.brevant.Brevant"' | awk '{print $1}' |
      head -n1)
    [ -n "$window" ] && return 0
    sleep 0.1
  done
}
