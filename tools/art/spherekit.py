"""Drawing on the visible half of a sphere: spherical polygons and curves seen from the front.

Directions are unit vectors (x right, y up, z towards the viewer). A `View` rotates them and
projects the hemisphere facing the viewer orthographically onto the ball's disc.
"""
import math

from ballkit import C, R
from svgkit import clip_half_space, ellipse_d, poly_d


def normalise(v):
    n = math.sqrt(sum(c * c for c in v))
    return tuple(c / n for c in v)


def lerp3(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def from_lat_lon(lat_deg, lon_deg):
    la, lo = math.radians(lat_deg), math.radians(lon_deg)
    return (math.cos(la) * math.sin(lo), math.sin(la), math.cos(la) * math.cos(lo))


class View:
    """Rotation about x (tilt, positive leans the north pole towards the viewer),
    then y (turn), then z (roll, clockwise on screen)."""

    def __init__(self, tilt=0.0, turn=0.0, roll=0.0, radius=R, cx=C, cy=C):
        self.radius, self.cx, self.cy = radius, cx, cy
        t, u, r = (math.radians(a) for a in (tilt, turn, roll))
        rx = ((1, 0, 0), (0, math.cos(t), -math.sin(t)), (0, math.sin(t), math.cos(t)))
        ry = ((math.cos(u), 0, math.sin(u)), (0, 1, 0), (-math.sin(u), 0, math.cos(u)))
        rz = ((math.cos(r), math.sin(r), 0), (-math.sin(r), math.cos(r), 0), (0, 0, 1))
        self.m = _mul(rz, _mul(rx, ry))

    def rotate(self, v):
        return tuple(sum(self.m[i][k] * v[k] for k in range(3)) for i in range(3))

    def screen(self, v):
        return (self.cx + self.radius * v[0], self.cy - self.radius * v[1])

    def facing(self, v):
        return self.rotate(normalise(v))[2]

    def polygon(self, corners, subdivisions=6):
        """Screen outline of the visible part of the spherical polygon through `corners`."""
        pts = []
        for a, b in zip(corners, corners[1:] + corners[:1]):
            for i in range(subdivisions):
                pts.append(self.rotate(normalise(lerp3(a, b, i / subdivisions))))
        clipped = _clip_front(pts)
        if len(clipped) < 3:
            return []
        out = []
        for i, p in enumerate(clipped):
            q = clipped[(i + 1) % len(clipped)]
            out.append(self.screen(p))
            if abs(p[2]) < 1e-9 and abs(q[2]) < 1e-9:
                out.extend(self.screen(h) for h in _rim_between(p, q))
        return out

    def spot_d(self, p, r, offset=(0.0, 0.0), scale=1.0):
        """Ellipse of a round spot of radius r lying on the sphere at the rotated point p."""
        x, y = self.screen(p)
        angle = math.degrees(math.atan2(-p[1], p[0])) if math.hypot(p[0], p[1]) > 1e-6 else 0
        return ellipse_d(x + offset[0], y + offset[1], r * scale * p[2], r * scale, angle)

    def curve_d(self, points):
        """Path of the visible runs of a curve given by points on the sphere."""
        runs, run = [], []
        prev = None
        for v in points:
            p = self.rotate(normalise(v))
            if p[2] >= 0:
                if prev is not None and prev[2] < 0:
                    run.append(self.screen(_horizon(prev, p)))
                run.append(self.screen(p))
            elif prev is not None and prev[2] >= 0:
                run.append(self.screen(_horizon(prev, p)))
                runs.append(run)
                run = []
            prev = p
        if run:
            runs.append(run)
        return "".join(poly_d(r, close=False) for r in runs if len(r) > 1)

    def circle_points(self, axis, angular_radius_deg, steps=72):
        """Points of the small circle at an angular radius around an axis."""
        a = normalise(axis)
        helper = (1, 0, 0) if abs(a[0]) < 0.9 else (0, 1, 0)
        u = normalise(_cross(a, helper))
        w = _cross(a, u)
        rr = math.radians(angular_radius_deg)
        return [
            tuple(
                math.cos(rr) * a[k] + math.sin(rr) * (math.cos(t) * u[k] + math.sin(t) * w[k])
                for k in range(3)
            )
            for t in (2 * math.pi * i / steps for i in range(steps + 1))
        ]


def blob(axis, radius_deg, rng, corners=14, roughness=0.35):
    """Corners of an irregular patch around a direction (continents, maria, dark regions)."""
    a = normalise(axis)
    helper = (1, 0, 0) if abs(a[0]) < 0.9 else (0, 1, 0)
    u = normalise(_cross(a, helper))
    w = _cross(a, u)
    out = []
    for k in range(corners):
        t = 2 * math.pi * k / corners
        rr = math.radians(radius_deg * (1 + roughness * (2 * rng.random() - 1)))
        out.append(
            tuple(
                math.cos(rr) * a[i] + math.sin(rr) * (math.cos(t) * u[i] + math.sin(t) * w[i])
                for i in range(3)
            )
        )
    return out


def _mul(a, b):
    return tuple(tuple(sum(a[i][k] * b[k][j] for k in range(3)) for j in range(3)) for i in range(3))


def _cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def _horizon(p, q):
    return _onto_rim(lerp3(p, q, p[2] / (p[2] - q[2])))


def _clip_front(pts):
    return clip_half_space(pts, lambda p: p[2], _onto_rim)


def _onto_rim(h):
    n = math.hypot(h[0], h[1]) or 1
    return (h[0] / n, h[1] / n, 0.0)


def _rim_between(p, q, step_deg=8):
    a0, a1 = math.atan2(p[1], p[0]), math.atan2(q[1], q[0])
    d = (a1 - a0 + math.pi) % (2 * math.pi) - math.pi
    n = int(abs(math.degrees(d)) / step_deg)
    return [(math.cos(a0 + d * i / (n + 1)), math.sin(a0 + d * i / (n + 1)), 0.0) for i in range(1, n + 1)]


def truncated_icosahedron():
    """(pentagons, hexagons): faces as lists of unit-sphere corner directions, in order."""
    phi = (1 + math.sqrt(5)) / 2
    base = [(0, 1, 3 * phi), (1, 2 + phi, 2 * phi), (phi, 2, 2 * phi + 1)]
    verts = set()
    for x, y, z in base:
        for perm in ((x, y, z), (y, z, x), (z, x, y)):
            for sx in (1, -1):
                for sy in (1, -1):
                    for sz in (1, -1):
                        verts.add((perm[0] * sx, perm[1] * sy, perm[2] * sz))
    verts = [normalise(v) for v in verts]
    ico = []
    for s1 in (1, -1):
        for s2 in (1, -1):
            x, y, z = 0, s1, s2 * phi
            ico += [normalise(v) for v in ((x, y, z), (y, z, x), (z, x, y))]
    ico = _unique(ico)
    dodeca = []
    for v in [(1, 1, 1), (0, phi, 1 / phi), (phi, 1 / phi, 0), (1 / phi, 0, phi)]:
        for sx in (1, -1):
            for sy in (1, -1):
                for sz in (1, -1):
                    dodeca.append(normalise((v[0] * sx, v[1] * sy, v[2] * sz)))
    dodeca = _unique(dodeca)
    return _faces(verts, ico, 5), _faces(verts, dodeca, 6)


def _unique(vs):
    out = []
    for v in vs:
        if all(sum((a - b) ** 2 for a, b in zip(v, w)) > 1e-9 for w in out):
            out.append(v)
    return out


def _faces(verts, centres, n):
    faces = []
    for c in centres:
        near = sorted(verts, key=lambda v: -sum(a * b for a, b in zip(v, c)))[:n]
        u = normalise(_cross(c, (0.3, 0.5, 0.7)))
        w = _cross(c, u)
        near.sort(
            key=lambda v: math.atan2(sum(a * b for a, b in zip(v, w)), sum(a * b for a, b in zip(v, u)))
        )
        faces.append((c, near))
    return faces
