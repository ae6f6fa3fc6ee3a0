"""The asteroid, the planets, the Moon and the Sun."""
import math
import random

from ballkit import C, R, new_ball, body, finish, soft_spot
from spherekit import View, blob, from_lat_lon
from svgkit import HEART, darken, ellipse_d, lighten, poly_d, shape_d, star_points


def _craters(svg, view, rng, count, base, size=(3, 9), min_facing=0.25):
    floors, rims = [], []
    for _ in range(count):
        p = view.rotate(from_lat_lon(rng.uniform(-70, 70), rng.uniform(-80, 80)))
        if p[2] < min_facing:
            continue
        r = rng.uniform(*size)
        rims.append(view.spot_d(p, r, (0.8, 0.9)))
        floors.append(view.spot_d(p, r, scale=0.85))
    svg.path("".join(rims), lighten(base, 0.35), opacity=0.8)
    svg.path("".join(floors), darken(base, 0.3), opacity=0.85)


def _patches(svg, view, rng, count, colour, radius=(10, 24), opacity=None, lat=(-60, 60)):
    d = ""
    for _ in range(count):
        axis = from_lat_lon(rng.uniform(*lat), rng.uniform(-100, 100))
        d += poly_d(view.polygon(blob(axis, rng.uniform(*radius), rng), 2))
    svg.path(d, colour, opacity=opacity)


def _bands(svg, view, bands):
    for lat0, lat1, colour, opacity in bands:
        corners = [from_lat_lon(lat0, lon) for lon in range(-130, 131, 20)]
        corners += [from_lat_lon(lat1, lon) for lon in range(130, -131, -20)]
        svg.path(poly_d(view.polygon(corners, 2)), colour, opacity=opacity)


def asteroid():
    svg = new_ball()
    rng = random.Random(3)
    body(svg, "#75675c", "#a08f80", "#3b312a")
    view = View(tilt=10, turn=20)
    _patches(svg, view, rng, 6, "#958574", (12, 24), 0.8)
    _patches(svg, view, rng, 5, "#4f443c", (8, 16), 0.7)
    for lat, lon, r in ((20, -20, 15), (-30, 25, 11), (35, 40, 8)):
        p = view.rotate(from_lat_lon(lat, lon))
        svg.path(view.spot_d(p, r, (1.5, 1.8)), "#b3a392")
        svg.path(view.spot_d(p, r, scale=0.88), "#4a3f37")
    _craters(svg, view, rng, 14, "#6b5e53", (2, 5))
    finish(svg, "#2b231d", 0.45, 0.25)
    return svg


def pluto():
    svg = new_ball()
    rng = random.Random(8)
    body(svg, "#c9a583", "#ecd3b8", "#7d5a3f")
    view = View(tilt=-10, turn=10)
    _patches(svg, view, rng, 5, "#7a4a33", (12, 22), 0.8, (-40, -5))
    svg.path(shape_d(HEART, 74, 72, -12, 27, 26), "#f6ebdc", opacity=0.95)
    _craters(svg, view, rng, 8, "#b08f70", (2, 5), 0.4)
    finish(svg, "#5a3f2b", 0.38, 0.35)
    return svg


def neptune():
    svg = new_ball()
    body(svg, "#3b6fe0", "#7ea6ff", "#142d7a")
    view = View(tilt=12)
    _bands(svg, view, [(25, 35, "#6c93f0", 0.5), (-8, 4, "#2649b8", 0.6), (-40, -30, "#6c93f0", 0.4)])
    svg.ellipse(74, 76, 11, 6, "#1a2f80", transform="rotate(-6 74 76)")
    svg.stroke("M62 66Q76 60 90 66", "#e6eeff", 2.5, opacity=0.8)
    svg.stroke("M30 44Q50 38 70 42", "#e6eeff", 2, opacity=0.5)
    finish(svg, "#0f2260", 0.4, 0.45)
    return svg


def uranus():
    svg = new_ball()
    body(svg, "#9fe4ea", "#d4f7fa", "#4fa5b3")
    view = View(tilt=30, roll=80)
    _bands(svg, view, [(40, 90, "#c2f1f5", 0.5), (-20, -5, "#86d2da", 0.5)])
    svg.ellipse(
        C, C, 14, 60, "none", stroke="#e9fbfd", stroke_width=1.4, opacity=0.5, transform="rotate(-8 64 64)"
    )
    finish(svg, "#3f8f9c", 0.4, 0.5)
    return svg


def saturn():
    svg = new_ball()
    svg.circle(C, C, R, svg.radial(C, C, R, [(0, "#2b2d66"), (1, "#0e0f2e")]))
    svg.path(
        "".join(
            poly_d(star_points(x, y, s, s * 0.3, 4))
            for x, y, s in (
                (20, 36, 2.5),
                (104, 24, 2),
                (98, 104, 2.5),
                (30, 98, 1.8),
                (64, 12, 1.5),
                (116, 70, 1.5),
            )
        ),
        "#ffffff",
        opacity=0.9,
    )
    with svg.group("rotate(-18 64 64)"):
        svg.stroke("M10 64A54 15 0 0 1 118 64", "#d8c29a", 9, cap="butt")
        svg.stroke("M10 64A54 15 0 0 1 118 64", "#8a7352", 1.2, cap="butt")
    svg.circle(C, C, 34, svg.radial(C - 10, C - 12, 44, [(0, "#f6ddb0"), (0.6, "#e0b878"), (1, "#9c7440")]))
    for y, w in ((52, 1.6), (60, 2.6), (72, 2)):
        half = math.sqrt(34**2 - (y - C) ** 2)
        svg.stroke(f"M{C - half + 1:.1f} {y}Q{C} {y + 4} {C + half - 1:.1f} {y}", "#c49a5c", w, opacity=0.7)
    with svg.group("rotate(-18 64 64)"):
        svg.stroke("M10 64A54 15 0 0 0 118 64", "#e8d4ad", 9, cap="butt")
        svg.stroke("M10 64A54 15 0 0 0 118 64", "#8a7352", 1.2, cap="butt")
    svg.circle(C, C, 63, "none", stroke="#090a22", stroke_width=2)
    return svg


def jupiter():
    svg = new_ball()
    body(svg, "#e9c99a", "#fbe9cc", "#9c7447")
    view = View(tilt=14, roll=-6)
    _bands(
        svg,
        view,
        [
            (52, 64, "#b07d4d", 0.7),
            (30, 40, "#c48b58", 0.8),
            (12, 22, "#a56a3b", 0.9),
            (-6, 4, "#f5e2c4", 0.8),
            (-24, -12, "#b9804e", 0.9),
            (-44, -34, "#c99a6c", 0.7),
        ],
    )
    p = view.rotate(from_lat_lon(-20, 22))
    x, y = view.screen(p)
    svg.path(ellipse_d(x, y, 11 * p[2], 7, -4), "#c9472b", stroke="#f0b08a", stroke_width=1.5)
    finish(svg, "#6e4d2b", 0.38, 0.45)
    return svg


def mars():
    svg = new_ball()
    rng = random.Random(21)
    body(svg, "#d9602f", "#f59b6a", "#8c2f12")
    view = View(tilt=22, turn=-10)
    _patches(svg, view, rng, 6, "#9c3a17", (10, 20), 0.75)
    svg.poly(view.polygon(view.circle_points((0, 1, 0), 14, 30)[:-1], 1), "#fff4ee")
    _craters(svg, view, rng, 6, "#c8532a", (2, 4), 0.4)
    finish(svg, "#6e220c", 0.4, 0.4)
    return svg


def moon():
    svg = new_ball()
    rng = random.Random(5)
    body(svg, "#cfcfcf", "#f2f2f2", "#7d7d7d")
    view = View(tilt=6, turn=-8)
    _patches(svg, view, rng, 6, "#9b9b9b", (10, 22), 0.75, (-10, 50))
    _craters(svg, view, rng, 16, "#b8b8b8", (2.5, 8))
    finish(svg, "#5f5f5f", 0.42, 0.35)
    return svg


def earth():
    svg = new_ball()
    rng = random.Random(14)
    body(svg, "#2a7de1", "#6fb2ff", "#0b3b8c")
    view = View(tilt=18, turn=-20)
    land = ""
    for lat, lon, r in (
        (38, -40, 22),
        (10, -18, 16),
        (-20, -30, 18),
        (30, 40, 26),
        (0, 55, 14),
        (-28, 48, 12),
    ):
        land += poly_d(view.polygon(blob(from_lat_lon(lat, lon), r, rng, 12, 0.4), 2))
    svg.path(land, "#3fae49")
    svg.path(land, "#8fbf5a", opacity=0.35, transform="translate(-1.5 -1.5)")
    svg.poly(view.polygon(view.circle_points((0, 1, 0), 16, 30)[:-1], 1), "#f4fbff")
    clouds = [
        view.curve_d([from_lat_lon(lat + 4 * math.sin(lon / 18), lon) for lon in range(a, b, 6)])
        for lat, a, b in ((22, -70, -10), (-8, 10, 70), (-38, -50, 0), (48, 20, 70))
    ]
    svg.stroke("".join(clouds), "#ffffff", 4.5, opacity=0.75)
    svg.circle(C, C, 61, "none", stroke="#9fd4ff", stroke_width=3, opacity=0.55)
    finish(svg, "#0a2f70", 0.38, 0.45)
    return svg


def venus():
    svg = new_ball()
    body(svg, "#edcf8a", "#fff1c9", "#a3782f")
    view = View(tilt=10, roll=12, radius=R - 2.5)
    swirls = [
        view.curve_d([from_lat_lon(lat + 7 * math.sin(lon / 25 + k), lon) for lon in range(-90, 91, 8)])
        for k, lat in enumerate((48, 26, 6, -14, -34, -52))
    ]
    svg.stroke("".join(swirls[::2]), "#fff6dc", 5, opacity=0.55)
    svg.stroke("".join(swirls[1::2]), "#c9a05a", 4, opacity=0.5)
    finish(svg, "#7d5a20", 0.4, 0.5)
    return svg


def mercury():
    svg = new_ball()
    rng = random.Random(31)
    body(svg, "#a39486", "#cdbfb2", "#5e5248")
    view = View(tilt=-6, turn=14)
    _patches(svg, view, rng, 4, "#857668", (8, 16), 0.6)
    _craters(svg, view, rng, 24, "#978879", (2, 7))
    finish(svg, "#40372f", 0.42, 0.3)
    return svg


def sun():
    svg = new_ball()
    svg.circle(
        C, C, R, svg.radial(C, C, R, [(0, "#fffbd0"), (0.45, "#ffe14d"), (0.85, "#ffa31a"), (1, "#f06a00")])
    )
    rng = random.Random(2)
    view = View()
    flares = [
        view.curve_d([from_lat_lon(lat + 6 * math.sin(lon / 14 + lat), lon) for lon in range(a, a + 50, 6)])
        for lat, a in ((40, -70), (15, -20), (-10, 10), (-35, -60), (55, 0), (-50, 20), (5, -80))
    ]
    svg.stroke("".join(flares), "#fff6b0", 3.5, opacity=0.55)
    spots = ""
    for x, y, r in ((80, 52, 4), (86, 58, 2.5), (44, 84, 3), (52, 40, 2)):
        spots += ellipse_d(x, y, r, r * 0.8, rng.uniform(0, 90))
    svg.path(spots, "#d35400", opacity=0.7)
    svg.circle(C, C, 60.5, "none", stroke="#fff3a0", stroke_width=4, opacity=0.45)
    svg.circle(C, C, 63, "none", stroke="#e25a00", stroke_width=2)
    soft_spot(svg, 48, 42, 30, 20, -35, "#ffffff", 0.35)
    return svg
