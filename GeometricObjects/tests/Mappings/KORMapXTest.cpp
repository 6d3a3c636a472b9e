#include "MapXTestCurves.h"

#include "KORAdjustedMapX.h"
#include "KORCloneManager.h"
#include "KORIdentityMapX.h"
#include "KORLinearMapX.h"
#include "KORMathConstants.h"
#include "KORMathFunctionX.h"
#include "KORMathTransformation1D.h"
#include "KORRaisedId.h"
#include "KORTOVOutput.h"
#include "KORTrivialMapX.h"

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace
{
KORCrvLimits Limits(const KORCurve* iCurve, double iLow, double iHigh)
{
  return KORCrvLimits(iLow, iHigh, iCurve->GetParamReference());
}

void ExpectRange(const KORMapX& iMap, const KORCurve* iCurve, double iLow, double iHigh)
{
  KORCrvParam low;
  KORCrvParam high;
  iMap.GetLimits(iCurve, low, high);
  EXPECT_NEAR(low.GetParam(), iLow, 1e-12);
  EXPECT_NEAR(high.GetParam(), iHigh, 1e-12);
  EXPECT_EQ(low.GetReference(), iCurve->GetParamReference());
}

std::string DumpOf(const KORMapX& iMap)
{
  KORTOVOutput output;
  output.CollectString();
  iMap.Dump(output);
  return output.GetString();
}

// A manager whose images are given by the test.
class MapXImageManager : public KORCloneManager
{
public:
  MapXImageManager() : KORCloneManager(nullptr, KORCloneShareInvariant) {}
  KORITOVObject* ComputeImage(KORITOVObject* iObject) override { return images.at(iObject); }
  std::map<KORITOVObject*, KORITOVObject*> images;
};
} // namespace

// Base mapping: the reference curve alone, with its maximum limits.
TEST_F(MapXTest, BaseMappingAnswersOnItsReferenceCurveAlone)
{
  KORCurve* ref = Segment(MapXOrigin, MapXUnitX, 0.0, 1.0);
  KORCurve* other = Segment(MapXOrigin, MapXUnitX, 0.0, 1.0);
  KORMapX map(ref);

  ExpectRange(map, ref, 0.0, 1.0);
  const KORCrvParamReference* reference = nullptr;
  EXPECT_DOUBLE_EQ(Equivalent(map, ref, 1.5, 0, &reference), 1.0);
  EXPECT_EQ(reference, ref->GetParamReference());
  EXPECT_EQ(map.OtherCurve(ref), nullptr);
  EXPECT_EQ(map.IsContaining(ref), 1);
  EXPECT_EQ(map.IsContaining(other), 0);

  double low = 0.0;
  double high = 0.0;
  map.GetMappingLimits(ref, low, high);
  EXPECT_EQ(low, -KORMathInfinite);
  EXPECT_EQ(high, KORMathInfinite);
  const std::unique_ptr<KORMathFunctionX> identity(map.CreateFunctionX(1));
  EXPECT_DOUBLE_EQ(identity->Eval(3.7), 3.7);

  KORCrvParam p;
  EXPECT_EQ(KORRaisedId<KORGeometricObjectsInputError>([&] { map.GetLimits(other, p, p); }), 0x20019u);
  EXPECT_EQ(KORRaisedId<KORGeometricObjectsInputError>([&] { map.OtherCurve(other); }), 0x20019u);
  EXPECT_EQ(KORRaisedId<KORGeometricObjectsInputError>([&] { map.SetCurve(other, ref, nullptr); }), 0x20019u);
}

// Trivial mapping: ordered common limits, clamping, the other curve's reference, and the 0x20019 error
// of every operation given a curve of neither side.
TEST_F(MapXTest, TrivialMappingClampsOntoTheOtherCurve)
{
  KORCurve* ref = Segment(MapXOrigin, MapXUnitX, 0.0, 1.0);
  KORCurve* curve = Segment(MapXOrigin, MapXUnitX, 0.0, 1.0);
  KORCurve* foreign = Segment(MapXOrigin, MapXUnitX, 0.0, 1.0);
  KORTrivialMapX map(ref, 0.8, 0.2, curve, 0.0);

  ExpectRange(map, ref, 0.2, 0.8);
  ExpectRange(map, curve, 0.2, 0.8);
  const KORCrvParamReference* reference = nullptr;
  EXPECT_DOUBLE_EQ(Equivalent(map, ref, 0.1, 0, &reference), 0.2);
  EXPECT_EQ(reference, curve->GetParamReference());
  EXPECT_DOUBLE_EQ(Equivalent(map, curve, 0.5, 0, &reference), 0.5);
  EXPECT_EQ(reference, ref->GetParamReference());
  EXPECT_EQ(map.IsContaining(curve), 2);

  map.Invert();
  EXPECT_EQ(map.GetRefCurve(), curve);
  EXPECT_EQ(map.GetCurve(), ref);

  KORCrvParam p;
  KORCrvLimits limits;
  const std::function<void()> calls[] = {
    [&] { map.OtherCurve(foreign); },
    [&] { map.GetLimits(foreign, p, p); },
    [&] { map.GetLimits(foreign, limits); },
    [&] { map.SetLimits(foreign, Limits(foreign, 0.0, 1.0)); },
    [&] { map.GetEquivalentParam(foreign, p, p, 0); },
    [&] { map.SetCurve(foreign, ref, nullptr); },
  };
  for (const auto& call : calls)
    EXPECT_EQ(KORRaisedId<KORGeometricObjectsInputError>(call), 0x20019u);
  ExpectRange(map, ref, 0.2, 0.8);
}

// Linear mapping: r = 0.25 c - 0.5 between the segment over [0, 1] and the same segment over [2, 6].
TEST_F(MapXTest, LinearMappingFollowsItsClosedForm)
{
  KORCurve* ref = Segment(MapXOrigin, MapXUnitX, 0.0, 1.0);
  KORCurve* curve = Segment(MapXOrigin, MapXUnitX, 2.0, 6.0);
  const KORLinearMapX byScale(ref, Limits(ref, 0.0, 1.0), curve, Limits(curve, 2.0, 6.0), 0.0, 0.25, -0.5);
  const KORLinearMapX byValues(ref, Limits(ref, 0.0, 1.0), curve, Limits(curve, 2.0, 6.0), 0.0, 0.0, 2.0, 1.0, 6.0);
  const KORLinearMapX byEnds(ref, Limits(ref, 0.0, 1.0), curve, Limits(curve, 2.0, 6.0), 0.0, short(1));

  for (const KORLinearMapX* map : {&byScale, &byValues, &byEnds})
  {
    EXPECT_NEAR(map->GetScale(0), 0.25, 1e-15);
    EXPECT_NEAR(map->GetShift(0), -0.5, 1e-15);
    EXPECT_NEAR(map->GetScale(1), 4.0, 1e-14);
    EXPECT_NEAR(map->GetShift(1), 2.0, 1e-14);
    EXPECT_EQ(map->GetOrientation(), 1);
    for (const double c : {2.0, 3.2, 5.5, 6.0})
      EXPECT_NEAR(Equivalent(*map, curve, c), 0.25 * c - 0.5, 1e-14) << c;
    for (const double r : {0.0, 0.3, 1.0})
      EXPECT_NEAR(Equivalent(*map, ref, r), 4.0 * r + 2.0, 1e-14) << r;
    // Beyond the limits: the raw value is clamped into the target curve's limits.
    EXPECT_DOUBLE_EQ(Equivalent(*map, curve, 7.0), 1.0);
    EXPECT_DOUBLE_EQ(Equivalent(*map, ref, -1.0), 2.0);

    const std::unique_ptr<KORMathFunctionX> toCurve(map->CreateFunctionX(1));
    const std::unique_ptr<KORMathFunctionX> toRef(map->CreateFunctionX(0));
    EXPECT_NEAR(toCurve->Eval(0.3), 3.2, 1e-14);
    EXPECT_NEAR(toRef->Eval(3.2), 0.3, 1e-14);
  }

  const KORLinearMapX crossed(ref, Limits(ref, 0.0, 1.0), curve, Limits(curve, 2.0, 6.0), 0.0, short(-1));
  EXPECT_EQ(crossed.GetOrientation(), -1);
  EXPECT_NEAR(Equivalent(crossed, curve, 2.0), 1.0, 1e-15);
  EXPECT_NEAR(Equivalent(crossed, curve, 6.0), 0.0, 1e-15);

  KORLinearMapX map(&byScale);
  EXPECT_EQ(KORRaisedId<KORGeometricObjectsInputError>([&] { map.Set(0.0, 3.0, 1.0, 3.0); }), 0x20019u);
  EXPECT_DOUBLE_EQ(map.GetScale(0), 0.25);
}

TEST_F(MapXTest, InvertingExchangesTheCurvesAndTwiceRestores)
{
  KORCurve* ref = Segment(MapXOrigin, MapXUnitX, 0.0, 1.0);
  KORCurve* curve = Segment(MapXOrigin, MapXUnitX, 2.0, 6.0);
  KORLinearMapX map(ref, Limits(ref, 0.0, 1.0), curve, Limits(curve, 2.0, 6.0), 0.0, 0.25, -0.5);

  map.Invert();
  EXPECT_EQ(map.GetRefCurve(), curve);
  EXPECT_EQ(map.GetCurve(), ref);
  ExpectRange(map, curve, 2.0, 6.0);
  EXPECT_NEAR(map.GetScale(0), 4.0, 1e-14);
  EXPECT_NEAR(Equivalent(map, ref, 0.3), 3.2, 1e-14);

  map.Invert();
  EXPECT_NEAR(map.GetScale(0), 0.25, 1e-15);
  EXPECT_NEAR(map.GetShift(0), -0.5, 1e-15);
  EXPECT_EQ(map.GetRefCurve(), ref);
}

// The max gap against closed forms.
TEST_F(MapXTest, ComputeMaxGapMeasuresTheDistanceBetweenEquivalentPoints)
{
  const double d = 0.3;
  KORCurve* ref = Segment(MapXOrigin, MapXUnitX, 0.0, 1.0);
  KORCurve* reparameterised = Segment(MapXOrigin, MapXUnitX, 2.0, 6.0);
  KORCurve* parallel = Segment(KORMathPoint(0.0, d, 0.0), KORMathPoint(1.0, d, 0.0), 0.0, 1.0);
  KORCurve* slower = Segment(MapXOrigin, MapXUnitX, 0.0, 2.0);
  KORCurve* parallelEdge = EdgeSegment(KORMathPoint(0.0, d, 0.0), KORMathPoint(1.0, d, 0.0), 0.0, 1.0, 0.25);
  // Quarter circles of radius 1 (angle t) and 1.5 (angle 2 s) about the same centre.
  KORCurve* inner = Arc(MapXOrigin, 1.0, 0.0, 1.0, 0.0, KORPI / 2.0);
  KORCurve* outer = Arc(MapXOrigin, 1.5, 0.0, 2.0, 0.0, KORPI / 4.0);

  struct Case
  {
    const char* name;
    std::unique_ptr<KORMapX> map;
    double gap;
  };
  Case cases[] = {
    {"same segment reparameterised",
     std::make_unique<KORLinearMapX>(ref, 0.0, 1.0, reparameterised, 2.0, 6.0, 0.0, 0.25, -0.5), 0.0},
    {"parallel segment, linear", std::make_unique<KORLinearMapX>(ref, 0.0, 1.0, parallel, 0.0, 1.0, 0.0, 1.0, 0.0), d},
    {"parallel segment, trivial", std::make_unique<KORTrivialMapX>(ref, 0.0, 1.0, parallel, 0.0), d},
    // Same parameter on a segment run at half speed: the ends are 0.5 apart.
    {"identity on a slower segment", std::make_unique<KORIdentityMapX>(ref, 0.0, 1.0, slower, 0.0, 2.0, 0.0), 0.5},
    {"concentric arcs",
     std::make_unique<KORLinearMapX>(inner, 0.0, KORPI / 2.0, outer, 0.0, KORPI / 4.0, 0.0, 2.0, 0.0), 0.5},
    {"parallel edge curve", std::make_unique<KORTrivialMapX>(ref, 0.0, 1.0, parallelEdge, 0.0), d + 0.25},
  };
  for (Case& c : cases)
  {
    EXPECT_NEAR(c.map->ComputeMaxGap(), c.gap, 1e-12) << c.name;
    EXPECT_NEAR(c.map->GetMaxGap(), c.gap, 1e-12) << c.name;
  }
}

// Compositions against the closed form of the composed parameter change.
TEST_F(MapXTest, CreateCompositionChainsTheParameterChanges)
{
  KORCurve* r = Segment(MapXOrigin, MapXUnitX, -20.0, 20.0);
  KORCurve* c = Segment(MapXOrigin, MapXUnitX, -20.0, 20.0);
  KORCurve* d = Segment(MapXOrigin, MapXUnitX, -20.0, 20.0);
  const double w = 20.0;
  // r = 2 c + 1.
  const KORLinearMapX rc(r, -w, w, c, -w, w, 0.1, 2.0, 1.0);

  struct Case
  {
    const char* name;
    const KORMapX* first;
    std::unique_ptr<KORMapX> second;
    const KORCurve* expectedRef;
    std::function<double(double)> refOfD;
  };
  Case cases[] = {
    // c = 3 d - 1: r = 6 d - 1.
    {"linear R-C then linear C-D", &rc, std::make_unique<KORLinearMapX>(c, -w, w, d, -w, w, 0.2, 3.0, -1.0), r,
     [](double x) { return 6.0 * x - 1.0; }},
    // d = 3 c - 1: r = 2 (d + 1) / 3 + 1.
    {"linear R-C then linear D-C", &rc, std::make_unique<KORLinearMapX>(d, -w, w, c, -w, w, 0.2, 3.0, -1.0), r,
     [](double x) { return 2.0 * (x + 1.0) / 3.0 + 1.0; }},
    // d = c: r = 2 d + 1.
    {"linear R-C then trivial C-D", &rc, std::make_unique<KORTrivialMapX>(c, -w, w, d, 0.2), r,
     [](double x) { return 2.0 * x + 1.0; }},
  };
  for (Case& k : cases)
  {
    const std::unique_ptr<KORMapX> composed(k.first->CreateComposition(k.second.get()));
    EXPECT_EQ(composed->GetType(), KORMapX::KORMapXLinear) << k.name;
    EXPECT_EQ(composed->GetRefCurve(), k.expectedRef) << k.name;
    EXPECT_EQ(composed->GetCurve(), d) << k.name;
    EXPECT_NEAR(composed->GetMaxGap(), 0.3, 1e-15) << k.name;
    for (const double x : {-1.0, 0.5, 2.0})
      EXPECT_NEAR(Equivalent(*composed, d, x), k.refOfD(x), 1e-13) << k.name << " at " << x;
  }

  // A trivial R-C with a linear C-D gives a linear R-D; a linear C-R with a trivial C-D gives R as reference.
  const KORTrivialMapX trivialRC(r, -w, w, c, 0.0);
  const KORLinearMapX cd(c, -w, w, d, -w, w, 0.0, 0.5, 0.0);
  const std::unique_ptr<KORMapX> rd(trivialRC.CreateComposition(&cd));
  EXPECT_EQ(rd->GetType(), KORMapX::KORMapXLinear);
  EXPECT_EQ(rd->GetRefCurve(), r);
  EXPECT_NEAR(Equivalent(*rd, d, 4.0), 2.0, 1e-14);

  const KORLinearMapX cr(c, -w, w, r, -w, w, 0.0, 4.0, 0.0);
  const KORTrivialMapX trivialCD(c, -w, w, d, 0.0);
  const std::unique_ptr<KORMapX> fromR(cr.CreateComposition(&trivialCD));
  EXPECT_EQ(fromR->GetRefCurve(), r);
  EXPECT_EQ(fromR->GetCurve(), d);
  EXPECT_NEAR(Equivalent(*fromR, d, 2.0), 0.5, 1e-14);
}

TEST_F(MapXTest, ComposingMappingsOfTheSameCurvesGivesAnIdentity)
{
  KORCurve* r = Segment(MapXOrigin, MapXUnitX, 0.0, 4.0);
  KORCurve* c = Segment(MapXOrigin, MapXUnitX, 0.0, 4.0);
  KORCurve* other = Segment(MapXOrigin, MapXUnitX, 0.0, 4.0);
  const KORLinearMapX rc(r, 0.0, 3.0, c, 1.0, 4.0, 0.1, 1.0, -1.0);
  const KORTrivialMapX cr(c, 2.0, 4.0, r, 0.2);

  const std::unique_ptr<KORMapX> both(rc.CreateComposition(&cr));
  EXPECT_EQ(both->GetType(), KORMapX::KORMapXIdentity);
  EXPECT_EQ(both->GetRefCurve(), r);
  EXPECT_EQ(both->GetCurve(), c);
  EXPECT_NEAR(both->GetMaxGap(), 0.3, 1e-15);
  ExpectRange(*both, r, 2.0, 3.0);
  ExpectRange(*both, c, 2.0, 4.0);

  const KORTrivialMapX unrelated(other, 0.0, 1.0, other, 0.0);
  EXPECT_EQ(KORRaisedId<KORGeometricObjectsInputError>([&] { delete rc.CreateComposition(&unrelated); }), 0x20019u);
}

TEST_F(MapXTest, SimplifyGivesTheSimplestKindAsANewObject)
{
  KORCurve* r = Segment(MapXOrigin, MapXUnitX, 0.0, 2.0);
  KORCurve* c = Segment(MapXOrigin, MapXUnitX, 0.0, 2.0);
  struct Case
  {
    const char* name;
    std::unique_ptr<KORMapX> map;
    KORMapX::Type simplified;
  };
  const double nearlyOne = 1.0 + KOREpsg / 2;
  Case cases[] = {
    {"linear, unit scale, same limits",
     std::make_unique<KORLinearMapX>(r, 0.0, 1.0, c, 0.0, 1.0, 0.0, nearlyOne, 0.0), KORMapX::KORMapXTrivial},
    {"linear, unit scale, other limits",
     std::make_unique<KORLinearMapX>(r, 0.0, 1.0, c, 0.5, 1.0, 0.0, nearlyOne, 0.0), KORMapX::KORMapXIdentity},
    {"linear, scale 1.5", std::make_unique<KORLinearMapX>(r, 0.0, 1.0, c, 0.0, 1.0, 0.0, 1.5, 0.0),
     KORMapX::KORMapXLinear},
    {"identity, same limits", std::make_unique<KORIdentityMapX>(r, 0.0, 1.0, c, KOREpsg / 2, 1.0, 0.0),
     KORMapX::KORMapXTrivial},
    {"identity, other limits", std::make_unique<KORIdentityMapX>(r, 0.0, 1.0, c, 0.0, 2.0, 0.0),
     KORMapX::KORMapXIdentity},
  };
  for (Case& k : cases)
  {
    KORMapX* simplified = k.map->Simplify();
    EXPECT_EQ(simplified->GetType(), k.simplified) << k.name;
    EXPECT_EQ(simplified != k.map.get(), k.simplified != k.map->GetType()) << k.name;
    EXPECT_EQ(simplified->GetCurve(), c) << k.name;
    if (simplified != k.map.get())
      delete simplified;
  }
}

// SetCurve with a parameter change T (new = 2 old + 3).
TEST_F(MapXTest, SetCurveWithAParameterChangeReExpressesTheMapping)
{
  KORCurve* r = Segment(MapXOrigin, MapXUnitX, 0.0, 1.0);
  KORCurve* c = Segment(MapXOrigin, MapXUnitX, 0.0, 1.0);
  KORCurve* renewed = Segment(MapXOrigin, MapXUnitX, 3.0, 5.0);
  const KORMathTransformation1D change(2.0, 3.0);

  // A trivial mapping stays as it is; the caller receives a linear mapping.
  KORTrivialMapX trivial(r, 0.0, 1.0, c, 0.1);
  const std::unique_ptr<KORMapX> onCurve(trivial.SetCurve(c, renewed, &change));
  EXPECT_EQ(trivial.GetType(), KORMapX::KORMapXTrivial);
  EXPECT_EQ(trivial.GetCurve(), c);
  EXPECT_EQ(onCurve->GetType(), KORMapX::KORMapXLinear);
  EXPECT_EQ(onCurve->GetCurve(), renewed);
  ExpectRange(*onCurve, renewed, 3.0, 5.0);
  EXPECT_NEAR(Equivalent(*onCurve, renewed, 4.0), 0.5, 1e-14);
  const std::unique_ptr<KORMapX> onRef(trivial.SetCurve(r, renewed, &change));
  EXPECT_EQ(onRef->GetRefCurve(), renewed);
  EXPECT_NEAR(Equivalent(*onRef, c, 0.5), 4.0, 1e-14);

  // A linear mapping (r = 2 c + 1) changes in place: r = c' - 2 on the new curve.
  KORLinearMapX linear(r, 0.0, 3.0, c, 0.0, 1.0, 0.1, 2.0, 1.0);
  EXPECT_EQ(linear.SetCurve(c, renewed, &change), &linear);
  EXPECT_EQ(linear.GetCurve(), renewed);
  EXPECT_NEAR(linear.GetScale(0), 1.0, 1e-15);
  EXPECT_NEAR(linear.GetShift(0), -2.0, 1e-15);
  ExpectRange(linear, renewed, 3.0, 5.0);
  EXPECT_NEAR(Equivalent(linear, renewed, 4.5), 2.5, 1e-14);

  // Now r = c' - 2: shifting the reference by 2 gives the identity, a new object.
  const KORMathTransformation1D shift(1.0, 2.0);
  const std::unique_ptr<KORMapX> identity(linear.SetCurve(r, c, &shift));
  EXPECT_EQ(identity->GetType(), KORMapX::KORMapXIdentity);
  EXPECT_NEAR(Equivalent(*identity, renewed, 4.5), 4.5, 1e-14);

  EXPECT_EQ(KORRaisedId<KORGeometricObjectsInputError>([&] { linear.SetCurve(r, c, &change); }), 0x20019u);
}

TEST_F(MapXTest, AdjustLimitsKeepsTheEquivalentPartOfBothCurves)
{
  KORCurve* r = Segment(MapXOrigin, MapXUnitX, 0.0, 4.0);
  KORCurve* c = Segment(MapXOrigin, MapXUnitX, 0.0, 3.0);

  KORLinearMapX forward(r, 0.0, 4.0, c, 0.0, 3.0, 0.0, 2.0, 1.0);
  forward.AdjustLimits();
  ExpectRange(forward, r, 1.0, 4.0);
  ExpectRange(forward, c, 0.0, 1.5);

  KORLinearMapX backward(r, 0.0, 4.0, c, 0.0, 3.0, 0.0, -2.0, 5.0);
  backward.AdjustLimits();
  ExpectRange(backward, r, 0.0, 4.0);
  ExpectRange(backward, c, 0.5, 2.5);

  KORIdentityMapX identity(r, 0.0, 2.0, c, 1.0, 3.0, 0.0);
  identity.AdjustLimits();
  ExpectRange(identity, r, 1.0, 2.0);
  ExpectRange(identity, c, 1.0, 2.0);
}

TEST_F(MapXTest, DumpsNameTheKind)
{
  KORCurve* r = Segment(MapXOrigin, MapXUnitX, 0.0, 1.0);
  KORCurve* c = Segment(MapXOrigin, MapXUnitX, 0.0, 1.0);
  EXPECT_EQ(DumpOf(KORMapX(r)), "");
  EXPECT_EQ(DumpOf(KORTrivialMapX(r, 0.0, 1.0, c, 0.0)), "Trivial mapping (Identity, with same limits)\n");
  EXPECT_EQ(DumpOf(KORIdentityMapX(r, 0.0, 1.0, c, 0.0, 2.0, 0.0)),
            "Identity mapping (Identity, with different limits)\n");
  EXPECT_EQ(DumpOf(KORLinearMapX(r, 0.0, 1.0, c, 0.0, 1.0, 0.0, 2.5, 1e-20)),
            "Linear mapping (scale : 2.5, shift : 0)\n");
}

TEST_F(MapXTest, CloneMovesTheMappingOntoTheImages)
{
  KORCurve* r = Segment(MapXOrigin, MapXUnitX, 0.0, 1.0);
  KORCurve* c = Segment(MapXOrigin, MapXUnitX, 0.0, 1.0);
  KORCurve* rImage = Segment(MapXOrigin, MapXUnitX, 0.0, 1.0);
  KORCurve* cImage = Segment(MapXOrigin, MapXUnitX, 0.0, 1.0);
  MapXImageManager manager;
  manager.images = {{r, rImage}, {c, cImage}};

  const KORLinearMapX linear(r, 0.0, 1.0, c, 0.0, 1.0, 0.2, 0.5, 0.25);
  const std::unique_ptr<KORMapX> copy(linear.Clone(manager));
  EXPECT_EQ(copy->GetType(), KORMapX::KORMapXLinear);
  EXPECT_EQ(copy->GetRefCurve(), rImage);
  EXPECT_EQ(copy->GetCurve(), cImage);
  EXPECT_NEAR(Equivalent(*copy, cImage, 0.5), 0.5, 1e-15);
  EXPECT_EQ(linear.GetRefCurve(), r);

  const std::unique_ptr<KORMapX> base(KORMapX(r).Clone(manager));
  EXPECT_EQ(base->GetRefCurve(), rImage);

  // An adjusted mapping is cloned over its inner mapping's clone.
  const KORAdjustedMapX adjusted(linear.Duplicate(), KORCrvParam(10.0, r->GetParamReference()),
                                 KORCrvParam(20.0, r->GetParamReference()), KORCrvParam(0.0, c->GetParamReference()),
                                 KORCrvParam(1.0, c->GetParamReference()));
  const std::unique_ptr<KORMapX> adjustedCopy(adjusted.Clone(manager));
  EXPECT_EQ(adjustedCopy->GetRefCurve(), rImage);
  EXPECT_EQ(adjustedCopy->GetCurve(), cImage);
  EXPECT_NEAR(Equivalent(*adjustedCopy, rImage, 12.5), Equivalent(adjusted, r, 12.5), 1e-15);
  EXPECT_NEAR(Equivalent(adjusted, r, 12.5), 0.25, 1e-14);
}
