#include "KORSurDegreeModification.h"

#include "KORCartesianPoint.h"
#include "KORRaisedId.h"
#include "PowerOperators/KORPowerTestSurface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <sstream>

namespace
{
struct SurDegreeDeleter
{
  void operator()(KORSurDegreeModification* iOperator) const { Remove(iOperator); }
};
using SurDegreePtr = std::unique_ptr<KORSurDegreeModification, SurDegreeDeleter>;

// A wavy patch of degree 4 in u raised to 5 (and so in v when iBoth), its poles then moved by about
// 1e-6: the step to 4 costs about 1e-6, the step to 3 the size of the quartic waves.
KORFrFNurbsBipar SurDegreeNearlyQuartic(bool iBoth)
{
  KORFrFNurbsBipar form = PowerWavyForm(4, iBoth ? 4 : 3, 2, 2, 0.8, 0.3);
  form.IncreaseDegreeU(1);
  if (iBoth)
    form.IncreaseDegreeV(1);
  for (long i = 1; i <= form.GetNumberOfCPsU(); ++i)
    for (long j = 1; j <= form.GetNumberOfCPsV(); ++j)
    {
      const KORMathPoint moved = *form.GetOneControlPoint(i, j) + KORMathVector(1e-6 * std::sin(3.1 * i + j), 0.0,
                                                                               1e-6 * std::cos(1.7 * j - i));
      form.SetOneControlPoint(i, j, &moved);
    }
  return form;
}

// The largest gap, on a dense grid, between a form's surface and the same form lowered in one step.
double SurDegreeReductionGap(KORGeoFactory* iFactory, const KORFrFNurbsBipar& iForm, long iDegreeU, long iDegreeV,
                             KORNurbsSurface*& oReduced)
{
  KORFrFNurbsBipar reduced(iForm);
  if (reduced.GetDegreeU() != iDegreeU)
    reduced.SetDegreeU(iDegreeU, 0, 0);
  if (reduced.GetDegreeV() != iDegreeV)
    reduced.SetDegreeV(iDegreeV, 0, 0);
  oReduced = reduced.ConvertToNurbsSurface(iFactory);
  KORNurbsSurface* initial = iForm.ConvertToNurbsSurface(iFactory);
  double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  PowerDomain(initial, u0, v0, u1, v1);
  return PowerGridGap(initial, oReduced, u0, v0, u1, v1, 60);
}
} // namespace

// Raising a degree is exact: the surface keeps its shape at every parameter of a 31 x 31 grid, its
// tag and its limits (a sub-domain here), and reports the new degrees.
TEST(KORSurDegreeModification, RaisingKeepsShapeTagAndLimits)
{
  const struct
  {
    long degreeU, degreeV, targetU, targetV;
  } cases[] = {{3, 3, 5, 3}, {3, 2, 5, 4}, {2, 3, 2, 4}, {1, 3, 3, 3}};
  for (const auto& c : cases)
  {
    KORFrFTestContainer container;
    KORNurbsSurface* surface = PowerWavySurface(container.Factory(), c.degreeU, c.degreeV, 3, 2);
    KORNurbsSurface* initial = PowerWavySurface(container.Factory(), c.degreeU, c.degreeV, 3, 2);
    double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    PowerDomain(surface, u0, v0, u1, v1);
    KORSurLimits part;
    part.SetExtremities(u0 + 0.3, v0 + 0.2, u1 - 0.4, v1 - 0.1, surface->GetParamReference());
    surface->SetLimits(part);
    const unsigned long tag = surface->GetPersistentTag();
    SurDegreePtr modification(
      CreateSurDegreeModification(container.Factory(), surface, c.targetU, c.targetV, BASIC));
    EXPECT_EQ(modification->GetNewDegreeU(), c.targetU);
    EXPECT_EQ(modification->GetNewDegreeV(), c.targetV);
    EXPECT_EQ(surface->GetKnotVectorU()->GetDegree(), c.targetU);
    EXPECT_EQ(modification->GetMaxDeviation(), 0.0);
    EXPECT_EQ(surface->GetPersistentTag(), tag);
    EXPECT_LT(PowerGridGap(surface, initial, u0, v0, u1, v1), 1e-12) << c.degreeU << c.degreeV;
    double a0 = 0, b0 = 0, a1 = 0, b1 = 0;
    PowerDomain(surface, a0, b0, a1, b1);
    EXPECT_DOUBLE_EQ(a0, u0 + 0.3);
    EXPECT_DOUBLE_EQ(b1, v1 - 0.1);
  }
}

// Lowering 5 to 3 under a tolerance that the step to 4 meets and the step to 3 does not stops at 4;
// the surface is then the one-step reduction to 4 of the initial surface. In u only, and in both.
TEST(KORSurDegreeModification, ToleranceLoweringStopsAtTheLastDegreeWithin)
{
  for (const bool both : {false, true})
  {
    KORFrFTestContainer container;
    KORGeoFactory* factory = container.Factory();
    const KORFrFNurbsBipar shape = SurDegreeNearlyQuartic(both);
    KORNurbsSurface* toFour = nullptr;
    KORNurbsSurface* toThree = nullptr;
    const double gapFour = SurDegreeReductionGap(factory, shape, 4, both ? 4 : 3, toFour);
    const double gapThree = SurDegreeReductionGap(factory, shape, 3, 3, toThree);
    const double tolerance = 1e-3;
    // The fixture: the step to 4 lies well within, the step to 3 well beyond.
    ASSERT_LT(gapFour, 0.01 * tolerance);
    ASSERT_GT(gapThree, 10.0 * tolerance);

    KORNurbsSurface* surface = shape.ConvertToNurbsSurface(factory);
    SurDegreePtr modification(CreateSurDegreeModification(factory, surface, 3, 3, tolerance, BASIC));
    EXPECT_EQ(modification->GetNewDegreeU(), 4) << both;
    EXPECT_EQ(modification->GetNewDegreeV(), both ? 4 : 3) << both;
    double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    PowerDomain(surface, u0, v0, u1, v1);
    EXPECT_LT(PowerGridGap(surface, toFour, u0, v0, u1, v1), 1e-12) << both;
    const double deviation = modification->GetMaxDeviation();
    EXPECT_GT(deviation, 0.0);
    EXPECT_LE(deviation, 1.5 * gapFour);
  }
}

// A tolerance of 0, or a request for the current degrees, changes nothing.
TEST(KORSurDegreeModification, NothingToDoChangesNothing)
{
  const struct
  {
    long targetU, targetV;
    double tolerance;
  } cases[] = {{3, 3, 0.0}, {5, 4, -0.5}, {5, 4, 1e-2}, {6, 4, 1.0}};
  for (const auto& c : cases)
  {
    KORFrFTestContainer container;
    KORNurbsSurface* surface = PowerWavySurface(container.Factory(), 5, 4, 2, 3);
    KORNurbsSurface* initial = PowerWavySurface(container.Factory(), 5, 4, 2, 3);
    SurDegreePtr modification(
      CreateSurDegreeModification(container.Factory(), surface, c.targetU, c.targetV, c.tolerance, BASIC));
    EXPECT_EQ(modification->GetNewDegreeU(), 5) << c.targetU << " " << c.tolerance;
    EXPECT_EQ(modification->GetNewDegreeV(), 4);
    EXPECT_EQ(modification->GetMaxDeviation(), 0.0);
    double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    PowerDomain(surface, u0, v0, u1, v1);
    EXPECT_LT(PowerGridGap(surface, initial, u0, v0, u1, v1), 1e-12);
  }
}

// The continuities kept at the ends of a lowering are those set, codes out of 0..2 leaving the
// previous value: (3, 1, -1, 2) keeps the u end tangent and leaves the u start free.
TEST(KORSurDegreeModification, LoweringKeepsTheContinuitiesAsked)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const KORFrFNurbsBipar shape = PowerWavyForm(5, 3, 2, 2, 0.8);
  KORNurbsSurface* surface = shape.ConvertToNurbsSurface(factory);
  KORNurbsSurface* initial = shape.ConvertToNurbsSurface(factory);
  KORFrFNurbsBipar expected(shape);
  expected.SetDegreeU(4, 0, 1);
  KORNurbsSurface* reduced = expected.ConvertToNurbsSurface(factory);
  SurDegreePtr modification(CreateSurDegreeModification(factory, surface, 4, 3, 10.0, ADVANCED));
  modification->SetContinuityAtEnds(3, 1, -1, 2);
  modification->Run();
  EXPECT_EQ(modification->GetNewDegreeU(), 4);
  double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  PowerDomain(surface, u0, v0, u1, v1);
  EXPECT_LT(PowerGridGap(surface, reduced, u0, v0, u1, v1), 1e-12);
  double startChange = 0.0;
  for (long k = 0; k <= 20; ++k)
  {
    const double v = v0 + (v1 - v0) * k / 20.0;
    KORMathVector du, dv, duInitial, dvInitial;
    surface->EvalFirstDeriv(surface->CreateParam(u1, v), du, dv);
    initial->EvalFirstDeriv(initial->CreateParam(u1, v), duInitial, dvInitial);
    EXPECT_LT((du - duInitial).Norm(), 1e-9 * duInitial.Norm()) << k;
    surface->EvalFirstDeriv(surface->CreateParam(u0, v), du, dv);
    initial->EvalFirstDeriv(initial->CreateParam(u0, v), duInitial, dvInitial);
    startChange = std::max(startChange, (du - duInitial).Norm());
    EXPECT_LT(PowerPoint(surface, u0, v).DistanceTo(PowerPoint(initial, u0, v)), 1e-12) << k;
  }
  EXPECT_GT(startChange, 1e-6);
}

// Each tolerance-mode run measures against a copy of the surface at its start; a second run leaves
// one copy in the implicit factory, not two.
TEST(KORSurDegreeModification, SecondToleranceRunKeepsOneReferenceCopy)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORGeoFactory* implicit = factory->GetImplicitGeoFactory();
  ASSERT_NE(implicit, nullptr);
  KORNurbsSurface* surface = SurDegreeNearlyQuartic(true).ConvertToNurbsSurface(factory);
  SurDegreePtr modification(CreateSurDegreeModification(factory, surface, 3, 3, 1e-3, ADVANCED));
  const unsigned long before = implicit->CreateCartesianPoint(KORMathPoint(0, 0, 0))->GetPersistentTag();
  modification->Run();
  modification->Run();
  const unsigned long after = implicit->CreateCartesianPoint(KORMathPoint(0, 0, 0))->GetPersistentTag();
  long alive = 0;
  for (unsigned long tag = before + 1; tag < after; ++tag)
    alive += implicit->FindObjectFromTag(tag) ? 1 : 0;
  EXPECT_EQ(alive, 1);
  EXPECT_EQ(modification->GetNewDegreeU(), 4);
  modification.reset();
  long left = 0;
  for (unsigned long tag = before + 1; tag < after; ++tag)
    left += implicit->FindObjectFromTag(tag) ? 1 : 0;
  EXPECT_EQ(left, 0);
}

// Bad input raises before anything changes.
TEST(KORSurDegreeModification, BadInputIsRefused)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORNurbsSurface* surface = PowerWavySurface(factory, 3, 3, 2, 2);
  KORNurbsSurface* initial = PowerWavySurface(factory, 3, 3, 2, 2);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct
  {
    const char* what;
    std::function<void()> call;
    unsigned int id;
  } cases[] = {
    {"null factory", [&] { CreateSurDegreeModification(nullptr, surface, 4, 4, BASIC); }, 0x20003},
    {"null surface", [&] { CreateSurDegreeModification(factory, nullptr, 4, 4, 1e-3, BASIC); }, 0x20003},
    {"degree 0", [&] { CreateSurDegreeModification(factory, surface, 0, 4, BASIC); }, 0x20008},
    {"NaN tolerance", [&] { CreateSurDegreeModification(factory, surface, 2, 2, nan, BASIC); }, 0x20008},
    {"setter degree", [&] {
       SurDegreePtr modification(CreateSurDegreeModification(factory, surface, 4, 4, ADVANCED));
       modification->SetDegreeV(-1);
     }, 0x20008},
  };
  for (const auto& c : cases)
    EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>(c.call), c.id) << c.what;
  double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  PowerDomain(surface, u0, v0, u1, v1);
  EXPECT_EQ(surface->GetKnotVectorU()->GetDegree(), 3);
  EXPECT_LT(PowerGridGap(surface, initial, u0, v0, u1, v1), 1e-15);
}

// The changed surface survives save and load.
TEST(KORSurDegreeModification, ChangedSurfaceSurvivesSaveAndLoad)
{
  KORFrFTestContainer container;
  KORNurbsSurface* surface = PowerWavySurface(container.Factory(), 3, 2, 3, 2);
  SurDegreePtr modification(CreateSurDegreeModification(container.Factory(), surface, 4, 5, BASIC));
  surface->SetMode(KORTOVMode(1));
  std::stringstream stream;
  KORSaveTOVContainer(container.Factory(), stream);
  KORGeoFactory* reloaded = KORLoadTOVContainer(stream);
  ASSERT_NE(reloaded, nullptr);
  const auto* back = dynamic_cast<KORNurbsSurface*>(reloaded->FindObjectFromTag(surface->GetPersistentTag()));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->GetKnotVectorV()->GetDegree(), 5);
  double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  PowerDomain(surface, u0, v0, u1, v1);
  EXPECT_LT(PowerGridGap(surface, back, u0, v0, u1, v1), 1e-12);
  KORCloseTOVContainer(reloaded);
}
