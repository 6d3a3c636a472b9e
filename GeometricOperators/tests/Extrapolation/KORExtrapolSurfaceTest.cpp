#include "Extrapolation/KORExtrapolSurfaceMk2.h"

#include "Distances/KORDistanceTestGeometry.h"
#include "Extrapolation/KORExtrapolDraftTool.h"
#include "Frame/KORSurfaceEvaluation.h"

#include "Support/KOROperatorErrorCheck.h"
#include "Support/KOROperatorTestSupport.h"
#include "Support/KORReloadedContainer.h"
#include "Support/KORTestCurves.h"

#include "KORCircle.h"
#include "KORCreateExtrapolation.h"
#include "KORCrvParam.h"
#include "KORCurvePointAt.h"
#include "KORDraftSurface.h"
#include "KORDraftSurfaceCreationData.h"
#include "KORExtrapolSurfaceAtt.h"
#include "KORGeometryAttributeKeys.h"
#include "KORMathDirection.h"
#include "KORMath3x3Matrix.h"
#include "KORMathPlane.h"
#include "KORMathTransformation.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathVector2D.h"
#include "KORNurbsSurface.h"
#include "KORLinearTransfoSurface.h"
#include "KOROffsetSurface.h"
#include "KORProcOffsetSurface.h"
#include "KORRevolutionSurface.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSweepSurface.h"
#include "KORTabulatedCylinder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <utility>
#include <set>
#include <vector>

namespace
{
// A surface extension that records the profile extensions it asks for instead of running them.
class KORWatchedSurfaceExtension : public KORExtrapolSurfaceMk2
{
public:
  using KORExtrapolSurfaceMk2::KORExtrapolSurfaceMk2;

  struct Asked
  {
    KORCurve* profile;
    double parameter;
    double length;
  };
  std::vector<Asked> asked;
  std::vector<std::pair<KORSurface*, KORMathVector2D>> nested;

protected:
  void ExtendProfile(KORCurve* iProfile, double iParameter, double iLength) override
  {
    asked.push_back({iProfile, iParameter, iLength});
  }
  KORSurface* ExtendNested(KORSurface* iSurface, const KORMathVector2D& iVector, KORSurParam** oParam) override
  {
    nested.emplace_back(iSurface, iVector);
    if (oParam)
      *oParam = nullptr;
    return iSurface;
  }
};

// A draft tool of the test: its draft curve reaches the draft's own rule lengths over any piece, and
// its surface data are two straight rails over the piece.
class KORTestDraftTool : public KORExtrapolDraftTool
{
public:
  bool GetRuleLengths(KORGeoFactory*, const KORDraftSurfaceCreationData& iDraft, double iLow, double iHigh,
                      double& oBelow, double& oAbove) const override
  {
    pieces.push_back({iLow, iHigh});
    oBelow = iDraft.startLength;
    oAbove = iDraft.endLength;
    return true;
  }
  void GetSurfaceData(const KORDraftSurfaceCreationData&, double iLow, double iHigh, KORMathSetOfPointsND& oParameters,
                      KORMathSetOfPointsND& oPoints, KORMathSetOfPointsND& oFirst,
                      KORMathSetOfPointsND& oSecond) const override
  {
    for (int i = 0; i <= 4; ++i)
    {
      const double t = iLow + 0.25 * i * (iHigh - iLow);
      const double rails[6] = {t, 0., 0., t, 1., 0.};
      const double along[6] = {1., 0., 0., 1., 0., 0.};
      const double none[6] = {0., 0., 0., 0., 0., 0.};
      oParameters.AddPoint(&t);
      oPoints.AddPoint(rails);
      oFirst.AddPoint(along);
      oSecond.AddPoint(none);
    }
  }
  mutable std::vector<std::pair<double, double>> pieces;
};

class KORDraftExtension : public KORWatchedSurfaceExtension
{
public:
  using KORWatchedSurfaceExtension::KORWatchedSurfaceExtension;
  KORTestDraftTool tool;

protected:
  const KORExtrapolDraftTool& DraftTool() const override { return tool; }
};

KORSurLimits MaxLimitsOf(const KORSurface* iSurface)
{
  KORSurLimits limits;
  iSurface->GetMaxLimits(limits);
  return limits;
}
} // namespace

// Each side has a key of its own; corners have none.
TEST(KORExtrapolSurface, AttributeKeysAreDistinctPerSide)
{
  const std::set<int> keys = {KORGetExtrapolAttributeKey(KORExtrapolSurface::LowU),
                              KORGetExtrapolAttributeKey(KORExtrapolSurface::HighU),
                              KORGetExtrapolAttributeKey(KORExtrapolSurface::LowV),
                              KORGetExtrapolAttributeKey(KORExtrapolSurface::HighV)};
  EXPECT_EQ(keys.size(), 4u);
  EXPECT_EQ(keys.count(0), 0u);
  EXPECT_EQ(KORGetExtrapolAttributeKey(KORExtrapolSurface::LowU), KORGeometryAttributeKeys::_Extrapol_UMin);
  EXPECT_EQ(KORGetExtrapolAttributeKey(KORExtrapolSurface::HighV), KORGeometryAttributeKeys::_Extrapol_VMax);
  for (int corner = 5; corner <= 8; ++corner)
    EXPECT_EQ(KORGetExtrapolAttributeKey(static_cast<KORExtrapolSurface::KORSurfaceSide>(corner)), 0);
}

// A recorded extension answers a later run of the same side (which then does nothing and answers 0);
// a second record of a side is refused; the record names its surfaces by tag, so it answers nothing
// once the extended surface is gone, and nothing stale after a save and a load.
TEST(KORExtrapolSurface, RecordedExtensionIsFoundUntilItsSurfaceGoes)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORSurface* original = container.PlaneZ0();
  KORSurface* extended = container.Plane(KORMathPoint(0., 0., 1.), KORMathVector(0., 0., 1.));
  KORExtrapolSurface::StoreAsExistingResult(original, extended, KORExtrapolSurface::LowU);
  EXPECT_EQ(KORExtrapolSurface::CheckForExistingResult(original, KORExtrapolSurface::LowU), extended);
  EXPECT_EQ(KORExtrapolSurface::CheckForExistingResult(original, KORExtrapolSurface::HighU), nullptr);

  KORSurParam param = KORTestSurParamAt(original, 0., 0.);
  KORExtrapolSurface* again =
    CreateExtrapolation(factory, original, &param, KORExtrapolSurface::LowU, KORMathVector2D(1., 0.), 0, ADVANCED);
  EXPECT_EQ(again->Run(), 0);
  EXPECT_EQ(again->GetResult(), extended);
  Remove(again);

  const KORRaised refused = KORRaisedBy(
    [&] { KORExtrapolSurface::StoreAsExistingResult(original, original, KORExtrapolSurface::LowU); });
  EXPECT_EQ(refused.className, "KORGeoOpeInternError");
  EXPECT_EQ(refused.id, 0x20005u);

  {
    const KORReloadedContainer reloaded(factory);
    auto* originalRead = reloaded.Find<KORSurface>(original);
    ASSERT_NE(originalRead, nullptr);
    KORSurface* found = KORExtrapolSurface::CheckForExistingResult(originalRead, KORExtrapolSurface::LowU);
    EXPECT_TRUE(found == nullptr || found == reloaded.Find<KORSurface>(extended));
  }

  factory->Remove(extended, KORITOVContainer::KORRemoveObjectOnly);
  EXPECT_EQ(KORExtrapolSurface::CheckForExistingResult(original, KORExtrapolSurface::LowU), nullptr);
}

// Planes and cylinders are not bounded by their definitions: the extension answers the surface itself
// and the parameter given, and leaves their domain alone.
TEST(KORExtrapolSurface, PlanesAndCylindersNeedNothing)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  for (KORSurface* surface :
       {static_cast<KORSurface*>(container.PlaneZ0()),
        static_cast<KORSurface*>(container.Cylinder(KOROperatorTestContainer::TiltedAxis(KORMathPoint(), 0.3), 2.))})
  {
    const KORSurLimits before = MaxLimitsOf(surface);
    KORSurParam param = KORTestSurParamAt(surface, 0.5, 0.5);
    KORExtrapolSurface* extension =
      CreateExtrapolation(factory, surface, &param, KORExtrapolSurface::HighV, KORMathVector2D(0., 2.), 0);
    KORSurParam* result = nullptr;
    EXPECT_EQ(extension->GetResult(&result), surface);
    EXPECT_EQ(result, &param);
    EXPECT_EQ(extension->NeedsExtrapolationOnSide(KORExtrapolSurface::HighV), 0);
    EXPECT_TRUE(MaxLimitsOf(surface) == before);
    Remove(extension);
  }
}

// A tabulated cylinder grows across its U sides by extending its profile, from the profile's point
// under the given parameter, by the length of the vector's U component (which the run lengthens to
// 0.001 when the whole vector is shorter, and drops below (|u| + |v| + 1) KOREpsg); V sides and
// negligible vectors extend nothing.
TEST(KORExtrapolSurface, ProfileSurfacesExtendTheirProfileOnUSidesOnly)
{
  struct Case
  {
    const char* what;
    KORExtrapolSurface::KORSurfaceSide side;
    double du, dv;
    int run;
    int asked;
    double length;
  };
  const Case cases[] = {
    {"low U", KORExtrapolSurface::LowU, -0.3, 0., 1, 1, 0.3},
    {"high U with a v component", KORExtrapolSurface::HighU, 0.4, 0.2, 1, 1, 0.4},
    {"short vector lengthened", KORExtrapolSurface::LowU, 0.0005, 0., 1, 1, 0.001},
    {"short slanted vector lengthened", KORExtrapolSurface::HighU, 0.0003, 0.0004, 1, 1, 0.0006},
    {"negligible vector", KORExtrapolSurface::LowU, 1e-14, 0., 0, 0, 0.},
    {"low V", KORExtrapolSurface::LowV, 0., 0.5, 1, 0, 0.},
    {"corner", KORExtrapolSurface::LowULowV, 0.5, 0.5, 1, 0, 0.},
  };
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORCircle* circle = factory->CreateCircle(
    2., KORMathPlane(KORMathPoint(), KORMathVector(1., 0., 0.), KORMathVector(0., 1., 0.)), 0., std::numbers::pi);
  const KORMathDirection direction(0., 0.6, 0.8);
  KORTabulatedCylinder* surface = factory->CreateTabulatedCylinder(circle, direction, -5., 5.);
  for (const Case& item : cases)
  {
    SCOPED_TRACE(item.what);
    KORSurParam param = KORTestSurParamAt(surface, 0.7, 1.5);
    KORWatchedSurfaceExtension extension(factory, surface, &param, item.side, KORMathVector2D(item.du, item.dv), 0);
    EXPECT_EQ(extension.Run(), item.run);
    ASSERT_EQ(static_cast<int>(extension.asked.size()), item.asked);
    if (item.asked == 0)
      continue;
    EXPECT_EQ(extension.asked[0].profile, circle);
    EXPECT_NEAR(extension.asked[0].length, item.length, 1e-15);
    // The profile point lies on the surface's ruling through the parameter.
    KORCrvParam onProfile;
    circle->CreateParam(extension.asked[0].parameter, onProfile);
    const KORMathVector offset = KORSurfacePointAt(*surface, param) - KORPointAt(*circle, onProfile);
    EXPECT_LT((offset ^ KORMathVector(0., 0.6, 0.8)).Norm(), 1e-12);
  }
}

// A draft represented by a generic ruled surface grows across a U side by the draft data over the
// piece of its profile beyond its limits (at most twice the extension, so a profile reaching that far
// is not extended); its points already there stay, its profile limits and domain reach further. A V
// side changes nothing, and without a draft family in the library the extension says so.
TEST(KORExtrapolSurface, DraftOnGenericRuledGrowsByTheDraftOverTheProfileBeyondItsLimits)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORCircle* circle =
    factory->CreateCircle(2., KORMathPlane(KORMathPoint(), KORMathVector(1., 0., 0.2), KORMathVector(0., 1., 0.)));
  KORCrvLimits limits(0.2, 2.5, circle->GetParamReference());
  KORMathSetOfPointsND correspondence(2);
  KORDraftSurface* draft = factory->CreateDraftSurface(circle, KORMathDirection(0., 0., 1.), 8., -0.5, 1.5,
                                                       correspondence, &limits, nullptr);
  ASSERT_NE(draft, nullptr);
  const KORSurLimits before = MaxLimitsOf(draft);
  double u0 = 0.;
  double v0 = 0.;
  double u1 = 0.;
  double v1 = 0.;
  before.GetExtremities(u0, v0, u1, v1);
  const std::vector<std::pair<double, double>> olds = {{u0, v0}, {0.5 * (u0 + u1), 0.5 * (v0 + v1)}, {u1, v1}};
  std::vector<KORMathPoint> oldPoints;
  for (const auto& [u, v] : olds)
    oldPoints.push_back(KORSurfacePointAt(*draft, KORTestSurParamAt(draft, u, v)));

  KORSurParam onV = KORTestSurParamAt(draft, u0, v0);
  KORDraftExtension acrossV(factory, draft, &onV, KORExtrapolSurface::LowV, KORMathVector2D(0., -0.1), 0);
  EXPECT_EQ(acrossV.Run(), 1);
  EXPECT_TRUE(acrossV.tool.pieces.empty());
  EXPECT_TRUE(MaxLimitsOf(draft) == before);

  KORSurParam onLowU = KORTestSurParamAt(draft, u0, 0.5 * (v0 + v1));
  EXPECT_EQ(KORRaisedBy([&] {
              Remove(CreateExtrapolation(factory, draft, &onLowU, KORExtrapolSurface::LowU, KORMathVector2D(-0.05, 0.),
                                         0));
            }).id,
            0x20001u);

  KORDraftExtension acrossLowU(factory, draft, &onLowU, KORExtrapolSurface::LowU, KORMathVector2D(-0.05, 0.), 0);
  EXPECT_EQ(acrossLowU.Run(), 1);
  EXPECT_TRUE(acrossLowU.asked.empty()) << "the circle already runs 0.2 beyond the draft's limits";
  ASSERT_EQ(acrossLowU.tool.pieces.size(), 1u);
  const auto [e0, e1] = acrossLowU.tool.pieces[0];
  EXPECT_DOUBLE_EQ(e1, 0.2);
  EXPECT_GT(e0, 0.);
  EXPECT_LT(e0, 0.2);
  const std::unique_ptr<KORDraftSurfaceCreationData> data(draft->GetCreationData());
  EXPECT_DOUBLE_EQ(data->limits.GetLowParam(), e0);
  EXPECT_DOUBLE_EQ(data->limits.GetHighParam(), 2.5);
  double low = 0.;
  double vLow = 0.;
  double high = 0.;
  double vHigh = 0.;
  MaxLimitsOf(draft).GetExtremities(low, vLow, high, vHigh);
  EXPECT_LT(low, u0 - 1e-6);
  EXPECT_NEAR(high, u1, 1e-12);
  for (std::size_t i = 0; i < olds.size(); ++i)
  {
    const KORMathPoint now = KORSurfacePointAt(*draft, KORTestSurParamAt(draft, olds[i].first, olds[i].second));
    EXPECT_LT(now.DistanceTo(oldPoints[i]), 1e-7) << i;
  }
}

// A surface under a linear transformation grows through its reference and stays the result; an offset
// surface grows through the surface that represents it (the reference of a procedural offset), whose
// extension is the result.
TEST(KORExtrapolSurface, TransformedAndOffsetSurfacesGrowThroughTheSurfaceTheyStandOn)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORSurface* reference = container.Sphere(KORMathPoint(1., 2., 3.), 2.);
  KORMathTransformation shift(KORMath3x3Matrix(), KORMathVector(0., 0., 5.));
  KORSurface* moved = factory->CreateLinearTransfoSurface(shift, reference);
  ASSERT_NE(moved, nullptr);
  KORSurParam param = KORTestSurParamAt(moved, 0.5, 0.5);
  KORWatchedSurfaceExtension throughReference(factory, moved, &param, KORExtrapolSurface::HighU,
                                              KORMathVector2D(0.3, 0.), 0);
  EXPECT_EQ(throughReference.Run(), 1);
  ASSERT_EQ(throughReference.nested.size(), 1u);
  EXPECT_EQ(throughReference.nested[0].first, reference);
  EXPECT_EQ(throughReference.nested[0].second.GetX(), 0.3);
  EXPECT_EQ(throughReference.GetResult(), moved);

  KORSurface* offset = factory->CreateOffsetSurface(0.5, reference);
  ASSERT_NE(offset, nullptr);
  const KORSurface* representation = offset->GetGeometricRep();
  ASSERT_NE(representation, nullptr);
  const KORSurface* grown = representation->IsATypeOf(0x060E0004u)
                              ? dynamic_cast<const KORProcOffsetSurface*>(representation)->GetReference()
                              : representation;
  KORSurParam onOffset = KORTestSurParamAt(offset, 0.5, 0.5);
  KORWatchedSurfaceExtension throughRepresentation(factory, offset, &onOffset, KORExtrapolSurface::LowV,
                                                   KORMathVector2D(0., -0.2), 0);
  EXPECT_EQ(throughRepresentation.Run(), 1);
  ASSERT_EQ(throughRepresentation.nested.size(), 1u);
  EXPECT_EQ(throughRepresentation.nested[0].first, grown);
  EXPECT_EQ(throughRepresentation.GetResult(), grown);
}

// Surfaces of the kinds whose definition is bounded grow across the side asked, by at least the
// length asked, and keep their points on the old domain.
TEST(KORExtrapolSurface, BoundedKindsReachTheSideAskedAndKeepTheirPoints)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORNurbsSurface* wavy = KORWavySurface(factory, 6);
  KORCurve* profile = KORTestNurbsThrough(factory, 3, {{2., 0., 0.}, {3., 0., 1.}, {2.5, 0., 2.}, {3., 0., 3.}});
  KORCurve* base = KORTestNurbsThrough(factory, 3, {{0., 0., 0.}, {1., 1., 0.}, {2., -1., 0.}, {3., 0., 0.}});
  KORMathTransformation shift(KORMath3x3Matrix(), KORMathVector(0., 0., 5.));
  struct Case
  {
    const char* what;
    KORSurface* surface;
    KORExtrapolSurface::KORSurfaceSide side;
    double du, dv;
  };
  const Case cases[] = {
    {"NURBS, low U", wavy, KORExtrapolSurface::LowU, -0.5, 0.},
    {"tabulated cylinder, high U", factory->CreateTabulatedCylinder(base, KORMathDirection(0., 0., 1.), 0., 2.),
     KORExtrapolSurface::HighU, 0.5, 0.},
    {"revolution, low U",
     factory->CreateRevolutionSurface(profile, KOROperatorTestContainer::TiltedAxis(KORMathPoint(), 0.), 0., 3.),
     KORExtrapolSurface::LowU, -0.5, 0.},
    {"linear transformation of a NURBS, high V",
     factory->CreateLinearTransfoSurface(shift, KORWavySurface(factory, 4)), KORExtrapolSurface::HighV, 0., 0.5},
    {"sweep, low V", factory->CreateSweepSurface(KORWavySurface(factory, 5)), KORExtrapolSurface::LowV, 0., -0.5},
    {"offset of a NURBS, high U", factory->CreateOffsetSurface(0.3, KORWavySurface(factory, 4)),
     KORExtrapolSurface::HighU, 0.5, 0.},
  };
  for (const Case& item : cases)
  {
    SCOPED_TRACE(item.what);
    ASSERT_NE(item.surface, nullptr);
    const KORSurLimits before = MaxLimitsOf(item.surface);
    double u0 = 0., v0 = 0., u1 = 0., v1 = 0.;
    before.GetExtremities(u0, v0, u1, v1);
    std::vector<std::pair<double, double>> grid;
    std::vector<KORMathPoint> points;
    for (int i = 0; i <= 4; ++i)
      for (int j = 0; j <= 4; ++j)
      {
        grid.emplace_back(u0 + 0.25 * i * (u1 - u0), v0 + 0.25 * j * (v1 - v0));
        points.push_back(KORSurfacePointAt(*item.surface, KORTestSurParamAt(item.surface, grid.back().first,
                                                                            grid.back().second)));
      }
    const bool lowSide = item.side == KORExtrapolSurface::LowU || item.side == KORExtrapolSurface::LowV;
    const bool uSide = item.side == KORExtrapolSurface::LowU || item.side == KORExtrapolSurface::HighU;
    KORSurParam param = KORTestSurParamAt(item.surface, uSide ? (lowSide ? u0 : u1) : 0.5 * (u0 + u1),
                                          uSide ? 0.5 * (v0 + v1) : (lowSide ? v0 : v1));
    Remove(CreateExtrapolation(factory, item.surface, &param, item.side, KORMathVector2D(item.du, item.dv), 0));
    double a0 = 0., b0 = 0., a1 = 0., b1 = 0.;
    MaxLimitsOf(item.surface).GetExtremities(a0, b0, a1, b1);
    const double grown = uSide ? (lowSide ? u0 - a0 : a1 - u1) : (lowSide ? v0 - b0 : b1 - v1);
    EXPECT_GE(grown, std::fabs(item.du + item.dv) - 1e-9);
    for (std::size_t k = 0; k < grid.size(); ++k)
    {
      const KORMathPoint now =
        KORSurfacePointAt(*item.surface, KORTestSurParamAt(item.surface, grid[k].first, grid[k].second));
      EXPECT_LT(now.DistanceTo(points[k]), 1e-9) << k;
    }
  }
}
