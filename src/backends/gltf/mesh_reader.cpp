/*
 * Joins the triangle primitives of a glTF mesh into one Mesh with shared vertex lists and a
 * sub-mesh for each primitive. For each primitive, ReadMesh has AppendVertices add its vertices,
 * unless an earlier one named the same attributes, and ReadTriangles turn its indices into
 * left-handed triangles. The lists may differ in length along the way: Append pads the gap before
 * a primitive, and FillUp pads the end once all are read. Normals are completed last, since they
 * need all positions and triangles.
 */
#include "backends/gltf/mesh_reader.h"

#include <algorithm>
#include <map>
#include <numeric>

#include "backends/gltf/document.h"
#include "backends/gltf/handedness.h"
#include "platform/engine/mesh.h"

namespace quor::gltf {
namespace {

using Attributes = std::map<std::string, int>;

constexpr std::size_t kBytesPerVertex = 80;
// With its share of the ray caster's search tree.
constexpr std::size_t kBytesPerTriangle = 200;

// The place of a primitive's vertices in the mesh's lists. After a primitive of 4 vertices, one of
// 3 gets first 4 and count 3.
struct VertexRange {
    std::size_t first = 0;
    std::size_t count = 0;
};

int Find(const Attributes& attributes, const char* name) {
    const auto found = attributes.find(name);
    return found == attributes.end() ? -1 : found->second;
}

// Adds the range's vertices to a list that earlier primitives may have left short.
template <class Vertex, class Number, class Convert>
void Append(std::vector<Vertex>& list, VertexRange range, const std::vector<Number>& numbers, int width,
            Vertex filler, const Convert& convert) {
    // POSITION sets the count that the other attributes must match: 4 vertices need 8 numbers for
    // a uv list, whose width is 2.
    if (numbers.size() != range.count * std::size_t(width))
        Reject("the vertex lists of a mesh differ in length");
    // Keeps the list in step with the positions. If a first primitive of 4 vertices has no uvs and
    // the second has, the list grows from 0 to 4 fillers before the second's are added. It never
    // shrinks here, as no list runs ahead of the positions.
    list.resize(range.first, filler);
    for (std::size_t i = 0; i < numbers.size(); i += std::size_t(width)) list.push_back(convert(&numbers[i]));
}

void AppendSkin(Document& document, int joints, int weights, VertexRange range, MeshParts& parts) {
    Append(parts.mesh->boneIndices, range, document.Integers(joints, 4), 4, {},
           [&](const std::uint32_t* bone) {
               // One more than the highest bone named, whatever its weight. The cap keeps the + 1
               // from wrapping to 0 for an index of 4294967295. The stored indices are cut to 16
               // bits, so 70000 is kept as 4464, and only bonesNeeded, at 70001, still tells that
               // the index was too high.
               parts.bonesNeeded =
                   std::max(parts.bonesNeeded, std::min(*std::max_element(bone, bone + 4), 1u << 30) + 1);
               return std::array{std::uint16_t(bone[0]), std::uint16_t(bone[1]), std::uint16_t(bone[2]),
                                 std::uint16_t(bone[3])};
           });
    Append(parts.mesh->boneWeights, range, document.Floats(weights, 4), 4, Vector4(1, 0, 0, 0),
           [](const float* w) {
               // Weights are scaled to a sum of 1, so (2, 2, 0, 0) becomes (0.5, 0.5, 0, 0). A
               // vertex without weight follows its first bone entirely.
               const float sum = w[0] + w[1] + w[2] + w[3];
               return sum > 0 ? Vector4(w[0], w[1], w[2], w[3]) / sum : Vector4(1, 0, 0, 0);
           });
}

VertexRange AppendVertices(Document& document, const Attributes& attributes, MeshParts& parts) {
    Mesh& mesh = *parts.mesh;
    const int positions = Find(attributes, "POSITION");
    // Must be taken before the positions are appended, as their current number is where this range
    // starts.
    const VertexRange range{mesh.positions.size(), At(document->accessors, positions, "accessor").count};
    document.Spend(range.count, kBytesPerVertex);

    const auto direction = [](const float* v) { return MirrorVector({v[0], v[1], v[2]}); };
    Append(mesh.positions, range, document.Floats(positions, 3), 3, {}, direction);
    if (const int normals = Find(attributes, "NORMAL"); normals != -1)
        Append(mesh.normals, range, document.Floats(normals, 3), 3, {}, direction);
    // The file counts v from the top and the platform from the bottom: 0.25 becomes 0.75.
    const auto upwards = [](const float* v) { return Vector2(v[0], 1 - v[1]); };
    if (const int uvs = Find(attributes, "TEXCOORD_0"); uvs != -1)
        Append(mesh.uvs, range, document.Floats(uvs, 2), 2, {}, upwards);
    if (const int uvs = Find(attributes, "TEXCOORD_1"); uvs != -1)
        Append(mesh.uvs2, range, document.Floats(uvs, 2), 2, {}, upwards);
    if (const int colors = Find(attributes, "COLOR_0"); colors != -1) {
        // COLOR_0 may come with or without alpha; without it, the vertex is opaque.
        const int width = At(document->accessors, colors, "accessor").type == TINYGLTF_TYPE_VEC4 ? 4 : 3;
        Append(mesh.colors, range, document.Floats(colors, width), width, Vector4(1),
               [&](const float* v) { return Vector4(v[0], v[1], v[2], width == 4 ? v[3] : 1); });
    }
    const int joints = Find(attributes, "JOINTS_0"), weights = Find(attributes, "WEIGHTS_0");
    // Joints and weights mean nothing without each other, so one alone is ignored.
    if (joints != -1 && weights != -1) AppendSkin(document, joints, weights, range, parts);
    return range;
}

std::vector<std::uint32_t> ReadTriangles(Document& document, const tinygltf::Primitive& primitive,
                                         VertexRange range) {
    std::vector<std::uint32_t> corners;
    if (primitive.indices != -1) {
        corners = document.Integers(primitive.indices, 1);
    } else {
        // Without indices the vertices are used in their order: 0, 1, 2 and so on.
        corners.resize(range.count);
        std::iota(corners.begin(), corners.end(), 0);
    }
    // An index counts from the primitive's own first vertex. It is checked against the range
    // before it is moved: with first 4, corner 2 becomes 6. Later code relies on this check and
    // looks up positions without another.
    for (std::uint32_t& corner : corners) {
        if (corner >= range.count)
            Reject("vertex index {} is out of range, there are {}", corner, range.count);
        corner += static_cast<std::uint32_t>(range.first);
    }

    // A list starts a triangle at every third corner, a strip or fan at each corner. For the
    // latter two the amount spent is slightly high: 5 corners count as 5 triangles but make 3.
    const std::size_t step = primitive.mode == TINYGLTF_MODE_TRIANGLES ? 3 : 1;
    document.Spend(corners.size() / step, kBytesPerTriangle);
    std::vector<std::uint32_t> triangles;
    triangles.reserve(corners.size() / step * 3);
    // Corners left over at the end are dropped: a list of 7 gives two triangles. The sum on the
    // left also copes with fewer than 3 corners, where size() - 2 would wrap around.
    for (std::size_t i = 0; i + 2 < corners.size(); i += step) {
        // Front faces wind the other way round here, except for every second one of a strip.
        const bool keepsOrder = primitive.mode == TINYGLTF_MODE_TRIANGLE_STRIP && i % 2 == 1;
        // A strip 0, 1, 2, 3 gives (0, 2, 1) and then (1, 2, 3), as its second triangle already
        // winds the other way. A fan gives (0, 2, 1) and (0, 3, 2).
        triangles.insert(triangles.end(),
                         {corners[primitive.mode == TINYGLTF_MODE_TRIANGLE_FAN ? 0 : i],
                          corners[i + (keepsOrder ? 1 : 2)], corners[i + (keepsOrder ? 2 : 1)]});
    }
    return triangles;
}

// A mesh without any normals is shaded flat; where only some primitives lack them, they are made up.
void MakeMissingNormals(Mesh& mesh) {
    if (mesh.normals.empty()) return;
    // Zero marks a missing normal, both here and in the filler that Append uses. A zero normal
    // from the file is therefore replaced too.
    mesh.normals.resize(mesh.positions.size());
    if (std::find(mesh.normals.begin(), mesh.normals.end(), Vector3(0)) == mesh.normals.end()) return;
    std::vector<Vector3> sums(mesh.positions.size());
    for (const auto& corners : mesh.subMeshes) {
        for (std::size_t i = 0; i < corners.size(); i += 3) {
            const Vector3 a = mesh.positions[corners[i]];
            // Left at its full length, which is twice the triangle's area, so that large triangles
            // count for more and those without area add nothing. The corners are already rewound,
            // so the result points to the front in mirrored space.
            const Vector3 normal =
                glm::cross(mesh.positions[corners[i + 1]] - a, mesh.positions[corners[i + 2]] - a);
            for (std::size_t j = i; j < i + 3; ++j) sums[corners[j]] += normal;
        }
    }
    for (std::size_t i = 0; i < sums.size(); ++i) {
        // Normals from the file stay as they are. A vertex whose sum is zero, such as one that no
        // triangle uses, keeps its zero, as normalizing it would divide by zero.
        if (mesh.normals[i] == Vector3(0) && glm::length(sums[i]) > 0)
            mesh.normals[i] = glm::normalize(sums[i]);
    }
}

// An empty list stays empty, which means that no primitive had the attribute. Otherwise the last
// primitives may have lacked it, and the list is brought to the full count.
template <class Vertex>
void FillUp(std::vector<Vertex>& list, std::size_t count, Vertex filler = {}) {
    if (!list.empty()) list.resize(count, filler);
}

}  // namespace

MeshParts ReadMesh(Document& document, int index) {
    const auto& source = At(document->meshes, index, "mesh");
    MeshParts parts{std::make_shared<Mesh>(NameOr(source.name, "Mesh", index))};
    Mesh& mesh = *parts.mesh;
    std::map<Attributes, VertexRange> ranges;  // primitives often share their vertices
    for (const tinygltf::Primitive& primitive : source.primitives) {
        if (primitive.mode < TINYGLTF_MODE_TRIANGLES || primitive.mode > TINYGLTF_MODE_TRIANGLE_FAN ||
            !primitive.attributes.contains("POSITION")) {
            continue;
        }
        // The key holds the accessor of each attribute, so only primitives with identical
        // attributes share a range. Their vertices are then added, and spent, once.
        const auto [range, isNew] = ranges.try_emplace(primitive.attributes);
        if (isNew) range->second = AppendVertices(document, primitive.attributes, parts);
        // Sub-mesh and material are added together, after the skipped primitives, so that the same
        // position in both lists belongs to the same primitive.
        mesh.subMeshes.push_back(ReadTriangles(document, primitive, range->second));
        parts.materials.push_back(primitive.material);
    }
    if (mesh.positions.empty()) return {};

    const std::size_t count = mesh.positions.size();
    MakeMissingNormals(mesh);
    FillUp(mesh.uvs, count);
    FillUp(mesh.uvs2, count);
    FillUp(mesh.colors, count, Vector4(1));
    FillUp(mesh.boneIndices, count);
    FillUp(mesh.boneWeights, count, Vector4(1, 0, 0, 0));
    mesh.GetBounds();  // measured here, so that no frame has to
    return parts;
}

}  // namespace quor::gltf
