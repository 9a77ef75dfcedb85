"""The course of a ring level: an open centre line from the start to the finish, with the
places along it where rings, route points, position gates and the opponents' lines go.
Not a generator itself; ring_levels.py writes the levels."""
import math

from race_parts import MeasuredLine, centripetal, yaw_of


class Path(MeasuredLine):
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
        super().__init__(dense, closed=False)

    def at(self, s):
        """(x, z) at distance s; beyond either end the line goes on straight."""
        if 0 <= s <= self.length:
            return self._on(s)
        h = math.radians(self.heading(s))
        base, d = (self.pts[0], s) if s < 0 else (self.pts[-1], s - self.length)
        return (base[0] + math.sin(h) * d, base[1] + math.cos(h) * d)

    def heading(self, s):
        s = min(max(s, 1.0), self.length - 1.0)
        a, b = self._on(s - 1), self._on(s + 1)
        return yaw_of(b[0] - a[0], b[1] - a[1])

    def radius(self, s, span=12.0):
        """Turn radius at s (unsigned); large on straights."""
        return abs(self.signed_radius(s, span))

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
