/* Renders SVG sprites through SDL2_image (nanosvg) into PNG previews.
 *
 * sprite_preview grid MANIFEST OUT.png CELL COLUMNS
 *   Each manifest line is "LABEL RRGGBB FILE": LABEL is a number drawn under the cell,
 *   RRGGBB a multiplicative tint (ffffff for none). A line holding only "-" starts a new row.
 * sprite_preview scene MANIFEST OUT.png
 *   First line "WIDTH HEIGHT RRGGBB" (canvas and clear colour), then one sprite per line:
 *   "CX CY W H ANGLE RRGGBB FLIP FILE" in pixels, degrees clockwise, tint, flip 0 or 1.
 *   FILE runs to the end of the line and may contain spaces. */
#include <SDL.h>
#include <SDL_image.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Five rows of three pixels for each digit, indexed by digit, row and column; a '1' is inked. */
static const char *const digitRows[10][5] = {
    {"111", "101", "101", "101", "111"}, {"010", "110", "010", "010", "111"},
    {"111", "001", "111", "100", "111"}, {"111", "001", "111", "001", "111"},
    {"101", "101", "111", "001", "001"}, {"111", "100", "111", "001", "111"},
    {"111", "100", "111", "101", "111"}, {"111", "001", "010", "010", "010"},
    {"111", "101", "111", "101", "111"}, {"111", "101", "111", "001", "111"},
};

static void fill(SDL_Surface *s, int x, int y, int w, int h, Uint32 c) {
    SDL_Rect r = {x, y, w, h};
    SDL_FillRect(s, &r, c);
}

/* Centres the number on x, with its top at y. A digit takes three columns and a gap, and the last
   gap is dropped: 42 is 2 * 8 - 2 = 14 pixels wide and starts 7 left of x. The value must not be
   negative, since every character is used as an index into digitRows. */
static void drawNumber(SDL_Surface *s, int x, int y, int value, Uint32 c) {
    char buf[16];
    snprintf(buf, sizeof buf, "%d", value);
    const int px = 2;
    int width = (int)strlen(buf) * 4 * px - px;
    x -= width / 2;
    for (const char *p = buf; *p; ++p, x += 4 * px)
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 3; ++col)
                if (digitRows[*p - '0'][row][col] == '1') fill(s, x + col * px, y + row * px, px, px, c);
}

/* One manifest line of a grid. For a row break the other fields stay zero and are not read. */
typedef struct {
    int label;
    char file[1024];
    unsigned tint;
    int rowBreak;
} Entry;

/* Copies the rest of a manifest line, without its line ending, as a file name. */
static void restOfLine(const char *from, char *to, size_t size) {
    while (*from == ' ') ++from;
    /* A name longer than the buffer is cut. strcspn gives the text's length when there is no line
       ending, so the next write then lands on the terminator. */
    snprintf(to, size, "%s", from);
    to[strcspn(to, "\r\n")] = 0;
}

/* Gives a surface that the caller must free, or NULL after a message when the file cannot be
   opened or drawn. The stream is closed here in both cases. */
static SDL_Surface *loadSized(const char *file, int w, int h) {
    SDL_RWops *rw = SDL_RWFromFile(file, "rb");
    SDL_Surface *img = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : NULL;
    if (rw) SDL_RWclose(rw);
    if (!img) fprintf(stderr, "cannot load %s: %s\n", file, IMG_GetError());
    return img;
}

/* Returns 2 for a malformed first line and 1 when the manifest cannot be opened, a sprite fails or
   the PNG is not saved. A failed sprite does not stop the others, so the picture is still written. */
static int scene(const char *manifest, const char *out) {
    FILE *in = fopen(manifest, "r");
    if (!in) { perror(manifest); return 1; }
    int width = 0, height = 0, failures = 0;
    unsigned clear = 0;
    if (fscanf(in, "%d %d %x", &width, &height, &clear) != 3) { fclose(in); return 2; }
    SDL_Surface *canvas = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    /* The renderer draws straight into the canvas's pixels, so the canvas has to outlive it; the
       end of the function frees them in that order. */
    SDL_Renderer *renderer = SDL_CreateSoftwareRenderer(canvas);
    SDL_SetRenderDrawColor(renderer, (clear >> 16) & 255, (clear >> 8) & 255, clear & 255, 255);
    SDL_RenderClear(renderer);
    char line[1200], file[1024];
    float cx, cy, w, h, angle;
    unsigned tint;
    int flip, used;
    while (fgets(line, sizeof line, in)) {
        /* %n is not counted in the result, so 7 means that every field was read and that used
           marks where the file name begins. Other lines are passed over, among them the line
           ending that fscanf left behind the header. */
        if (sscanf(line, "%f %f %f %f %f %x %d%n", &cx, &cy, &w, &h, &angle, &tint, &flip, &used) != 7) continue;
        restOfLine(line + used, file, sizeof file);
        int pw = (int)(w + 0.5f), ph = (int)(h + 0.5f);
        /* Drawn at twice the rounded size and then reduced with linear filtering, which keeps
           turned edges smooth: a width of 40.6 becomes 41, then 82 pixels. */
        SDL_Surface *img = loadSized(file, pw * 2, ph * 2);
        if (!img) { ++failures; continue; }
        SDL_Texture *tex = SDL_CreateTextureFromSurface(renderer, img);
        SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
        SDL_SetTextureColorMod(tex, (tint >> 16) & 255, (tint >> 8) & 255, tint & 255);
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        /* The manifest gives the centre and SDL wants the top left corner: cx 100 and w 40 give
           80. With no pivot passed, the turn is about the middle of this rectangle. */
        SDL_FRect dst = {cx - w / 2, cy - h / 2, w, h};
        SDL_RenderCopyExF(renderer, tex, NULL, &dst, angle, NULL, flip ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
        SDL_DestroyTexture(tex);
        SDL_FreeSurface(img);
    }
    fclose(in);
    /* Carries out the drawing still queued in the renderer, so that the canvas is complete before
       it is saved. */
    SDL_RenderPresent(renderer);
    int rc = IMG_SavePNG(canvas, out) == 0 ? (failures ? 1 : 0) : 1;
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(canvas);
    return rc;
}

/* Reads the whole manifest before drawing, because the height of the sheet depends on the number
   of rows. */
static int grid(const char *manifest, const char *out, int cell, int columns) {
    FILE *in = fopen(manifest, "r");
    if (!in) { perror(manifest); return 1; }
    Entry *entries = NULL;
    size_t count = 0, capacity = 0;
    char line[1200];
    while (fgets(line, sizeof line, in)) {
        /* The capacity grows 0, 64, 192, 448. The array may move here, so e is taken afterwards. */
        if (count == capacity) entries = realloc(entries, (capacity = capacity * 2 + 64) * sizeof *entries);
        Entry *e = &entries[count];
        memset(e, 0, sizeof *e);
        if (line[0] == '-') { e->rowBreak = 1; ++count; continue; }
        int used = 0;
        /* A line that does not match leaves count alone, and the next line clears and reuses its
           slot. */
        if (sscanf(line, "%d %x%n", &e->label, &e->tint, &used) != 2) continue;
        restOfLine(line + used, e->file, sizeof e->file);
        ++count;
    }
    fclose(in);

    int pad = 8, labelH = 16, stepX = cell + pad, stepY = cell + pad + labelH;
    /* Counts rows by the same wrapping rules as the drawing loop below; change both together, or
       cells land outside the sheet. With 3 columns, four entries, a break and one more entry make
       3 rows. Repeated breaks add no empty row. */
    int rows = 0, col = 0;
    for (size_t i = 0; i < count; ++i) {
        if (entries[i].rowBreak) { col = 0; continue; }
        if (col == columns) col = 0;
        if (col == 0) ++rows;
        ++col;
    }
    /* With cells of 64, 4 columns and 2 rows the steps are 72 and 88, so the sheet is 296 by 184
       pixels. */
    SDL_Surface *sheet = SDL_CreateRGBSurfaceWithFormat(0, pad + columns * stepX, pad + rows * stepY, 32, SDL_PIXELFORMAT_RGBA32);
    Uint32 back = SDL_MapRGB(sheet->format, 50, 50, 50), cellA = SDL_MapRGB(sheet->format, 72, 76, 84),
           cellB = SDL_MapRGB(sheet->format, 86, 90, 98), ink = SDL_MapRGB(sheet->format, 230, 230, 230);
    SDL_FillRect(sheet, NULL, back);
    int row = -1, failures = 0;
    col = 0;
    for (size_t i = 0; i < count; ++i) {
        Entry *e = &entries[i];
        if (e->rowBreak) { col = 0; continue; }
        if (col == columns) col = 0;
        if (col == 0) ++row;
        int x = pad + col * stepX, y = pad + row * stepY;
        /* A checkerboard of 8 pixel squares lets the transparent parts of a sprite be seen. */
        for (int cy = 0; cy < cell; cy += 8)
            for (int cx = 0; cx < cell; cx += 8)
                fill(sheet, x + cx, y + cy, 8, 8, ((cx + cy) / 8) % 2 ? cellA : cellB);
        SDL_Surface *img = loadSized(e->file, cell, cell);
        if (!img) {
            ++failures;
        } else {
            SDL_SetSurfaceColorMod(img, (e->tint >> 16) & 255, (e->tint >> 8) & 255, e->tint & 255);
            SDL_SetSurfaceBlendMode(img, SDL_BLENDMODE_BLEND);
            SDL_Rect dst = {x + (cell - img->w) / 2, y + (cell - img->h) / 2, img->w, img->h};
            SDL_BlitSurface(img, NULL, sheet, &dst);
            SDL_FreeSurface(img);
        }
        /* Runs after a failed load too, so a missing sprite leaves a numbered empty cell and the
           later ones keep their places. */
        drawNumber(sheet, x + cell / 2, y + cell + 3, e->label, ink);
        ++col;
    }
    int rc = IMG_SavePNG(sheet, out) == 0 ? (failures ? 1 : 0) : 1;
    if (IMG_GetError()[0] && rc) fprintf(stderr, "%s: %s\n", out, IMG_GetError());
    SDL_FreeSurface(sheet);
    free(entries);
    return rc;
}

int main(int argc, char **argv) {
    if (argc == 6 && strcmp(argv[1], "grid") == 0) return grid(argv[2], argv[3], atoi(argv[4]), atoi(argv[5]));
    if (argc == 4 && strcmp(argv[1], "scene") == 0) return scene(argv[2], argv[3]);
    fprintf(stderr, "usage: %s grid MANIFEST OUT.png CELL COLUMNS | scene MANIFEST OUT.png\n", argv[0]);
    return 2;
}
