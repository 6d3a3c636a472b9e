#include "Extrapolation/KORExtrapolSurfaceMk2.h"

#include "Distances/KORDistanceTestGeometry.h"
#include "Extrapolation/KORExtrapolDraftTool.h"
#include "Extrapolation/KORExtrapolTestSplines.h"
#include "Frame/KORSurfaceEvaluation.h"
#include "Frame/KORSurfaceTypeCodes.h"

#include "Support/KOROperatorErrorCheck.h"
#include "Support/KOROperatorTestSupport.h"
#include "Support/KORReloadedContainer.h"
#include "Support/KORTestCurves.h"

#include "KORCircle.h"
#include "KORCreateExtrapolation.h"
#include "KORCrvParam.h"
#include "KORCurvePointAt.h"
#include "KORDirectionalSurface.h"
#include "KORDraftSurface.h"
#include "KORDraftSurfaceCreationData.h"
#include "KORExtrapolSurfaceAtt.h"
#include "KORFilletSurface.h"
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
#include "KORPSpline.h"
#include "KORProcOffsetSurface.h"
#include "KORRevolutionSurface.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSweepSurface.h"
#include "KORTabulatedCylinder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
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
    oAbove = iDraft.endLength - shortfall;
    return solution;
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
  // What the draft curve answers: whether it has a solution, and how far its rule stops short above.
  bool solution = true;
  double shortfall = 0.;
};

// An extension that asks the draft tool of the test.
template <class Base>
class KORWithTestDraftTool : public Base
{
public:
  using Base::Base;
  KORTestDraftTool tool;

protected:
  const KORExtrapolDraftTool& DraftTool() const override { return tool; }
};
using KORDraftExtension = KORWithTestDraftTool<KORWatchedSurfaceExtension>;
using KORToolDraftExtension = KORWithTestDraftTool<KORExtrapolSurfaceMk2>;

// A ball of radius 1 rolling with its centre on the helix (3 cos u, 3 sin u, u / 2), touching along
// trace 1 = centre + (cos u, sin u, 0) and trace 2 = centre + (0, 0, 1): a quarter section that no
// sphere, cylinder or torus carries, so that a generic fillet represents it.
KORFilletSurface* KORHelixFillet(KORGeoFactory* iFactory)
{
  KORMathSetOfPointsND parameters(1);
  KORMathSetOfPointsND values(10);
  KORMathSetOfPointsND first(10);
  KORMathSetOfPointsND second(10);
  for (int i = 0; i <= 4; ++i)
  {
    const double u = 0.25 * i;
    const double c = std::cos(u);
    const double s = std::sin(u);
    const double value[10] = {4. * c, 4. * s, 0.5 * u, 3. * c, 3. * s, 0.5 * u + 1., 3. * c, 3. * s, 0.5 * u,
                              std::numbers::pi / 2.};
    const double along[10] = {-4. * s, 4. * c, 0.5, -3. * s, 3. * c, 0.5, -3. * s, 3. * c, 0.5, 0.};
    const double bend[10] = {-4. * c, -4. * s, 0., -3. * c, -3. * s, 0., -3. * c, -3. * s, 0., 0.};
    parameters.AddPoint(&u);
    values.AddPoint(value);
    first.AddPoint(along);
    second.AddPoint(bend);
  }
  long orientation = 0;
  return iFactory->CreateFilletSurface(&parameters, &values, &first, &second, 0, 3, 6, 9, 1, 1., nullptr, nullptr, 1,
                                       -1, nullptr, nullptr, orientation);
}

// The directional surface of height 1 on the straight profile from (0, 0) to (2, 0) of iPlane, run at
// unit speed over [0, 2], over the whole profile or over [iLow, iHigh].
KORDirectionalSurface* KORUnitSpeedDirectional(KORGeoFactory* iFactory, KORSurface* iPlane, double iLow = 0.,
                                               double iHigh = 2.)
{
  KORPSpline* profile = PSplineBetween(iFactory, iPlane, KORTestSurParamAt(iPlane, 0., 0.),
                                       KORTestSurParamAt(iPlane, 2., 0.), true, 2.);
  KORCrvLimits limits(iLow, iHigh, profile->GetParamReference());
  KORMathSetOfPointsND mapping(2);
  return iFactory->CreateDirectionalSurface(profile, &limits, 0., 1., mapping);
}

// The draft at 8 degrees along z of the whole straight profile from (0, 0, 0) to (3, 0, 0): a profile
// that must grow before the draft can.
KORDraftSurface* KORStraightDraft(KORGeoFactory* iFactory)
{
  KORCurve* profile = KORTestNurbsThrough(iFactory, 3, {{0., 0., 0.}, {1., 0., 0.}, {2., 0., 0.}, {3., 0., 0.}});
  KORCrvLimits limits;
  profile->GetMaxLimits(limits);
  KORMathSetOfPointsND correspondence(2);
  return iFactory->CreateDraftSurface(profile, KORMathDirection(0., 0., 1.), 8., -0.5, 1.5, correspondence, &limits,
                                      nullptr);
}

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

// A vector that is not a finite number is refused before the surface is touched.
TEST(KORExtrapolSurface, VectorsThatAreNoNumbersAreRefused)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORNurbsSurface* wavy = KORWavySurface(factory, 6);
  const KORSurLimits before = MaxLimitsOf(wavy);
  double u0 = 0., v0 = 0., u1 = 0., v1 = 0.;
  before.GetExtremities(u0, v0, u1, v1);
  KORSurParam param = KORTestSurParamAt(wavy, u1, 0.5 * (v0 + v1));
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const std::pair<double, double> vectors[] = {{nan, 0.}, {0.5, -inf}, {inf, nan}};
  for (const auto& [du, dv] : vectors)
  {
    SCOPED_TRACE(testing::Message() << du << ", " << dv);
    EXPECT_EQ(KORRaisedBy([&, du = du, dv = dv] {
                Remove(CreateExtrapolation(factory, wavy, &param, KORExtrapolSurface::HighU, KORMathVector2D(du, dv),
                                           0));
              }),
              (KORRaised{"KORGeoOpeInputError", 0x20003, {"KORMathVector2D", "Run", "KORExtrapolSurface"}}));
    EXPECT_TRUE(MaxLimitsOf(wavy) == before);
  }
}

// A fillet grows across its sections only (through the generic fillet that represents it): a U side
// leaves its domain and its points as they were.
TEST(KORExtrapolSurface, FilletsGrowAcrossTheirSectionsOnly)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORFilletSurface* fillet = KORHelixFillet(factory);
  ASSERT_NE(fillet, nullptr);
  const KORSurface* representation = fillet->GetGeometricRep();
  ASSERT_NE(representation, nullptr);
  ASSERT_TRUE(representation->IsATypeOf(KORSurfaceTypeCode::GenericFillet));
  const KORSurLimits before = MaxLimitsOf(fillet);
  double u0 = 0., v0 = 0., u1 = 0., v1 = 0.;
  before.GetExtremities(u0, v0, u1, v1);
  const KORMathPoint corner = KORSurfacePointAt(*fillet, KORTestSurParamAt(fillet, u1, v1));
  for (const auto side : {KORExtrapolSurface::LowU, KORExtrapolSurface::HighU})
  {
    KORSurParam param = KORTestSurParamAt(fillet, side == KORExtrapolSurface::LowU ? u0 : u1, 0.5 * (v0 + v1));
    Remove(CreateExtrapolation(factory, fillet, &param, side,
                               KORMathVector2D(side == KORExtrapolSurface::LowU ? -0.3 : 0.3, 0.), 0));
    EXPECT_TRUE(MaxLimitsOf(fillet) == before) << side;
  }
  EXPECT_LT(KORSurfacePointAt(*fillet, KORTestSurParamAt(fillet, u1, v1)).DistanceTo(corner), 1e-12);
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

// The standard draft tool end to end: the draft on a circle of a tilted plane grows across its low u
// border by the draft curve and rail tool, and the surface it grows by is a draft: its normal keeps the
// angle 90 - 8 degrees with D, and its old points stay.
TEST(KORExtrapolSurface, DraftGrowsByTheDraftOperatorsEndToEnd)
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
  double u0 = 0., v0 = 0., u1 = 0., v1 = 0.;
  MaxLimitsOf(draft).GetExtremities(u0, v0, u1, v1);
  const KORMathPoint middle = KORSurfacePointAt(*draft, KORTestSurParamAt(draft, 0.5 * (u0 + u1), 0.5 * (v0 + v1)));
  KORSurParam onLowU = KORTestSurParamAt(draft, u0, 0.5 * (v0 + v1));
  Remove(CreateExtrapolation(factory, draft, &onLowU, KORExtrapolSurface::LowU, KORMathVector2D(-0.05, 0.), 0));
  double low = 0., vLow = 0., high = 0., vHigh = 0.;
  MaxLimitsOf(draft).GetExtremities(low, vLow, high, vHigh);
  EXPECT_LT(low, u0 - 1e-6);
  EXPECT_NEAR(high, u1, 1e-12);
  EXPECT_LT(KORSurfacePointAt(*draft, KORTestSurParamAt(draft, 0.5 * (u0 + u1), 0.5 * (v0 + v1))).DistanceTo(middle),
            1e-9);
  for (int i = 0; i <= 4; ++i)
    for (double v : {vLow, 0.5 * (vLow + vHigh), vHigh})
    {
      const KORMathDirection normal = draft->EvalNormal(KORTestSurParamAt(draft, low + (u0 - low) * i / 4., v));
      EXPECT_NEAR(std::fabs(normal.GetZ()), std::sin(8. * KORDegreeToRadian), 1e-6) << i << " " << v;
    }
}

// A draft curve without a solution over the added piece, or whose rule stops short of the draft's,
// refuses the extension with the operator's name; neither the draft nor its ruled surface changes.
TEST(KORExtrapolSurface, DraftRefusesAPieceItsDraftCurveCannotCover)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  struct Case
  {
    const char* what;
    bool solution;
    double shortfall;
  };
  const Case cases[] = {{"no solution", false, 0.}, {"rule short above", true, 0.1}};
  for (const Case& item : cases)
  {
    SCOPED_TRACE(item.what);
    KORDraftSurface* draft = KORStraightDraft(factory);
    ASSERT_NE(draft, nullptr);
    const std::unique_ptr<KORDraftSurfaceCreationData> data(draft->GetCreationData());
    const KORSurLimits domain = MaxLimitsOf(draft);
    const KORSurLimits ruled = MaxLimitsOf(data->surface);
    double u0 = 0., v0 = 0., u1 = 0., v1 = 0.;
    domain.GetExtremities(u0, v0, u1, v1);
    KORSurParam param = KORTestSurParamAt(draft, u1, 0.5 * (v0 + v1));
    KORToolDraftExtension extension(factory, draft, &param, KORExtrapolSurface::HighU, KORMathVector2D(0.3, 0.), 0);
    extension.tool.solution = item.solution;
    extension.tool.shortfall = item.shortfall;
    EXPECT_EQ(KORRaisedBy([&] { extension.Run(); }),
              (KORRaised{"KORGeoOpeInternError", 0x20005, {"KORExtrapolSurface::Run()"}}));
    EXPECT_EQ(extension.tool.pieces.size(), 1u);
    EXPECT_TRUE(MaxLimitsOf(draft) == domain);
    EXPECT_TRUE(MaxLimitsOf(data->surface) == ruled);
    const std::unique_ptr<KORDraftSurfaceCreationData> after(draft->GetCreationData());
    EXPECT_EQ(after->limits, data->limits);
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
  KORSurface* floor = container.PlaneZ0();
  struct Case
  {
    const char* what;
    KORSurface* surface;
    KORExtrapolSurface::KORSurfaceSide side;
    double du, dv;
    // The NURBS extension grows every side of the NURBS surface it reaches.
    bool everySide = false;
  };
  const Case cases[] = {
    {"NURBS, low U", wavy, KORExtrapolSurface::LowU, -0.5, 0., true},
    {"tabulated cylinder, high U", factory->CreateTabulatedCylinder(base, KORMathDirection(0., 0., 1.), 0., 2.),
     KORExtrapolSurface::HighU, 0.5, 0.},
    {"revolution, low U",
     factory->CreateRevolutionSurface(profile, KOROperatorTestContainer::TiltedAxis(KORMathPoint(), 0.), 0., 3.),
     KORExtrapolSurface::LowU, -0.5, 0.},
    {"linear transformation of a NURBS, high V",
     factory->CreateLinearTransfoSurface(shift, KORWavySurface(factory, 4)), KORExtrapolSurface::HighV, 0., 0.5, true},
    {"sweep, low V", factory->CreateSweepSurface(KORWavySurface(factory, 5)), KORExtrapolSurface::LowV, 0., -0.5,
     true},
    {"offset of a NURBS, high U", factory->CreateOffsetSurface(0.3, KORWavySurface(factory, 4)),
     KORExtrapolSurface::HighU, 0.5, 0., true},
    {"fillet, high V", KORHelixFillet(factory), KORExtrapolSurface::HighV, 0., 0.3},
    {"fillet, low V", KORHelixFillet(factory), KORExtrapolSurface::LowV, 0., -0.3},
    {"fillet, corner (low U, high V)", KORHelixFillet(factory), KORExtrapolSurface::LowUHighV, 0., 0.3},
    {"offset of a fillet, low V", factory->CreateOffsetSurface(0.2, KORHelixFillet(factory)), KORExtrapolSurface::LowV,
     0., -0.3},
    {"directional, low U", KORUnitSpeedDirectional(factory, floor), KORExtrapolSurface::LowU, -0.3, 0.},
    {"directional, high U", KORUnitSpeedDirectional(factory, floor), KORExtrapolSurface::HighU, 0.3, 0.},
    {"directional over a piece of its profile, high U", KORUnitSpeedDirectional(factory, floor, 0.5, 1.5),
     KORExtrapolSurface::HighU, 0.3, 0.},
    {"draft on a generic ruled surface, high U", KORStraightDraft(factory), KORExtrapolSurface::HighU, 0.3, 0.},
    {"draft on a generic ruled surface, low U", KORStraightDraft(factory), KORExtrapolSurface::LowU, -0.3, 0.},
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
    KORToolDraftExtension extension(factory, item.surface, &param, item.side, KORMathVector2D(item.du, item.dv), 0);
    EXPECT_EQ(extension.Run(), 1);
    const KORSurLimits after = MaxLimitsOf(item.surface);
    double a0 = 0., b0 = 0., a1 = 0., b1 = 0.;
    after.GetExtremities(a0, b0, a1, b1);
    const double grown = uSide ? (lowSide ? u0 - a0 : a1 - u1) : (lowSide ? v0 - b0 : b1 - v1);
    EXPECT_GE(grown, std::fabs(item.du + item.dv) - 1e-9);
    // The sides not asked for stay where they were.
    const int side = item.side;
    const bool asked[4] = {side == 1 || side == 5 || side == 7, side == 2 || side == 6 || side == 8,
                           side == 3 || side == 5 || side == 6, side == 4 || side == 7 || side == 8};
    const double was[4] = {u0, u1, v0, v1};
    const double now[4] = {a0, a1, b0, b1};
    for (int k = 0; k < 4; ++k)
    {
      if (!asked[k] && !item.everySide)
      {
        EXPECT_NEAR(now[k], was[k], 1e-12) << "side " << k + 1;
      }
    }
    for (std::size_t k = 0; k < grid.size(); ++k)
    {
      const KORMathPoint now =
        KORSurfacePointAt(*item.surface, KORTestSurParamAt(item.surface, grid[k].first, grid[k].second));
      EXPECT_LT(now.DistanceTo(points[k]), 1e-9) << k;
    }

    // Once recorded under the side's key (corners have none), the extension is found again and not run
    // twice.
    if (KORGetExtrapolAttributeKey(item.side) == 0)
      continue;
    KORExtrapolSurface::StoreAsExistingResult(item.surface, item.surface, item.side);
    KORToolDraftExtension again(factory, item.surface, &param, item.side, KORMathVector2D(item.du, item.dv), 0);
    EXPECT_EQ(again.Run(), 0);
    EXPECT_EQ(again.GetResult(), item.surface);
    EXPECT_TRUE(MaxLimitsOf(item.surface) == after);
  }
}
