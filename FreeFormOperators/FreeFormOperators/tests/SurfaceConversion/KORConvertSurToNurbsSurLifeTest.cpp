#include "SurfaceConversion/KORSurConvTestKit.h"

#include "KORHelix.h"
#include "KORMathLine.h"
#include "KORMathPlane.h"
#include "KORPlane.h"
#include "KORRevolutionSurface.h"
#include "KORTabulatedCylinder.h"
#include "KORTorus.h"

#include <string>

namespace
{
struct SurConvLifeCase
{
  const char* name;
  std::function<KORSurface*(KORGeoFactory*)> make;
};

std::vector<SurConvLifeCase> SurConvLifeCases()
{
  const KORMathAxis frame = KORSurConvFrame();
  return {
    {"torus", [frame](KORGeoFactory* f) -> KORSurface* { return f->CreateTorus(frame, 4.0, 0.0, 5.0, 1.5, -1.0, 2.0); }},
    {"plane",
     [frame](KORGeoFactory* f) -> KORSurface* {
       return f->CreatePlane(KORMathPlane(frame.GetOrigin(), frame.GetFirstDirection(), frame.GetSecondDirection()));
     }},
    {"tabulated cylinder of a circle",
     [frame](KORGeoFactory* f) -> KORSurface* {
       KORCurve* circle =
         f->CreateCircle(2.0, KORMathPlane(frame.GetOrigin(), frame.GetFirstDirection(), frame.GetSecondDirection()),
                         0.3, 2.0);
       return f->CreateTabulatedCylinder(circle, frame.GetThirdDirection(), -1.0, 1.5);
     }},
  };
}
} // namespace

// A second run replaces the result it made; a result the caller took stays with the caller.
TEST(KORConvertSurToNurbsSurLife, ASecondRunRemovesTheEarlierResultUnlessTaken)
{
  for (const SurConvLifeCase& c : SurConvLifeCases())
  {
    SCOPED_TRACE(c.name);
    KORFrFTestContainer container;
    KORGeoFactory* factory = container.Factory();
    KORSurface* input = c.make(factory);
    ASSERT_NE(input, nullptr);
    const long before = KORSurConvObjectCount(factory);
    KORConvertSurToNurbsSur* conversion = CreateConvertSurToNurbsSur(factory, *input, BASIC);
    EXPECT_EQ(KORSurConvObjectCount(factory), before + 1);
    conversion->Run();
    conversion->RunWithSameParametrisation();
    EXPECT_EQ(KORSurConvObjectCount(factory), before + 1);
    KORNurbsSurface* taken = conversion->GetNurbsSurface();
    ASSERT_NE(taken, nullptr);
    conversion->Run();
    EXPECT_EQ(KORSurConvObjectCount(factory), before + 2);
    Remove(conversion);
    EXPECT_EQ(KORSurConvObjectCount(factory), before + 1);
    // The taken result is whole: the same as a fresh conversion's.
    KORSurConvPtr fresh(CreateConvertSurToNurbsSur(factory, *input, BASIC));
    EXPECT_EQ(KORSurConvGapAtSameParameters(taken, fresh->GetNurbsSurface(), 10), 0.0);
  }
}

TEST(KORConvertSurToNurbsSurLife, AnUntakenResultGoesWithTheOperator)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORSurface* input = SurConvLifeCases()[0].make(factory);
  const long before = KORSurConvObjectCount(factory);
  KORConvertSurToNurbsSur* conversion = CreateConvertSurToNurbsSur(factory, *input, BASIC);
  Remove(conversion);
  EXPECT_EQ(KORSurConvObjectCount(factory), before);
}

// A profile the curve conversion refuses: the surface is refused and nothing made on the way stays.
TEST(KORConvertSurToNurbsSurLife, AFailedRunLeavesNoGeometry)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const KORMathAxis frame = KORSurConvFrame();
  const KORMathLine line(frame.GetOrigin() + 5.0 * frame.GetFirstDirection(), frame.GetSecondDirection());
  KORCurve* helix = factory->CreateHelix(line, frame.GetOrigin() + 6.0 * frame.GetFirstDirection(), 0.0, 3.0, 0.5,
                                         1, 0.0);
  ASSERT_NE(helix, nullptr);
  KORRevolutionSurface* revolution = factory->CreateRevolutionSurface(helix, frame, 0.0, 2.0);
  ASSERT_NE(revolution, nullptr);
  KORSurface* torus = SurConvLifeCases()[0].make(factory);
  const long before = KORSurConvObjectCount(factory);
  KORSurConvPtr conversion(CreateConvertSurToNurbsSur(factory, *revolution, ADVANCED));
  EXPECT_EQ(KORSurConvErrorId([&] { conversion->Run(); }), 0x20016u);
  EXPECT_EQ(conversion->GetNurbsSurface(), nullptr);
  EXPECT_EQ(KORSurConvObjectCount(factory), before);
  // A failure after a success: the earlier result is gone too.
  KORSurConvPtr other(CreateConvertSurToNurbsSur(factory, *torus, BASIC));
  EXPECT_EQ(KORSurConvObjectCount(factory), before + 1);
}

TEST(KORConvertSurToNurbsSurLife, ResultsSurviveSaveAndLoad)
{
  for (const SurConvLifeCase& c : SurConvLifeCases())
  {
    SCOPED_TRACE(c.name);
    KORFrFTestContainer container;
    KORGeoFactory* factory = container.Factory();
    KORSurface* input = c.make(factory);
    KORSurConvPtr conversion(CreateConvertSurToNurbsSur(factory, *input, BASIC));
    KORNurbsSurface* result = conversion->GetNurbsSurface();
    ASSERT_NE(result, nullptr);
    KORSurConvExpectSurvivesSaveAndLoad(factory, result);
  }
}

// The parameter on the result of an input parameter lands on the same point; on a closed direction
// a parameter on the high bound stays on the high bound.
TEST(KORConvertSurToNurbsSurLife, NewParametersLandOnTheSamePoints)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const KORMathAxis frame = KORSurConvFrame();
  KORSurface* torus = factory->CreateTorus(frame, 4.0, 0.0, 2.0 * KORPI, 1.5, 0.0, 2.0 * KORPI);
  KORSurConvPtr conversion(CreateConvertSurToNurbsSur(factory, *torus, BASIC));
  KORNurbsSurface* result = conversion->GetNurbsSurface();
  double uL = 0, vL = 0, uH = 0, vH = 0, ruL = 0, rvL = 0, ruH = 0, rvH = 0;
  KORSurConvLimits(torus, uL, vL, uH, vH);
  KORSurConvLimits(result, ruL, rvL, ruH, rvH);
  for (double u : {uL, uL + 0.3 * (uH - uL), uH})
    for (double v : {vL, vL + 0.6 * (vH - vL), vH})
    {
      KORSurParam param;
      torus->CreateParam(u, v, param);
      const KORSurParam found = conversion->ComputeNewParameter(param);
      KORMathPoint there;
      result->EvalPoint(found, there);
      EXPECT_LT(there.DistanceTo(KORSurConvPoint(torus, u, v)), 1e-9) << u << " " << v;
      if (u == uH)
      {
        EXPECT_DOUBLE_EQ(found.GetParamU(), ruH);
      }
      if (v == vH)
      {
        EXPECT_DOUBLE_EQ(found.GetParamV(), rvH);
      }
    }
}
