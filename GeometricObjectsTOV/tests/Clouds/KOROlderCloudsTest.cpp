#include "KORCloneManager.h"
#include "KORCloud.h"
#include "KORCloudOfPoints.h"
#include "KORGeoFactory.h"
#include "KORListPtrKORMathSetOfPointsND.h"
#include "KORMathBox.h"
#include "KORMathDirection.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathTransformation.h"
#include "KORMathVector.h"
#include "KORScan.h"
#include "KORTessClay.h"
#include "KORTessCloud.h"
#include "KORTessScan.h"
#include "KORTransfoManager.h"
#include "Support/KORCurveTestSupport.h"
#include "Support/KORTOVStreamImages.h"
#include "Support/KORTOVTestObjects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace
{
class KOROlderCloudsTest : public KORTOVFactoryFixture
{
protected:
  KORGeoFactory* Factory() const { return _root->GetFactory(); }

  KORCloud* NewCloud(const std::vector<float>& iCoords, double iDistance = 0.0, const float* iNormals = nullptr)
  {
    return Factory()->CreateCloud(static_cast<long>(iCoords.size() / 3), iCoords.data(), iNormals, nullptr,
                                  iDistance);
  }

  KORScan* NewScan(const std::vector<float>& iCoords, std::vector<long> iSizes)
  {
    return Factory()->CreateScan(static_cast<long>(iCoords.size() / 3), iCoords.data(), nullptr, nullptr,
                                 static_cast<long>(iSizes.size()), iSizes.data(), 0.0);
  }

  static void Move(KORGeoFactory* iFactory, KORGeometry* iObject, const KORMathTransformation& iTransformation)
  {
    KORTransfoManager mover(iTransformation, iFactory, KORTransfoManager::KORTransfoReplaceAll);
    mover.Add(iObject, nullptr);
    KORTOVObject::GetImpl(iObject)->Move3D(mover);
  }

  // The objects of a container read back from iBytes, in ring order.
  std::vector<KORBaseUnknown*> Reread(const KORTOVBytes& iBytes)
  {
    _reread.push_back(NewRoot());
    EXPECT_EQ(KORTOVReadError(_reread.back(), iBytes), 0u);
    std::vector<KORBaseUnknown*> objects;
    KORTOVContainer* container = _reread.back()->GetImplicitContainer();
    for (KORBaseUnknown* child = container->GetNextChild(nullptr); child; child = container->GetNextChild(child))
      objects.push_back(child);
    return objects;
  }

  void TearDown() override
  {
    for (KORRootContainerTOV* root : _reread)
      CloseRoot(root);
    KORTOVFactoryFixture::TearDown();
  }

  std::vector<KORRootContainerTOV*> _reread;
};

// Every point of the cloud is found at its own place through the box grid.
void ExpectEveryPointFound(const KORCloud* iCloud)
{
  for (long i = 0; i < iCloud->GetNumberOfPoints(); ++i)
    EXPECT_EQ(iCloud->GetPointIndex(iCloud->GetPoint(i)), i) << "point " << i;
}

// A grid of nx by ny points spaced by iStep in the plane z = 0.
std::vector<float> OlderPlaneGrid(int iNx, int iNy, float iStep)
{
  std::vector<float> coords;
  for (int i = 0; i < iNx; ++i)
    for (int j = 0; j < iNy; ++j)
      coords.insert(coords.end(), {i * iStep, j * iStep, 0.f});
  return coords;
}
} // namespace

TEST_F(KOROlderCloudsTest, CharacteristicDistanceAndBoxGrid)
{
  // The mean distance to the nearest neighbour, times 1.1, sampled; neighbours nearer than the square
  // root of 1e-5 do not count, and nothing goes below 1e-5.
  struct Case
  {
    const char* name;
    std::vector<float> coords;
    double distance;
  };
  const Case cases[] = {
    {"three on a line", {0, 0, 0, 1, 0, 0, 3, 0, 0}, 1.1 * (1.0 + 1.0 + 2.0) / 3.0},
    {"coincident", {2, 2, 2, 2, 2, 2, 2, 2, 2}, 1.1 * std::sqrt(1e-5)},
    {"one point", {1, 2, 3}, 1e-5},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(NewCloud(c.coords)->GetCharacteristicDistance(), c.distance, 1e-6 * c.distance) << c.name;

  // Boxes of 50 characteristic distances, at most 100 per axis, over the box of the points (widened by
  // (extent + 1) 1e-6 at each end).
  for (const auto& [extent, boxes] : {std::pair{10.f, 5}, std::pair{1000.f, 100}})
  {
    KORCloud* cloud = NewCloud({0, 0, 0, extent, 0, 0}, 0.05);
    const double width = extent + 2.0 * (extent + 1.0) * 1e-6;
    KORMathBox first;
    cloud->GetCharacteristicBox(0, first);
    EXPECT_NEAR(first.GetHigh().GetX() - first.GetLow().GetX(), width / boxes, 1e-9 * width) << extent;
    const float below[3] = {-1.f, 0.f, 0.f};
    const float above[3] = {extent + 1.f, 0.f, 0.f};
    EXPECT_EQ(cloud->GetIndexOfCharacteristicBox(below), -1);
    EXPECT_EQ(cloud->GetIndexOfCharacteristicBox(above), -2);
    ExpectEveryPointFound(cloud);
  }

  // A query inside one characteristic box gives every point of that box.
  KORCloud* grid = NewCloud(OlderPlaneGrid(40, 40, 1.f), 0.05);
  const float corner[3] = {0.1f, 0.1f, 0.f};
  const long box = grid->GetIndexOfCharacteristicBox(corner);
  long inBox = 0;
  grid->GetPointsInACharacteristicBox(box, inBox);
  long found = 0;
  std::unique_ptr<float[]> points(grid->GetPointsInABox(KORMathBox(0.2, 0.2, -0.1, 0.3, 0.3, 0.1), found));
  EXPECT_GT(inBox, 1);
  EXPECT_EQ(found, inBox);
}

TEST_F(KOROlderCloudsTest, EditingKeepsTheGridAndTheActivityRight)
{
  KORCloud* cloud = NewCloud(OlderPlaneGrid(20, 20, 1.f), 0.02);
  const long n = cloud->GetNumberOfPoints();
  EXPECT_EQ(cloud->GetNumberOfActivePoints(), n);
  cloud->InvertActivity();
  EXPECT_EQ(cloud->GetNumberOfActivePoints(), 0);
  cloud->InvertActivity();

  // Removing a point lowers the count by one, and the boxes after it follow.
  cloud->UnsetActivityForAPoint(n - 1);
  cloud->RemoveAPoint(n - 2);
  EXPECT_EQ(cloud->GetNumberOfPoints(), n - 1);
  EXPECT_EQ(cloud->IsPointActive(n - 2), 0);
  cloud->RemoveAPoint(0);
  EXPECT_EQ(cloud->GetNumberOfPoints(), n - 2);
  ExpectEveryPointFound(cloud);

  // A point inserted far outside: the grid is made anew over the grown box before the re-sort.
  const float far[3] = {500.f, -300.f, 40.f};
  cloud->InsertAPointAtPosition(0, far, nullptr);
  EXPECT_EQ(cloud->GetNumberOfPoints(), n - 1);
  ExpectEveryPointFound(cloud);

  // The first point of an empty cloud makes its box.
  KORCloud* empty = NewCloud({});
  const float first[3] = {5.f, 6.f, 7.f};
  empty->InsertAPointAtPosition(0, first, nullptr);
  KORMathBox box;
  empty->GetBoundingBox(box);
  EXPECT_FALSE(box.IsEmpty());
  ExpectEveryPointFound(empty);

  // Accessors check their index.
  for (long bad : {-1L, n - 1})
    EXPECT_EQ(KORRaisedBy([&] { cloud->GetPoint(bad); }).id, 0x20006u) << bad;
}

TEST_F(KOROlderCloudsTest, TransformationsMoveNormalsAndKeepTheGrid)
{
  const std::vector<float> coords = OlderPlaneGrid(10, 10, 1.f);
  std::vector<float> normals;
  for (std::size_t i = 0; i < coords.size() / 3; ++i)
    normals.insert(normals.end(), {static_cast<float>(M_SQRT1_2), static_cast<float>(M_SQRT1_2), 0.f});
  KORCloud* cloud = NewCloud(coords, 0.0, normals.data());

  // A stretch by 2 along x: a plane's normal follows the inverse transpose, made unit again.
  Move(Factory(), cloud, KORMathTransformation(2, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0));
  const KORMathDirection expected(0.5, 1.0, 0.0);
  for (long i = 0; i < cloud->GetNumberOfPoints(); ++i)
  {
    const float* normal = cloud->GetNormal(i);
    EXPECT_NEAR(normal[0], expected.GetX(), 1e-6);
    EXPECT_NEAR(normal[1], expected.GetY(), 1e-6);
    EXPECT_NEAR(normal[2], 0.0, 1e-6);
  }
  ExpectEveryPointFound(cloud);

  // A rotation of a quarter turn about z, then a translation: every point still in its box.
  Move(Factory(), cloud, KORMathTransformation(0, 1, 0, -1, 0, 0, 0, 0, 1, 0, 0, 0));
  ExpectEveryPointFound(cloud);
  const float* normal = cloud->GetNormal(0);
  EXPECT_NEAR(normal[0], -expected.GetY(), 1e-6);
  EXPECT_NEAR(normal[1], expected.GetX(), 1e-6);
  Move(Factory(), cloud, KORMathTransformation(KORMathVector(5, 6, 7)));
  ExpectEveryPointFound(cloud);
}

TEST_F(KOROlderCloudsTest, ScansNumberTheirLinesAndRefusePointsWithoutScan)
{
  KORScan* scan = NewScan(OlderPlaneGrid(3, 4, 1.f), {4, 4, 4});
  const long n = scan->GetNumberOfPoints();
  ASSERT_EQ(scan->GetNumberOfScans(), 3);
  EXPECT_EQ(scan->GetNumberOfPointsForOneScan(2), 4);
  EXPECT_EQ(scan->GetScanIndexFromPointIndex(5), 1);
  EXPECT_EQ(scan->GetScanIndexFromPointIndex(n), 2);
  EXPECT_EQ(scan->GetScanIndexFromPointIndex(n + 1), -1);
  // Consecutive points one apart: 1.1 times 1.
  EXPECT_NEAR(scan->GetCharacteristicDistance(), 1.1, 1e-6);
  KORMathBox line;
  scan->GetBoundingBoxForOneScan(1, line);
  EXPECT_NEAR(line.GetLow().GetX(), 1.0 - 1e-6, 1e-9);
  const float near[3] = {1.f, 2.1f, 0.f};
  EXPECT_EQ(scan->GetPointIndex(near), 6);

  scan->RemoveAPoint(5);
  EXPECT_EQ(scan->GetNumberOfPoints(), n - 1);
  EXPECT_EQ(scan->GetIndexOfFirstPointForAScan(2), 7);
  EXPECT_EQ(KORRaisedBy([&] { scan->GetPoint(n - 1); }).id, 0x20006u);

  // Points without any scan, or sizes running past the points, are refused and nothing is made.
  const long before = _working->GetObjectsCount();
  EXPECT_EQ(KORRaisedBy([&] { NewScan({0, 0, 0, 1, 0, 0}, {}); }).id, 0x20005u);
  EXPECT_EQ(KORRaisedBy([&] { NewScan({0, 0, 0, 1, 0, 0}, {3, 0}); }).id, 0x20006u);
  EXPECT_EQ(_working->GetObjectsCount(), before);

  // The dump lists the first indexes of the scans there are, at most ten.
  KORTOVCapturedOutput output;
  KORTOVObject::GetImpl(scan)->Dump(KORTOVOutput::_std_out);
  EXPECT_NE(output.Out().find(" Number Of Scans = 3\n 0 4 7\n"), std::string::npos) << output.Out();
}

TEST_F(KOROlderCloudsTest, CloudsOfPointsAddressTheirScans)
{
  KORListPtrKORMathSetOfPointsND scans;
  for (long count : {3L, 2L})
  {
    auto* set = new KORMathSetOfPointsND(3);
    for (long i = 0; i < count; ++i)
    {
      const double p[3] = {static_cast<double>(i), static_cast<double>(count), 0.0};
      set->AddPoint(p);
    }
    scans.Append(set);
  }
  KORCloudOfPoints* cloud = Factory()->CreateCloudOfPoints(scans, 0.5);
  ASSERT_EQ(cloud->GetNumberOfPoints(), 5);
  EXPECT_EQ(cloud->GetPoint(3).GetY(), 2.0);
  EXPECT_EQ(cloud->GetPoint(3).GetX(), 0.0);
  EXPECT_EQ(cloud->GetNumberOfActivePoints(), 5);

  // An inserted point is active, the others keep their state.
  cloud->SetPointActivity(0L, 0);
  cloud->InsertAt(0, 0, KORMathPoint(9, 9, 9), KORMathVector(0, 0, 1));
  EXPECT_NE(cloud->IsPointActive(0L), 0);
  EXPECT_EQ(cloud->IsPointActive(1L), 0);
  EXPECT_EQ(cloud->GetNumberOfPointsOnScan(0), 4);
  long globals[6] = {};
  cloud->GetActivePointsGlobIndices(globals);
  EXPECT_EQ((std::vector<long>(globals, globals + 5)), (std::vector<long>{0, 2, 3, 4, 5}));

  // Located within the tolerance on each axis; nothing outside the inflated box.
  KORMathPoint near(1.05, 3.0, 0.0);
  long scan = 0;
  long index = 0;
  cloud->Locate(near, 0.1, scan, index);
  EXPECT_EQ(scan, 0);
  EXPECT_EQ(index, 2);
  KORMathPoint outside(100, 0, 0);
  long global = 0;
  cloud->Locate(outside, 0.1, global);
  EXPECT_EQ(global, -1);

  cloud->RemoveScan(0);
  EXPECT_EQ(cloud->GetNumberOfPoints(), 2);
  EXPECT_EQ(cloud->GetNumberOfActivePoints(), 2);
  EXPECT_EQ(KORRaisedBy([&] { cloud->GetPoint(2L); }).id, 0x20006u);
  EXPECT_EQ(KORRaisedBy([&] { cloud->SetNormal(0L, KORMathVector(0, 0, 1)); }).id, 0x2001bu);

  // An empty list is refused and nothing stays in the container.
  const long before = _working->GetObjectsCount();
  KORListPtrKORMathSetOfPointsND none;
  EXPECT_EQ(KORRaisedBy([&] { Factory()->CreateCloudOfPoints(none, 1.0); }).id, 0x20005u);
  KORListPtrKORMathSetOfPointsND flat;
  KORMathSetOfPointsND plane(2);
  flat.Append(&plane);
  EXPECT_EQ(KORRaisedBy([&] { Factory()->CreateCloudOfPoints(flat, 1.0); }).id, 0x20006u);
  EXPECT_EQ(_working->GetObjectsCount(), before);
}

TEST_F(KOROlderCloudsTest, TessellationsKeepTheirPrimitivesOnTheirReference)
{
  KORCloud* cloud = NewCloud({0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 0});
  const long primitives[] = {0, 1, 2, 1, 3, 2};
  const long neighbours[] = {-1, 1, -1, -1, -1, 0};
  KORTessCloud* tess = Factory()->CreateTessCloud(cloud, 2, primitives, neighbours, nullptr);
  EXPECT_EQ(tess->GetReference(), cloud);
  EXPECT_EQ(tess->GetNumberOfActivePrimitives(), 2);
  EXPECT_EQ(tess->GetPrimitivesInABox(0), nullptr);
  tess->UnsetActivityForAPrimitive(0);
  tess->RemoveAPrimitive(1);
  EXPECT_EQ(tess->GetNumberOfPrimitives(), 1);
  EXPECT_EQ(tess->IsPrimitiveActive(0), 0);
  EXPECT_EQ(KORRaisedBy([&] { tess->IsPrimitiveActive(1); }).id, 0x20006u);

  // A vertex that is no point of the reference is refused.
  const long before = _working->GetObjectsCount();
  const long outside[] = {0, 1, 4};
  EXPECT_EQ(KORRaisedBy([&] { Factory()->CreateTessCloud(cloud, 1, outside, neighbours, nullptr); }).id, 0x20006u);
  EXPECT_EQ(_working->GetObjectsCount(), before);

  // Moving the tessellation moves its reference.
  Move(Factory(), tess, KORMathTransformation(KORMathVector(0, 0, 2)));
  EXPECT_EQ(cloud->GetPoint(3)[2], 2.f);
}

TEST_F(KOROlderCloudsTest, OlderObjectsSurviveSaveLoadAndClone)
{
  std::vector<float> normals(3 * 12, 0.f);
  for (std::size_t i = 2; i < normals.size(); i += 3)
    normals[i] = 1.f;
  KORCloud* cloud = NewCloud(OlderPlaneGrid(3, 4, 1.f), 0.0, normals.data());
  cloud->UnsetActivityForAPoint(4);
  KORScan* scan = NewScan(OlderPlaneGrid(2, 5, 0.5f), {5, 5});
  const long primitives[] = {0, 1, 5};
  const long neighbours[] = {0, 0, 0};
  Factory()->CreateTessCloud(cloud, 1, primitives, neighbours, nullptr);
  Factory()->CreateTessScan(scan, 1, primitives, neighbours, nullptr);
  KORListPtrKORMathSetOfPointsND sets;
  auto* set = new KORMathSetOfPointsND(3);
  const double p[3] = {1, 2, 3};
  set->AddPoint(p);
  sets.Append(set);
  Factory()->CreateCloudOfPoints(sets, 0.25);

  // A scan without a box writes none and reads back without one; with one, it keeps it.
  const KORTOVBytes saved = KORTOVWriteRoot(_root);
  const std::vector<KORBaseUnknown*> read = Reread(saved);
  ASSERT_EQ(read.size(), 5u);
  EXPECT_EQ(KORTOVWriteRoot(_reread.back()), saved);
  const auto* cloudRead = dynamic_cast<KORCloud*>(read[0]);
  ASSERT_NE(cloudRead, nullptr);
  EXPECT_EQ(cloudRead->IsPointActive(4), 0);
  ExpectEveryPointFound(cloudRead);
  const auto* tessRead = dynamic_cast<KORTessScan*>(read[3]);
  ASSERT_NE(tessRead, nullptr);
  EXPECT_EQ(tessRead->GetReference(), dynamic_cast<KORScan*>(read[1]));
  KORMathBox box;
  scan->GetBoundingBox(box);
  EXPECT_NE(KORTOVWriteRoot(_root), saved);

  // A clone is the same object, on the image of its reference.
  KORCloneManager cloner(Factory(), KORCloneManager::KORCloneDuplicateAll);
  cloner.Add(scan, nullptr);
  cloner.Run();
  auto* clone = dynamic_cast<KORScan*>(cloner.ReadImage(scan));
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(clone->GetNumberOfScans(), 2);
  EXPECT_EQ(clone->GetIndexOfFirstPointForAScan(1), 5);
}

TEST_F(KOROlderCloudsTest, HostileRecordsOfOlderCloudsAreRefused)
{
  KORCloud* cloud = NewCloud(OlderPlaneGrid(2, 3, 1.f));
  KORScan* scan = NewScan(OlderPlaneGrid(2, 3, 1.f), {3, 3});
  const long primitives[] = {0, 1, 3};
  const long neighbours[] = {0, 0, 0};
  Factory()->CreateTessCloud(cloud, 1, primitives, neighbours, nullptr);
  Factory()->CreateTessScan(scan, 1, primitives, neighbours, nullptr);
  KORListPtrKORMathSetOfPointsND sets;
  auto* set = new KORMathSetOfPointsND(3);
  const double p[3] = {1, 2, 3};
  set->AddPoint(p);
  sets.Append(set);
  Factory()->CreateCloudOfPoints(sets, 0.25);
  const KORTOVBytes saved = KORTOVWriteRoot(_root);
  const KORTOVStreamLayout layout(saved);
  KORTOVCapturedOutput quiet;
  int refused = 0;
  for (unsigned long record : layout.records)
  {
    const unsigned long start = record + 21;
    const unsigned long end = start + KORTOVReadU32(saved, record + 12);
    for (unsigned long at = start; at + 4 <= end; at += 2)
      for (uint32_t value : {0x7FFFFFFFu, 0xFFFFFFFFu, 7u})
      {
        KORTOVBytes bytes = saved;
        KORTOVPatchU32(bytes, at, value);
        KORRootContainerTOV* root = NewRoot();
        const KORRaised raised = KORRaisedBy([&] {
          KORTOVStream stream(bytes.data(), static_cast<unsigned long>(bytes.size()), 0);
          root->ReadFile(stream, nullptr);
        });
        if (raised.id != 0 || !raised.key.empty() || !raised.text.empty())
          ++refused;
        else
        {
          // What was accepted can be used: every primitive's vertices are points of its reference,
          // every scan's points are within the cloud.
          KORTOVContainer* container = root->GetImplicitContainer();
          for (KORBaseUnknown* child = container->GetNextChild(nullptr); child;
               child = container->GetNextChild(child))
          {
            if (auto* tess = dynamic_cast<KORTessClay*>(child))
            {
              for (long k = 0; k < 3 * tess->GetNumberOfPrimitives(); ++k)
                EXPECT_LT(tess->GetPrimitives()[k], tess->GetReference()->GetNumberOfPoints()) << at;
            }
            if (auto* readScan = dynamic_cast<KORScan*>(child))
            {
              for (long j = 0; j < readScan->GetNumberOfScans(); ++j)
                EXPECT_LE(readScan->GetIndexOfFirstPointForAScan(j) + readScan->GetNumberOfPointsForOneScan(j),
                          readScan->GetNumberOfPoints());
            }
            if (auto* readCloud = dynamic_cast<KORCloud*>(child))
            {
              // The grid may be any that a record can hold: its answers stay within the cloud.
              for (long i = 0; i < readCloud->GetNumberOfPoints(); ++i)
                EXPECT_LT(readCloud->GetPointIndex(readCloud->GetPoint(i)), readCloud->GetNumberOfPoints()) << at;
            }
          }
        }
        CloseRoot(root);
      }
  }
  EXPECT_GT(refused, 0);
}
