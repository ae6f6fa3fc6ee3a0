"""Twelve sports balls."""
import math

from ballkit import C, R, new_ball, body, finish, hband, soft_spot
from spherekit import View, from_lat_lon, truncated_icosahedron
from svgkit import poly_d, polar, shape_d


def one_ball():
    svg = new_ball()
    body(svg, "#ffcc1f", "#fff0a0", "#d19100")
    svg.circle(C, C, 27, "#fffdf6", stroke="#e8dcc0", stroke_width=1.5)
    one = [(60, 50), (69, 46), (69, 80), (75, 80), (75, 84), (55, 84), (55, 80), (61, 80), (61, 56), (56, 58)]
    svg.poly(one, "#1b1b1b")
    finish(svg, "#a87300", 0.3, 0.85)
    return svg


def american_football():
    svg = new_ball()
    body(svg, "#3aa655", "#6fcf7f", "#1f7a36")
    for y in (22, 46, 70, 94, 118):
        hband(svg, y - 1.5, y + 1.5, "#ffffff", opacity=0.55)
    lens = [
        ("M", [(-1, 0)]),
        ("C", [(-0.6, -0.72), (0.6, -0.72), (1, 0)]),
        ("C", [(0.6, 0.72), (-0.6, 0.72), (-1, 0)]),
        ("Z", []),
    ]
    svg.path(shape_d(lens, C + 3, C + 5, -35, 56, 56), "#0d3d1a", opacity=0.35)
    svg.path(
        shape_d(lens, C, C, -35, 56, 56),
        svg.radial(C - 14, C - 14, 60, [(0, "#b5652e"), (0.7, "#8a4217"), (1, "#5e2a0c")]),
        stroke="#3d1a06",
        stroke_width=2,
    )
    for t in (-0.78, 0.78):
        band = [
            ("M", [(t - 0.05, -0.5)]),
            ("L", [(t + 0.05, -0.5), (t + 0.05, 0.5), (t - 0.05, 0.5)]),
            ("Z", []),
        ]
        svg.path(shape_d(band, C, C, -35, 56, 56 * (1 - abs(t) ** 2) * 1.1), "#ffffff", opacity=0.9)
    svg.stroke(shape_d([("M", [(-0.3, 0)]), ("L", [(0.3, 0)])], C, C, -35, 56), "#ffffff", 3)
    for i in range(5):
        x = -0.24 + i * 0.12
        svg.stroke(shape_d([("M", [(x, -0.09)]), ("L", [(x, 0.09)])], C, C, -35, 56), "#ffffff", 3.2)
    finish(svg, "#145226", 0.2, 0.3)
    return svg


def _seam(a=0.62):
    b = 1 - a
    k = 2 * math.sqrt(a * b)
    return [
        (a * math.cos(t) + b * math.cos(3 * t), a * math.sin(t) - b * math.sin(3 * t), k * math.sin(2 * t))
        for t in (2 * math.pi * i / 120 for i in range(121))
    ]


def _arc_through(p1, p2, p3, steps=24):
    """Points along the circle arc from p1 through p2 to p3."""
    (x1, y1), (x2, y2), (x3, y3) = p1, p2, p3
    d = 2 * (x1 * (y2 - y3) + x2 * (y3 - y1) + x3 * (y1 - y2))
    ux = (
        (x1 * x1 + y1 * y1) * (y2 - y3) + (x2 * x2 + y2 * y2) * (y3 - y1) + (x3 * x3 + y3 * y3) * (y1 - y2)
    ) / d
    uy = (
        (x1 * x1 + y1 * y1) * (x3 - x2) + (x2 * x2 + y2 * y2) * (x1 - x3) + (x3 * x3 + y3 * y3) * (x2 - x1)
    ) / d
    r = math.hypot(x1 - ux, y1 - uy)
    a1, a2, a3 = (math.atan2(y - uy, x - ux) for x, y in (p1, p2, p3))
    span = (a3 - a1) % (2 * math.pi)
    if (a2 - a1) % (2 * math.pi) > span:
        span -= 2 * math.pi
    return [
        (ux + r * math.cos(a1 + span * i / steps), uy + r * math.sin(a1 + span * i / steps))
        for i in range(steps + 1)
    ]


def baseball():
    svg = new_ball()
    body(svg, "#f7f4ec", "#ffffff", "#d6cfbd")
    stitches, seams = [], []
    for side in (-1, 1):
        top, bottom = polar(C, C, 62, side * 38), polar(C, C, 62, side * 142)
        pts = _arc_through(top, (C + side * 24, C), bottom, 30)
        seams.append(poly_d(pts, close=False))
        for i in range(2, len(pts) - 2, 2):
            (x0, y0), (x1, y1) = pts[i], pts[i + 1]
            tx, ty = x1 - x0, y1 - y0
            n = math.hypot(tx, ty) or 1
            tx, ty = tx / n, ty / n
            for k in (-1, 1):
                nx, ny = -ty * k, tx * k
                stitches.append(
                    poly_d(
                        [(x0 + nx * 5 - tx * 3, y0 + ny * 5 - ty * 3), (x0 + nx * 1.2, y0 + ny * 1.2)],
                        close=False,
                    )
                )
    svg.stroke("".join(seams), "#ddd2bb", 3.5)
    svg.stroke("".join(stitches), "#d8232a", 2.2)
    finish(svg, "#b3aa95", 0.28, 0.7)
    return svg


def basketball():
    svg = new_ball()
    body(svg, "#f58a2a", "#ffb66b", "#b8520c")
    view = View(tilt=18, turn=-22, radius=R - 1.5)
    lines = [
        view.circle_points((1, 0, 0), 90),
        view.circle_points((0, 1, 0), 90),
        view.circle_points((0, 0, 1), 55),
        view.circle_points((0, 0, -1), 55),
    ]
    svg.stroke("".join(view.curve_d(p) for p in lines), "#3a1c08", 3.4)
    finish(svg, "#7a3306", 0.3, 0.5)
    return svg


def beachball():
    svg = new_ball()
    svg.circle(C, C, R, "#ffffff")
    view = View(tilt=55, turn=-20)
    colours = ["#ff3b3b", "#ffffff", "#2f7df6", "#ffd400", "#ffffff", "#22c55e"]
    north, south = (0, 1, 0), (0, -1, 0)
    for i, colour in enumerate(colours):
        lon0, lon1 = i * 60, (i + 1) * 60
        corners = [north] + [from_lat_lon(lat, lon0) for lat in range(60, -61, -30)]
        corners += [south] + [from_lat_lon(lat, lon1) for lat in range(-60, 61, 30)]
        svg.poly(view.polygon(corners, 8), colour)
    svg.poly(
        view.polygon(view.circle_points(north, 14, 36)[:-1], 1), "#ffffff", stroke="#dddddd", stroke_width=1
    )
    finish(svg, "#9a9a9a", 0.28, 0.7)
    return svg


def bowling():
    svg = new_ball()
    body(svg, "#2b3cba", "#5f6fe6", "#0d1451")
    svg.stroke("M10 70Q40 40 70 60T122 46", "#8f5cf0", 6, opacity=0.4)
    svg.stroke("M20 100Q54 78 84 96T118 84", "#5fc6f0", 4, opacity=0.35)
    for x, y, rx in ((50, 40, 7.5), (72, 38, 7.5), (62, 64, 8.5)):
        svg.ellipse(x, y, rx, rx * 1.15, "#04061a", stroke="#4251c4", stroke_width=1.5)
        svg.ellipse(x + 1.2, y + 2, rx * 0.6, rx * 0.6, "#1a2170", opacity=0.8)
    finish(svg, "#070b33", 0.35, 0.75)
    return svg


def football():
    svg = new_ball()
    svg.circle(C, C, R, "#fbfbfb")
    view = View(tilt=12, turn=-16, roll=8)
    pentagons, hexagons = truncated_icosahedron()
    for centre, corners in pentagons:
        if view.facing(centre) > -0.4:
            svg.poly(view.polygon(corners, 4), "#1d1d22")
    edges = []
    for centre, corners in hexagons:
        if view.facing(centre) > -0.4:
            edges.append(poly_d(view.polygon(corners, 4)))
    svg.stroke("".join(edges), "#3a3a42", 1.6)
    finish(svg, "#8c8c8c", 0.32, 0.7)
    return svg


def golf_ball():
    svg = new_ball()
    body(svg, "#ffffff", "#ffffff", "#d8d8d8")
    view = View(tilt=10, turn=10)
    golden = math.pi * (3 - math.sqrt(5))
    dark, light = [], []
    n = 104
    for i in range(n):
        y = 1 - 2 * (i + 0.5) / n
        r = math.sqrt(1 - y * y)
        p = view.rotate((r * math.cos(golden * i), y, r * math.sin(golden * i)))
        if p[2] < 0.2:
            continue
        dark.append(view.spot_d(p, 5.2))
        light.append(view.spot_d(p, 5.2, (0.9, 1.1), 0.75))
    svg.path("".join(dark), "#c9c9c9")
    svg.path("".join(light), "#f4f4f4")
    finish(svg, "#a0a0a0", 0.3, 0.8)
    return svg


def hockey():
    svg = new_ball()
    body(svg, "#e6f6ff", "#ffffff", "#a9d6f0")
    svg.stroke("M16 40L60 28M70 104L118 88M24 96L46 90", "#ffffff", 2.5, opacity=0.9)
    svg.path("M20 56L20 78A44 17 0 0 0 108 78L108 56Z", "#0a0a0c")
    svg.stroke("M20 67A44 17 0 0 0 108 67", "#2a2a30", 7, cap="butt", stroke_dasharray="2.2 2.2")
    svg.ellipse(
        C,
        56,
        44,
        17,
        svg.radial(C - 14, 50, 50, [(0, "#3a3a44"), (1, "#141418")]),
        stroke="#2c2c34",
        stroke_width=1.5,
    )
    svg.ellipse(C, 56, 30, 11, "none", stroke="#4a4a56", stroke_width=1.2, opacity=0.8)
    soft_spot(svg, C - 16, 50, 16, 4, -4, "#ffffff", 0.35)
    finish(svg, "#6fa9cc", 0.2, 0.6)
    return svg


def tennisball():
    svg = new_ball()
    body(svg, "#d7ea32", "#f1ff8a", "#97ad0c")
    view = View(roll=-20, radius=R - 2)
    seam = view.curve_d(_seam(0.6))
    svg.stroke(seam, "#a7bd1a", 7)
    svg.stroke(seam, "#fbfff0", 4)
    finish(svg, "#8fa50f", 0.28, 0.45, 4)
    return svg


def volleyball():
    svg = new_ball()
    svg.circle(C, C, R, "#ffffff")
    view = View(tilt=28, turn=-35, roll=10)
    colours = ("#ffd23a", "#2563eb", "#ffffff")
    for axis in range(3):
        for sign in (1, -1):
            for strip in range(3):
                v0, v1 = -1 + strip * 2 / 3, -1 + (strip + 1) * 2 / 3
                corners = []
                for u, v in ((-1, v0), (1, v0), (1, v1), (-1, v1)):
                    p = [0.0, 0.0, 0.0]
                    p[axis] = sign
                    p[(axis + 1) % 3] = u if sign > 0 else -u
                    p[(axis + 2) % 3] = v
                    if axis % 2:
                        p[(axis + 1) % 3], p[(axis + 2) % 3] = p[(axis + 2) % 3], p[(axis + 1) % 3]
                    corners.append(tuple(p))
                outline = view.polygon(corners, 6)
                if outline:
                    svg.poly(
                        outline,
                        colours[(strip + axis) % 3],
                        stroke="#1e3a8a",
                        stroke_width=1.2,
                        stroke_linejoin="round",
                    )
    finish(svg, "#8a8a8a", 0.3, 0.7)
    return svg


def yogaball():
    svg = new_ball()
    body(svg, "#a855f7", "#d8b4fe", "#6b21a8")
    view = View(tilt=30, radius=R - 1)
    for lon in range(0, 180, 30):
        axis = from_lat_lon(0, lon + 90)
        svg.stroke(view.curve_d(view.circle_points(axis, 90)), "#7e22ce", 1.2, opacity=0.4)
    top = view.screen(view.rotate((0, 1, 0)))
    svg.ellipse(top[0], top[1], 7, 4, "#7e22ce")
    svg.ellipse(top[0], top[1] - 1, 4, 2, "#c084fc")
    soft_spot(svg, 44, 38, 30, 18, -35, "#ffffff", 0.6)
    finish(svg, "#581c87", 0.3, 0.6)
    return svg
