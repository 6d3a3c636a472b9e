#include "KORCldBody.h"
#include "KORCldGrid.h"
#include "KORCldGridGeo.h"
#include "KORCldScan.h"
#include "KORCldSetOfPoints.h"
#include "KORChildProcess.h"
#include "KORGeoFactory.h"
#include "KORGeoFactoryTOV.h"
#include "KORTOVObject.h"
#include "Support/KORTOVTestObjects.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
class KORCloudCreationTest : public KORTOVFactoryFixture
{
protected:
  KORGeoFactory* Factory() const { return _root->GetFactory(); }

  // The objects of the working container in ring order.
  std::vector<KORTOVObject*> Ring() const
  {
    std::vector<KORTOVObject*> objects;
    for (KORBaseUnknown* child = _working->GetNextChild(nullptr); child; child = _working->GetNextChild(child))
      objects.push_back(KORTOVObject::GetImpl(child));
    return objects;
  }

  // How many times iText is in iOutput.
  static int Occurrences(const std::string& iOutput, const std::string& iText)
  {
    int count = 0;
    for (std::size_t at = iOutput.find(iText); at != std::string::npos; at = iOutput.find(iText, at + 1))
      ++count;
    return count;
  }
};
} // namespace

TEST_F(KORCloudCreationTest, ACellIsMadeWithItsGeometryOnTheEntitysPoints)
{
  const unsigned long lastTag = _working->GetObjectNumber();
  KORCldGrid* grid = Factory()->CreateCldGrid(nullptr);
  ASSERT_NE(grid, nullptr);
  KORCldUniCellGeo* geometry = grid->GetGeometry();
  ASSERT_NE(geometry, nullptr);
  EXPECT_EQ(geometry->GetSetOfPoints(), grid->GetSetOfPoints());
  KORTOVObject* cell = KORTOVObject::GetImpl(grid);
  KORTOVObject* set = KORTOVObject::GetImpl(grid->GetSetOfPoints());
  KORTOVObject* geo = KORTOVObject::GetImpl(geometry);
  // Added to the container (where objects take their tags) as set, geometry, cell.
  EXPECT_EQ(set->GetPersistentTag(), lastTag + 1);
  EXPECT_EQ(geo->GetPersistentTag(), lastTag + 2);
  EXPECT_EQ(cell->GetPersistentTag(), lastTag + 3);
  const std::vector<KORTOVObject*> ring = Ring();
  ASSERT_GE(ring.size(), 3u);
  EXPECT_EQ((std::vector<KORTOVObject*>(ring.end() - 3, ring.end())), (std::vector<KORTOVObject*>{set, geo, cell}));

  // On an entity, the new cell shares its points; a body too.
  KORCldBody* body = Factory()->CreateCldBody(grid);
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->GetSetOfPoints(), grid->GetSetOfPoints());
  KORCldScan* scan = Factory()->CreateCldScan(body);
  EXPECT_EQ(scan->GetSetOfPoints(), grid->GetSetOfPoints());
  EXPECT_EQ(_working->GetObjectsCount(), static_cast<long>(ring.size()) + 3);
}

TEST_F(KORCloudCreationTest, RefusedGeometriesWarnOncePerKind)
{
  KOR_TEST_IN_CHILD_PROCESS();
  KORCldGrid* grid = Factory()->CreateCldGrid(nullptr);
  const long before = _working->GetObjectsCount();
  KORTOVCapturedOutput output;
  // The interface answers null for a null cell itself; the factory's own creators warn.
  auto* factory = new KORGeoFactoryTOV;
  factory->SetImpl(_root);
  for (int i = 0; i < 3; ++i)
  {
    EXPECT_EQ(Factory()->CreateCldGridGeo(grid), nullptr);
    EXPECT_EQ(factory->CreateCldScanGeoBasic(nullptr), nullptr);
  }
  EXPECT_EQ(factory->CreateCldGridGeoBasic(nullptr), nullptr);
  factory->Release();
  EXPECT_EQ(_working->GetObjectsCount(), before);
  const std::string out = output.Out();
  EXPECT_EQ(Occurrences(out, " \x1b[31mWarning. iGrid admet deja une geometrie!  \x1b[0m\n"), 1) << out;
  EXPECT_EQ(Occurrences(out, "Warning. iScan ne doit pas etre NULL!"), 1) << out;
  EXPECT_EQ(Occurrences(out, "Warning. iGrid ne doit pas etre NULL!"), 1) << out;
}
