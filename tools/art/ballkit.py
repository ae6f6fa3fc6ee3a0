"""Shared construction of ball pictures: a 128-unit square canvas holding one round ball."""
from svgkit import Svg, clip_convex_to_circle, clip_to_circle_polygon, poly_d, rect_points, darken, lighten

SIZE = 128
C = 64.0  # centre
R = 63.0  # radius of the ball's content; the rim stroke reaches the canvas edge


def new_ball():
    return Svg(SIZE, SIZE, 256, 256)


def disc(svg, fill, r=R, **attrs):
    svg.circle(C, C, r, fill, **attrs)


def body(svg, base, light=None, dark=None, r=R):
    """Ball body with a soft top-left light."""
    light = light or lighten(base, 0.35)
    dark = dark or darken(base, 0.25)
    svg.circle(
        C,
        C,
        r,
        svg.radial(C - 14, C - 16, r * 1.25, [(0, light), (0.55, base), (1, dark)], fx=C - 22, fy=C - 26),
    )


def clipped(svg, points, fill, r=R, **attrs):
    svg.path(clip_convex_to_circle(points, C, C, r), fill, **attrs)


def hband(svg, y0, y1, fill, r=R, **attrs):
    clipped(svg, rect_points(-10, y0, SIZE + 20, y1 - y0), fill, r, **attrs)


def vband(svg, x0, x1, fill, r=R, **attrs):
    clipped(svg, rect_points(x0, -10, x1 - x0, SIZE + 20), fill, r, **attrs)


def shade(svg, strength=0.3, r=R):
    """Darkens the lower right of the ball for roundness."""
    svg.circle(
        C,
        C,
        r,
        svg.radial(
            C - 12, C - 14, r * 1.22, [(0, "#000000", 0), (0.62, "#000000", 0), (1, "#000000", strength)]
        ),
    )


def gloss(svg, strength=0.55, r=R):
    """Soft highlight in the upper left."""
    k = r / R
    cx, cy = C - 22 * k, C - 26 * k
    soft_spot(svg, cx, cy, 24 * k, 15 * k, -35, "#ffffff", strength)


def soft_spot(svg, cx, cy, rx, ry, rotation, colour, strength):
    """Elliptical spot fading from its centre to nothing at its edge."""
    with svg.group(f"translate({cx:.1f} {cy:.1f}) rotate({rotation}) scale(1 {ry / rx:.3f})"):
        svg.circle(0, 0, rx, svg.radial(0, 0, rx, [(0, colour, strength), (1, colour, 0)]))


def rim(svg, colour, width=2.6, opacity=None):
    svg.circle(C, C, 64 - width / 2, "none", stroke=colour, stroke_width=width, opacity=opacity)


def finish(svg, rim_colour, shade_strength=0.3, gloss_strength=0.55, rim_width=2.6):
    shade(svg, shade_strength)
    gloss(svg, gloss_strength)
    rim(svg, rim_colour, rim_width)


def cap_above(svg, y_edge, bulge, fill, r=R, **attrs):
    """The part of the ball above a curve that sags by `bulge` at the centre (a latitude line)."""
    xs = (-10 + i * 148 / 18 for i in range(19))
    curve = [(x, y_edge + bulge * (1 - ((x - C) / 74.0) ** 2)) for x in xs]
    points = curve + [(138, -20), (-10, -20)]
    clipped(svg, points, fill, r, **attrs)


def below_curve(svg, curve, fill, r=R, **attrs):
    """The part of the ball below a curve given as points from left to right."""
    points = [(-20, curve[0][1])] + list(curve) + [(148, curve[-1][1]), (148, 148), (-20, 148)]
    svg.path(poly_d(clip_to_circle_polygon(points, C, C, r)), fill, **attrs)
