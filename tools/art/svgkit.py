"""Small SVG writer and geometry helpers limited to what nanosvg rasterises.

Only plain shapes, paths, group transforms and userSpaceOnUse gradients are emitted.
"""
import math
import re


def num(v):
    """Compact decimal for coordinates (one decimal place, no trailing zeros)."""
    s = f"{v:.1f}"
    if s.endswith(".0"):
        s = s[:-2]
    if s == "-0":
        s = "0"
    return s


def fnum(v):
    """Compact decimal for fractions such as offsets and opacities."""
    s = f"{v:.3f}".rstrip("0").rstrip(".")
    return s if s not in ("", "-0") else "0"


# ---------------------------------------------------------------- colours


def rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i : i + 2], 16) for i in (0, 2, 4))


def hexc(r, g, b):
    clamp = lambda v: max(0, min(255, int(round(v))))
    return "#%02x%02x%02x" % (clamp(r), clamp(g), clamp(b))


def mix(a, b, t):
    ra, rb = rgb(a), rgb(b)
    return hexc(*(x + (y - x) * t for x, y in zip(ra, rb)))


def lighten(c, t):
    return mix(c, "#ffffff", t)


def darken(c, t):
    return mix(c, "#000000", t)


def grey_of(c, desaturation=0.88, brightness=0.82):
    """The locked-generator look: mostly desaturated and a little darker."""
    r, g, b = rgb(c)
    lum = 0.299 * r + 0.587 * g + 0.114 * b
    return hexc(*((v + (lum - v) * desaturation) * brightness for v in (r, g, b)))


HEX_COLOUR = re.compile(r"#[0-9a-fA-F]{6}\b")


def greyed(svg_text):
    return HEX_COLOUR.sub(lambda m: grey_of(m.group(0)), svg_text)


# ---------------------------------------------------------------- document


def _attrs(attrs):
    out = []
    for k, v in attrs.items():
        if v is None:
            continue
        name = k.rstrip("_").replace("_", "-")
        if isinstance(v, float):
            v = num(v)
        out.append(f'{name}="{v}"')
    return (" " + " ".join(out)) if out else ""


class Svg:
    """An SVG document: gradient definitions plus a flat list of shapes and groups."""

    def __init__(self, width, height, pixel_width=None, pixel_height=None):
        self.width, self.height = width, height
        self.pixel_width = pixel_width or width
        self.pixel_height = pixel_height or height
        self.defs = []
        self.body = []
        self._next_id = 0

    # gradients ------------------------------------------------------------
    def _gradient(self, kind, geometry, stops, transform=None):
        gid = f"g{self._next_id}"
        self._next_id += 1
        parts = [
            f'<{kind} id="{gid}" gradientUnits="userSpaceOnUse"'
            f'{_attrs(geometry)}{_attrs({"gradientTransform": transform})}>'
        ]
        for stop in stops:
            offset, colour = stop[0], stop[1]
            opacity = stop[2] if len(stop) > 2 else None
            extra = f' stop-opacity="{fnum(opacity)}"' if opacity is not None and opacity != 1 else ""
            parts.append(f'<stop offset="{fnum(offset)}" stop-color="{colour}"{extra}/>')
        parts.append(f"</{kind}>")
        self.defs.append("".join(parts))
        return f"url(#{gid})"

    def linear(self, x1, y1, x2, y2, stops):
        return self._gradient(
            "linearGradient", {"x1": float(x1), "y1": float(y1), "x2": float(x2), "y2": float(y2)}, stops
        )

    def radial(self, cx, cy, r, stops, fx=None, fy=None, transform=None):
        geometry = {"cx": float(cx), "cy": float(cy), "r": float(r)}
        if fx is not None:
            geometry["fx"] = float(fx)
            geometry["fy"] = float(fy)
        return self._gradient("radialGradient", geometry, stops, transform)

    # shapes ---------------------------------------------------------------
    def el(self, tag, **attrs):
        self.body.append(f"<{tag}{_attrs(attrs)}/>")

    def circle(self, cx, cy, r, fill, **attrs):
        self.el("circle", cx=float(cx), cy=float(cy), r=float(r), fill=fill, **attrs)

    def ellipse(self, cx, cy, rx, ry, fill, **attrs):
        self.el("ellipse", cx=float(cx), cy=float(cy), rx=float(rx), ry=float(ry), fill=fill, **attrs)

    def rect(self, x, y, w, h, fill, rx=None, **attrs):
        self.el(
            "rect",
            x=float(x),
            y=float(y),
            width=float(w),
            height=float(h),
            rx=float(rx) if rx is not None else None,
            fill=fill,
            **attrs,
        )

    def path(self, d, fill="none", **attrs):
        if d:
            self.el("path", d=d, fill=fill, **attrs)

    def poly(self, points, fill, **attrs):
        self.path(poly_d(points), fill, **attrs)

    def stroke(self, d, colour, width, cap="round", join="round", **attrs):
        self.path(
            d,
            "none",
            stroke=colour,
            stroke_width=float(width),
            stroke_linecap=cap,
            stroke_linejoin=join,
            **attrs,
        )

    def line(self, x1, y1, x2, y2, colour, width, cap="round", **attrs):
        self.el(
            "line",
            x1=float(x1),
            y1=float(y1),
            x2=float(x2),
            y2=float(y2),
            stroke=colour,
            stroke_width=float(width),
            stroke_linecap=cap,
            **attrs,
        )

    def group(self, transform=None, **attrs):
        return _Group(self, transform, attrs)

    def text(self):
        head = (
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{num(self.pixel_width)}" '
            f'height="{num(self.pixel_height)}" viewBox="0 0 {num(self.width)} {num(self.height)}">'
        )
        defs = f"<defs>{''.join(self.defs)}</defs>" if self.defs else ""
        return head + "\n" + defs + ("\n" if defs else "") + "\n".join(self.body) + "\n</svg>\n"


class _Group:
    def __init__(self, svg, transform, attrs):
        self.svg, self.transform, self.attrs = svg, transform, attrs

    def __enter__(self):
        self.svg.body.append(f"<g{_attrs({'transform': self.transform, **self.attrs})}>")
        return self.svg

    def __exit__(self, *exc):
        self.svg.body.append("</g>")
        return False


# ---------------------------------------------------------------- geometry


def poly_d(points, close=True):
    if not points:
        return ""
    head = f"M{num(points[0][0])} {num(points[0][1])}"
    rest = " ".join(f"{num(x)} {num(y)}" for x, y in points[1:])
    return head + ("L" + rest if rest else "") + ("Z" if close else "")


def circle_d(cx, cy, r, clockwise=True):
    s = 1 if clockwise else 0
    return (
        f"M{num(cx - r)} {num(cy)}A{num(r)} {num(r)} 0 1 {s} {num(cx + r)} {num(cy)}"
        f"A{num(r)} {num(r)} 0 1 {s} {num(cx - r)} {num(cy)}Z"
    )


def ring_d(cx, cy, r_outer, r_inner):
    """Annulus; draw with fill-rule evenodd."""
    return circle_d(cx, cy, r_outer) + circle_d(cx, cy, r_inner)


def polar(cx, cy, r, degrees):
    """Point at an angle measured clockwise from straight up."""
    a = math.radians(degrees)
    return (cx + r * math.sin(a), cy - r * math.cos(a))


def star_points(cx, cy, r_outer, r_inner, points=5, rotation=0.0):
    out = []
    for i in range(points * 2):
        r = r_outer if i % 2 == 0 else r_inner
        out.append(polar(cx, cy, r, rotation + i * 180.0 / points))
    return out


def regular_polygon(cx, cy, r, sides, rotation=0.0):
    return [polar(cx, cy, r, rotation + i * 360.0 / sides) for i in range(sides)]


def sector_d(cx, cy, r, start_deg, end_deg, r_inner=0.0):
    """Pie slice (or annular slice) between two clockwise-from-up angles."""
    sweep = (end_deg - start_deg) % 360 or 360
    large = 1 if sweep > 180 else 0
    p0, p1 = polar(cx, cy, r, start_deg), polar(cx, cy, r, end_deg)
    d = f"M{num(p0[0])} {num(p0[1])}A{num(r)} {num(r)} 0 {large} 1 {num(p1[0])} {num(p1[1])}"
    if r_inner > 0:
        q1, q0 = polar(cx, cy, r_inner, end_deg), polar(cx, cy, r_inner, start_deg)
        d += (
            f"L{num(q1[0])} {num(q1[1])}A{num(r_inner)} {num(r_inner)} 0 {large} 0 "
            f"{num(q0[0])} {num(q0[1])}Z"
        )
    else:
        d += f"L{num(cx)} {num(cy)}Z"
    return d


def rotate_points(points, cx, cy, degrees):
    a = math.radians(degrees)
    ca, sa = math.cos(a), math.sin(a)
    return [(cx + (x - cx) * ca - (y - cy) * sa, cy + (x - cx) * sa + (y - cy) * ca) for x, y in points]


def rect_points(x, y, w, h):
    return [(x, y), (x + w, y), (x + w, y + h), (x, y + h)]


def _signed_area(points):
    return sum(x0 * y1 - x1 * y0 for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1])) / 2


def _edge_inside(a, b, cx, cy, r):
    """Parameter range [t0, t1] of segment a-b inside the disc, or None."""
    dx, dy = b[0] - a[0], b[1] - a[1]
    fx, fy = a[0] - cx, a[1] - cy
    qa = dx * dx + dy * dy
    qb = 2 * (dx * fx + dy * fy)
    qc = fx * fx + fy * fy - r * r
    disc = qb * qb - 4 * qa * qc
    if qa == 0 or disc <= 0:
        return None
    root = math.sqrt(disc)
    t0, t1 = (-qb - root) / (2 * qa), (-qb + root) / (2 * qa)
    lo, hi = max(0.0, t0), min(1.0, t1)
    if hi - lo < 1e-9:
        return None
    return lo, hi, t0 > 0, t1 < 1


def _point_in_convex(points, p):
    sign = 0
    for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
        cross = (x1 - x0) * (p[1] - y0) - (y1 - y0) * (p[0] - x0)
        if abs(cross) < 1e-12:
            continue
        s = 1 if cross > 0 else -1
        if sign and s != sign:
            return False
        sign = s
    return True


def clip_convex_to_circle(points, cx, cy, r):
    """Path of a convex polygon intersected with a disc; edges on the rim become arcs."""
    clockwise = _signed_area(points) > 0
    pieces = []
    for a, b in zip(points, points[1:] + points[:1]):
        span = _edge_inside(a, b, cx, cy, r)
        if span is None:
            continue
        lo, hi, enters, leaves = span
        at = lambda t: (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)
        pieces.append((at(lo), at(hi), enters, leaves))
    if not pieces:
        return circle_d(cx, cy, r) if _point_in_convex(points, (cx, cy)) else ""

    def arc(p, q):
        a0 = math.atan2(p[1] - cy, p[0] - cx)
        a1 = math.atan2(q[1] - cy, q[0] - cx)
        delta = (a1 - a0) % (2 * math.pi) if clockwise else (a0 - a1) % (2 * math.pi)
        large = 1 if delta > math.pi else 0
        return f"A{num(r)} {num(r)} 0 {large} {1 if clockwise else 0} {num(q[0])} {num(q[1])}"

    d = f"M{num(pieces[0][0][0])} {num(pieces[0][0][1])}"
    for i, (_, end, _, leaves) in enumerate(pieces):
        d += f"L{num(end[0])} {num(end[1])}"
        nxt = pieces[(i + 1) % len(pieces)]
        if leaves and nxt[2]:
            d += arc(end, nxt[0])
    return d + "Z"


def clip_half_space(points, distance, place=None):
    """Sutherland-Hodgman step: the part of a polygon where distance(p) >= 0. Cut points are
    interpolated by distance (any dimension) and passed through `place` if given."""
    out = []
    for i, cur in enumerate(points):
        prev = points[i - 1]
        dc, dp = distance(cur), distance(prev)
        if (dc >= 0) != (dp >= 0):
            t = dp / (dp - dc)
            cut = tuple(a + (b - a) * t for a, b in zip(prev, cur))
            out.append(place(cut) if place else cut)
        if dc >= 0:
            out.append(cur)
    return out


def clip_to_convex(points, region):
    """Any polygon clipped to a convex polygon; returns points."""
    cx = sum(x for x, _ in region) / len(region)
    cy = sum(y for _, y in region) / len(region)
    out = list(points)
    for a, b in zip(region, region[1:] + region[:1]):
        side = lambda p, a=a, b=b: (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0])
        sign = 1 if side((cx, cy)) >= 0 else -1
        out = clip_half_space(out, lambda p: sign * side(p)) if out else out
    return out


def clip_convex_to_rect(points, x0, y0, x1, y1):
    return clip_to_convex(points, rect_points(x0, y0, x1 - x0, y1 - y0))


def wave_points(x0, x1, y, amplitude, waves, steps=48):
    return [
        (x0 + (x1 - x0) * i / steps, y + amplitude * math.sin(2 * math.pi * waves * i / steps))
        for i in range(steps + 1)
    ]


def shape_d(commands, x=0.0, y=0.0, rotation=0.0, sx=1.0, sy=None):
    """Path from local commands [("M", pts), ("C", pts), ("Q", pts), ("L", pts), ("Z", [])],
    scaled, rotated (degrees, clockwise on screen) and moved to (x, y)."""
    sy = sx if sy is None else sy
    a = math.radians(rotation)
    ca, sa = math.cos(a), math.sin(a)

    def tp(p):
        px, py = p[0] * sx, p[1] * sy
        return f"{num(x + px * ca - py * sa)} {num(y + px * sa + py * ca)}"

    return "".join(letter + " ".join(tp(p) for p in pts) for letter, pts in commands)


TEARDROP = [
    ("M", [(0, -1)]),
    ("C", [(0.62, -0.3), (0.62, 1), (0, 1)]),
    ("C", [(-0.62, 1), (-0.62, -0.3), (0, -1)]),
    ("Z", []),
]
HEART = [
    ("M", [(0, 1)]),
    ("C", [(-0.2, 0.75), (-1, 0.25), (-1, -0.3)]),
    ("C", [(-1, -0.85), (-0.25, -1.05), (0, -0.5)]),
    ("C", [(0.25, -1.05), (1, -0.85), (1, -0.3)]),
    ("C", [(1, 0.25), (0.2, 0.75), (0, 1)]),
    ("Z", []),
]


def ellipse_d(x, y, rx, ry, angle):
    """Closed path of an ellipse turned by `angle` degrees (so several can share one path)."""
    a = math.radians(angle)
    dx, dy = rx * math.cos(a), rx * math.sin(a)
    return (
        f"M{num(x - dx)} {num(y - dy)}A{num(rx)} {num(ry)} {num(angle)} 1 0 {num(x + dx)} {num(y + dy)}"
        f"A{num(rx)} {num(ry)} {num(angle)} 1 0 {num(x - dx)} {num(y - dy)}Z"
    )


def clip_to_circle_polygon(points, cx, cy, r, sides=72):
    """Any polygon clipped to a disc (approximated by a many-sided polygon); returns points."""
    return clip_to_convex(points, regular_polygon(cx, cy, r, sides))


def clip_segment_to_convex(p, q, polygon):
    """The part of segment p-q inside a convex polygon, or None (Cyrus-Beck)."""
    cx = sum(x for x, _ in polygon) / len(polygon)
    cy = sum(y for _, y in polygon) / len(polygon)
    d = (q[0] - p[0], q[1] - p[1])
    t0, t1 = 0.0, 1.0
    for a, b in zip(polygon, polygon[1:] + polygon[:1]):
        n = (a[1] - b[1], b[0] - a[0])
        if n[0] * (cx - a[0]) + n[1] * (cy - a[1]) < 0:
            n = (-n[0], -n[1])
        f = n[0] * (p[0] - a[0]) + n[1] * (p[1] - a[1])
        g = n[0] * d[0] + n[1] * d[1]
        if abs(g) < 1e-12:
            if f < 0:
                return None
            continue
        if g > 0:
            t0 = max(t0, -f / g)
        else:
            t1 = min(t1, -f / g)
        if t0 >= t1:
            return None
    return (p[0] + d[0] * t0, p[1] + d[1] * t0), (p[0] + d[0] * t1, p[1] + d[1] * t1)
