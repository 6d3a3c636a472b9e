#include "KORCldBody.h"
#include "KORCldCloud.h"
#include "KORCldCloudGeo.h"
#include "KORCldFlgTriangle.h"
#include "KORCldGrid.h"
#include "KORCldGridGeo.h"
#include "KORCldPolygon.h"
#include "KORCldPolygonGeo.h"
#include "KORCldScan.h"
#include "KORCldScanGeo.h"
#include "KORCldSetOfGrids.h"
#include "KORCldSetOfPoints.h"
#include "KORCldSetOfScans.h"
#include "KORCldUniCellGeo.h"
#include "KORCloneManager.h"
#include "KORGeoFactory.h"
#include "KORListPtrKORCldCell.h"
#include "KORListPtrKORITOVObject.h"
#include "KORRawColldouble.h"
#include "KORRawCollint.h"
#include "Support/KORCurveTestSupport.h"
#include "Support/KORTOVStreamImages.h"
#include "Support/KORTOVTestObjects.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace
{
class KORCloudBodyTest : public KORTOVFactoryFixture
{
protected:
  KORGeoFactory* Factory() const { return _root->GetFactory(); }

  void TearDown() override
  {
    for (KORRootContainerTOV* root : _reread)
      CloseRoot(root);
    KORTOVFactoryFixture::TearDown();
  }

  // The objects of a container read back from iBytes, in ring order (empty when the reading failed).
  std::vector<KORBaseUnknown*> Reread(const KORTOVBytes& iBytes, KORRaised* oRaised = nullptr)
  {
    _reread.push_back(NewRoot());
    KORRootContainerTOV* root = _reread.back();
    const KORRaised raised = KORRaisedBy([&] {
      KORTOVStream stream(iBytes.data(), static_cast<unsigned long>(iBytes.size()), 0);
      root->ReadFile(stream, nullptr);
    });
    if (oRaised)
      *oRaised = raised;
    std::vector<KORBaseUnknown*> objects;
    KORTOVContainer* container = root->GetImplicitContainer();
    for (KORBaseUnknown* child = container->GetNextChild(nullptr); child; child = container->GetNextChild(child))
      objects.push_back(child);
    return objects;
  }

  // A polygon cell of its own set of points holding the points of iCoords, numbered from 1, and the
  // triangles of those numbers.
  KORCldPolygon* NewMesh(const std::vector<double>& iCoords, const std::vector<int>& iTriangles)
  {
    KORCldPolygon* mesh = Factory()->CreateCldPolygon(nullptr);
    // The entries are 0-based into the new points, which take the numbers 1, 2, ...
    std::vector<int> entries;
    for (int vertex : iTriangles)
      entries.push_back(vertex - 1);
    mesh->AddTriangles(static_cast<int>(iCoords.size() / 3), iCoords.data(), static_cast<int>(entries.size() / 3),
                       entries.data());
    mesh->EndOfModification();
    return mesh;
  }

  std::vector<KORRootContainerTOV*> _reread;
};

template <class Itf>
Itf* CloudFirstOf(const std::vector<KORBaseUnknown*>& iObjects)
{
  for (KORBaseUnknown* object : iObjects)
    if (auto* typed = dynamic_cast<Itf*>(object))
      return typed;
  return nullptr;
}

// The coordinates of the points of a cell, position by position.
std::vector<double> CloudCellCoords(const KORCldUniCell* iCell)
{
  std::vector<double> coords;
  for (int num = 1; num <= iCell->GetNbPoints(1); ++num)
  {
    double xyz[3];
    iCell->GetIdxCoords(iCell->GetIndex(num), xyz);
    coords.insert(coords.end(), xyz, xyz + 3);
  }
  return coords;
}

const std::vector<double> CloudSquare = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0};
} // namespace

TEST_F(KORCloudBodyTest, OptimizeMemoryKeepsExactlyThePointsInUseAlsoAfterLoadAndClone)
{
  // Four points; a cloud cell uses the 2nd and the 4th.
  KORCldCloud* cloud = Factory()->CreateCldCloud(nullptr);
  KORCldSetOfPoints* set = cloud->GetSetOfPoints();
  int* indexes = nullptr;
  set->AddPoints(4, CloudSquare.data(), indexes);
  delete[] indexes;
  cloud->AddPoint(2);
  cloud->AddPoint(4);
  const std::vector<double> used = {1, 0, 0, 0, 1, 0};

  // Read back (the sharing list is not in the records) and cloned, the set still keeps those points.
  const std::vector<KORBaseUnknown*> read = Reread(KORTOVWriteRoot(_root));
  KORCloneManager cloner(Factory(), KORCloneManager::KORCloneDuplicateAll);
  cloner.Add(cloud, nullptr);
  cloner.Run();
  auto* clone = dynamic_cast<KORCldCloud*>(cloner.ReadImage(cloud));
  ASSERT_NE(clone, nullptr);
  auto* readCloud = CloudFirstOf<KORCldCloud>(read);
  ASSERT_NE(readCloud, nullptr);
  for (KORCldCloud* cell : {cloud, readCloud, clone})
  {
    cell->GetSetOfPoints()->OptimizeMemory();
    EXPECT_EQ(cell->GetSetOfPoints()->GetNbPoints(), 2);
    EXPECT_EQ(cell->GetIndex(1), 1);
    EXPECT_EQ(cell->GetIndex(2), 2);
    EXPECT_EQ(CloudCellCoords(cell), used);
  }
}

TEST_F(KORCloudBodyTest, ARemovedCellReleasesItsGeometryAndItsSetOfPoints)
{
  const long before = _working->GetObjectsCount();
  KORCldGrid* grid = Factory()->CreateCldGrid(nullptr);
  KORCldSetOfPoints* set = grid->GetSetOfPoints();
  KORCldUniCellGeo* geometry = grid->GetGeometry();
  ASSERT_NE(geometry, nullptr);
  EXPECT_EQ(geometry->GetSetOfPoints(), set);
  EXPECT_EQ(_working->GetObjectsCount(), before + 3);
  // The set, asked to go while in use, goes with its last user.
  EXPECT_EQ(_working->Remove(set), 0);
  EXPECT_EQ(_working->Remove(grid), 1);
  EXPECT_EQ(_working->Remove(geometry), 1);
  EXPECT_EQ(_working->GetObjectsCount(), before);
}

TEST_F(KORCloudBodyTest, SearchIndexGivesEachPointOnceByIncreasingDistance)
{
  KORCldCloud* cloud = Factory()->CreateCldCloud(nullptr);
  const std::vector<double> coords = {3, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 0.5, 5, 5, 5};
  cloud->AddPoints(5, coords.data());
  cloud->AddPoint(1);  // the first point twice in the cell
  cloud->EndOfModification();
  const double origin[3] = {0, 0, 0};
  KORRawCollint found;
  KORRawColldouble distances;
  // Exactly at the radius is inside.
  cloud->SearchIndex(origin, found, distances, 3.0);
  ASSERT_EQ(found.Size(), 4);
  const std::vector<int> expected = {4, 2, 3, 1};
  const std::vector<double> expectedDistances = {0.5, 1.0, 2.0, 3.0};
  for (int k = 1; k <= found.Size(); ++k)
  {
    EXPECT_EQ(found[k], expected[static_cast<std::size_t>(k - 1)]);
    EXPECT_NEAR(distances[k], expectedDistances[static_cast<std::size_t>(k - 1)], 1e-6);
  }
}

TEST_F(KORCloudBodyTest, ConnexitiesOfSmallMeshes)
{
  struct Case
  {
    const char* name;
    std::vector<int> triangles;
    int closed;
    int manifold;
    int orientable;
  };
  // Points 1 to 4 of a tetrahedron.
  const std::vector<double> tetra = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1};
  const Case cases[] = {
    {"shared edge crossed both ways", {1, 2, 3, 1, 3, 4}, 0, 1, 1},
    {"shared edge crossed the same way", {1, 2, 3, 1, 4, 3}, 0, 1, 1},
    {"closed tetrahedron", {1, 3, 2, 1, 2, 4, 2, 3, 4, 1, 4, 3}, 1, 1, 1},
    {"three triangles on one edge", {1, 2, 3, 1, 3, 4, 1, 3, 2}, 0, 0, 0},
  };
  for (const Case& c : cases)
  {
    KORCldPolygon* mesh = NewMesh(c.name[0] == 's' ? CloudSquare : tetra, c.triangles);
    EXPECT_EQ(mesh->IsClosed(), c.closed) << c.name;
    EXPECT_EQ(mesh->IsManifold(), c.manifold) << c.name;
    if (c.manifold)
    {
      EXPECT_EQ(mesh->IsOrientable(), c.orientable) << c.name;
    }
    EXPECT_EQ(mesh->GetNbVertices(), 4) << c.name;
  }

  // (1, 2, 3) and (1, 3, 4) are neighbours across (3, 1) and (1, 3); the mirrored second triangle
  // still has its normal on the same side once oriented.
  KORCldPolygon* twice = NewMesh(CloudSquare, {1, 2, 3, 1, 3, 4});
  int vertices[3];
  int neighbours[3];
  twice->GetTriangle(1, vertices, neighbours);
  EXPECT_EQ((std::array<int, 3>{neighbours[0], neighbours[1], neighbours[2]}), (std::array<int, 3>{0, 0, 2}));
  twice->GetTriangle(2, vertices, neighbours);
  EXPECT_EQ((std::array<int, 3>{neighbours[0], neighbours[1], neighbours[2]}), (std::array<int, 3>{1, 0, 0}));
  KORCldPolygon* mirrored = NewMesh(CloudSquare, {1, 2, 3, 1, 4, 3});
  double n1[3];
  double n2[3];
  mirrored->ComputeTriangleNormal(1, n1, 1);
  mirrored->ComputeTriangleNormal(2, n2, 1);
  EXPECT_NEAR(n1[2], 1.0, 1e-12);
  EXPECT_NEAR(n2[2], 1.0, 1e-12);

  // Flipping the diagonal (1, 3) gives (1, 2, 4) and (2, 3, 4), still neighbours.
  twice->FlipEdge(1, 3);
  std::vector<std::array<int, 3>> flipped;
  for (int t = 1; t <= 2; ++t)
  {
    twice->GetTriangle(t, vertices, neighbours);
    flipped.push_back({vertices[0], vertices[1], vertices[2]});
  }
  EXPECT_EQ(flipped, (std::vector<std::array<int, 3>>{{1, 2, 4}, {2, 3, 4}}));
  int t = 0;
  int other = 0;
  twice->GetNeighbours(2, 4, t, other);
  EXPECT_EQ(t, 1);
  EXPECT_EQ(other, 2);

  // The free edges of one triangle: one closed scan of four points, the first repeated.
  KORCldPolygon* single = NewMesh(CloudSquare, {1, 2, 3});
  KORCldSetOfScans* edges = single->FreeEdges();
  ASSERT_NE(edges, nullptr);
  ASSERT_EQ(edges->GetNbScans(), 1);
  KORCldScan* border = edges->GetScan(1);
  EXPECT_EQ(border->GetNbPoints(1), 4);
  EXPECT_EQ(border->GetIndex(1), border->GetIndex(4));
  EXPECT_EQ(border->IsAFreeEdge(), 1);
}

TEST_F(KORCloudBodyTest, PolygonCellsKeepTheirVertexAndTriangleFlags)
{
  KORCldPolygon* mesh = NewMesh(CloudSquare, {1, 2, 3, 1, 3, 4});
  EXPECT_EQ(mesh->IsAVertex(2), 1);
  const KORCldFlgTriangle flag = mesh->GetTriangleFlag(1);
  EXPECT_TRUE(flag.IsValid() && flag.IsActive() && flag.IsVisible());
  // Removing triangle 1 keeps the bits of the shared vertices 1 and 3, clears vertex 2's.
  mesh->RemoveTriangle(1);
  EXPECT_EQ(mesh->IsAVertex(2), 0);
  EXPECT_EQ(mesh->IsAVertex(1), 1);
  EXPECT_EQ(mesh->IsAVertex(3), 1);
  EXPECT_EQ(mesh->GetNbVertices(), 3);
  EXPECT_EQ(KORRaisedBy([&] { mesh->GetTriangleFlag(3); }).key, "GeoObInInvalidInputValueBetween");

  // Vertices that are no points of the cell, and entries that are no points of the set, are refused.
  const int outside[3] = {1, 2, 9};
  EXPECT_NE(KORRaisedBy([&] { mesh->AddTriangle(outside); }).id, 0u);
  const int badEntries[2] = {1, 40};
  const int triangle[3] = {0, 1, 0};
  EXPECT_NE(KORRaisedBy([&] { mesh->AddTriangles(2, badEntries, 1, triangle); }).id, 0u);
  EXPECT_EQ(mesh->GetNbTriangles(1), 2);

  // A sub-mesh: its own points in the order of the triangle's vertices, copies of the flags.
  mesh->SetTriangleSelected(2);
  const int pick[1] = {2};
  KORCldPolygon* sub = mesh->ExtractSubPolygon(1, pick);
  ASSERT_NE(sub, nullptr);
  EXPECT_EQ(sub->GetNbPoints(1), 3);
  EXPECT_EQ(sub->GetNbTriangles(1), 1);
  EXPECT_EQ(sub->IsTriangleSelected(1), 1);
  EXPECT_EQ(sub->GetSetOfPoints(), mesh->GetSetOfPoints());
}

TEST_F(KORCloudBodyTest, ABodyOfEveryCellKindSurvivesSaveAndLoad)
{
  KORCldBody* body = Factory()->CreateCldBody(nullptr);
  ASSERT_NE(body, nullptr);
  std::vector<double> coords;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 3; ++j)
      coords.insert(coords.end(), {static_cast<double>(i), static_cast<double>(j), 0.1 * i * j});
  int* indexes = nullptr;
  body->AddPoints(12, coords.data(), indexes);
  delete[] indexes;

  KORCldCloud* cloud = Factory()->CreateCldCloud(body);
  cloud->AddPoints(3, std::vector<int>{1, 5, 9}.data());
  KORCldScan* scan = Factory()->CreateCldScan(body);
  scan->AddPoints(4, std::vector<int>{1, 2, 3, 6}.data());
  scan->SetClosed(1);
  KORCldGrid* grid = Factory()->CreateCldGrid(body);
  for (int line = 0; line < 4; ++line)
    grid->AddLine(3, std::vector<int>{3 * line + 1, 3 * line + 2, 3 * line + 3}.data());
  KORCldPolygon* mesh = Factory()->CreateCldPolygon(body);
  mesh->AddTriangles(4, std::vector<int>{1, 2, 4, 5}.data(), 2, std::vector<int>{0, 1, 3, 0, 3, 2}.data());
  mesh->SetTriangleInvisible(2);
  KORCldSetOfScans* scans = grid->ConvertInScans();
  KORCldSetOfGrids* grids = Factory()->CreateCldSetOfGrids(body);
  grids->AddGrid(grid);
  for (KORCldCell* cell : std::initializer_list<KORCldCell*>{cloud, scan, grid, mesh, scans, grids})
  {
    ASSERT_EQ(cell->GetSetOfPoints(), body->GetSetOfPoints());
    body->AddCell(cell);
  }
  body->EndOfModification();

  const KORTOVBytes saved = KORTOVWriteRoot(_root);
  const std::vector<KORBaseUnknown*> read = Reread(saved);
  ASSERT_FALSE(read.empty());
  EXPECT_EQ(KORTOVWriteRoot(_reread.back()), saved);
  auto* bodyRead = CloudFirstOf<KORCldBody>(read);
  ASSERT_NE(bodyRead, nullptr);
  KORListPtrKORCldCell cells;
  bodyRead->GetAllCells(cells, 0x0D120004u, 1);
  EXPECT_EQ(cells.Size(), 6);
  auto* meshRead = CloudFirstOf<KORCldPolygon>(read);
  ASSERT_NE(meshRead, nullptr);
  EXPECT_EQ(meshRead->GetNbTriangles(1), 2);
  EXPECT_EQ(meshRead->IsTriangleVisible(2), 0);
  EXPECT_EQ(CloudCellCoords(meshRead), CloudCellCoords(mesh));
  auto* gridRead = CloudFirstOf<KORCldGrid>(read);
  ASSERT_NE(gridRead, nullptr);
  int nu = 0;
  int nv = 0;
  gridRead->GetNbPointsUV(nu, nv);
  EXPECT_EQ(nu * nv, 12);
}

TEST_F(KORCloudBodyTest, HostileRecordsAreRefusedWithoutTouchingTheContainer)
{
  KORCldPolygon* mesh = NewMesh(CloudSquare, {1, 2, 3, 1, 3, 4});
  (void)mesh;
  const KORTOVBytes saved = KORTOVWriteRoot(_root);
  const KORTOVStreamLayout layout(saved);
  // Every 4-byte field of every record set to a huge count, to -1 and to a vertex past the points: each
  // reading either refuses the container or gives one that is saved again without a crash.
  int refused = 0;
  KORTOVCapturedOutput quiet;
  for (unsigned long record : layout.records)
  {
    const unsigned long start = record + 21;
    const unsigned long end = start + KORTOVReadU32(saved, record + 12);
    for (unsigned long at = start; at + 4 <= end; ++at)
      for (uint32_t value : {0x7FFFFFFFu, 0xFFFFFFFFu, 5u, 3u})
      {
        KORTOVBytes bytes = saved;
        KORTOVPatchU32(bytes, at, value);
        KORRaised raised;
        const std::vector<KORBaseUnknown*> read = Reread(bytes, &raised);
        const bool wasRefused = raised.id != 0 || !raised.key.empty() || !raised.text.empty();
        refused += wasRefused ? 1 : 0;
        if (auto* polygon = wasRefused ? nullptr : CloudFirstOf<KORCldPolygon>(read))
        {
          // What was accepted can be used: every position holds a point of the set, and every
          // triangle's vertices are points of the cell.
          for (int num = 1; num <= polygon->GetNbPoints(1); ++num)
            EXPECT_LE(polygon->GetIndex(num), polygon->GetSetOfPoints()->GetNbPoints()) << at << " " << value;
          for (int t = 1; t <= polygon->GetNbTriangles(1); ++t)
          {
            int vertices[3];
            int neighbours[3];
            if (KORRaisedBy([&] { polygon->GetTriangle(t, vertices, neighbours); }).id != 0)
              continue;
            for (int v : vertices)
              EXPECT_TRUE(v >= 0 && v <= polygon->GetNbPoints(1)) << at << " " << value;
          }
        }
        CloseRoot(_reread.back());
        _reread.pop_back();
      }
  }
  EXPECT_GT(refused, 0);
}

TEST_F(KORCloudBodyTest, ARefusedGridLineChangesNothing)
{
  KORCldGrid* grid = Factory()->CreateCldGrid(nullptr);
  const double line[] = {0, 0, 0, 1, 0, 0, 2, 0, 0};
  grid->AddLine(3, line);
  grid->AddLine(3, line);
  const int points = grid->GetSetOfPoints()->GetNbPoints();
  EXPECT_EQ(KORRaisedBy([&] { grid->AddLine(2, line); }).key, "GeoObInCldGridAddPoints_ERR_1202");
  const int shortLine[] = {1, 2};
  EXPECT_EQ(KORRaisedBy([&] { grid->AddLine(2, shortLine); }).key, "GeoObInCldGridAddPoints_ERR_1202");
  int nu = 0;
  int nv = 0;
  grid->GetNbPointsUV(nu, nv);
  EXPECT_EQ(nu, 3);
  EXPECT_EQ(nv, 2);
  EXPECT_EQ(grid->GetNbPoints(1), 6);
  EXPECT_EQ(grid->GetSetOfPoints()->GetNbPoints(), points);
  // Point u of line v, both from 1.
  int num = 0;
  grid->Num2DTo1D(3, 2, num);
  EXPECT_EQ(num, 6);
  double xyz[3];
  grid->GetIdxCoords(grid->GetIndex(num), xyz);
  EXPECT_EQ(xyz[0], 2.0);
}

TEST_F(KORCloudBodyTest, AnEmptySetOfPointsWritesTwoZeroCountsAndNoBox)
{
  KORCldSetOfPoints* set = Factory()->CreateCldSetOfPoints();
  EXPECT_EQ(set->GetNbPoints(), 0);
  const KORTOVBytes saved = KORTOVWriteRoot(_root);
  const KORTOVStreamLayout layout(saved);
  ASSERT_EQ(layout.records.size(), 1u);
  const unsigned long data = layout.records[0] + 21;
  // No link, no index, no point, then the box 1, 0, 0, -1, 0, 0.
  ASSERT_EQ(KORTOVReadU32(saved, layout.records[0] + 12), 4u + 4u + 4u + 48u);
  for (unsigned long at = data; at < data + 12; at += 4)
    EXPECT_EQ(KORTOVReadU32(saved, at), 0u) << at - data;
  const double box[6] = {1, 0, 0, -1, 0, 0};
  for (int k = 0; k < 6; ++k)
  {
    double value = 0.0;
    std::memcpy(&value, saved.data() + data + 12 + 8 * k, 8);
    EXPECT_EQ(value, box[k]) << k;
  }
  const std::vector<KORBaseUnknown*> read = Reread(saved);
  auto* readSet = CloudFirstOf<KORCldSetOfPoints>(read);
  ASSERT_NE(readSet, nullptr);
  EXPECT_EQ(readSet->GetNbPoints(), 0);
  EXPECT_EQ(KORTOVWriteRoot(_reread.back()), saved);
}

TEST_F(KORCloudBodyTest, ExportedMeshesFollowTheOrientationAndLeaveTheInformationWords)
{
  // The second triangle crosses the shared edge (1, 3) the same way: it is exported turned, with its
  // neighbour across its new edge 0 (entries 0 to 1).
  KORCldPolygon* mesh = NewMesh(CloudSquare, {1, 2, 3, 1, 4, 3});
  KORCldSetOfPoints* set = mesh->GetSetOfPoints();
  for (int index = 1; index <= set->GetNbPoints(); ++index)
    set->SetInfo(index, 100u + index);
  int nbPoints = 0;
  int nbTriangles = 0;
  double* coords = nullptr;
  double* normals = nullptr;
  int* triangles = nullptr;
  int* neighbours = nullptr;
  mesh->GetTriangles(nbPoints, coords, normals, nbTriangles, triangles, neighbours, 0);
  ASSERT_EQ(nbPoints, 4);
  ASSERT_EQ(nbTriangles, 2);
  EXPECT_EQ((std::vector<int>(triangles, triangles + 6)), (std::vector<int>{0, 1, 2, 0, 2, 3}));
  EXPECT_EQ((std::vector<int>(neighbours, neighbours + 6)), (std::vector<int>{-1, -1, 1, 0, -1, -1}));
  // Both triangles turn the same way: every vertex normal is +z.
  for (int p = 0; p < nbPoints; ++p)
    EXPECT_NEAR(normals[3 * p + 2], 1.0, 1e-12) << p;
  delete[] coords;
  delete[] normals;
  delete[] triangles;
  delete[] neighbours;
  for (int index = 1; index <= set->GetNbPoints(); ++index)
  {
    unsigned int info = 0;
    set->GetInfo(index, info);
    EXPECT_EQ(info, 100u + index);
  }
}

TEST_F(KORCloudBodyTest, TheSetOfPointsNumbersItsPointsAndItsSharingEntities)
{
  KORCldSetOfPoints* first = Factory()->CreateCldSetOfPoints();
  // Appended points take consecutive indexes, across pages; coordinates are kept in single precision.
  const int count = 3000;
  std::vector<double> coords;
  for (int i = 0; i < count; ++i)
    coords.insert(coords.end(), {0.1 * i, 1.0 / 3.0, -2.0 * i});
  int* indexes = nullptr;
  ASSERT_EQ(first->AddPoints(count, coords.data(), indexes), 1);
  ASSERT_NE(indexes, nullptr);
  for (int i = 0; i < count; ++i)
    ASSERT_EQ(indexes[i], i + 1);
  delete[] indexes;
  double xyz[3];
  first->GetCoords(2000, xyz);
  EXPECT_EQ(xyz[0], static_cast<double>(static_cast<float>(0.1 * 1999)));
  EXPECT_EQ(xyz[1], static_cast<double>(1.0f / 3.0f));
  for (int bad : {0, count + 1})
  {
    const KORRaised raised = KORRaisedBy([&] { first->GetCoords(bad, xyz); });
    EXPECT_EQ(raised.key, "GeoObInInvalidInputValueBetween") << bad;
  }

  // An entity moved to another set is in that set's sharing list only.
  KORCldCloud* cloud = Factory()->CreateCldCloud(nullptr);
  KORCldSetOfPoints* former = cloud->GetSetOfPoints();
  KORListPtrKORITOVObject sharing;
  former->GetSoPEntities(sharing);
  EXPECT_EQ(sharing.Size(), 2);  // the cell and its geometry
  cloud->SetSetOfPoints(first);
  former->GetSoPEntities(sharing);
  EXPECT_EQ(sharing.Size(), 1);
  first->GetSoPEntities(sharing);
  EXPECT_EQ(sharing.Size(), 1);
  EXPECT_EQ(sharing[1], static_cast<KORITOVObject*>(cloud));
}
