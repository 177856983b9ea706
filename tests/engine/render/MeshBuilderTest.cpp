#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <functional>
#include <map>
#include <tuple>
#include <vector>
#include <memory>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace engine {
namespace {

struct BuilderCase {
    const char* Name;
    std::function<Mesh()> Build;
    glm::vec3 Extent;
};

// Every builder makes a convex shape centred on the origin: each triangle must face away from
// the centre, so culling and the outline (which both trust the winding) work on all of them.
TEST(MeshBuilderTest, EveryShapeIsValidFacesOutwardAndHasItsSize) {
    const BuilderCase cases[] = {
        {"box", [] { return MeshBuilder::Box({2.0f, 1.0f, 3.0f}); }, {2.0f, 1.0f, 3.0f}},
        {"rounded box", [] { return MeshBuilder::RoundedBox({2.0f, 0.5f, 3.0f}, 0.1f, 3); }, {2.0f, 0.5f, 3.0f}},
        {"rounded box, radius clamped", [] { return MeshBuilder::RoundedBox({1.0f, 1.0f, 1.0f}, 5.0f, 2); }, {1.0f, 1.0f, 1.0f}},
        {"sphere", [] { return MeshBuilder::Sphere(0.5f, 12, 8); }, {1.0f, 1.0f, 1.0f}},
        {"cylinder", [] { return MeshBuilder::Cylinder(0.5f, 2.0f, 12); }, {1.0f, 2.0f, 1.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const Mesh mesh = c.Build();
        EXPECT_NO_THROW(mesh.Validate());
        ASSERT_GT(mesh.Indices.size(), 0u);
        for (const auto& n : mesh.Normals) EXPECT_NEAR(glm::length(n), 1.0f, 1e-4f);
        for (size_t i = 0; i < mesh.Indices.size(); i += 3) {
            const glm::vec3 a = mesh.Positions[mesh.Indices[i]], b = mesh.Positions[mesh.Indices[i + 1]],
                            c2 = mesh.Positions[mesh.Indices[i + 2]];
            const glm::vec3 face = glm::cross(b - a, c2 - a);
            ASSERT_GT(glm::dot(face, (a + b + c2) / 3.0f), 0.0f) << "triangle " << i / 3 << " faces inward";
        }
        const glm::vec3 size = mesh.BoundsMax() - mesh.BoundsMin();
        EXPECT_NEAR(size.x, c.Extent.x, 1e-3f);
        EXPECT_NEAR(size.y, c.Extent.y, 1e-3f);
        EXPECT_NEAR(size.z, c.Extent.z, 1e-3f);
    }
}

// The sides, edge strips and corners of a rounded box are separate pieces: they must meet at
// the same vertex positions, bit for bit, or the surface shows cracks. Welded by position, every
// edge of a closed surface is shared by exactly two triangles, and every vertex lies on the
// rounded surface (its radius from the inner box).
TEST(MeshBuilderTest, RoundedBoxIsClosedAndRound) {
    struct Case {
        glm::vec3 Size;
        float Radius;
        int Steps;
    };
    const Case cases[] = {{{2.0f, 0.5f, 3.0f}, 0.1f, 3}, {{0.8f, 0.22f, 1.6f}, 0.08f, 2}, {{1.0f, 1.0f, 1.0f}, 5.0f, 4},
                          {{0.8f, 0.04f, 0.07f}, 0.02f, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "steps " << c.Steps << " radius " << c.Radius);
        const Mesh mesh = MeshBuilder::RoundedBox(c.Size, c.Radius, c.Steps);
        const float radius = std::min({c.Radius, c.Size.x * 0.5f, c.Size.y * 0.5f, c.Size.z * 0.5f});
        const glm::vec3 inner = c.Size * 0.5f - radius;
        std::map<std::tuple<float, float, float>, int> weld;
        std::vector<int> id;
        for (const glm::vec3& p : mesh.Positions) {
            id.push_back(weld.emplace(std::make_tuple(p.x, p.y, p.z), static_cast<int>(weld.size())).first->second);
            EXPECT_NEAR(glm::length(p - glm::clamp(p, -inner, inner)), radius, 1e-5f);
        }
        std::map<std::pair<int, int>, int> edges;
        for (size_t t = 0; t < mesh.Indices.size(); t += 3)
            for (int k = 0; k < 3; ++k) {
                const int a = id[mesh.Indices[t + k]], b = id[mesh.Indices[t + (k + 1) % 3]];
                ++edges[std::minmax(a, b)];
            }
        for (const auto& [edge, count] : edges) ASSERT_EQ(count, 2) << "edge " << edge.first << "-" << edge.second;
    }
    EXPECT_EQ(MeshBuilder::RoundedBox({2.0f, 0.5f, 3.0f}, 0.1f, 3).Indices.size() / 3, 12u + 24u * 3u + 8u * 9u);
}

TEST(MeshBuilderTest, QuadFacesACameraLookingAlongPlusZ) {
    const Mesh quad = MeshBuilder::Quad({2.0f, 1.0f});
    const glm::vec3 face = glm::cross(quad.Positions[quad.Indices[1]] - quad.Positions[quad.Indices[0]],
                                      quad.Positions[quad.Indices[2]] - quad.Positions[quad.Indices[0]]);
    EXPECT_LT(face.z, 0.0f);
}

TEST(MeshBuilderTest, BadSizesAndSegmentCountsAreRefused) {
    EXPECT_THROW(MeshBuilder::Box({0.0f, 1.0f, 1.0f}), std::invalid_argument);
    EXPECT_THROW(MeshBuilder::Sphere(-1.0f), std::invalid_argument);
    EXPECT_THROW(MeshBuilder::Sphere(1.0f, 2, 8), std::invalid_argument);
    EXPECT_THROW(MeshBuilder::Cylinder(1.0f, std::nanf("")), std::invalid_argument);
    EXPECT_THROW(MeshBuilder::RoundedBox({1.0f, 1.0f, 1.0f}, 0.1f, 0), std::invalid_argument);
}

TEST(MeshTest, AppendKeepsEachPartAsItsOwnSubMesh) {
    Mesh mesh = MeshBuilder::Box({1.0f, 1.0f, 1.0f});
    const Mesh quad = MeshBuilder::Quad({1.0f, 1.0f});
    const uint32_t versionBefore = mesh.Version();
    mesh.Append(quad, {0.0f, 2.0f, 0.0f});
    EXPECT_NO_THROW(mesh.Validate());
    ASSERT_EQ(mesh.SubMeshCount(), 2);
    EXPECT_EQ(mesh.GetSubMesh(0).IndexCount, 36u);
    EXPECT_EQ(mesh.GetSubMesh(1).IndexStart, 36u);
    EXPECT_EQ(mesh.GetSubMesh(1).IndexCount, 6u);
    EXPECT_EQ(mesh.Positions.back().y, 2.5f);
    EXPECT_NE(mesh.Version(), versionBefore);
    EXPECT_THROW(mesh.GetSubMesh(2), std::out_of_range);
}

TEST(MeshTest, ValidateCatchesBrokenData) {
    Mesh mesh = MeshBuilder::Quad({1.0f, 1.0f});
    mesh.Indices.push_back(9);
    mesh.Indices.push_back(0);
    mesh.Indices.push_back(1);
    EXPECT_THROW(mesh.Validate(), std::invalid_argument);
    mesh = MeshBuilder::Quad({1.0f, 1.0f});
    mesh.SubMeshes = {{3, 6}};
    EXPECT_THROW(mesh.Validate(), std::invalid_argument);
    mesh = MeshBuilder::Quad({1.0f, 1.0f});
    mesh.Uvs.pop_back();
    EXPECT_THROW(mesh.Validate(), std::invalid_argument);
    mesh = MeshBuilder::Quad({1.0f, 1.0f});
    mesh.Colors.assign(mesh.Positions.size() - 1, glm::vec3(1.0f));
    EXPECT_THROW(mesh.Validate(), std::invalid_argument);
}

// Colours are optional: appending a coloured mesh to a plain one (or the other way) makes the
// plain part white, and dropping hidden triangles keeps each kept vertex's colour.
TEST(MeshTest, VertexColoursSurviveAppendAndKeepAbove) {
    Mesh plain = MeshBuilder::Quad({1.0f, 1.0f});
    Mesh red = MeshBuilder::Box({1.0f, 1.0f, 1.0f});
    red.Colors.assign(red.Positions.size(), glm::vec3(1.0f, 0.0f, 0.0f));
    Mesh mixed = plain;
    mixed.Append(red, {0.0f, 2.0f, 0.0f});
    mixed.Append(plain);
    ASSERT_NO_THROW(mixed.Validate());
    ASSERT_EQ(mixed.Colors.size(), mixed.Positions.size());
    const size_t quad = plain.Positions.size(), box = red.Positions.size();
    for (size_t i = 0; i < mixed.Colors.size(); ++i) {
        const bool inBox = i >= quad && i < quad + box;
        EXPECT_EQ(mixed.Colors[i], inBox ? glm::vec3(1.0f, 0.0f, 0.0f) : glm::vec3(1.0f)) << "vertex " << i;
    }
    const Mesh top = MeshBuilder::KeepAbove(mixed, 2.4f);
    ASSERT_NO_THROW(top.Validate());
    ASSERT_FALSE(top.Colors.empty());
    for (const glm::vec3& c : top.Colors) EXPECT_EQ(c, glm::vec3(1.0f, 0.0f, 0.0f));
    Mesh copied = std::move(mixed);
    EXPECT_EQ(copied.Colors.size(), copied.Positions.size());
    EXPECT_TRUE(mixed.Colors.empty());
}

// A stand-in must keep the material slots (as many sub-meshes) and cannot lead back to the
// mesh; the smallest size picks the last stand-in whose threshold it is under.
TEST(MeshTest, CoarserStandInsKeepTheSlotsAndArePickedBySize) {
    Mesh fine = MeshBuilder::Box({1.0f, 1.0f, 1.0f});
    fine.Append(MeshBuilder::Quad({1.0f, 1.0f}));
    auto middle = std::make_shared<Mesh>(fine);
    auto coarse = std::make_shared<Mesh>(fine);
    EXPECT_THROW(fine.SetCoarser(std::make_shared<Mesh>(MeshBuilder::Box({1.0f, 1.0f, 1.0f})), 50.0f), std::invalid_argument);
    middle->SetCoarser(coarse, 20.0f);
    fine.SetCoarser(middle, 100.0f);
    EXPECT_THROW(coarse->SetCoarser(middle, 10.0f), std::invalid_argument) << "a loop";
    EXPECT_THROW(coarse->SetCoarser(coarse, 10.0f), std::invalid_argument);
    EXPECT_EQ(&fine.ForScreenSize(300.0f), &fine);
    EXPECT_EQ(&fine.ForScreenSize(100.0f), &fine);
    EXPECT_EQ(&fine.ForScreenSize(60.0f), middle.get());
    EXPECT_EQ(&fine.ForScreenSize(5.0f), coarse.get());
    EXPECT_EQ(Mesh(fine).Coarser(), middle.get()) << "a copy keeps its stand-in";
    fine.SetCoarser(nullptr, 100.0f);
    EXPECT_EQ(&fine.ForScreenSize(5.0f), &fine);
}

TEST(MeshTest, ACopyIsADifferentResource) {
    const Mesh a = MeshBuilder::Quad({1.0f, 1.0f});
    const Mesh b = a;
    EXPECT_NE(a.Id(), b.Id());
    EXPECT_EQ(a.Positions, b.Positions);
}

// Moving hands over the data without copying it: the moved-to mesh is the same resource (a
// backend's copy stays valid), the source a new, empty one; moving into a mesh changes it.
TEST(MeshTest, AMovedMeshKeepsItsIdentityAndLeavesAnEmptyResource) {
    Mesh a = MeshBuilder::Quad({1.0f, 1.0f});
    a.MarkChanged();
    const uint64_t id = a.Id();
    const uint32_t version = a.Version();
    const glm::vec3* positions = a.Positions.data();
    Mesh b(std::move(a));
    EXPECT_EQ(b.Id(), id);
    EXPECT_EQ(b.Version(), version);
    EXPECT_EQ(b.Positions.data(), positions) << "moved, not copied";
    EXPECT_NE(a.Id(), id); // NOLINT(bugprone-use-after-move): the source stays usable
    EXPECT_TRUE(a.Positions.empty() && a.Indices.empty());
    EXPECT_NO_THROW(a.Validate());

    Mesh c = MeshBuilder::Box({1.0f, 1.0f, 1.0f});
    const uint64_t cId = c.Id();
    const uint32_t cVersion = c.Version();
    c = std::move(b);
    EXPECT_EQ(c.Id(), cId);
    EXPECT_GT(c.Version(), cVersion) << "a backend uploads it again";
    EXPECT_EQ(c.Positions.data(), positions);
    EXPECT_TRUE(b.Positions.empty()); // NOLINT(bugprone-use-after-move)
}

// The bounding box is kept per version: it follows a change marked with MarkChanged, and a moved
// or moved-from mesh answers its own.
TEST(MeshTest, BoundsFollowMarkedChangesAndMoves) {
    Mesh a = MeshBuilder::Box({2.0f, 2.0f, 2.0f});
    EXPECT_EQ(a.BoundsMax(), glm::vec3(1.0f));
    for (auto& p : a.Positions) p *= 3.0f;
    a.MarkChanged();
    EXPECT_EQ(a.BoundsMax(), glm::vec3(3.0f));
    EXPECT_EQ(a.BoundsMin(), glm::vec3(-3.0f));
    Mesh b(std::move(a));
    EXPECT_EQ(b.BoundsMax(), glm::vec3(3.0f));
    EXPECT_EQ(a.BoundsMax(), glm::vec3(0.0f)); // NOLINT(bugprone-use-after-move): now empty
    Mesh c = MeshBuilder::Quad({1.0f, 1.0f});
    EXPECT_EQ(c.BoundsMax().x, 0.5f);
    c = std::move(b);
    EXPECT_EQ(c.BoundsMax(), glm::vec3(3.0f));
}

} // namespace
} // namespace engine
