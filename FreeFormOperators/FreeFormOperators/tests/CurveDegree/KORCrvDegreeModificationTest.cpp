#include "KORCrvDegreeModification.h"

#include "CurveDegree/KORNurbsCurveTestKit.h"
#include "KORCrvLimits.h"
#include "KORPNurbs.h"
#include "KORRaisedId.h"
#include "KORSurface.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace
{
struct DegreeOperatorDeleter
{
  void operator()(KORCrvDegreeModification* iOperator) const { Remove(iOperator); }
};
using DegreePtr = std::unique_ptr<KORCrvDegreeModification, DegreeOperatorDeleter>;

std::vector<double> DegreeParameters(const KORCurve* iCurve)
{
  double low = 0, high = 0;
  KitLimits(iCurve, low, high);
  return KitParameters(low, high, 200);
}

// Poles and knots, compared bit for bit.
struct DegreeSnapshot
{
  explicit DegreeSnapshot(const KORNurbsCurve* iCurve)
  {
    const KORKnotVector* vector = iCurve->GetKnotVector();
    degree = vector->GetDegree();
    const double* values = nullptr;
    vector->GetKnots(values);
    knots.assign(values, values + vector->GetNumberOfKnots());
    for (long k = 1; k <= vector->GetNumberOfControlPoints(); ++k)
    {
      KORMathPoint pole;
      iCurve->GetOneControlPoint(k, pole);
      coordinates.insert(coordinates.end(), {pole.GetX(), pole.GetY(), pole.GetZ(), iCurve->GetOneWeight(k)});
    }
  }
  bool operator==(const DegreeSnapshot&) const = default;
  long degree = 0;
  std::vector<double> knots;
  std::vector<double> coordinates;
};
} // namespace

// Raising 3 to 5 keeps the shape, the identity and the limits of plain, rational and relimited curves.
TEST(KORCrvDegreeModification, RaisingKeepsShapeTagAndLimits)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  struct Case
  {
    const char* name;
    bool rational;
    bool relimited;
  };
  const Case cases[] = {{"plain", false, false}, {"rational", true, false}, {"relimited", false, true}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    KORNurbsCurve* curve = KitCurve(factory, 3, 9, c.rational);
    if (c.relimited)
    {
      double low = 0, high = 0;
      KitLimits(curve, low, high);
      curve->SetLimits(KORCrvLimits(low + 0.37, high - 1.21, curve->GetParamReference()));
    }
    double low = 0, high = 0;
    KitLimits(curve, low, high);
    const unsigned long tag = curve->GetPersistentTag();
    const std::vector<double> parameters = DegreeParameters(curve);
    const std::vector<KORMathPoint> before = KitSamples(curve, parameters);
    DegreePtr modification(CreateCrvDegreeModification(factory, curve, 5L, BASIC));
    EXPECT_EQ(modification->GetNewDegree(), 5);
    EXPECT_EQ(curve->GetKnotVector()->GetDegree(), 5);
    EXPECT_EQ(modification->GetMaxDeviation(), 0.0);
    EXPECT_LT(KitGap(KitSamples(curve, parameters), before), 1e-12);
    double newLow = 0, newHigh = 0;
    KitLimits(curve, newLow, newHigh);
    EXPECT_EQ(newLow, low);
    EXPECT_EQ(newHigh, high);
    EXPECT_EQ(curve->GetPersistentTag(), tag);
    EXPECT_EQ(factory->FindObjectFromTag(tag), curve);
  }
}

// The same degree, and tolerance 0, change nothing at all.
TEST(KORCrvDegreeModification, OwnDegreeAndToleranceZeroChangeNothing)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  for (const bool tolerance : {false, true})
    for (const bool rational : {false, true})
    {
      SCOPED_TRACE(tolerance ? "tolerance 0" : "own degree");
      KORNurbsCurve* curve = KitCurve(factory, 5, 7, rational);
      const DegreeSnapshot before(curve);
      DegreePtr modification(tolerance ? CreateCrvDegreeModification(factory, curve, 3L, 0.0, BASIC)
                                       : CreateCrvDegreeModification(factory, curve, 5L, BASIC));
      EXPECT_TRUE(DegreeSnapshot(curve) == before);
      EXPECT_EQ(modification->GetNewDegree(), 5);
      EXPECT_EQ(modification->GetMaxDeviation(), 0.0);
    }
}

// Tolerance mode takes a cubic raised to 5 back to 3 without moving it, and keeps a true quintic at 5
// under a tight tolerance, its shape untouched; a requested degree above the curve's does nothing.
TEST(KORCrvDegreeModification, ToleranceModeLowersOnlyWhatTheShapeAllows)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORNurbsCurve* cubic = KitCurve(factory, 3, 8, false, 0.4);
  const std::vector<double> parameters = DegreeParameters(cubic);
  const std::vector<KORMathPoint> shape = KitSamples(cubic, parameters);
  const DegreePtr raising(CreateCrvDegreeModification(factory, cubic, 5L, BASIC));
  ASSERT_EQ(cubic->GetKnotVector()->GetDegree(), 5);
  {
    DegreePtr lowering(CreateCrvDegreeModification(factory, cubic, 3L, 1e-6, BASIC));
    EXPECT_EQ(lowering->GetNewDegree(), 3);
    EXPECT_LT(lowering->GetMaxDeviation(), 1e-12);
    EXPECT_LT(KitGap(KitSamples(cubic, parameters), shape), 1e-12);
  }

  KORNurbsCurve* quintic = KitCurve(factory, 5, 6, false, 1.1);
  const std::vector<double> quinticParameters = DegreeParameters(quintic);
  const std::vector<KORMathPoint> quinticShape = KitSamples(quintic, quinticParameters);
  for (const long requested : {3L, 4L, 7L})
  {
    SCOPED_TRACE(requested);
    DegreePtr kept(CreateCrvDegreeModification(factory, quintic, requested, 1e-9, BASIC));
    EXPECT_EQ(kept->GetNewDegree(), 5);
    EXPECT_LT(KitGap(KitSamples(quintic, quinticParameters), quinticShape), 1e-12);
  }
  // A generous tolerance lets the quintic go down to the requested degree, within that tolerance.
  DegreePtr generous(CreateCrvDegreeModification(factory, quintic, 3L, 10.0, BASIC));
  EXPECT_EQ(generous->GetNewDegree(), 3);
  EXPECT_GT(generous->GetMaxDeviation(), 1e-9);
  EXPECT_LT(generous->GetMaxDeviation(), 10.0);
}

// A p-NURBS keeps its support and its trace on it when raised, and when brought back down.
TEST(KORCrvDegreeModification, PNurbsRaisedStaysOnItsSupport)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORSurface* support = KORFrFCylinderRuling(factory)->GetSurface();
  KORPNurbs* curve = KitPNurbs(factory, support, 3, 5);
  const std::vector<double> parameters = DegreeParameters(curve);
  const std::vector<KORMathPoint> before = KitSamples(curve, parameters);
  DegreePtr modification(CreateCrvDegreeModification(factory, curve, 4L, BASIC));
  EXPECT_EQ(curve->GetKnotVector()->GetDegree(), 4);
  EXPECT_EQ(curve->GetSurface(), support);
  EXPECT_LT(KitGap(KitSamples(curve, parameters), before), 1e-12);
  DegreePtr lowering(CreateCrvDegreeModification(factory, curve, 3L, 1e-7, BASIC));
  EXPECT_EQ(curve->GetKnotVector()->GetDegree(), 3);
  EXPECT_EQ(curve->GetSurface(), support);
  EXPECT_LT(lowering->GetMaxDeviation(), 1e-12);
  EXPECT_LT(KitGap(KitSamples(curve, parameters), before), 1e-12);
}

// Bad input raises before anything changes: a null factory or curve (0x20003 with the creator and
// the missing type), a curve of another kind (0x2000c), a degree below 1 or a NaN tolerance (0x20008).
TEST(KORCrvDegreeModification, BadInputRaisesAndLeavesTheCurve)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORNurbsCurve* curve = KitCurve(factory, 3, 4);
  KORCurve* line = container.Segment(KORMathPoint(0, 0, 0), KORMathPoint(1, 2, 3));
  const DegreeSnapshot before(curve);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const auto made = [](KORCrvDegreeModification* iOperator) { Remove(iOperator); };
  KitExpectRefusals(
    "KORCrvDegreeModification",
    {
      {"null curve", [&] { made(CreateCrvDegreeModification(factory, nullptr, 5L, BASIC)); }, 0x20003u, "KORCurve"},
      {"null curve, tolerance", [&] { made(CreateCrvDegreeModification(factory, nullptr, 3L, 0.1, BASIC)); }, 0x20003u,
       "KORCurve"},
      {"null factory", [&] { made(CreateCrvDegreeModification(nullptr, curve, 5L, BASIC)); }, 0x20003u,
       "KORGeoFactory"},
      {"line", [&] { made(CreateCrvDegreeModification(factory, line, 5L, BASIC)); }, 0x2000cu, nullptr},
      {"degree 0", [&] { made(CreateCrvDegreeModification(factory, curve, 0L, BASIC)); }, 0x20008u, nullptr},
      {"NaN tolerance", [&] { made(CreateCrvDegreeModification(factory, curve, 3L, nan, BASIC)); }, 0x20008u, nullptr},
    });
  EXPECT_TRUE(DegreeSnapshot(curve) == before);
  DegreePtr modification(CreateCrvDegreeModification(factory, curve, 5L, ADVANCED));
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { modification->SetDegree(-2); }), 0x20008u);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { modification->SetTolerance(nan); }), 0x20008u);
  modification->Run();
  EXPECT_EQ(curve->GetKnotVector()->GetDegree(), 5);
}

// An operator made in degree mode and switched to tolerance mode measures against the curve as it was
// when the switch came, rather than against nothing.
TEST(KORCrvDegreeModification, ToleranceSetAfterCreationHasItsReference)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORNurbsCurve* curve = KitCurve(factory, 3, 6, true, 0.8);
  const std::vector<double> parameters = DegreeParameters(curve);
  const std::vector<KORMathPoint> shape = KitSamples(curve, parameters);
  DegreePtr modification(CreateCrvDegreeModification(factory, curve, 5L, BASIC));
  modification->SetTolerance(1e-6);
  modification->SetDegree(3);
  modification->SetContinuityAtEnds(2, 7);
  modification->Run();
  EXPECT_EQ(modification->GetNewDegree(), 3);
  EXPECT_LT(modification->GetMaxDeviation(), 1e-12);
  EXPECT_LT(KitGap(KitSamples(curve, parameters), shape), 1e-12);
}

// A curve changed in place is saved and read back with its new degree, under its tag.
TEST(KORCrvDegreeModification, RaisedCurveSurvivesSaveAndLoad)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORNurbsCurve* curve = KitCurve(factory, 3, 5, true);
  const unsigned long tag = curve->GetPersistentTag();
  const DegreePtr raising(CreateCrvDegreeModification(factory, curve, 5L, BASIC));
  EXPECT_EQ(curve->GetPersistentTag(), tag);
  EXPECT_EQ(KitExpectSurvivesSaveAndLoad(factory, curve), 5);
}

// A curve of no length (every pole at one point) is raised and lowered, staying at that point.
TEST(KORCrvDegreeModification, CurveOfNoLengthStaysAPoint)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const KORMathPoint where(3.5, -2.25, 7.0);
  KORNurbsCurve* curve = KitPointCurve(factory, where);
  const std::vector<double> parameters = DegreeParameters(curve);
  const std::vector<KORMathPoint> expected(parameters.size(), where);
  const DegreePtr raising(CreateCrvDegreeModification(factory, curve, 5L, BASIC));
  EXPECT_EQ(curve->GetKnotVector()->GetDegree(), 5);
  EXPECT_LT(KitGap(KitSamples(curve, parameters), expected), 1e-12);
  const DegreePtr lowering(CreateCrvDegreeModification(factory, curve, 3L, 1e-6, BASIC));
  EXPECT_EQ(curve->GetKnotVector()->GetDegree(), 3);
  EXPECT_LT(KitGap(KitSamples(curve, parameters), expected), 1e-12);
}
