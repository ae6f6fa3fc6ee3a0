"""The factory's pieces, each drawn at the aspect ratio the scene fits it to.

Steel blue-greys with hazard yellow and a red accent; the outline colour is shared.
"""
from svgkit import Svg, clip_convex_to_rect, polar, poly_d, regular_polygon

OUTLINE = "#1f2633"
STEEL = ("#8796ab", "#5d6b80", "#3c4759")
YELLOW = "#ffc83d"
DARK = "#2b2f36"


def _steel(svg, x0, y0, x1, y1, vertical=False, colours=STEEL):
    light, mid, dark = colours
    if vertical:
        return svg.linear(x0, 0, x1, 0, [(0, dark), (0.3, light), (0.7, mid), (1, dark)])
    return svg.linear(0, y0, 0, y1, [(0, light), (0.45, mid), (1, dark)])


def _hazard(
    svg,
    x0,
    y0,
    x1,
    y1,
    pitch,
    colour_a=YELLOW,
    colour_b=DARK,
    opacity=None,
    outline=None,
    outline_colour=OUTLINE,
):
    """Diagonal warning stripes filling a rectangle, optionally framed."""
    svg.rect(x0, y0, x1 - x0, y1 - y0, colour_a, opacity=opacity)
    h = y1 - y0
    d = ""
    x = x0 - h
    while x < x1:
        stripe = [(x, y1), (x + pitch / 2, y1), (x + pitch / 2 + h, y0), (x + h, y0)]
        d += poly_d(clip_convex_to_rect(stripe, x0, y0, x1, y1))
        x += pitch
    svg.path(d, colour_b, opacity=opacity)
    if outline:
        svg.rect(x0, y0, x1 - x0, y1 - y0, "none", stroke=outline_colour, stroke_width=outline)


def _bolts(svg, points, r=1.6):
    for x, y in points:
        svg.circle(x, y, r, "#c5cfdc", stroke=OUTLINE, stroke_width=r * 0.45)


def generator_box():
    """Ball dispenser on the left wall, mouth to the right (mirrored for the right wall)."""
    svg = Svg(54, 100, 216, 400)
    svg.rect(1, 12, 52, 87, _steel(svg, 1, 0, 53, 0, vertical=True), rx=4, stroke=OUTLINE, stroke_width=2)
    svg.rect(
        0.5,
        4,
        53,
        10,
        svg.linear(0, 4, 0, 14, [(0, "#b8c4d4"), (1, "#6d7b90")]),
        rx=2.5,
        stroke=OUTLINE,
        stroke_width=2,
    )
    _hazard(svg, 2, 16, 52, 22, 8, outline=1)
    svg.rect(8, 28, 38, 30, "#2a3344", rx=3, stroke=OUTLINE, stroke_width=1.5)
    for k in range(5):
        svg.rect(12, 32 + k * 5, 30, 2.4, "#4b5a70", rx=1.2)
    svg.circle(18, 70, 7.5, "#e9eef4", stroke=OUTLINE, stroke_width=2)
    for a in range(-120, 121, 40):
        p, q = polar(18, 70, 6, a), polar(18, 70, 4.6, a)
        svg.line(p[0], p[1], q[0], q[1], "#5d6b80", 0.9)
    tip = polar(18, 70, 5, 40)
    svg.line(18, 70, tip[0], tip[1], "#d8232a", 1.4)
    svg.circle(
        38,
        70,
        4.5,
        svg.radial(37, 69, 5, [(0, "#c8ffd9"), (0.5, "#3ddc84"), (1, "#178a4c")]),
        stroke=OUTLINE,
        stroke_width=1.5,
    )
    svg.rect(40, 80, 12, 16, "#1b2130", rx=2, stroke=OUTLINE, stroke_width=1.5)
    svg.rect(42, 82, 8, 12, "#0e121a", rx=1.5)
    _bolts(svg, [(6, 92), (30, 92), (6, 26), (48, 26)])
    svg.line(4, 13, 4, 97, "#ffffff", 1.2, opacity=0.25)
    return svg


def ramp():
    """Girder the balls roll down; long and thin, turned a little by the scene."""
    svg = Svg(220, 20, 880, 80)
    svg.rect(1, 1, 218, 18, _steel(svg, 0, 1, 0, 19), rx=6, stroke=OUTLINE, stroke_width=2)
    svg.rect(5, 3, 210, 4, "#c3cedc", rx=2, opacity=0.8)
    truss = ""
    for k in range(13):
        x = 14 + k * 16
        truss += poly_d([(x, 16), (x + 8, 9), (x + 16, 16)], close=False)
    svg.stroke(truss, "#3c4759", 2, opacity=0.9)
    _bolts(svg, [(8, 12), (212, 12)], 2.2)
    return svg


def red_button():
    """Control box hanging from its wire, with a big red button."""
    svg = Svg(100, 108.2, 300, 325)
    svg.rect(42, 0, 16, 10, "#3c4759", rx=2, stroke=OUTLINE, stroke_width=2)
    svg.rect(
        6,
        8,
        88,
        96,
        svg.linear(0, 8, 0, 104, [(0, "#ffe08a"), (0.5, YELLOW), (1, "#d99a12")]),
        rx=12,
        stroke=OUTLINE,
        stroke_width=3,
    )
    _hazard(svg, 10, 86, 90, 98, 12, outline=1.5)
    svg.circle(50, 48, 32, "#3c4759", stroke=OUTLINE, stroke_width=2.5)
    svg.circle(50, 51, 25, "#7a0c12")
    svg.circle(
        50,
        46,
        25,
        svg.radial(42, 36, 32, [(0, "#ff8a80"), (0.5, "#ef2b2b"), (1, "#a10f16")], fx=40, fy=32),
        stroke="#6e070d",
        stroke_width=2,
    )
    svg.ellipse(41, 36, 9, 5, "#ffffff", opacity=0.6, transform="rotate(-25 41 36)")
    _bolts(svg, [(14, 16), (86, 16), (14, 78), (86, 78)], 2.4)
    return svg


def wire():
    """Cable from the ceiling to the red button; stretched to its full height."""
    svg = Svg(12, 400, 24, 800)
    svg.rect(2, 0, 8, 400, _steel(svg, 2, 0, 10, 0, vertical=True, colours=("#6b7385", "#3a404d", "#1c2029")))
    twists = "".join(poly_d([(2, y), (10, y - 5)], close=False) for y in range(6, 400, 8))
    svg.stroke(twists, "#14171e", 1, cap="butt", opacity=0.7)
    svg.line(4.2, 0, 4.2, 400, "#9aa3b5", 0.8, cap="butt", opacity=0.5)
    return svg


def funnel():
    """Exit funnel; its centre sits on the factory's bottom edge, so the upper half shows."""
    svg = Svg(100, 200, 300, 600)
    body = "M2 14L98 14L66 92L66 200L34 200L34 92Z"
    svg.path(
        body,
        svg.linear(2, 0, 98, 0, [(0, "#3c4759"), (0.3, "#8796ab"), (0.6, "#5d6b80"), (1, "#2e3746")]),
        stroke=OUTLINE,
        stroke_width=2.5,
        stroke_linejoin="round",
    )
    # The dark mouth runs down the neck past the point where balls leave the factory (2 units
    # below the centre line), so that they vanish into it.
    svg.path("M10 18L90 18L62 86L62 114L38 114L38 86Z", "#1b2130", opacity=0.85)
    svg.path("M20 18L80 18L58 74L58 114L42 114L42 74Z", "#0e121a", opacity=0.9)
    svg.rect(
        0,
        6,
        100,
        12,
        svg.linear(0, 6, 0, 18, [(0, "#c3cedc"), (1, "#5d6b80")]),
        rx=4,
        stroke=OUTLINE,
        stroke_width=2,
    )
    _hazard(svg, 34, 114, 66, 122, 8, outline=1.2)
    svg.line(40, 126, 40, 198, "#a9b6c8", 2, opacity=0.5)
    _bolts(svg, [(8, 12), (50, 12), (92, 12)], 2)
    return svg


def _overflow(on):
    svg = Svg(453, 20, 1359, 60)
    if on:
        svg.rect(
            0,
            0,
            453,
            20,
            svg.linear(0, 0, 0, 20, [(0, "#ff3b30", 0), (0.5, "#ff3b30", 0.55), (1, "#ff3b30", 0)]),
        )
        _hazard(svg, 0, 5, 453, 15, 16, "#ffd23f", "#d41a1a", outline=1.2, outline_colour="#7a0c12")
        svg.line(0, 6.5, 453, 6.5, "#fff3b0", 1, cap="butt", opacity=0.8)
    else:
        _hazard(svg, 0, 7, 453, 13, 16, "#9aa3b0", "#3a404a", opacity=0.45)
    return svg


def overflow_off():
    return _overflow(False)


def overflow_on():
    return _overflow(True)


def hammer():
    """Press ram; stretched vertically by height upgrades, symmetric so either side can use it."""
    svg = Svg(200, 20, 800, 80)
    svg.rect(1, 1, 198, 18, _steel(svg, 0, 1, 0, 19), rx=3, stroke=OUTLINE, stroke_width=2)
    _hazard(svg, 84, 4, 116, 16, 8, outline=1.2)
    svg.rect(4, 3, 76, 3, "#c3cedc", rx=1.5, opacity=0.7)
    svg.rect(120, 3, 76, 3, "#c3cedc", rx=1.5, opacity=0.7)
    for x in (14, 40, 66, 134, 160, 186):
        svg.rect(x - 1, 9, 2, 7, "#3c4759", opacity=0.7)
    _bolts(svg, [(6, 12), (194, 12), (78, 12), (122, 12)], 1.8)
    return svg


def filter_block():
    """One block of the grate under the hammers."""
    svg = Svg(32, 32, 96, 96)
    svg.rect(1, 1, 30, 30, _steel(svg, 0, 1, 0, 31), rx=4, stroke=OUTLINE, stroke_width=2)
    svg.rect(6, 6, 20, 20, "none", stroke="#3c4759", stroke_width=1.5, rx=2, opacity=0.8)
    svg.line(4, 4, 28, 4, "#ffffff", 1.2, opacity=0.35)
    _bolts(svg, [(16, 16)], 3)
    return svg


def grinder_rotor():
    """Rotor disc; spokes and bolts make its turning visible."""
    svg = Svg(128, 128, 256, 256)
    svg.circle(
        64,
        64,
        62,
        svg.radial(54, 52, 76, [(0, "#8796ab"), (0.7, "#4b586d"), (1, "#2e3746")]),
        stroke=OUTLINE,
        stroke_width=3,
    )
    svg.circle(64, 64, 52, "none", stroke="#3c4759", stroke_width=3)
    spokes = ""
    for a in range(0, 360, 60):
        p0, p1 = polar(64, 64, 18, a - 10), polar(64, 64, 18, a + 10)
        q0, q1 = polar(64, 64, 50, a - 5), polar(64, 64, 50, a + 5)
        spokes += poly_d([p0, q0, q1, p1])
    svg.path(spokes, "#a9b6c8", stroke=OUTLINE, stroke_width=1.5, stroke_linejoin="round")
    svg.path(poly_d(regular_polygon(64, 64, 20, 6)), "#c3cedc", stroke=OUTLINE, stroke_width=2)
    svg.circle(64, 64, 7, YELLOW, stroke=OUTLINE, stroke_width=2)
    _bolts(svg, [polar(64, 64, 57, a + 30) for a in range(0, 360, 60)], 2.6)
    svg.path(
        poly_d([polar(64, 64, 60, -60), polar(64, 64, 60, -50), polar(64, 64, 40, -55)]),
        YELLOW,
        stroke=OUTLINE,
        stroke_width=1.5,
    )
    return svg


def tooth():
    """Grinder tooth; its cutting edge faces left, which the grinder turns away from the rotor."""
    svg = Svg(20, 30, 80, 120)
    blade = [(20, 1), (20, 29), (7, 23), (1, 15), (7, 7)]
    svg.poly(
        blade,
        svg.linear(0, 0, 20, 0, [(0, "#e3e8ee"), (0.5, "#a9b6c8"), (1, "#5d6b80")]),
        stroke=OUTLINE,
        stroke_width=1.6,
        stroke_linejoin="round",
    )
    svg.line(3.5, 15, 17, 15, "#ffffff", 1, opacity=0.5)
    svg.circle(15, 15, 2, "#3c4759")
    return svg


def conveyor_block():
    """Belt segment; a unit square stretched into a thin bar, so it has only horizontal bands."""
    svg = Svg(16, 16, 32, 32)
    svg.rect(
        0,
        0,
        16,
        16,
        svg.linear(0, 0, 0, 16, [(0, "#7a8494"), (0.25, "#3a414d"), (0.75, "#2a2f38"), (1, "#15181e")]),
    )
    return svg


def background_tile():
    """Translucent wall panel that tiles seamlessly over the camera's background colour."""
    svg = Svg(128, 128, 256, 256)
    svg.rect(0, 0, 128, 128, "#8da2c0", opacity=0.06)
    svg.stroke("M0 0L128 0M0 0L0 128M0 64L128 64", "#000000", 3, cap="butt", opacity=0.28)
    svg.stroke("M0 2L128 2M2 0L2 128M0 66L128 66", "#ffffff", 1, cap="butt", opacity=0.08)
    svg.stroke("M8 8L120 58M120 8L8 58M8 72L120 122M120 72L8 122", "#ffffff", 2, opacity=0.035)
    rivets = [(x, y) for x in (8, 64, 120) for y in (8, 56, 72, 120)]
    svg.path("".join(poly_d(regular_polygon(x, y, 2, 8)) for x, y in rivets), "#ffffff", opacity=0.12)
    return svg


def background_gradient():
    """Shading laid over the whole shaft: darker towards the bottom."""
    svg = Svg(16, 16, 16, 16)
    svg.rect(0, 0, 16, 16, svg.linear(0, 0, 0, 16, [(0, "#1a2a40", 0), (1, "#0a0f18", 0.45)]))
    return svg


def wall_strip():
    """Vertical steel column for the shaft walls; tiles top to bottom (mirrored on the right wall)."""
    svg = Svg(24, 96, 48, 192)
    svg.rect(0, 0, 24, 96, _steel(svg, 0, 0, 24, 0, vertical=True))
    svg.rect(20, 0, 4, 96, OUTLINE, opacity=0.8)
    svg.line(6, 0, 6, 96, "#c3cedc", 1.2, cap="butt", opacity=0.45)
    svg.stroke("M0 47L20 47", OUTLINE, 2, cap="butt")
    _bolts(svg, [(12, 10), (12, 38), (12, 58), (12, 86)], 2)
    return svg
