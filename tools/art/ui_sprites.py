"""The shared UI icons of the bottom panel."""
import balls_basic
from svgkit import Svg, darken, lighten, num, polar, poly_d, star_points

S = 128


def _icon():
    return Svg(S, S, 256, 256)


def _drop_shadow(svg, d, dx=2.5, dy=3.5, opacity=0.3):
    svg.path(d, "#000000", transform=f"translate({dx} {dy})", opacity=opacity)


def gravity_ball():
    svg = _icon()
    svg.ellipse(64, 116, 30, 6, "#000000", opacity=0.25)
    for x, y0, y1 in ((46, 6, 22), (64, 2, 14), (82, 6, 22)):
        svg.line(x, y0, x, y1, "#8fc7ff", 5)
    svg.circle(
        64,
        56,
        32,
        svg.radial(54, 44, 42, [(0, "#9fd0ff"), (0.6, "#3d8bfd"), (1, "#1c4fb8")], fx=48, fy=38),
        stroke="#163d8f",
        stroke_width=3,
    )
    svg.ellipse(52, 42, 10, 6, "#ffffff", opacity=0.6, transform="rotate(-35 52 42)")
    for y in (94, 106):
        svg.stroke(f"M50 {y}L64 {y + 8}L78 {y}", "#ffd23f", 6)
    return svg


def hammer_upgrade():
    svg = _icon()
    with svg.group("rotate(-40 64 64)"):
        svg.rect(58, 36, 13, 84, "#000000", rx=5, opacity=0.25, transform="translate(3 3)")
        svg.rect(
            58,
            36,
            13,
            84,
            svg.linear(58, 0, 71, 0, [(0, "#c98a4b"), (0.5, "#e6ad6c"), (1, "#9a5f2b")]),
            rx=5,
            stroke="#6b3d14",
            stroke_width=2.5,
        )
        svg.rect(60, 104, 9, 14, "#3f4a5c", rx=2)
        svg.rect(24, 12, 80, 32, "#000000", rx=6, opacity=0.25, transform="translate(3 3)")
        svg.rect(
            24,
            12,
            80,
            32,
            svg.linear(0, 12, 0, 44, [(0, "#d9e0e8"), (0.45, "#a7b2c0"), (1, "#6b7788")]),
            rx=6,
            stroke="#3f4a5c",
            stroke_width=3,
        )
        svg.rect(18, 16, 10, 24, "#8693a5", rx=3, stroke="#3f4a5c", stroke_width=2.5)
        svg.rect(100, 16, 10, 24, "#8693a5", rx=3, stroke="#3f4a5c", stroke_width=2.5)
        svg.line(32, 20, 96, 20, "#ffffff", 3, opacity=0.6)
    return svg


def _gear_points(cx, cy, r_out, r_in, teeth, rotation=0.0):
    pts = []
    step = 360 / teeth
    for i in range(teeth):
        a = rotation + i * step
        pts += [
            polar(cx, cy, r_in, a - step * 0.5),
            polar(cx, cy, r_in, a - step * 0.28),
            polar(cx, cy, r_out, a - step * 0.18),
            polar(cx, cy, r_out, a + step * 0.18),
            polar(cx, cy, r_in, a + step * 0.28),
        ]
    return pts


def grinder_upgrade():
    svg = _icon()
    gear = poly_d(_gear_points(64, 64, 58, 46, 12, 8))
    _drop_shadow(svg, gear)
    svg.path(
        gear,
        svg.radial(52, 50, 70, [(0, "#e3e8ee"), (0.6, "#a9b4c2"), (1, "#6f7b8c")]),
        stroke="#3f4a5c",
        stroke_width=3,
        stroke_linejoin="round",
    )
    svg.circle(64, 64, 30, "none", stroke="#7d8899", stroke_width=4)
    for a in range(0, 360, 60):
        x, y = polar(64, 64, 30, a)
        svg.circle(x, y, 3, "#4a5566")
    svg.circle(
        64,
        64,
        14,
        svg.radial(60, 60, 16, [(0, "#ff9f4a"), (1, "#d9541e")]),
        stroke="#8a2f0c",
        stroke_width=2.5,
    )
    svg.circle(64, 64, 4.5, "#3f4a5c")
    return svg


def pipe_upgrade():
    svg = _icon()
    pipe = "M8 20L70 20Q96 20 96 46L96 70L72 70L72 50Q72 44 66 44L8 44Z"
    _drop_shadow(svg, pipe)
    svg.path(
        pipe,
        svg.linear(0, 20, 0, 44, [(0, "#7fe08a"), (0.5, "#3fbf55"), (1, "#23883a")]),
        stroke="#155c26",
        stroke_width=3,
        stroke_linejoin="round",
    )
    svg.rect(66, 66, 36, 12, "#2fa347", rx=3, stroke="#155c26", stroke_width=3)
    svg.rect(4, 16, 10, 32, "#2fa347", rx=3, stroke="#155c26", stroke_width=3)
    svg.line(16, 26, 66, 26, "#c9f5cf", 3, opacity=0.7)
    svg.circle(
        84,
        108,
        16,
        svg.radial(78, 98, 20, [(0, "#ffe680"), (0.7, "#ffb300"), (1, "#d98200")]),
        stroke="#9a5a00",
        stroke_width=2.5,
    )
    svg.stroke("M78 82L78 87M90 82L90 87", "#ffd23f", 3)
    return svg


def button_ball_image():
    return balls_basic.circle_icon()


def lighting():
    svg = _icon()
    bolt = poly_d([(74, 4), (26, 72), (58, 72), (46, 124), (102, 50), (68, 50), (86, 4)])
    _drop_shadow(svg, bolt)
    svg.path(
        bolt,
        svg.linear(40, 4, 90, 124, [(0, "#fff6a0"), (0.5, "#ffd000"), (1, "#ff9a00")]),
        stroke="#b35f00",
        stroke_width=4,
        stroke_linejoin="round",
    )
    svg.stroke("M72 14L40 62", "#ffffff", 3, opacity=0.7)
    return svg


def warp():
    svg = _icon()
    svg.circle(66, 68, 48, "#000000", opacity=0.25)
    svg.circle(
        64, 64, 48, svg.radial(56, 54, 56, [(0, "#ffffff"), (1, "#dfe8f5")]), stroke="#3a5fcd", stroke_width=7
    )
    for h in range(12):
        p, q = polar(64, 64, 38, h * 30), polar(64, 64, 32 if h % 3 == 0 else 35, h * 30)
        svg.line(p[0], p[1], q[0], q[1], "#34405a", 3 if h % 3 == 0 else 2)
    svg.line(64, 64, 64, 34, "#34405a", 5)
    svg.line(64, 64, 84, 72, "#34405a", 4)
    svg.circle(64, 64, 4.5, "#ff5a3c")
    arrow_start, arrow_end = polar(64, 64, 60, 205), polar(64, 64, 60, 318)
    svg.stroke(
        f"M{num(arrow_start[0])} {num(arrow_start[1])}A60 60 0 0 1 {num(arrow_end[0])} {num(arrow_end[1])}",
        "#ffb300",
        7,
        cap="butt",
    )
    tip = polar(64, 64, 60, 335)
    svg.poly(
        [polar(64, 64, 70, 316), polar(64, 64, 50, 316), tip],
        "#ffb300",
        stroke="#ffb300",
        stroke_width=2,
        stroke_linejoin="round",
    )
    return svg


def play_video():
    svg = _icon()
    screen = "M12 26Q12 18 20 18L108 18Q116 18 116 26L116 102Q116 110 108 110L20 110Q12 110 12 102Z"
    svg.path(screen, "none", stroke="#000000", stroke_width=9, opacity=0.25, transform="translate(2 3)")
    svg.path(screen, "none", stroke="#ffffff", stroke_width=9, stroke_linejoin="round")
    tri = poly_d([(52, 40), (88, 64), (52, 88)])
    _drop_shadow(svg, tri, 2, 3, 0.25)
    svg.path(tri, "#ffffff", stroke="#ffffff", stroke_width=6, stroke_linejoin="round")
    return svg


def _coin(svg, cx, cy, r, squash=1.0):
    svg.ellipse(cx, cy + 4, r, r * squash, "#a86400")
    svg.ellipse(
        cx,
        cy,
        r,
        r * squash,
        svg.radial(cx - r * 0.3, cy - r * 0.3, r * 1.3, [(0, "#fff2a0"), (0.5, "#ffc928"), (1, "#e08e00")]),
        stroke="#a86400",
        stroke_width=2.5,
    )


def gold1():
    svg = _icon()
    for k in range(4):
        _coin(svg, 40, 104 - k * 10, 26, 0.38)
    for k in range(2):
        _coin(svg, 92, 110 - k * 10, 24, 0.38)
    svg.circle(76, 56, 40, "#000000", opacity=0.2, transform="translate(3 4)")
    svg.circle(
        76,
        56,
        40,
        svg.radial(64, 44, 52, [(0, "#fff6b0"), (0.55, "#ffcf2e"), (1, "#e08e00")]),
        stroke="#a86400",
        stroke_width=3.5,
    )
    svg.circle(76, 56, 31, "none", stroke="#d99000", stroke_width=2.5)
    svg.poly(
        star_points(76, 58, 21, 9), "#ffe680", stroke="#c07800", stroke_width=2.5, stroke_linejoin="round"
    )
    svg.ellipse(62, 36, 9, 5, "#ffffff", opacity=0.7, transform="rotate(-35 62 36)")
    return svg


def chart():
    svg = _icon()
    svg.rect(10, 112, 108, 8, "#2b3445", rx=4)
    bars = ((18, 72, "#3ac47d"), (48, 48, "#3a86ff"), (78, 22, "#ff9f1c"))
    for x, top, colour in bars:
        svg.rect(x + 3, top + 3, 28, 112 - top, "#000000", rx=5, opacity=0.2)
        svg.rect(
            x,
            top,
            28,
            112 - top,
            svg.linear(x, 0, x + 28, 0, [(0, lighten(colour, 0.25)), (1, colour)]),
            rx=5,
            stroke=darken(colour, 0.35),
            stroke_width=2.5,
        )
    svg.stroke("M14 60L44 38L64 44L104 10", "#ff3b5c", 5)
    svg.poly(
        [(92, 6), (112, 4), (108, 24)], "#ff3b5c", stroke="#ff3b5c", stroke_width=2, stroke_linejoin="round"
    )
    return svg


def facebook():
    svg = _icon()
    svg.rect(6, 6, 116, 116, "#000000", rx=28, opacity=0.2, transform="translate(2 3)")
    svg.rect(6, 6, 116, 116, svg.linear(0, 6, 0, 122, [(0, "#7c8cff"), (1, "#4552c9")]), rx=28)
    thumb = "M50 58L64 30Q68 22 74 26Q80 30 78 40L74 54L96 54Q106 54 104 64L98 92Q96 100 88 100L50 100Z"
    svg.path(thumb, "#ffffff", stroke="#ffffff", stroke_width=3, stroke_linejoin="round")
    svg.rect(28, 56, 16, 46, "#ffffff", rx=4)
    svg.stroke("M76 66L98 66M74 78L96 78M72 90L92 90", "#c9cffc", 2.5)
    return svg


def twitter():
    svg = _icon()
    bubble = "M64 10Q118 10 118 56Q118 100 66 102L40 120L44 98Q10 90 10 56Q10 10 64 10Z"
    _drop_shadow(svg, bubble)
    svg.path(
        bubble,
        svg.linear(0, 10, 0, 120, [(0, "#6fe3ff"), (1, "#1ea7e0")]),
        stroke="#0f7fb0",
        stroke_width=3,
        stroke_linejoin="round",
    )
    svg.circle(60, 58, 26, "#ffffff")
    svg.poly([(40, 62), (22, 50), (34, 72)], "#ffffff")
    svg.path("M52 58Q60 44 76 54Q64 58 60 70Q54 66 52 58Z", "#d7f3ff")
    svg.poly(
        [(84, 50), (98, 55), (84, 60)], "#ffb703", stroke="#e08a00", stroke_width=1.5, stroke_linejoin="round"
    )
    svg.circle(74, 48, 4, "#1b2a3a")
    svg.circle(75.3, 46.7, 1.3, "#ffffff")
    return svg


def padlock():
    svg = _icon()
    svg.path(
        "M36 60L36 40Q36 12 64 12Q92 12 92 40L92 60L80 60L80 40Q80 24 64 24Q48 24 48 40L48 60Z",
        svg.linear(36, 0, 92, 0, [(0, "#8c97a8"), (0.5, "#e3e8ee"), (1, "#7a8596")]),
        stroke="#3f4a5c",
        stroke_width=3,
        stroke_linejoin="round",
    )
    svg.rect(22, 56, 84, 62, "#000000", rx=12, opacity=0.25, transform="translate(3 4)")
    svg.rect(
        22,
        56,
        84,
        62,
        svg.linear(0, 56, 0, 118, [(0, "#ffd95a"), (0.5, "#ffb800"), (1, "#d98a00")]),
        rx=12,
        stroke="#8a5200",
        stroke_width=3.5,
    )
    svg.line(30, 66, 98, 66, "#fff2b0", 3, opacity=0.8)
    svg.circle(64, 82, 8, "#4a2f00")
    svg.poly([(60, 84), (68, 84), (70, 102), (58, 102)], "#4a2f00")
    return svg


def _speaker_body(svg):
    body = "M18 50L40 50L70 22L70 106L40 78L18 78Z"
    _drop_shadow(svg, body)
    svg.path(
        body,
        svg.linear(0, 22, 0, 106, [(0, "#ffd95a"), (0.5, "#ffb800"), (1, "#d98a00")]),
        stroke="#8a5200",
        stroke_width=3.5,
        stroke_linejoin="round",
    )
    svg.line(24, 58, 38, 58, "#fff2b0", 3, opacity=0.8)


def speaker():
    """The sound settings: a golden speaker with two steel waves."""
    svg = _icon()
    _speaker_body(svg)
    for radius in (20, 38):
        wave = f"M{78 + radius * 0.2:.1f} {64 - radius}Q{86 + radius} 64 {78 + radius * 0.2:.1f} {64 + radius}"
        svg.path(wave, stroke="#3f4a5c", stroke_width=10, stroke_linecap="round")
        svg.path(wave, stroke="#e3e8ee", stroke_width=7, stroke_linecap="round")
    return svg


def music_note():
    """The music volume: a golden pair of quavers on a steel beam."""
    svg = _icon()
    beam = "M44 30L104 16L104 30L44 44Z"
    _drop_shadow(svg, beam)
    svg.path(beam, svg.linear(44, 0, 104, 0, [(0, "#8c97a8"), (0.5, "#e3e8ee"), (1, "#7a8596")]),
             stroke="#3f4a5c", stroke_width=3, stroke_linejoin="round")
    for x, top in ((44, 38), (98, 24)):
        svg.rect(x - 1, top, 8, 62 + (38 - top), "#3f4a5c", rx=3)
    gold = svg.linear(0, 80, 0, 116, [(0, "#ffd95a"), (0.5, "#ffb800"), (1, "#d98a00")])
    for cx, cy in ((34, 100), (88, 86)):
        svg.circle(cx + 3, cy + 4, 15, "#000000", opacity=0.3)
        svg.circle(cx, cy, 15, gold, stroke="#8a5200", stroke_width=3.5)
    return svg
