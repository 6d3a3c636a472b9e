#include "KORMakeLods.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>

namespace
{
bool KORLodIndicesValid(const std::vector<int>& iIndices, size_t iVertexFloats)
{
  return std::all_of(iIndices.begin(), iIndices.end(), [iVertexFloats](int iIndex) {
    return iIndex >= 0 && iIndex % 3 == 0 && static_cast<size_t>(iIndex) < iVertexFloats;
  });
}

bool KORLodGroupsValid(const std::vector<int>& iIndices, const std::vector<int>& iCounts)
{
  size_t total = 0;
  for (int count : iCounts)
  {
    if (count < 3)
      return false;
    total += static_cast<size_t>(count);
  }
  return total == iIndices.size();
}

bool KORLodFinite(const std::vector<float>& iValues)
{
  return std::all_of(iValues.begin(), iValues.end(), [](float iValue) { return std::isfinite(iValue); });
}

// Every triangle of the mesh as three point numbers, those with a repeated corner left out.
std::vector<std::array<int, 3>> KORLodTriangles(const KORLodMesh& iMesh)
{
  std::vector<std::array<int, 3>> triangles;
  auto add = [&triangles](int iA, int iB, int iC) {
    if (iA != iB && iB != iC && iA != iC)
      triangles.push_back({iA / 3, iB / 3, iC / 3});
  };
  for (size_t i = 0; i + 2 < iMesh.triangles.size(); i += 3)
    add(iMesh.triangles[i], iMesh.triangles[i + 1], iMesh.triangles[i + 2]);
  size_t start = 0;
  for (int count : iMesh.stripCounts)
  {
    for (int i = 0; i + 2 < count; ++i)
    {
      const int* corner = &iMesh.strips[start + static_cast<size_t>(i)];
      if (i % 2 == 0)
        add(corner[0], corner[1], corner[2]);
      else
        add(corner[1], corner[0], corner[2]);
    }
    start += static_cast<size_t>(count);
  }
  start = 0;
  for (int count : iMesh.fanCounts)
  {
    for (int i = 1; i + 1 < count; ++i)
      add(iMesh.fans[start], iMesh.fans[start + i], iMesh.fans[start + i + 1]);
    start += static_cast<size_t>(count);
  }
  return triangles;
}

struct KORLodClustering
{
  const KORLodMesh& mesh;
  const std::vector<std::array<int, 3>>& triangles;
  std::array<double, 3> low;

  // The cluster of each point for cells of size iCell, and the triangles that survive (as clusters,
  // each set of three clusters once).
  int Run(double iCell, std::vector<int>& oClusterOf, std::vector<std::array<int, 3>>* oTriangles) const
  {
    const size_t points = mesh.vertices.size() / 3;
    std::unordered_map<uint64_t, int> cells;
    cells.reserve(points);
    oClusterOf.resize(points);
    for (size_t p = 0; p < points; ++p)
    {
      uint64_t key = 0;
      for (int k = 0; k < 3; ++k)
      {
        const double cell = std::floor((mesh.vertices[3 * p + k] - low[k]) / iCell);
        key = key * 2097152u + static_cast<uint64_t>(std::clamp(cell, 0.0, 2097151.0));
      }
      oClusterOf[p] = cells.try_emplace(key, static_cast<int>(cells.size())).first->second;
    }
    std::unordered_set<uint64_t> seen;
    int kept = 0;
    for (const auto& triangle : triangles)
    {
      std::array<int, 3> mapped{oClusterOf[triangle[0]], oClusterOf[triangle[1]], oClusterOf[triangle[2]]};
      if (mapped[0] == mapped[1] || mapped[1] == mapped[2] || mapped[0] == mapped[2])
        continue;
      std::array<uint64_t, 3> sorted{uint64_t(mapped[0]), uint64_t(mapped[1]), uint64_t(mapped[2])};
      std::sort(sorted.begin(), sorted.end());
      if (!seen.insert((sorted[0] * 2097152u + sorted[1]) * 2097152u + sorted[2]).second)
        continue;
      ++kept;
      if (oTriangles)
        oTriangles->push_back(mapped);
    }
    return kept;
  }
};

// The level for cells of size iCell; answers the largest distance a vertex moved.
double KORLodBuild(const KORLodClustering& iClustering, double iCell, KORLodMesh& oLevel)
{
  const KORLodMesh& mesh = iClustering.mesh;
  std::vector<int> clusterOf;
  std::vector<std::array<int, 3>> triangles;
  iClustering.Run(iCell, clusterOf, &triangles);
  const size_t points = mesh.vertices.size() / 3;
  const int clusters = clusterOf.empty() ? 0 : *std::max_element(clusterOf.begin(), clusterOf.end()) + 1;
  std::vector<double> sums(4 * static_cast<size_t>(clusters), 0.0);
  std::vector<double> normals(3 * static_cast<size_t>(clusters), 0.0);
  const bool withNormals = mesh.normals.size() == mesh.vertices.size();
  for (size_t p = 0; p < points; ++p)
  {
    double* sum = &sums[4 * static_cast<size_t>(clusterOf[p])];
    for (int k = 0; k < 3; ++k)
    {
      sum[k] += mesh.vertices[3 * p + k];
      if (withNormals)
        normals[3 * static_cast<size_t>(clusterOf[p]) + k] += mesh.normals[3 * p + k];
    }
    sum[3] += 1.0;
  }
  // Only the clusters that a triangle uses become vertices.
  std::vector<int> number(static_cast<size_t>(clusters), -1);
  oLevel = KORLodMesh();
  for (const auto& triangle : triangles)
    for (int cluster : triangle)
    {
      if (number[cluster] < 0)
      {
        number[cluster] = static_cast<int>(oLevel.vertices.size() / 3);
        const double* sum = &sums[4 * static_cast<size_t>(cluster)];
        for (int k = 0; k < 3; ++k)
          oLevel.vertices.push_back(static_cast<float>(sum[k] / sum[3]));
        if (withNormals)
        {
          const double* n = &normals[3 * static_cast<size_t>(cluster)];
          const double length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
          for (int k = 0; k < 3; ++k)
            oLevel.normals.push_back(length > 0.0 ? static_cast<float>(n[k] / length) : 0.0f);
        }
      }
      oLevel.triangles.push_back(3 * number[cluster]);
    }
  double moved = 0.0;
  for (size_t p = 0; p < points; ++p)
  {
    const double* sum = &sums[4 * static_cast<size_t>(clusterOf[p])];
    double distance2 = 0.0;
    for (int k = 0; k < 3; ++k)
    {
      const double gap = mesh.vertices[3 * p + k] - sum[k] / sum[3];
      distance2 += gap * gap;
    }
    moved = std::max(moved, std::sqrt(distance2));
  }
  return moved;
}
} // namespace

bool MakeLods(const KORLodMesh& iMesh, int& ioCount, const float* iRatios, float iSag, int,
              std::vector<float>& oSags, std::vector<KORLodMesh>& oMeshes)
{
  const int asked = ioCount;
  ioCount = 0;
  oSags.clear();
  oMeshes.clear();
  const size_t floats = iMesh.vertices.size();
  if (floats == 0 || floats % 3 != 0 || (!iMesh.normals.empty() && iMesh.normals.size() != floats) ||
      !KORLodFinite(iMesh.vertices) || !KORLodFinite(iMesh.normals) || iMesh.triangles.size() % 3 != 0 ||
      !KORLodGroupsValid(iMesh.strips, iMesh.stripCounts) || !KORLodGroupsValid(iMesh.fans, iMesh.fanCounts) ||
      !KORLodIndicesValid(iMesh.triangles, floats) || !KORLodIndicesValid(iMesh.strips, floats) ||
      !KORLodIndicesValid(iMesh.fans, floats))
    return false;
  if (asked <= 0 || !iRatios)
    return true;
  const std::vector<std::array<int, 3>> triangles = KORLodTriangles(iMesh);
  std::array<double, 3> low{iMesh.vertices[0], iMesh.vertices[1], iMesh.vertices[2]};
  std::array<double, 3> high = low;
  for (size_t i = 0; i < floats; ++i)
  {
    low[i % 3] = std::min(low[i % 3], double(iMesh.vertices[i]));
    high[i % 3] = std::max(high[i % 3], double(iMesh.vertices[i]));
  }
  const double extent = std::max({high[0] - low[0], high[1] - low[1], high[2] - low[2]});
  if (triangles.empty() || !(extent > 0.0))
    return true;
  const KORLodClustering clustering{iMesh, triangles, low};
  std::vector<int> clusterOf;
  // Cells finer than this keep every point apart (cell numbers stay within 21 bits per axis).
  const double finest = extent / 2.0e6;
  const int full = clustering.Run(finest, clusterOf, nullptr);
  double former = 0.0;
  for (int level = 0; level < asked; ++level)
  {
    const double ratio = iRatios[level];
    if (!(ratio > former) || !(ratio < 1.0))
      break;
    const auto target = static_cast<int>(std::floor((1.0 - ratio) * full));
    if (target < 1)
      break;
    // The finest cell that reaches the target: bisection between a cell too fine and one that is not.
    double fine = finest, coarse = extent * 1.01;
    for (int step = 0; step < 48 && coarse - fine > extent * 1e-9; ++step)
    {
      const double middle = 0.5 * (fine + coarse);
      (clustering.Run(middle, clusterOf, nullptr) <= target ? coarse : fine) = middle;
    }
    KORLodMesh mesh;
    const double moved = KORLodBuild(clustering, coarse, mesh);
    if (mesh.triangles.empty() || static_cast<int>(mesh.triangles.size() / 3) > target)
      break;
    oSags.push_back(std::max(iSag, static_cast<float>(moved)));
    oMeshes.push_back(std::move(mesh));
    former = ratio;
    ioCount = level + 1;
  }
  return true;
}

void ClearLods(std::vector<float>& ioSags, std::vector<KORLodMesh>& ioMeshes)
{
  ioSags.clear();
  ioMeshes.clear();
}
