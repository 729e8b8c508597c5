"""Triangle shapes in glTF's space: y is up, the front faces +z, front faces wind anticlockwise."""
from collections import defaultdict
from dataclasses import dataclass, replace

import numpy as np

TAU = 2 * np.pi


def rotation(axis, degrees):
    axis = np.array(axis, float) / np.linalg.norm(axis)
    cross, angle = np.cross(np.eye(3), axis), np.radians(degrees)
    return np.eye(3) + np.sin(angle) * cross + (1 - np.cos(angle)) * cross @ cross


def around(radius, degrees, height=0.0):
    """A point on a circle about the y axis; 0 degrees is the front."""
    return np.array([radius * np.sin(np.radians(degrees)), height, radius * np.cos(np.radians(degrees))])


@dataclass
class Shape:
    corners: np.ndarray  # triangle, corner, xyz
    uvs: np.ndarray
    crease: float = 42  # edges sharper than this many degrees stay sharp

    def warp(self, function):
        return replace(self, corners=function(self.corners.reshape(-1, 3)).reshape(-1, 3, 3))

    def at(self, *offset):
        return self.warp(lambda points: points + offset)

    def scaled(self, *factors):
        return self.warp(lambda points: points * factors)

    def turned(self, x=0, y=0, z=0):
        """About z, then x, then y."""
        matrix = rotation((0, 1, 0), y) @ rotation((1, 0, 0), x) @ rotation((0, 0, 1), z)
        return self.warp(lambda points: points @ matrix.T)

    def faceted(self):
        return replace(self, crease=1)

    def vertices(self):
        """Position, normal and texture coordinate of each corner of the triangles that have an area."""
        faces = np.cross(self.corners[:, 1] - self.corners[:, 0], self.corners[:, 2] - self.corners[:, 0])
        kept = np.linalg.norm(faces, axis=1) > 1e-11
        faces = np.repeat(faces[kept] / np.linalg.norm(faces[kept], axis=1, keepdims=True), 3, axis=0)
        corners = self.corners[kept]
        ahead, behind = np.roll(corners, -1, axis=1) - corners, np.roll(corners, 1, axis=1) - corners
        angles = np.arctan2(np.linalg.norm(np.cross(ahead, behind), axis=2), (ahead * behind).sum(2)).ravel()
        points = corners.reshape(-1, 3)
        meeting = defaultdict(list)
        for index, point in enumerate(np.round(points, 6)):
            meeting[tuple(point)].append(index)
        normals = np.empty_like(points)
        for group in meeting.values():
            alike = faces[group] @ faces[group].T > np.cos(np.radians(self.crease))
            normals[group] = alike @ (faces[group] * angles[group, None])
        normals /= np.linalg.norm(normals, axis=1, keepdims=True)
        return np.hstack([points, normals, self.uvs[kept].reshape(-1, 2)])


def sheet(points, heights=None):
    """The surface through a grid of points whose rows go up and whose columns go to the right."""
    rows, columns = points.shape[:2]
    heights = np.linspace(0, 1, rows) if heights is None else heights
    grid = np.dstack([points, *np.meshgrid(np.linspace(0, 1, columns), 1 - heights)])
    a, b, c, d = grid[:-1, :-1], grid[:-1, 1:], grid[1:, 1:], grid[1:, :-1]
    triangles = np.stack([a, b, c, a, c, d], axis=2).reshape(-1, 3, 5)
    return Shape(triangles[..., :3], triangles[..., 3:])


def lathe(profile, sides=32):
    """Turns (radius, height) points, from the bottom up, about the y axis. The seam is at the back."""
    profile = np.array(profile, float)
    lengths = np.r_[0, np.cumsum(np.linalg.norm(np.diff(profile, axis=0), axis=1))]
    angles = np.linspace(-180, 180, sides + 1)
    return sheet(np.array([[around(r, a, y) for a in angles] for r, y in profile]), lengths / lengths[-1])


def curve(points, rounds=2):
    """Rounds off a line of points, keeping its ends."""
    points = np.array(points, float)
    for _ in range(rounds):
        cuts = np.stack([points[:-1] * 0.75 + points[1:] * 0.25, points[:-1] * 0.25 + points[1:] * 0.75], axis=1)
        points = np.vstack([points[:1], cuts.reshape(-1, points.shape[1])[1:-1], points[-1:]])
    return points


def cylinder(radius, height, sides=20):
    return lathe([(0, 0), (radius, 0), (radius, height), (0, height)], sides)


def ball(radius, sides=20):
    arc = np.linspace(0, np.pi, sides // 2 + 1)
    return lathe(np.c_[np.sin(arc), -np.cos(arc)] * radius, sides)


def ring(radius, thickness, sides=32):
    arc = np.linspace(0, TAU, 11)
    return lathe(np.c_[radius + thickness * np.sin(arc), -thickness * np.cos(arc)], sides)


def rod(start, end, radius, sides=10):
    way = np.subtract(end, start)
    length = np.linalg.norm(way)
    tilt, heading = np.degrees(np.arccos(way[1] / length)), np.degrees(np.arctan2(way[0], way[2]))
    return cylinder(radius, length, sides).turned(x=tilt, y=heading).at(*start)


def slab(outline, depth, bevel=0.0):
    """An anticlockwise outline in the x-y plane, all of it seen from its middle, made `depth` thick."""
    outline = np.array(outline, float)
    along = np.roll(outline, -1, axis=0) - np.roll(outline, 1, axis=0)
    outward = np.c_[along[:, 1], -along[:, 0]] / np.linalg.norm(along, axis=1, keepdims=True)
    arc = np.linspace(0, np.pi / 2, 5 if bevel else 1)
    front = [(outline - outward * bevel * (1 - np.cos(a)), depth / 2 - bevel * (1 - np.sin(a))) for a in arc]
    front.append((outline * 0 + outline.mean(axis=0), depth / 2))
    layers = [(line, -z) for line, z in reversed(front)] + front
    return sheet(np.array([[(*point, z) for point in [*line, line[0]]] for line, z in layers]))


def box(width, height, depth):
    """Stands on the origin."""
    return slab([(-width / 2, 0), (width / 2, 0), (width / 2, height), (-width / 2, height)], depth).faceted()


def arch(width, height, depth):
    """A door or window with a round top."""
    top = [(np.cos(a) * width / 2, height - width / 2 + np.sin(a) * width / 2) for a in np.linspace(0, np.pi, 9)]
    return slab([(-width / 2, 0), (width / 2, 0), *top], depth)


def roughened(shape, amount, seed):
    """Faceted, with every point moved a little; points that coincide stay together."""
    waves = np.random.default_rng(seed).normal(size=(3, 3)) * 400
    return shape.warp(lambda points: points + np.sin(np.round(points, 6) @ waves) * amount).faceted()


def mapped_from_above(shape, width):
    return replace(shape, uvs=shape.corners[..., [0, 2]] / width + 0.5)
