#include "KOR3DFaceGP.h"
#include "KORLodMesh.h"
#include "KORMakeLods.h"
#include "KORSurfacicRep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace
{
// A cap of the sphere of radius 10 about (5, -7, 11) (polar angle up to 70 degrees, seen from an axis
// tilted off every world axis) as a grid of n x n quads, with the sphere's normals.
KOR3DFaceGP* KORLodSphereCap(int iN, double iLongitudeStart, double iLongitudeSpan)
{
  const double axis[3][3] = {{0.6, 0.8, 0.0}, {-0.48, 0.36, 0.8}, {0.64, -0.48, 0.6}}; // orthonormal rows
  std::vector<float> vertices, normals;
  for (int i = 0; i <= iN; ++i)
    for (int j = 0; j <= iN; ++j)
    {
      const double polar = 0.05 + 1.17 * i / iN, longitude = iLongitudeStart + iLongitudeSpan * j / iN;
      const double local[3] = {std::sin(polar) * std::cos(longitude), std::sin(polar) * std::sin(longitude),
                               std::cos(polar)};
      const double centre[3] = {5.0, -7.0, 11.0};
      for (int k = 0; k < 3; ++k)
      {
        const double n = local[0] * axis[0][k] + local[1] * axis[1][k] + local[2] * axis[2][k];
        normals.push_back(static_cast<float>(n));
        vertices.push_back(static_cast<float>(centre[k] + 10.0 * n));
      }
    }
  std::vector<int> triangles;
  for (int i = 0; i < iN; ++i)
    for (int j = 0; j < iN; ++j)
    {
      const int a = i * (iN + 1) + j, b = a + 1, c = a + iN + 1, d = c + 1;
      triangles.insert(triangles.end(), {3 * a, 3 * b, 3 * d, 3 * a, 3 * d, 3 * c});
    }
  return new KOR3DFaceGP(vertices.data(), static_cast<int>(vertices.size()), normals.data(),
                         static_cast<int>(normals.size()), triangles.data(), static_cast<int>(triangles.size() / 3),
                         nullptr, 0, nullptr, nullptr, 0, nullptr, nullptr, 3, 5);
}
} // namespace

TEST(KORMakeLodsTest, LevelsMeetTheirRatiosAndStayWithinTheirSagOfTheGroupedFaces)
{
  KORSurfacicRep rep;
  rep.AddGeomFace(KORLodSphereCap(30, 0.0, std::numbers::pi), nullptr);
  rep.AddGeomFace(KORLodSphereCap(30, std::numbers::pi, std::numbers::pi), nullptr);
  KORLodMesh grouped;
  ASSERT_TRUE(rep.GroupFaces(grouped));
  ASSERT_EQ(grouped.vertices.size(), 2u * 31 * 31 * 3);
  ASSERT_EQ(grouped.triangles.size(), 2u * 2 * 30 * 30 * 3);
  EXPECT_EQ(*std::max_element(grouped.triangles.begin(), grouped.triangles.end()), 3 * (2 * 31 * 31 - 1));
  const int full = static_cast<int>(grouped.triangles.size() / 3);

  const float ratios[7] = {0.5f, 0.75f, 0.875f, 0.937f, 0.968f, 0.984f, 0.992f};
  int count = 7;
  std::vector<float> sags;
  std::vector<KORLodMesh> levels;
  ASSERT_TRUE(MakeLods(grouped, count, ratios, 0.01f, 0, sags, levels));
  ASSERT_GE(count, 5);
  ASSERT_EQ(levels.size(), static_cast<size_t>(count));
  ASSERT_EQ(sags.size(), static_cast<size_t>(count));
  for (int level = 0; level < count; ++level)
  {
    SCOPED_TRACE(level);
    const KORLodMesh& mesh = levels[level];
    const auto triangles = static_cast<int>(mesh.triangles.size() / 3);
    EXPECT_GT(triangles, 0);
    EXPECT_LE(triangles, std::floor((1.0 - ratios[level]) * full));
    ASSERT_EQ(mesh.normals.size(), mesh.vertices.size());
    for (int index : mesh.triangles)
      ASSERT_TRUE(index >= 0 && index % 3 == 0 && static_cast<size_t>(index) < mesh.vertices.size());
    // Every vertex of a level is the mean of grouped vertices within the level's sag: its distance to
    // the nearest of them is within the sag, and it lies within the sphere (means of points on it).
    EXPECT_GE(sags[level], 0.01f);
    for (size_t p = 0; p < mesh.vertices.size(); p += 3)
    {
      double nearest = std::numeric_limits<double>::infinity();
      for (size_t q = 0; q < grouped.vertices.size(); q += 3)
        nearest = std::min(nearest, static_cast<double>(std::hypot(mesh.vertices[p] - grouped.vertices[q],
                                               mesh.vertices[p + 1] - grouped.vertices[q + 1],
                                               mesh.vertices[p + 2] - grouped.vertices[q + 2])));
      EXPECT_LE(nearest, sags[level] + 1e-4);
      EXPECT_LE(std::hypot(mesh.vertices[p] - 5.0, mesh.vertices[p + 1] + 7.0, mesh.vertices[p + 2] - 11.0),
                10.0 + 1e-4);
      EXPECT_NEAR(std::hypot(mesh.normals[p], mesh.normals[p + 1], mesh.normals[p + 2]), 1.0, 1e-5);
    }
  }
  ClearLods(sags, levels);
  EXPECT_TRUE(levels.empty());
}

TEST(KORMakeLodsTest, RefusedMeshesAndRatiosGiveNoLevel)
{
  KORSurfacicRep rep;
  rep.AddGeomFace(KORLodSphereCap(6, 0.0, 1.0), nullptr);
  KORLodMesh good;
  ASSERT_TRUE(rep.GroupFaces(good));
  const float ratios[3] = {0.5f, 0.5f, 0.9f};
  std::vector<float> sags;
  std::vector<KORLodMesh> levels;

  // A ratio not above the former one ends the levels.
  int count = 3;
  ASSERT_TRUE(MakeLods(good, count, ratios, 0.0f, 0, sags, levels));
  EXPECT_EQ(count, 1);

  KORLodMesh nan = good, outside = good, shortStrip = good;
  nan.vertices[4] = std::numeric_limits<float>::quiet_NaN();
  outside.triangles[2] = static_cast<int>(good.vertices.size());
  shortStrip.strips = {0, 3};
  shortStrip.stripCounts = {2};
  for (const KORLodMesh* bad : {&nan, &outside, &shortStrip})
  {
    count = 3;
    EXPECT_FALSE(MakeLods(*bad, count, ratios, 0.0f, 0, sags, levels));
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(levels.empty());
  }
  EXPECT_FALSE(KORSurfacicRep().GroupFaces(good));
  EXPECT_TRUE(good.vertices.empty());
}
