"""Writes a tree of nodes as a glTF binary in demo/files."""
import io
import json
import pathlib
import struct

import numpy as np
from PIL import ImageColor

FILES = pathlib.Path(__file__).resolve().parents[2] / "files"
COMPONENTS = {"uint8": 5121, "uint16": 5123, "float32": 5126}
TYPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4", 16: "MAT4"}


def linear(color):
    return [round((channel / 255) ** 2.2, 4) for channel in ImageColor.getrgb(color)]


def turns(axis, degrees):
    """Quaternions, one for each angle."""
    half = np.radians(degrees)[:, None] / 2
    return np.hstack([np.sin(half) * axis, np.cos(half)])


def spin(node, axis, rounds, seconds):
    """A track that turns a node by whole rounds."""
    shares = np.linspace(0, 1, abs(rounds) * 4 + 1)
    return node, "rotation", shares * seconds, turns(axis, shares * rounds * 360)


class Material:
    def __init__(self, name, color="#fff", rough=0.7, metal=0, texture=None, glow=None, alpha=None, unlit=False):
        """`texture` is a name and a picture; with any `alpha` the material is blended."""
        self.texture = texture
        surface = {"baseColorFactor": [*linear(color), alpha or 1], "metallicFactor": metal, "roughnessFactor": rough}
        self.record = {"name": name, "pbrMetallicRoughness": surface}
        if glow:
            self.record["emissiveFactor"] = linear(glow)
        if alpha:
            self.record["alphaMode"] = "BLEND"
        if unlit:
            self.record["extensions"] = {"KHR_materials_unlit": {}}


class Node:
    def __init__(self, name, at=(0, 0, 0), scale=1, heading=0):
        self.name, self.at, self.scale, self.heading = name, np.array(at, float), scale, heading
        self.children, self.parts = [], {}
        # For a skin: its joints, a chain that begins beside this node, and a function from
        # positions to one column of weights for each joint.
        self.joints, self.weigh = None, None

    def child(self, *args, **kwargs):
        self.children.append(Node(*args, **kwargs))
        return self.children[-1]

    def add(self, material, *shapes):
        self.parts.setdefault(material, []).extend(shapes)
        return self

    def descendants(self):
        return [node for child in self.children for node in [child, *child.descendants()]]


class Model(Node):
    """Its name is that of the file's scene."""

    def __init__(self, name):
        super().__init__(name)
        self.clips = []

    def animate(self, name, tracks, **extras):
        """Each track is a node, a path, times and values."""
        self.clips.append((name, tracks, extras))

    def save(self, filename):
        (FILES / filename).write_bytes(Writer(self).glb())


class Writer:
    def __init__(self, model):
        self.data, self.materials = bytearray(), {}
        self.nodes = model.descendants()
        self.json = {"asset": {"version": "2.0"}, "scene": 0}
        self.put("scenes", {"name": model.name, "nodes": self.places(model.children)})
        for node in self.nodes:
            self.node(node)
        for clip in model.clips:
            self.clip(*clip)

    def glb(self):
        self.put("buffers", {"byteLength": len(self.data)})
        text = json.dumps(self.json, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        chunks = struct.pack("<I4s", len(text), b"JSON") + text + struct.pack("<I4s", len(self.data), b"BIN") + self.data
        return struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks

    def places(self, nodes):
        return [self.nodes.index(node) for node in nodes]

    def put(self, section, record):
        self.json.setdefault(section, []).append(record)
        return len(self.json[section]) - 1

    def view(self, content):
        index = self.put("bufferViews", {"buffer": 0, "byteOffset": len(self.data), "byteLength": len(content)})
        self.data += content + bytes(-len(content) % 4)
        return index

    def accessor(self, values, kind="float32", limits=False):
        values = np.array(values, kind).reshape(len(values), -1)
        record = {"bufferView": self.view(values.tobytes()), "componentType": COMPONENTS[kind],
                  "count": len(values), "type": TYPES[values.shape[1]]}
        if limits:
            record.update(min=values.min(axis=0).tolist(), max=values.max(axis=0).tolist())
        return self.put("accessors", record)

    def texture(self, name, picture):
        kind, encoded = "png" if picture.mode == "RGBA" else "jpeg", io.BytesIO()
        picture.save(encoded, kind, quality=88, optimize=True)
        image = self.put("images", {"bufferView": self.view(encoded.getvalue()), "mimeType": f"image/{kind}"})
        return self.put("textures", {"name": name, "source": image})

    def material(self, material):
        if material not in self.materials:
            record = json.loads(json.dumps(material.record))
            if material.texture:
                record["pbrMetallicRoughness"]["baseColorTexture"] = {"index": self.texture(*material.texture)}
            if "extensions" in record:
                self.json["extensionsUsed"] = list(record["extensions"])
            self.materials[material] = self.put("materials", record)
        return self.materials[material]

    def primitive(self, node, material, shapes):
        corners = np.vstack([shape.vertices() for shape in shapes])[:, :8 if material.texture else 6]
        vertices, indices = np.unique(np.round(corners, 5), axis=0, return_inverse=True)
        attributes = {"POSITION": self.accessor(vertices[:, :3], limits=True), "NORMAL": self.accessor(vertices[:, 3:6])}
        if material.texture:
            attributes["TEXCOORD_0"] = self.accessor(vertices[:, 6:])
        if node.joints:
            weights = node.weigh(vertices[:, :3])
            strongest = np.argsort(-weights, axis=1)[:, :4]
            attributes["JOINTS_0"] = self.accessor(strongest, "uint8")
            attributes["WEIGHTS_0"] = self.accessor(np.take_along_axis(weights, strongest, axis=1))
        return {"attributes": attributes, "indices": self.accessor(indices, "uint16"), "material": self.material(material)}

    def node(self, node):
        record = {"name": node.name, "translation": node.at.round(5).tolist(), "scale": [node.scale] * 3}
        if node.heading:
            record["rotation"] = turns((0, 1, 0), [node.heading])[0].tolist()
        if node.children:
            record["children"] = self.places(node.children)
        if node.parts:
            primitives = [self.primitive(node, *part) for part in node.parts.items()]
            record["mesh"] = self.put("meshes", {"name": node.name, "primitives": primitives})
        if node.joints:
            poses = np.tile(np.eye(4), (len(node.joints), 1, 1))
            poses[:, 3, :3] = -np.cumsum([joint.at for joint in node.joints], axis=0)
            record["skin"] = self.put("skins", {"joints": self.places(node.joints), "inverseBindMatrices": self.accessor(poses)})
        self.put("nodes", record)

    def clip(self, name, tracks, extras):
        samplers = [{"input": self.accessor(times, limits=True), "output": self.accessor(values)} for _, _, times, values in tracks]
        channels = [{"sampler": index, "target": {"node": self.nodes.index(node), "path": path}}
                    for index, (node, path, _, _) in enumerate(tracks)]
        self.put("animations", {"name": name, "samplers": samplers, "channels": channels, "extras": extras})
