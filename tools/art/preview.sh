#!/usr/bin/env bash
# Regenerates the sprites and renders the preview sheets in docs/ through SDL2_image,
# the rasteriser the game uses (needs libsdl2-dev and libsdl2-image-dev).
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cc -O2 -Wall -Wextra -o "$work/sprite_preview" "$top/tools/art/sprite_preview.c" \
  $(pkg-config --cflags --libs sdl2 SDL2_image)
python3 "$top/tools/art/generate.py" --manifests "$work"
mkdir -p "$top/docs"
export SDL_VIDEODRIVER=dummy
"$work/sprite_preview" grid "$work/balls.txt" "$top/docs/art-preview.png" 80 13
"$work/sprite_preview" grid "$work/ui.txt" "$top/docs/ui-sprites-preview.png" 112 15
"$work/sprite_preview" scene "$work/factory.txt" "$top/docs/factory-preview.png"
echo "previews written to $top/docs"
