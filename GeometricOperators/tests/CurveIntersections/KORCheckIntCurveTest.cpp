#include "KORCheckGeometry.h"
#include "KORCheckIntCurve.h"
#include "KORCheckListPCurves.h"

#include "KORCrvLimits.h"
#include "KOREdgeCurve.h"
#include "KORError.h"
#include "KORIntCurve.h"
#include "KORSimCurve.h"
#include "KORPCircle.h"
#include "KORPLine.h"
#include "KORSurParam.h"
#include "Support/KOROperatorErrorCheck.h"
#include "Support/KOROperatorTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace
{
// Geometry checking switched on for one scope, then back to what it was.
class CheckGeometryOn
{
public:
  CheckGeometryOn() : _previous(GetCheckGeometry()) { SetCheckGeometry(1); }
  ~CheckGeometryOn() { SetCheckGeometry(_previous); }
  CheckGeometryOn(const CheckGeometryOn&) = delete;
  CheckGeometryOn& operator=(const CheckGeometryOn&) = delete;

private:
  int _previous;
};

struct RaisedDeviation
{
  unsigned int id = 0;
  std::optional<double> deviation;
};

RaisedDeviation DeviationRaisedBy(const std::function<void()>& iCall)
{
  try
  {
    iCall();
  }
  catch (const KORError& error)
  {
    RaisedDeviation raised{error.GetId(), {}};
    if (error.GetRealParameterCount() > 0)
      raised.deviation = error.GetRealParameter(1);
    return raised;
  }
  return {};
}

long GeometryCount(KORGeoFactory* iFactory)
{
  long count = 0;
  for (KORGeometry* object = iFactory->Next(nullptr, 0); object; object = iFactory->Next(object, 0))
    ++count;
  return count;
}

KORSurParam ParamOn(const KORSurface* iSurface, double iX, double iY, double iZ)
{
  KORSurParam param;
  iSurface->GetParam(KORMathPoint(iX, iY, iZ), param);
  return param;
}

// A p-line from (0, 0, 0) to (iLength, 0, 0) projected on iPlane.
KORPCurve* PLineAlongX(KORGeoFactory* iFactory, KORSurface* iPlane, double iLength)
{
  return iFactory->CreatePLine(ParamOn(iPlane, 0, 0, 0), ParamOn(iPlane, iLength, 0, 0), iPlane);
}
} // namespace

// An intersection curve of p-lines on the floor and on a plane iHeight above it, iLength long: the gap is
// iHeight everywhere. Whatever the verdict, the check leaves no new geometry in the factory.
TEST(KORCheckIntCurve, ReportsTheLargestGapAndShortCurves)
{
  KOROperatorTestContainer container;
  KORGeoFactory* f = container.Factory();
  struct Case
  {
    double height;
    double length;
    RaisedDeviation expected;
  };
  const Case cases[] = {
    {0.0005, 10., {}},
    {0.005, 10., {0x20007, 0.005}},
    {0., 0.0005, {0x20008, {}}},
  };
  for (const Case& c : cases)
  {
    KORPCurve* floor = PLineAlongX(f, container.PlaneZ0(), c.length);
    KORPCurve* raised =
      PLineAlongX(f, container.Plane(KORMathPoint(0., 0., c.height), KORMathVector(0., 0., 1.)), c.length);
    const KOREdgeCurve* edge = f->CreateIntCurve(floor, raised);
    ASSERT_NE(edge, nullptr);
    EXPECT_EQ(DeviationRaisedBy([&] { KORCheckIntCurve(edge); }).id, 0u) << "checking off";
    const long before = GeometryCount(f);
    CheckGeometryOn on;
    const RaisedDeviation raisedBy = DeviationRaisedBy([&] { KORCheckIntCurve(edge); });
    EXPECT_EQ(raisedBy.id, c.expected.id) << c.height;
    ASSERT_EQ(raisedBy.deviation.has_value(), c.expected.deviation.has_value()) << c.height;
    if (c.expected.deviation)
    {
      EXPECT_NEAR(*raisedBy.deviation, *c.expected.deviation, 1e-9);
    }
    EXPECT_EQ(GeometryCount(f), before);
  }
}

// Edge curves with one curve are not checked: a curve short enough to raise 0x20008 in an intersection
// curve raises nothing alone, and the edge curve and the factory are left as they were.
TEST(KORCheckIntCurve, FewerThanTwoCurvesAreNotChecked)
{
  KOROperatorTestContainer container;
  KORGeoFactory* f = container.Factory();
  KORPCurve* shortCurve = PLineAlongX(f, container.PlaneZ0(), 0.0001);
  const KOREdgeCurve* single = f->CreateSimCurve(shortCurve);
  KORCrvLimits before;
  single->GetLimits(before);
  const long count = GeometryCount(f);
  CheckGeometryOn on;
  EXPECT_EQ(DeviationRaisedBy([&] { KORCheckIntCurve(nullptr); }).id, 0u);
  EXPECT_EQ(DeviationRaisedBy([&] { KORCheckIntCurve(single); }).id, 0u);
  EXPECT_EQ(GeometryCount(f), count);
  EXPECT_EQ(single->Next(nullptr), shortCurve);
  EXPECT_EQ(single->Next(shortCurve), nullptr);
  KORCrvLimits after;
  single->GetLimits(after);
  EXPECT_EQ(after.GetStartParam(), before.GetStartParam());
  EXPECT_EQ(after.GetEndParam(), before.GetEndParam());
}

// a runs on the floor from (0, 0, 0) to (10, 0, 0); b is compared with it.
TEST(KORCheckListPCurves, ConfusedPCurvesRaiseTheirGap)
{
  KOROperatorTestContainer container;
  KORGeoFactory* f = container.Factory();
  KORPlane* floor = container.PlaneZ0();
  KORPlane* wall = container.Plane(KORMathPoint(0., 0., 0.), KORMathVector(0., 1., 0.));
  KORPCurve* a = PLineAlongX(f, floor, 10.);
  const auto arcThrough = [&](KORSurface* iSurface, double iX, double iY, double iZ) -> KORPCurve* {
    return f->CreatePCircle(ParamOn(iSurface, 0, 0, 0), ParamOn(iSurface, iX, iY, iZ), ParamOn(iSurface, 10, 0, 0),
                            iSurface);
  };
  struct Case
  {
    const char* what;
    KORPCurve* b;
    RaisedDeviation expected;
  };
  const Case cases[] = {
    {"the same line", PLineAlongX(f, floor, 10.), {0x20007, 0.}},
    {"the same line reversed", f->CreatePLine(ParamOn(floor, 10, 0, 0), ParamOn(floor, 0, 0, 0), floor), {0x20007, 0.}},
    {"an arc 0.05 off on the same plane", arcThrough(floor, 5., 0.05, 0.), {0x20007, 0.05}},
    {"an arc 0.05 off on a plane at a right angle", arcThrough(wall, 5., 0., 0.05), {}},
    {"an arc 0.5 off on the same plane", arcThrough(floor, 5., 0.5, 0.), {}},
  };
  for (const Case& c : cases)
  {
    KORPCurve* const listA[2] = {a, c.b};
    KORPCurve* const listB[2] = {a, c.b};
    const RaisedDeviation raised = DeviationRaisedBy([&] { KORCheckListPCurves(listA, listB, 2); });
    EXPECT_EQ(raised.id, c.expected.id) << c.what;
    ASSERT_EQ(raised.deviation.has_value(), c.expected.deviation.has_value()) << c.what;
    if (c.expected.deviation)
    {
      EXPECT_NEAR(*raised.deviation, *c.expected.deviation, 1e-3) << c.what;
    }
    EXPECT_EQ(DeviationRaisedBy([&] { KORCheckListPCurves(listA, listB, 1); }).id, 0u) << c.what;
  }
}

// The two halves of a circle meet head to tail on one plane: their ends and normals agree but they
// are no copies of each other.
TEST(KORCheckListPCurves, HalvesOfACircleAreNoDeviation)
{
  KOROperatorTestContainer container;
  KORGeoFactory* f = container.Factory();
  KORPlane* floor = container.PlaneZ0();
  KORPCurve* upper = f->CreatePCircle(ParamOn(floor, 1, 0, 0), ParamOn(floor, 0, 1, 0), ParamOn(floor, -1, 0, 0), floor);
  KORPCurve* lower = f->CreatePCircle(ParamOn(floor, -1, 0, 0), ParamOn(floor, 0, -1, 0), ParamOn(floor, 1, 0, 0), floor);
  KORPCurve* const list[2] = {upper, lower};
  EXPECT_EQ(DeviationRaisedBy([&] { KORCheckListPCurves(list, list, 2); }).id, 0u);
}
