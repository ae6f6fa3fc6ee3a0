"""Twelve gems: faceted stones seen from above, each in its own colour."""
import math

from ballkit import C, R, new_ball, finish, soft_spot
from svgkit import darken, lighten, mix, polar, poly_d, regular_polygon, star_points

LIGHT_FROM = -45  # degrees clockwise from up: the upper left


def _tone(base, brightness, accent=None):
    """Facet colour from dark (0) through the base (0.5) to light (1)."""
    colour = (
        darken(base, 0.55 * (1 - 2 * brightness))
        if brightness < 0.5
        else lighten(base, 1.1 * (brightness - 0.5))
    )
    return mix(colour, accent, 0.45) if accent else colour


def _lit(angle, spread=0.5):
    return 0.5 + spread * 0.5 * math.cos(math.radians(angle - LIGHT_FROM))


def _brilliant(svg, base, accent=None, rotation=0.0):
    svg.circle(C, C, R, darken(base, 0.45))
    girdle = lambda a: polar(C, C, R + 0.5, a + rotation)
    star = lambda a: polar(C, C, 43, a + rotation)
    table = lambda a: polar(C, C, 27, a + rotation)
    for i in range(16):
        a = i * 22.5
        s = star(a - 11.25 if i % 2 else a + 11.25)
        b = _lit(a + 11.25, 0.9) * 0.8
        svg.poly([s, girdle(a), girdle(a + 22.5)], _tone(base, b, accent if i % 3 == 0 else None))
    for i in range(8):
        a = 22.5 + i * 45
        kite = [star(a - 22.5), table(a), star(a + 22.5), girdle(a)]
        svg.poly(kite, _tone(base, 0.15 + _lit(a, 1.0) * 0.75, accent if i % 2 else None))
    for i in range(8):
        a = i * 45
        svg.poly([table(a - 22.5), table(a + 22.5), star(a)], _tone(base, 0.35 + _lit(a + 180, 0.8) * 0.55))
    svg.poly(
        [table(22.5 + i * 45) for i in range(8)],
        svg.linear(C - 27, C - 27, C + 27, C + 27, [(0, _tone(base, 0.85)), (1, _tone(base, 0.45))]),
    )
    edges = "".join(poly_d([table(22.5 + i * 45), girdle(22.5 + i * 45)], close=False) for i in range(8))
    svg.stroke(edges, lighten(base, 0.6), 0.8, opacity=0.5)


def _step_cut(svg, base):
    svg.circle(C, C, R, darken(base, 0.5))
    rings = [(63.5, 0.3), (52, 0.45), (41, 0.6), (30, 0.5)]
    for k, (r, b) in enumerate(rings[:-1]):
        inner = rings[k + 1][0]
        for i in range(8):
            a0, a1 = i * 45 + 22.5, i * 45 + 67.5
            quad = [polar(C, C, r, a0), polar(C, C, r, a1), polar(C, C, inner, a1), polar(C, C, inner, a0)]
            svg.poly(quad, _tone(base, b * 0.5 + _lit(a0 + 22.5, 0.9) * 0.55))
    svg.poly(
        regular_polygon(C, C, 30, 8, 22.5),
        svg.linear(C - 30, C - 30, C + 30, C + 30, [(0, _tone(base, 0.8)), (1, _tone(base, 0.4))]),
    )


def _sparkles(svg, points):
    svg.path("".join(poly_d(star_points(x, y, s, s * 0.2, 4)) for x, y, s in points), "#ffffff", opacity=0.95)


def _gem(base, accent=None, rotation=0.0, sparkles=((40, 36, 9), (86, 82, 5))):
    svg = new_ball()
    _brilliant(svg, base, accent, rotation)
    soft_spot(svg, 46, 40, 26, 16, -35, "#ffffff", 0.45)
    _sparkles(svg, sparkles)
    svg.circle(C, C, 62.8, "none", stroke=darken(base, 0.6), stroke_width=2.4)
    return svg


def gem_1():
    return _gem("#9b1b30")


def gem_2():
    return _gem("#e3124f", rotation=11.25)


def gem_3():
    return _gem("#d95b1f")


def gem_4():
    svg = new_ball()
    svg.circle(
        C,
        C,
        R,
        svg.radial(
            C - 16, C - 18, 80, [(0, "#ffd36b"), (0.5, "#f29e0c"), (1, "#a35200")], fx=C - 22, fy=C - 24
        ),
    )
    for x, y, r in ((80, 46, 4), (50, 84, 2.6), (88, 86, 3.2), (40, 58, 1.8), (70, 100, 2)):
        svg.circle(x, y, r, "#ffe6a8", opacity=0.55)
    svg.path(
        "M60 66Q66 58 72 64Q76 70 70 72",
        "none",
        stroke="#7a3d00",
        stroke_width=1.8,
        opacity=0.6,
        stroke_linecap="round",
    )
    finish(svg, "#8a4500", 0.25, 0.85, 2.4)
    _sparkles(svg, ((38, 34, 8),))
    return svg


def gem_5():
    return _gem("#f4c91c", rotation=11.25)


def gem_6():
    return _gem("#96c93d")


def gem_7():
    svg = new_ball()
    _step_cut(svg, "#0f9d58")
    soft_spot(svg, 46, 40, 26, 16, -35, "#ffffff", 0.4)
    _sparkles(svg, ((42, 38, 8), (82, 84, 5)))
    svg.circle(C, C, 62.8, "none", stroke="#07502c", stroke_width=2.4)
    return svg


def gem_8():
    return _gem("#a9dff0", rotation=11.25, sparkles=((40, 36, 10), (86, 82, 6), (84, 34, 5)))


def gem_9():
    return _gem("#1f4fd1")


def gem_10():
    return _gem("#8e3fc0", rotation=11.25)


def gem_11():
    return _gem("#17948c", accent="#9b3fb5")


def gem_12():
    return _gem("#ff86c2", rotation=11.25, sparkles=((40, 36, 10), (86, 82, 6), (88, 38, 4)))
