"""Twelve emoji faces, one per generator of the emoji theme."""
import math

from ballkit import C, R, new_ball, body, finish, hband, soft_spot
from svgkit import HEART, TEARDROP, num, shape_d

INK = "#4a2a0f"
YELLOW = ("#ffcf3a", "#fff08a", "#f29a12")
MOUTH = "#7a2418"
TONGUE = "#ff6f7f"


def _face(base=YELLOW):
    svg = new_ball()
    body(svg, *base)
    return svg


def _done(svg, rim="#c9760b"):
    finish(svg, rim, 0.22, 0.55, 2.6)
    return svg


def _arc(cx, cy, w, h):
    """Open curve from (cx - w, cy) to (cx + w, cy) bulging by h (negative: upwards)."""
    return f"M{num(cx - w)} {num(cy)}Q{num(cx)} {num(cy + 2 * h)} {num(cx + w)} {num(cy)}"


def _eye(svg, x, y, rx=9, ry=12, look=(0, 2), pupil=6):
    svg.ellipse(x, y, rx, ry, "#ffffff", stroke=INK, stroke_width=2)
    svg.circle(x + look[0], y + look[1], pupil, "#2a1606")
    svg.circle(x + look[0] - pupil * 0.35, y + look[1] - pupil * 0.4, pupil * 0.35, "#ffffff")


def _dot_eyes(svg, y=52, dx=20, rx=6, ry=9):
    for x in (C - dx, C + dx):
        svg.ellipse(x, y, rx, ry, "#3b2108")
        svg.circle(x - 2, y - 3.5, 2.2, "#ffffff")


def _blush(svg, y=72, dx=32, colour="#ff7a7a", opacity=0.55):
    for x in (C - dx, C + dx):
        soft_spot(svg, x, y, 11, 7, 0, colour, opacity)


def _open_mouth(svg, cx, top, w, depth, tongue=True):
    d = (
        f"M{num(cx - w)} {num(top)}Q{num(cx)} {num(top - 4)} {num(cx + w)} {num(top)}"
        f"Q{num(cx + w * 0.8)} {num(top + depth * 1.3)} {num(cx)} {num(top + depth)}"
        f"Q{num(cx - w * 0.8)} {num(top + depth * 1.3)} {num(cx - w)} {num(top)}Z"
    )
    svg.path(d, MOUTH, stroke=INK, stroke_width=2, stroke_linejoin="round")
    if tongue:
        svg.ellipse(cx, top + depth * 0.78, w * 0.5, depth * 0.28, TONGUE)


def laaaa():
    svg = _face()
    for x in (C - 21, C + 21):
        svg.stroke(_arc(x, 54, 10, -6), INK, 4)
        svg.stroke(_arc(x, 34, 9, -3), INK, 3.2)
    svg.ellipse(C, 88, 13, 17, MOUTH, stroke=INK, stroke_width=2.5)
    svg.ellipse(C, 97, 8, 5, TONGUE)
    _blush(svg, 70, 36)
    svg.ellipse(101, 26, 5.5, 4.2, "#3d5af1", transform="rotate(-20 101 26)")
    svg.stroke("M105.5 24.5L105.5 8Q110 12 113 16", "#3d5af1", 2.4)
    return _done(svg)


def poop():
    svg = _face(("#8d5a32", "#c08552", "#5a3519"))
    for y in (34, 62, 94):
        w = math.sqrt(R * R - (y - C) ** 2) - 2
        svg.stroke(_arc(C, y, w, 7), "#5a3317", 4.5)
        svg.stroke(_arc(C, y + 5, w * 0.8, 5), "#b37a4a", 3, opacity=0.7)
    svg.path(
        "M50 20Q56 2 74 4Q66 10 72 18Q64 26 50 20Z",
        "#a06a3f",
        stroke="#5a3317",
        stroke_width=2.5,
        stroke_linejoin="round",
    )
    _eye(svg, C - 19, 54, 11, 13, (2, 3), 6)
    _eye(svg, C + 19, 54, 11, 13, (-2, 3), 6)
    _open_mouth(svg, C, 80, 24, 18)
    return _done(svg, "#4a2a12")


def evil():
    svg = _face(("#9b59d0", "#c9a0ee", "#5f2a8c"))
    for side in (-1, 1):
        x = C + side * 30
        svg.poly(
            [(x - 11 * side, 24), (x + 12 * side, 6), (x + 5 * side, 30)],
            "#e9dcf7",
            stroke="#5f2a8c",
            stroke_width=2,
            stroke_linejoin="round",
        )
        svg.stroke(f"M{num(C + side * 9)} 44L{num(C + side * 33)} 34", "#3a1257", 5)
        svg.ellipse(C + side * 20, 54, 7, 5.5, "#ffe45c", stroke="#3a1257", stroke_width=2)
        svg.circle(C + side * 18, 55, 2.6, "#3a1257")
    d = "M32 76Q64 92 96 76Q92 106 64 108Q36 106 32 76Z"
    svg.path(d, "#ffffff", stroke="#3a1257", stroke_width=2.5, stroke_linejoin="round")
    svg.stroke("M35 86Q64 100 93 86M48 82L50 106M64 85L64 108M80 82L78 106", "#3a1257", 1.8)
    return _done(svg, "#4b1f70")


def yum_yum():
    svg = _face()
    for x in (C - 21, C + 21):
        svg.stroke(_arc(x, 54, 11, -7), INK, 4.2)
    svg.stroke("M36 78Q64 100 92 78", INK, 4.5)
    svg.path(
        "M64 86Q66 108 78 106Q90 103 84 84Z",
        TONGUE,
        stroke="#c9415a",
        stroke_width=2,
        stroke_linejoin="round",
    )
    svg.stroke("M75 90L78 102", "#c9415a", 1.6)
    _blush(svg, 70, 36)
    return _done(svg)


def oh_no():
    svg = _face()
    for side in (-1, 1):
        svg.stroke(
            _arc(C + side * 22, 30, 10, -2), INK, 3.4, transform=f"rotate({-12 * side} {C + side * 22} 30)"
        )
        _eye(svg, C + side * 21, 52, 10, 13, (0, 0), 3.5)
    svg.ellipse(C, 89, 11, 14, MOUTH, stroke=INK, stroke_width=2.5)
    svg.path(shape_d(TEARDROP, 102, 44, 0, 7, 11), "#9fd3ff", stroke="#4a90d9", stroke_width=1.5)
    return _done(svg)


def ballin():
    svg = _face()
    lens = "M{x0} 44L{x1} 44Q{x2} 66 {xm} 66Q{x3} 66 {x0} 44Z"
    for x0 in (22, 68):
        d = lens.format(x0=x0, x1=x0 + 38, x2=x0 + 36, xm=x0 + 19, x3=x0 + 2)
        svg.path(d, "#1d1d2b", stroke="#0c0c14", stroke_width=2)
        svg.stroke(f"M{x0 + 9} 49L{x0 + 17} 49", "#8a8aa8", 2.5)
    svg.stroke("M60 47Q64 43 68 47", "#0c0c14", 4)
    svg.stroke("M10 46L22 44M106 44L118 46", "#0c0c14", 3)
    svg.stroke("M46 88Q66 98 86 82", INK, 4.5)
    svg.stroke("M84 78L88 86", INK, 3)
    return _done(svg)


def rice():
    svg = _face(("#fbfbf5", "#ffffff", "#d9d9cf"))
    grains = [
        (30, 28, 30),
        (50, 18, -20),
        (78, 20, 40),
        (98, 32, -35),
        (20, 52, 70),
        (108, 58, 10),
        (40, 38, 80),
        (88, 40, -60),
        (64, 30, 5),
        (26, 80, -15),
        (104, 82, 50),
        (64, 112, 0),
    ]
    for x, y, a in grains:
        svg.ellipse(x, y, 5, 2.3, "#e4e4d8", transform=f"rotate({a} {x} {y})")
    hband(svg, 96, 130, "#1f3a2a")
    hband(svg, 96, 99, "#3c6b4f")
    _dot_eyes(svg, 60, 19, 4.5, 6)
    _blush(svg, 72, 30, "#ff8fa0", 0.7)
    svg.stroke("M56 76Q60 81 64 76Q68 81 72 76", INK, 2.6)
    return _done(svg, "#a9a99b")


def luv():
    svg = _face()
    for side in (-1, 1):
        svg.path(shape_d(HEART, C + side * 21, 50, 0, 14, 13), "#f2264b", stroke="#a3122d", stroke_width=1.5)
        svg.ellipse(C + side * 21 - 6, 44, 3.5, 2.5, "#ffffff", opacity=0.8)
    d = "M34 76Q64 84 94 76Q90 106 64 106Q38 106 34 76Z"
    svg.path(d, MOUTH, stroke=INK, stroke_width=2.5, stroke_linejoin="round")
    svg.path("M38 78Q64 85 90 78L88 84Q64 90 40 84Z", "#ffffff")
    svg.ellipse(C, 98, 13, 5.5, TONGUE)
    return _done(svg)


def angry():
    svg = _face(("#ff6a3d", "#ffa36e", "#b8221a"))
    for side in (-1, 1):
        svg.stroke(f"M{num(C + side * 8)} 46L{num(C + side * 34)} 34", "#3b0d06", 6)
        svg.ellipse(C + side * 20, 56, 7, 6, "#ffffff", stroke="#3b0d06", stroke_width=2)
        svg.circle(C + side * 18, 57.5, 3.3, "#3b0d06")
    svg.stroke("M40 94Q64 76 88 94", "#3b0d06", 5)
    svg.stroke("M18 22L26 30M26 18L30 26", "#ffffff", 3, opacity=0.8)
    return _done(svg, "#8a1a12")


def teehee():
    svg = _face()
    for side in (-1, 1):
        x = C + side * 21
        svg.stroke(f"M{num(x + 9 * side)} 44L{num(x - 7 * side)} 52L{num(x + 9 * side)} 60", INK, 4.5)
    _open_mouth(svg, C, 76, 24, 20)
    _blush(svg, 74, 36, "#ff5a70", 0.7)
    for x, y, a in ((14, 58, -25), (114, 58, 25)):
        svg.path(shape_d(TEARDROP, x, y, a, 5, 8), "#9fd3ff", stroke="#4a90d9", stroke_width=1.2)
    return _done(svg)


def hrmm():
    svg = _face()
    svg.stroke("M30 36Q42 26 54 32", INK, 3.6)
    svg.stroke("M74 40L98 38", INK, 3.6)
    _eye(svg, C - 20, 52, 8, 11, (-3, -3), 5)
    _eye(svg, C + 20, 54, 8, 10, (-3, -3), 5)
    svg.stroke("M48 86Q60 82 82 86", INK, 4)
    hand = (
        "M62 124Q50 124 48 114Q46 104 56 100L86 96Q94 96 94 101Q94 106 86 106L74 107"
        "Q82 112 78 120Q74 124 62 124Z"
    )
    svg.path(hand, "#ffbf2e", stroke="#b06e08", stroke_width=2.2, stroke_linejoin="round")
    svg.stroke("M56 110Q64 108 70 111M56 117Q63 116 68 118", "#b06e08", 1.6)
    return _done(svg)


def alien():
    svg = _face(("#8fdc6a", "#cdf6a8", "#4b9a32"))
    for side in (-1, 1):
        x = C + side * 22
        eye = [
            ("M", [(-side * 16, -10)]),
            ("C", [(-side * 6, -16), (side * 12, -8), (side * 12, 4)]),
            ("C", [(side * 12, 14), (-side * 4, 14), (-side * 12, 2)]),
            ("C", [(-side * 16, -4), (-side * 18, -8), (-side * 16, -10)]),
            ("Z", []),
        ]
        svg.path(shape_d(eye, x, 60, side * 22), "#10161a")
        svg.ellipse(
            x - side * 3, 55, 4, 2.6, "#ffffff", opacity=0.85, transform=f"rotate({side * 22} {x} 60)"
        )
    svg.circle(60, 84, 1.6, "#2f6b22")
    svg.circle(68, 84, 1.6, "#2f6b22")
    svg.stroke("M56 96Q64 100 72 96", "#2f6b22", 3)
    return _done(svg, "#356e24")
