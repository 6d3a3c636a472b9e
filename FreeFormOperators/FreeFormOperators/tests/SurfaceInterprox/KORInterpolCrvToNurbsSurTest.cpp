#include "KORInterpolCrvToNurbsSur.h"

#include "KORCrvParam.h"
#include "KORFrFOpeInputError.h"
#include "KORKnotVector.h"
#include "KORMathSetOfPoints.h"
#include "KORNurbsCurve.h"
#include "KORNurbsSurface.h"
#include "KORRaisedId.h"
#include "KORSurParam.h"
#include "KORTOVEntryPoints.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <vector>

namespace
{
const std::vector<double> kSkinKnots = {0.0, 0.4, 1.5, 2.0}; // cubic, simple inner knots: 6 poles
const std::vector<long> kSkinMultiplicities = {4, 1, 1, 4};

// Section k of a family of cubic curves in a tilted frame off the origin, rational (weights shared by
// every section) when asked.
KORNurbsCurve* SkinSection(KORGeoFactory* iFactory, long iSection, bool iRational, long iPoles = 6,
                           double iWeightScale = 1.0)
{
  const KORMathPoint origin(-3.0, 2.0, 1.5);
  const KORMathVector along(0.8, 0.0, 0.6), up(0.0, 1.0, 0.0), across(-0.6, 0.0, 0.8);
  std::vector<KORMathPoint> poles;
  std::vector<double> weights;
  for (long i = 0; i < iPoles; ++i)
  {
    const double height = 0.4 * std::sin(0.9 * i + 1.7 * iSection) + 0.1 * iSection * iSection;
    poles.push_back(origin + (0.5 * i) * along + height * up + (0.7 * iSection + 0.05 * i * iSection) * across);
    weights.push_back((i % 2 ? 0.8 : 1.2) * (i == 2 ? iWeightScale : 1.0));
  }
  std::vector<double> knots = kSkinKnots;
  std::vector<long> multiplicities = kSkinMultiplicities;
  if (iPoles != 6)
  {
    knots = {0.0, 2.0};
    multiplicities = {4, 4};
  }
  const KORKnotVector vector(3, 0, static_cast<long>(knots.size()), knots.data(), multiplicities.data());
  KORNurbsCurve* curve = iFactory->CreateNurbsCurve(vector, iRational ? 1 : 0,
                                                    KORMathSetOfPoints(iPoles, poles.data()),
                                                    iRational ? weights.data() : nullptr, KORParameterizationAsGiven);
  curve->SetMode(KORTOVMode(1));
  return curve;
}

KORMathPoint SkinSurfacePoint(const KORSurface& iSurface, double iU, double iV)
{
  KORSurParam param;
  iSurface.CreateParam(iU, iV, param);
  return iSurface.EvalPoint(param);
}

KORMathPoint SkinCurvePoint(const KORCurve& iCurve, double iT)
{
  KORCrvParam param;
  iCurve.CreateParam(iT, param);
  return iCurve.EvalPoint(param);
}

// The section parameters: the distinct knots of the surface across the sections.
std::vector<double> SkinSectionParameters(const KORNurbsSurface& iSurface)
{
  const KORKnotVector* knots = iSurface.GetKnotVectorU();
  const double* values = nullptr;
  knots->GetKnots(values);
  return std::vector<double>(values, values + knots->GetNumberOfKnots());
}
} // namespace

// The iso curves at the section parameters are the sections: with the parameters computed, with a knot
// vector across given (section k at its k-th knot), with two sections only and with rational sections
// sharing their weights. Sampled at 41 parameters along each, ends included.
TEST(KORInterpolCrvToNurbsSur, IsoCurvesAtTheSectionParametersAreTheSections)
{
  struct Case
  {
    const char* name;
    long sections;
    bool rational;
    std::vector<double> across; // empty: computed
  };
  const Case cases[] = {
      {"computed", 4, false, {}},
      {"given", 4, false, {-1.0, 0.3, 1.1, 2.5}},
      {"two sections", 2, false, {}},
      {"rational", 3, true, {}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    KORFrFTestContainer container;
    KORGeoFactory* factory = container.Factory();
    std::vector<const KORNurbsCurve*> curves;
    for (long k = 0; k < c.sections; ++k)
      curves.push_back(SkinSection(factory, k, c.rational));
    std::unique_ptr<KORKnotVector> across;
    if (!c.across.empty())
      across = std::make_unique<KORKnotVector>(0, static_cast<long>(c.across.size()), c.across.data(), 2L);
    KORInterpolCrvToNurbsSur* skin = CreateInterpolCrvToNurbsSur(factory, curves.data(), c.sections, across.get(), BASIC);
    const KORNurbsSurface* surface = skin->GetNurbsSurface();
    ASSERT_NE(surface, nullptr);
    const std::vector<double> parameters = SkinSectionParameters(*surface);
    ASSERT_EQ(static_cast<long>(parameters.size()), c.sections);
    if (!c.across.empty())
      for (size_t k = 0; k < parameters.size(); ++k)
      {
        EXPECT_EQ(parameters[k], c.across[k]);
      }
    for (long k = 0; k < c.sections; ++k)
      for (int s = 0; s <= 40; ++s)
      {
        const double t = 2.0 * s / 40.0;
        EXPECT_LT(SkinSurfacePoint(*surface, parameters[static_cast<size_t>(k)], t)
                      .DistanceTo(SkinCurvePoint(*curves[static_cast<size_t>(k)], t)),
                  1e-12)
            << k << " " << t;
      }
    Remove(skin);
    EXPECT_EQ(skin, nullptr);
  }
}

// Sections translated step by step along a line are skinned into the ruled surface through them: the
// ends across are free (a zero end tangent would stop the surface across its first and last sections),
// so halfway between two section parameters the surface lies halfway between the sections.
TEST(KORInterpolCrvToNurbsSur, TranslatedSectionsGiveTheRuledSurfaceAcrossThem)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const KORMathVector step(0.3, -0.5, 0.8);
  KORNurbsCurve* base = SkinSection(factory, 0, false);
  std::vector<const KORNurbsCurve*> curves;
  for (long k = 0; k < 4; ++k)
  {
    KORNurbsCurve* copy = factory->CreateNurbsCurve(base);
    for (long i = 1; i <= 6; ++i)
    {
      KORMathPoint pole;
      base->GetOneControlPoint(i, pole);
      copy->SetOneControlPoint(i, pole + static_cast<double>(k) * step);
    }
    curves.push_back(copy);
  }
  KORInterpolCrvToNurbsSur* skin = CreateInterpolCrvToNurbsSur(factory, curves.data(), 4, nullptr, BASIC);
  const KORNurbsSurface* surface = skin->GetNurbsSurface();
  const std::vector<double> parameters = SkinSectionParameters(*surface);
  ASSERT_EQ(parameters.size(), 4u);
  for (size_t k = 0; k + 1 < parameters.size(); ++k)
    for (const double share : {0.0, 0.25, 0.5, 1.0})
    {
      const double u = parameters[k] + share * (parameters[k + 1] - parameters[k]);
      for (int s = 0; s <= 10; ++s)
      {
        const double t = 2.0 * s / 10.0;
        const KORMathPoint expected = SkinCurvePoint(*base, t) + (static_cast<double>(k) + share) * step;
        EXPECT_LT(SkinSurfacePoint(*surface, u, t).DistanceTo(expected), 1e-12) << k << " " << share << " " << t;
      }
    }
  Remove(skin);
}

// ADVANCED waits for Run; each Run makes a new surface and the earlier one stays in the container; the
// surfaces are saved and loaded with their control points.
TEST(KORInterpolCrvToNurbsSur, EveryRunMakesANewSurfaceThatSurvivesSaveAndLoad)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const KORNurbsCurve* curves[3] = {SkinSection(factory, 0, false), SkinSection(factory, 1, false),
                                    SkinSection(factory, 2, false)};
  KORInterpolCrvToNurbsSur* skin = CreateInterpolCrvToNurbsSur(factory, curves, 3, nullptr, ADVANCED);
  EXPECT_EQ(skin->GetNurbsSurface(), nullptr);
  skin->Run();
  KORNurbsSurface* first = skin->GetNurbsSurface();
  skin->Run();
  KORNurbsSurface* second = skin->GetNurbsSurface();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, first);
  first->SetMode(KORTOVMode(1));
  second->SetMode(KORTOVMode(1));
  Remove(skin);
  EXPECT_EQ(factory->FindObjectFromTag(first->GetPersistentTag()), first);
  std::stringstream stream;
  KORSaveTOVContainer(factory, stream);
  KORGeoFactory* reloaded = KORLoadTOVContainer(stream);
  ASSERT_NE(reloaded, nullptr);
  for (const KORNurbsSurface* surface : {first, second})
  {
    const auto* back = dynamic_cast<KORNurbsSurface*>(reloaded->FindObjectFromTag(surface->GetPersistentTag()));
    ASSERT_NE(back, nullptr);
    const long nu = surface->GetKnotVectorU()->GetNumberOfControlPoints();
    const long nv = surface->GetKnotVectorV()->GetNumberOfControlPoints();
    ASSERT_EQ(back->GetKnotVectorU()->GetNumberOfControlPoints(), nu);
    for (long i = 1; i <= nu; ++i)
      for (long j = 1; j <= nv; ++j)
        EXPECT_EQ(back->GetOneControlPoint(i, j).DistanceTo(surface->GetOneControlPoint(i, j)), 0.0);
  }
  KORCloseTOVContainer(reloaded);
}

// Missing factory, sections or section (0x20003), fewer than two sections, a non-finite control point or
// a knot vector across without one knot per section (0x20008), sections of other pole counts (the
// multi-form's 0x20002) and rational sections of other weights, which the rows across cannot carry
// (0x2000c): nothing is made.
TEST(KORInterpolCrvToNurbsSur, BadSectionsAreRefused)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const KORNurbsCurve* good[2] = {SkinSection(factory, 0, false), SkinSection(factory, 1, false)};
  const KORNurbsCurve* withNull[2] = {good[0], nullptr};
  const KORNurbsCurve* otherCount[2] = {good[0], SkinSection(factory, 1, false, 4)};
  const KORNurbsCurve* otherWeights[2] = {SkinSection(factory, 0, true), SkinSection(factory, 1, true, 6, 1.5)};
  KORNurbsCurve* poisoned = SkinSection(factory, 1, false);
  poisoned->SetOneControlPoint(3, KORMathPoint(0.0, std::numeric_limits<double>::quiet_NaN(), 0.0));
  const KORNurbsCurve* withNaN[2] = {good[0], poisoned};
  const double three[3] = {0.0, 1.0, 2.0};
  KORKnotVector threeKnots(0, 3, three, 2L);
  struct Case
  {
    const char* name;
    KORGeoFactory* factory;
    const KORNurbsCurve** curves;
    long count;
    KORKnotVector* across;
    unsigned int id;
  };
  const Case cases[] = {
      {"no factory", nullptr, good, 2, nullptr, 0x20003u},
      {"no sections", factory, nullptr, 2, nullptr, 0x20003u},
      {"null section", factory, withNull, 2, nullptr, 0x20003u},
      {"one section", factory, good, 1, nullptr, 0x20008u},
      {"NaN pole", factory, withNaN, 2, nullptr, 0x20008u},
      {"knots across", factory, good, 2, &threeKnots, 0x20008u},
      {"other pole count", factory, otherCount, 2, nullptr, 0x20002u},
      {"other weights", factory, otherWeights, 2, nullptr, 0x2000cu},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    KORInterpolCrvToNurbsSur* skin = nullptr;
    EXPECT_EQ(KORRaisedId([&] { skin = CreateInterpolCrvToNurbsSur(c.factory, c.curves, c.count, c.across, BASIC); }),
              c.id);
    EXPECT_EQ(skin, nullptr);
  }
}
