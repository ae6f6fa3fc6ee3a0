# Sourced by the window benchmarks: prepares a data folder holding the full factory and a window
# of a size, and chooses the renderer. Reads build, size and renderer; sets game, data (removed at
# exit), width and height, and SDL_RENDER_DRIVER (unset for default).
game="$build/app/pelletworks"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
"$build/tools/full-factory/pelletworks_full_factory" "$data/folder" >/dev/null
case "$renderer" in
    default) unset SDL_RENDER_DRIVER ;;
    software | opengl) export SDL_RENDER_DRIVER="$renderer" ;;
    *) echo "renderer: default, software or opengl" >&2; exit 2 ;;
esac
width="${size%x*}"
height="${size#*x}"
printf 'pelletworks-preferences 1\nheight %d\nwidth %d\nx 0\ny 0\n' "$height" "$width" >"$data/folder/window.txt"
