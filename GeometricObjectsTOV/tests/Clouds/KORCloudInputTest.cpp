#include "KORCldBody.h"
#include "KORCldCloud.h"
#include "KORCldGrid.h"
#include "KORCldSetOfPoints.h"
#include "KORCloud.h"
#include "KORCloudOfPoints.h"
#include "KORGeoFactory.h"
#include "KORListPtrKORMathSetOfPointsND.h"
#include "KORMath3x3Matrix.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathTransformation.h"
#include "KORMathVector.h"
#include "KORRawColldouble.h"
#include "KORRawCollfloat.h"
#include "KORRawCollint.h"
#include "KORScan.h"
#include "KORTransfoManager.h"
#include "Support/KORCurveTestSupport.h"
#include "Support/KORTOVStreamImages.h"
#include "Support/KORTOVTestObjects.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace
{
constexpr double InputNaN = std::numeric_limits<double>::quiet_NaN();

class KORCloudInputTest : public KORTOVFactoryFixture
{
protected:
  KORGeoFactory* Factory() const { return _root->GetFactory(); }

  // A cloud cell of two points on its own set, a body holding it, a grid cell on the same points and an
  // older cloud of two points: what the cases change.
  void SetUp() override
  {
    KORTOVFactoryFixture::SetUp();
    _cell = Factory()->CreateCldCloud(nullptr);
    const double coords[6] = {0.5, 0.25, 1.0, 2.0, -1.0, 3.0};
    int* indexes = nullptr;
    _cell->AddPoints(2, coords, indexes);
    delete[] indexes;
    _cell->EndOfModification();
    _body = Factory()->CreateCldBody(_cell);
    _body->AddCell(_cell);
    _body->EndOfModification();
    _grid = Factory()->CreateCldGrid(_body);
    const float points[6] = {0, 0, 0, 1, 0, 0};
    _older = Factory()->CreateCloud(2, points, nullptr, nullptr, 0.0);
  }

  // Moves iObject (alone) by the linear map iLinear.
  void Move(KORGeometry* iObject, const KORMath3x3Matrix& iLinear)
  {
    const KORMathTransformation transformation(iLinear, KORMathVector());
    KORTransfoManager mover(transformation, Factory(), KORTransfoManager::KORTransfoReplaceAll);
    mover.Add(iObject, nullptr);
    KORTOVObject::GetImpl(iObject)->Move3D(mover);
  }

  // The object records of the saved working container (its own data, with the tag counter and the
  // time of the last change, left out).
  KORTOVBytes ObjectRecords() const
  {
    const KORTOVBytes bytes = KORTOVWriteRoot(_root);
    const KORTOVStreamLayout layout(bytes);
    return KORTOVBytes(bytes.begin() + static_cast<long>(layout.records.front()),
                       bytes.begin() + static_cast<long>(layout.data));
  }

  // Whether the saved working container reads back.
  bool ReadsBack()
  {
    const KORTOVBytes bytes = KORTOVWriteRoot(_root);
    KORRootContainerTOV* again = NewRoot();
    const unsigned int error = KORTOVReadError(again, bytes);
    CloseRoot(again);
    return error == 0;
  }

  KORCldCloud* _cell = nullptr;
  KORCldBody* _body = nullptr;
  KORCldGrid* _grid = nullptr;
  KORCloud* _older = nullptr;
};

// Three scans' worth of points, one of which is iBad, for the clouds of points.
KORListPtrKORMathSetOfPointsND InputScans(double iBad)
{
  KORListPtrKORMathSetOfPointsND scans;
  for (int j = 0; j < 2; ++j)
  {
    auto* set = new KORMathSetOfPointsND(3);
    for (int i = 0; i < 3; ++i)
    {
      const double p[3] = {static_cast<double>(i), static_cast<double>(j), j == 1 && i == 2 ? iBad : 0.0};
      set->AddPoint(p);
    }
    scans.Append(set);
  }
  return scans;
}
} // namespace

// A point, distance or set of points that the record's reader would refuse is refused where it comes
// in, before anything changes: the container saved afterwards is the one saved before, and it reads
// back. Before, each of these made an object whose record no reading accepted, so the whole saved
// container was lost.
TEST_F(KORCloudInputTest, WhatTheReaderWouldRefuseIsRefusedBeforeAnyChange)
{
  const double far = 1e300;
  const float huge = 3e38f;
  struct Case
  {
    const char* name;
    std::function<void()> run;
    // The input error's id; 0 for the refused record's internal error.
    unsigned int id = 0;
  };
  const Case cases[] = {
    {"cell point NaN",
     [&] {
       const double p[3] = {0.0, InputNaN, 0.0};
       int index = 0;
       _cell->AddPoint(p, index);
     }},
    {"cell point 1e300 (an infinite float)",
     [&] {
       const double p[3] = {far, 0.0, 0.0};
       _cell->AddPoint(p);
     }},
    {"cell points, the last one NaN",
     [&] {
       const double p[9] = {1, 1, 1, 2, 2, 2, 3, 3, InputNaN};
       int* indexes = nullptr;
       _cell->AddPoints(3, p, indexes);
       delete[] indexes;
     }},
    {"set of points, new coordinates 1e300",
     [&] {
       const double p[3] = {0.0, 0.0, -far};
       _cell->GetSetOfPoints()->SetCoords(1, p);
     }},
    {"set of points, two new coordinates, the second NaN",
     [&] {
       const int indexes[2] = {1, 2};
       const float p[6] = {7.f, 7.f, 7.f, std::numeric_limits<float>::quiet_NaN(), 0.f, 0.f};
       _cell->GetSetOfPoints()->SetCoords(2, indexes, p);
     }},
    {"body point NaN",
     [&] {
       const float p[3] = {std::numeric_limits<float>::quiet_NaN(), 0.f, 0.f};
       int index = 0;
       _body->AddPoint(p, index);
     }},
    {"grid line with a NaN",
     [&] {
       const double p[6] = {0, 0, 0, 1, InputNaN, 0};
       int* indexes = nullptr;
       _grid->AddLine(2, p, indexes);
       delete[] indexes;
     }},
    {"body distance NaN", [&] { _body->SetCharacteristicDistance(InputNaN); }},
    {"cloud operating distance NaN",
     [&] {
       const float p[6] = {0, 0, 0, 1, 0, 0};
       Factory()->CreateCloud(2, p, nullptr, nullptr, InputNaN);
     }},
    {"cloud operating distance 1e300 (an infinite float)",
     [&] {
       const float p[6] = {0, 0, 0, 1, 0, 0};
       Factory()->CreateCloud(2, p, nullptr, nullptr, far);
     }},
    // The characteristic distance of points 6e38 apart overflows a float.
    {"cloud points at +-3e38",
     [&] {
       const float p[6] = {-huge, 0, 0, huge, 0, 0};
       Factory()->CreateCloud(2, p, nullptr, nullptr, 0.0);
     }},
    {"scan points at +-3e38",
     [&] {
       const float p[6] = {-huge, 0, 0, huge, 0, 0};
       long sizes[1] = {2};
       Factory()->CreateScan(2, p, nullptr, nullptr, 1, sizes, 0.0);
     }},
    {"cloud point moved to 3e38",
     [&] {
       const long index[1] = {1};
       const float moved[3] = {huge, 0.f, 0.f};
       _older->SetPoints(1, index, moved);
     }},
    {"cloud point inserted at 3e38",
     [&] {
       const float inserted[3] = {0.f, -huge, 0.f};
       _older->InsertAPointAtPosition(0, inserted, nullptr);
     }},
    {"cloud distance NaN", [&] { _older->SetCharacteristicDistance(InputNaN); }},
    {"older cloud moved beyond the coordinates",
     [&] { Move(_older, KORMath3x3Matrix(1e38, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0)); },
     0x2000d},
    {"set of points moved beyond the coordinates",
     [&] {
       Move(_cell->GetSetOfPoints(), KORMath3x3Matrix(1e37, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0));
     },
     0x2000d},
    {"cloud of points with a NaN point",
     [&] {
       KORListPtrKORMathSetOfPointsND scans = InputScans(InputNaN);
       try
       {
         Factory()->CreateCloudOfPoints(scans, 0.5);
       }
       catch (...)
       {
         for (KORMathSetOfPointsND* set : scans)
           delete set;
         throw;
       }
     }},
    {"cloud of points with a NaN operating distance",
     [&] {
       KORListPtrKORMathSetOfPointsND scans = InputScans(1.0);
       try
       {
         Factory()->CreateCloudOfPoints(scans, InputNaN);
       }
       catch (...)
       {
         for (KORMathSetOfPointsND* set : scans)
           delete set;
         throw;
       }
     }},
  };
  KORTOVCapturedOutput quiet;
  for (const Case& c : cases)
  {
    const KORTOVBytes before = ObjectRecords();
    const KORRaised raised = KORRaisedBy(c.run);
    if (c.id)
      EXPECT_EQ(raised.id, c.id) << c.name;
    else
      EXPECT_EQ(raised.key, "GeoObIntInvalidParameterValue") << c.name;
    EXPECT_TRUE(ObjectRecords() == before) << c.name << ": the container changed";
    EXPECT_TRUE(ReadsBack()) << c.name;
  }
  // A refused list makes no output array.
  const double bad[6] = {0.0, 0.0, 0.0, InputNaN, 0.0, 0.0};
  int* indexes = nullptr;
  int* nums = nullptr;
  EXPECT_EQ(KORRaisedBy([&] { _cell->AddPointsNum(2, bad, indexes, nums); }).key, "GeoObIntInvalidParameterValue");
  EXPECT_EQ(KORRaisedBy([&] { _grid->AddLine(2, bad, indexes); }).key, "GeoObIntInvalidParameterValue");
  EXPECT_EQ(indexes, nullptr);
  EXPECT_EQ(nums, nullptr);
}

// A search about a centre that is not finite or with a radius that is negative or NaN raises its input
// error and leaves the outputs as they were; before, NaN gave empty lists in silence and a negative
// radius the points within its absolute value.
TEST_F(KORCloudInputTest, SearchesRefuseACentreOrRadiusTheyCannotUse)
{
  const double centre[3] = {0.5, 0.25, 1.0};
  const KORCldGenEntity* entities[2] = {_cell, _body};
  struct Case
  {
    double x;
    double radius;
    unsigned int id;
  };
  const Case cases[] = {
    {InputNaN, 1.0, 0x2000d},
    {std::numeric_limits<double>::infinity(), 1.0, 0x2000d},
    {0.5, InputNaN, 0x20009},
    {0.5, -3.0, 0x20009},
  };
  for (const KORCldGenEntity* entity : entities)
  {
    // The searches that are sound find the first point.
    KORRawCollint found;
    KORRawColldouble distances;
    entity->SearchIndex(centre, found, distances, 0.0);
    ASSERT_EQ(found.Size(), 1);
    EXPECT_EQ(distances[1], 0.0);
    for (const Case& c : cases)
    {
      const double at[3] = {c.x, 0.25, 1.0};
      KORRawCollint indexes;
      KORRawColldouble lengths;
      indexes.Append(99);
      lengths.Append(9.0);
      EXPECT_EQ(KORRaisedBy([&] { entity->SearchIndex(at, indexes, lengths, c.radius); }).id, c.id)
        << c.x << " " << c.radius;
      ASSERT_EQ(indexes.Size(), 1);
      EXPECT_EQ(indexes[1], 99);
      EXPECT_EQ(lengths[1], 9.0);
      // The float form goes through the same check.
      const float atf[3] = {static_cast<float>(c.x), 0.25f, 1.0f};
      KORRawCollfloat floats;
      EXPECT_EQ(KORRaisedBy([&] { entity->SearchIndex(atf, indexes, floats, static_cast<float>(c.radius)); }).id,
                c.id);
    }
  }
}
