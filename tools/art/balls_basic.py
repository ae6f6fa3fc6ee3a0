"""Plain balls (tinted by the game), the lucky ball and the watermelon set."""
import math

from ballkit import C, R, new_ball, body, finish, gloss, rim, hband, soft_spot
from svgkit import TEARDROP, polar, poly_d, sector_d, shape_d, star_points


def _white_body(svg, r=R):
    svg.circle(
        C,
        C,
        r,
        svg.radial(
            C - 14,
            C - 16,
            r * 1.25,
            [(0, "#ffffff"), (0.4, "#f2f2f2"), (0.8, "#cfcfcf"), (1, "#a9a9a9")],
            fx=C - 24,
            fy=C - 28,
        ),
    )


def circle():
    svg = new_ball()
    _white_body(svg)
    gloss(svg, 0.9)
    rim(svg, "#a0a0a0", 2)
    return svg


def circle_icon():
    svg = new_ball()
    _white_body(svg)
    svg.circle(C, C, 44, "none", stroke="#c4c4c4", stroke_width=5)
    svg.circle(C, C, 44, "none", stroke="#ffffff", stroke_width=2, transform="translate(-1.2 -1.6)")
    gloss(svg, 0.9)
    rim(svg, "#9a9a9a", 3)
    return svg


def square():
    svg = new_ball()
    svg.rect(
        1.5,
        1.5,
        125,
        125,
        svg.linear(0, 0, 128, 128, [(0, "#ffffff"), (0.55, "#e4e4e4"), (1, "#a8a8a8")]),
        rx=24,
        stroke="#9c9c9c",
        stroke_width=3,
    )
    svg.rect(
        14,
        14,
        100,
        100,
        svg.linear(0, 14, 0, 114, [(0, "#e2e2e2"), (1, "#fafafa")]),
        rx=16,
        stroke="#ffffff",
        stroke_width=1.5,
        opacity=0.9,
    )
    soft_spot(svg, 40, 34, 26, 12, -30, "#ffffff", 0.9)
    return svg


def lucky():
    svg = new_ball()
    body(svg, "#ffc21a", "#fff3a8", "#c77800")
    for i in range(12):
        a = i * 30 + 8
        svg.path(sector_d(C, C, 62, a - 7, a + 7), "#fff6c4", opacity=0.35)
    star = star_points(C, C + 2, 40, 17, 5)
    svg.poly(star, "#c06a00", transform="translate(1.5 2.5)", opacity=0.55)
    svg.poly(
        star,
        svg.linear(C, 22, C, 104, [(0, "#ffffff"), (0.5, "#fff1a0"), (1, "#ffb800")]),
        stroke="#e08a00",
        stroke_width=2.5,
        stroke_linejoin="round",
    )
    for x, y, s in ((26, 30, 11), (101, 36, 8), (98, 96, 10), (30, 95, 7), (64, 14, 6)):
        svg.poly(star_points(x, y, s, s * 0.22, 4), "#ffffff")
    finish(svg, "#b86a00", 0.28, 0.7, 3)
    return svg


def _watermelon_rind(svg):
    body(svg, "#4cb944", "#8fe07a", "#237a24")
    stripes = []
    for k in range(7):
        base = -math.pi / 2 + (k + 0.5) * math.pi / 7
        left, right = [], []
        for i in range(25):
            t = i / 24
            y = C - R * math.cos(math.pi * t)
            half = R * math.sin(math.pi * t)
            wobble = 0.07 * math.sin(t * math.pi * 9 + k)
            width = 0.085
            left.append((C + half * math.sin(max(-1.5, base - width + wobble)), y))
            right.append((C + half * math.sin(min(1.5, base + width + wobble)), y))
        stripes.append(poly_d(left + right[::-1]))
    svg.path("".join(stripes), "#1f6b21")


def watermelon_large():
    svg = new_ball()
    _watermelon_rind(svg)
    finish(svg, "#17501a", 0.3, 0.6, 3)
    return svg


def _seed(svg, x, y, angle, size):
    svg.path(shape_d(TEARDROP, x, y, angle, size * 0.8, size), "#2b1a14")
    svg.path(
        shape_d(TEARDROP, x, y, angle, size * 0.3, size * 0.4),
        "#6b4a3e",
        transform=f"translate({-size * 0.15:.1f} {-size * 0.2:.1f})",
    )


def watermelon_medium():
    svg = new_ball()
    svg.circle(C, C, R, "#2f8f2e")
    svg.circle(C, C, 57, "#c9f0a4")
    svg.circle(C, C, 52, svg.radial(C - 8, C - 10, 62, [(0, "#ff6f7a"), (0.7, "#f23a4d"), (1, "#d42a3c")]))
    for i in range(9):
        a = i * 40 + 12
        x, y = polar(C, C, 30, a)
        _seed(svg, x, y, a, 6)
    for a in (60, 200, 320):
        x, y = polar(C, C, 12, a)
        _seed(svg, x, y, a, 5)
    finish(svg, "#1b5e1d", 0.22, 0.5, 3)
    return svg


def watermelon_small():
    svg = new_ball()
    svg.circle(C, C, R, svg.radial(C - 6, C - 16, 70, [(0, "#ff7580"), (0.7, "#f23a4d"), (1, "#cf2838")]))
    hband(svg, 92, 130, "#c9f0a4")
    hband(svg, 102, 130, "#2f8f2e")
    hband(svg, 114, 130, "#1f6b21")
    for x, y, a in ((44, 42, -20), (78, 36, 15), (60, 66, 0), (92, 70, 25), (34, 72, -30)):
        _seed(svg, x, y, a, 6)
    finish(svg, "#8c1d26", 0.22, 0.5, 3)
    return svg
