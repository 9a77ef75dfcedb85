"""The course of a ring level: an open centre line from the start to the finish, with the
places along it where rings, route points, position gates and the opponents' lines go.
Not a generator itself; ring_levels.py writes the levels."""
import math

from race_parts import centripetal, yaw_of


class Path:
    """A smooth open line through control points (x, z), measured along its length."""

    def __init__(self, ctrl):
        pts = list(ctrl)
        # Mirrored end points: the line leaves the first point and reaches the last straight.
        first = (2 * pts[0][0] - pts[1][0], 2 * pts[0][1] - pts[1][1])
        last = (2 * pts[-1][0] - pts[-2][0], 2 * pts[-1][1] - pts[-2][1])
        ext = [first] + pts + [last]
        dense = []
        for i in range(1, len(ext) - 2):
            dense += [centripetal(ext[i - 1], ext[i], ext[i + 1], ext[i + 2], k / 48)
                      for k in range(48)]
        dense.append(pts[-1])
        self.pts = dense
        self.acc = [0.0]
        for a, b in zip(dense, dense[1:]):
            self.acc.append(self.acc[-1] + math.dist(a, b))
        self.length = self.acc[-1]

    def at(self, s):
        """(x, z) at distance s; beyond either end the line goes on straight."""
        if 0 <= s <= self.length:
            return self._on(s)
        h = math.radians(self.heading(s))
        base, d = (self.pts[0], s) if s < 0 else (self.pts[-1], s - self.length)
        return (base[0] + math.sin(h) * d, base[1] + math.cos(h) * d)

    def _on(self, s):
        lo, hi = 0, len(self.pts) - 1
        while hi - lo > 1:
            mid = (lo + hi) // 2
            if self.acc[mid] <= s:
                lo = mid
            else:
                hi = mid
        a, b = self.pts[lo], self.pts[lo + 1]
        seg = self.acc[lo + 1] - self.acc[lo]
        t = 0 if seg == 0 else (s - self.acc[lo]) / seg
        return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)

    def heading(self, s):
        s = min(max(s, 1.0), self.length - 1.0)
        a, b = self._on(s - 1), self._on(s + 1)
        return yaw_of(b[0] - a[0], b[1] - a[1])

    def side(self, s, offset):
        """The point `offset` metres to the right of the centre line."""
        x, z = self.at(s)
        h = math.radians(self.heading(s))
        return (x + math.cos(h) * offset, z - math.sin(h) * offset)

    def radius(self, s, span=12.0):
        """Turn radius at s (unsigned); large on straights."""
        a, b, c = self.at(s - span), self.at(s), self.at(s + span)
        ab, bc, ca = math.dist(a, b), math.dist(b, c), math.dist(c, a)
        cross = (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])
        if abs(cross) < 1e-9:
            return 1e9
        return abs(ab * bc * ca / (2 * cross))

    def tightest(self, step=5.0):
        return min(self.radius(k * step) for k in range(1, int(self.length // step)))

    def clearance(self, x, z):
        """Distance from a point to the nearest point of the line."""
        return min(math.dist((x, z), p) for p in self.pts[::2])

    def spread(self, count, first, last):
        """`count` distances from `first` to `last`, evenly apart."""
        if count == 1:
            return [first]
        return [first + (last - first) * k / (count - 1) for k in range(count)]

    def bounds(self, margin):
        xs = [p[0] for p in self.pts]
        zs = [p[1] for p in self.pts]
        return (min(xs) - margin, min(zs) - margin, max(xs) + margin, max(zs) + margin)
