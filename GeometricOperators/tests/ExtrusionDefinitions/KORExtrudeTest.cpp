#include "ExtrusionDefinitions/KORExtrudeDefTestSupport.h"
#include "Frame/KORCurveTypeCodes.h"
#include "Frame/KORSurfaceTypeCodes.h"
#include "KORCartesianPoint.h"
#include "KORCurvePointAt.h"
#include "KOREdgeCurve.h"
#include "KORSimCurve.h"
#include "KORExtrude.h"
#include "KORExtrudeDefCircular.h"
#include "KORExtrudeDefLinear.h"
#include "KORExtrudeSingle.h"
#include "KORGeoThrow.h"
#include "KORPCurve.h"
#include "KORListPtrKORPoint.h"
#include "KORMacroPoint.h"
#include "KOROffsetDef.h"
#include "KORPLine.h"
#include "KORPlane.h"
#include "KORPointOnCurve.h"
#include "KORTorus.h"
#include "Support/KOROperatorErrorCheck.h"
#include "Support/KOROperatorTestSupport.h"
#include "Support/KORReloadedContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace
{
constexpr double kExtrudePi = std::numbers::pi;

// A linear definition whose point product makes nothing and counts its calls.
class KORExtrudeNullPointDef : public KORExtrudeDefLinear
{
public:
  using KORExtrudeDefLinear::KORExtrudeDefLinear;
  KORCurve* Multiply(KORPoint*, KORCurve*) override
  {
    ++calls;
    return nullptr;
  }
  using KORExtrudeDefLinear::Multiply;
  int calls = 0;
};

class KORExtrudeTest : public ::testing::Test
{
protected:
  KORGeoFactory* Factory() const { return _container.Factory(); }
  KORLine* Segment(double iX0, double iY0, double iZ0, double iX1, double iY1, double iZ1) const
  {
    return Factory()->CreateLine(KORMathPoint(iX0, iY0, iZ0), KORMathPoint(iX1, iY1, iZ1));
  }
  KORCartesianPoint* Point(double iX, double iY, double iZ) const
  {
    return Factory()->CreateCartesianPoint(iX, iY, iZ);
  }

  KOROperatorTestContainer _container;
};
} // namespace

TEST_F(KORExtrudeTest, TokensArePreparedOnceComputedLazilyAndRetriedWhileNull)
{
  KORExtrudeNullPointDef definition(Factory());
  KORLine* center = Segment(0., 0., 0., 0., 0., 1.);
  KORLine* profile = Segment(1., 0., 0., 2., 0., 0.);
  KORPoint* point = Point(1., 0., 0.);
  const long curveToken = definition.Prepare(KORExtrudeCurveProduct, profile, center, nullptr);
  EXPECT_EQ(definition.Prepare(KORExtrudeCurveProduct, profile, center, nullptr), curveToken);
  const long pointToken = definition.Prepare(KORExtrudePointProduct, point, center, nullptr);
  KORPlane* plane = _container.PlaneZ0();
  EXPECT_NE(definition.Prepare(KORExtrudePointProduct, point, center, plane), pointToken);
  EXPECT_EQ(definition.GetTokensCount(), 3);

  KORGeometry* surface = definition.GetResult(curveToken);
  ASSERT_NE(surface, nullptr);
  EXPECT_EQ(definition.GetResult(curveToken), surface);
  EXPECT_EQ(definition.GetResultParametrization(curveToken)->RegularParametrization, 1);

  EXPECT_EQ(definition.GetResult(pointToken), nullptr);
  EXPECT_EQ(definition.GetResult(pointToken), nullptr);
  EXPECT_EQ(definition.calls, 2);

  // SetResult gives the first token of the pair its result, whatever its type.
  KORLine* given = Segment(1., 0., 0., 1., 0., 1.);
  definition.SetResult(point, center, given, KORExtrudeParametrization{});
  EXPECT_EQ(definition.GetResult(pointToken), given);
  EXPECT_EQ(definition.calls, 2);

  // An index that Prepare never gave is refused, never read.
  for (long bad : {0L, -1L, 4L})
    EXPECT_EQ(KORRaisedBy([&] { definition.GetResult(bad); }),
              (KORRaised{"KORGeometricObjectsInputError", 0x20001, {"long iToken"}}))
      << bad;
}

TEST_F(KORExtrudeTest, CenterPointOnASweptCenterGivesTheIsoparametricLineCachedPerPair)
{
  KORExtrudeDefLinear definition(Factory());
  KORLine* center = Segment(0., 0., 1., 0., 0., 5.);
  KORLine* profile = Segment(1., 0., 0., 3., 0., 0.);
  KORListPtrKORExtrude none;
  KORExtrude swept(profile, center, none, &definition);
  auto* plane = dynamic_cast<KORPlane*>(swept.GetResult());
  ASSERT_NE(plane, nullptr);
  EXPECT_EQ(swept.GetDimension(), 2);

  KORCrvLimits centerLimits;
  center->GetLimits(centerLimits);
  KORPointOnCurve* onCenter = Factory()->CreatePointOnCurve(KORCrvParam(0.25, centerLimits), center);
  KORListPtrKORExtrude previous{&swept};
  KORExtrude placed(profile, onCenter, previous, &definition);
  ASSERT_EQ(placed.GetSinglesCount(), 1);
  EXPECT_EQ(placed.GetSingle(0)->GetToken(), 0);
  auto* isopar = dynamic_cast<KORPLine*>(placed.GetSingle(0)->GetResult());
  ASSERT_NE(isopar, nullptr);
  // The profile moved to the center point, z = 1 + 0.25 * 4, from x = 1 to x = 3.
  KORCrvLimits limits;
  isopar->GetLimits(limits);
  for (double f : {0., 0.3, 1.})
  {
    const KORMathPoint p = KORPointAt(isopar, KORCrvParam(f, limits));
    EXPECT_NEAR(p.GetZ(), 2., 1e-9);
    EXPECT_NEAR(p.GetY(), 0., 1e-9);
    EXPECT_NEAR(p.GetX(), 1. + 2. * f, 1e-9);
  }
  // Cached per (profile, center), whatever the other arguments.
  EXPECT_EQ(definition.MakeIsopar(profile, onCenter, KORCrvParam(0.9, centerLimits), centerLimits,
                                  KORExtrudeDef::ProfileConnexion, plane, 1, -1, -1),
            isopar);
}

TEST_F(KORExtrudeTest, MacroPointAlongACenterGivesOneEdgeCurveOfItsLines)
{
  KORExtrudeDefLinear definition(Factory());
  KORListPtrKORPoint points;
  points.Append(Point(0., 0., 0.));
  points.Append(Point(3., 0., 0.));
  points.Append(Point(0., 4., 0.));
  KORMacroPoint* profile = Factory()->CreateMacroPoint(points);
  KORListPtrKORExtrude none;
  KORExtrude extrusion(profile, Segment(0., 0., 0., 0., 0., 2.), none, &definition);
  EXPECT_EQ(extrusion.GetSinglesCount(), 3);
  EXPECT_DOUBLE_EQ(extrusion.GetLength(), 5.);
  auto* edge = dynamic_cast<KOREdgeCurve*>(extrusion.GetResult());
  ASSERT_NE(edge, nullptr);
  int members = 0;
  for (const KORCurve* member = edge->Next(nullptr); member; member = edge->Next(member))
    ++members;
  EXPECT_EQ(members, 3);
  EXPECT_EQ(extrusion.GetResult(), edge);
}

TEST_F(KORExtrudeTest, ErrorsOfElementsAndResults)
{
  KORExtrudeDefLinear definition(Factory());
  KORListPtrKORExtrude none;
  KORLine* center = Segment(0., 0., 0., 0., 0., 1.);
  EXPECT_EQ(KORRaisedBy([&] { KORExtrude(nullptr, center, none, &definition); }),
            (KORRaised{"KORGeometricObjectsInputError", 0x2000C, {"KORGeometry* iProfile"}}));

  // A surface placed at two points gives two surfaces: no single result.
  KORListPtrKORPoint points;
  points.Append(Point(0., 0., 1.));
  points.Append(Point(0., 0., 2.));
  KORExtrude twice(_container.PlaneZ0(), Factory()->CreateMacroPoint(points), none, &definition);
  EXPECT_EQ(KORRaisedBy([&] { twice.GetResult(); }), (KORRaised{"KORGeometricObjectsInputError", 0x20012, {}}));

  // A pair declared unconnected while its previous single extrusion has a result.
  KORExtrude swept(Segment(1., 0., 0., 2., 0., 0.), center, none, &definition);
  EXPECT_EQ(KORRaisedBy([&] {
              KORExtrudeSingle(Point(1., 0., 0.), center, swept.GetSingle(0), KORExtrudeDef::NoConnexion,
                               &definition);
            }),
            (KORRaised{"KORGeometricObjectsInputError", 0x20001, {"KORGeometry* Support"}}));
}

TEST_F(KORExtrudeTest, ResultsOfTheDefinitionsSurviveSaveAndLoad)
{
  KORExtrudeDefCircular circular(Factory(), KORExtrudeTestWorld());
  KORExtrudeDefLinear linear(Factory());
  KOROffsetDef offset(Factory());
  KORCircle* turn = KORExtrudeTestArc(Factory(), KORMathPoint(0., 0., 0.), KORMathVector(1., 0., 0.),
                                      KORMathVector(0., 1., 0.), 1., 0., 2. * kExtrudePi);
  KORExtrudeParametrization parametrization;
  struct Made
  {
    KORGeometry* geometry;
    unsigned int type;
  };
  const Made made[] = {
    {circular.Multiply(KORExtrudeTestArc(Factory(), KORMathPoint(3., 0., 0.), KORMathVector(1., 0., 0.),
                                         KORMathVector(0., 0., 1.), 1., 0., 2. * kExtrudePi),
                       turn, parametrization),
     KORSurfaceTypeCode::Torus},
    {circular.Multiply(Segment(1., 0., 0., 2., 0., 1.), turn, parametrization), KORSurfaceTypeCode::Cone},
    {circular.Multiply(Segment(2., 0., 0., 2., 0., 1.), turn, parametrization), KORSurfaceTypeCode::Cylinder},
    {circular.Multiply(Point(2., 0., 0.), turn), KORCurveTypeCode::Circle},
    {linear.Multiply(Point(2., 0., 0.), Segment(0., 0., 0., 0., 0., 1.)), KORCurveTypeCode::Line},
    {offset.Move(_container.Sphere(KORMathPoint(0., 0., 0.), 1.), Point(0., 0., 0.5)), KORSurfaceTypeCode::Surface},
  };
  KORReloadedContainer reloaded(Factory());
  ASSERT_NE(reloaded.Factory(), nullptr);
  for (const Made& m : made)
  {
    ASSERT_NE(m.geometry, nullptr);
    auto* back = reloaded.Find<KORGeometry>(m.geometry);
    ASSERT_NE(back, nullptr) << std::hex << m.type;
    EXPECT_TRUE(back->IsATypeOf(m.type)) << std::hex << m.type;
  }
  auto* torus = reloaded.Find<KORTorus>(made[0].geometry);
  ASSERT_NE(torus, nullptr);
  EXPECT_NEAR(torus->GetMajorRadius(), 3., 1e-12);
  EXPECT_NEAR(torus->GetMinorRadius(), 1., 1e-12);
}

namespace
{
// A linear definition whose move of an edge curve fails with a modeler error or with another error.
class KORExtrudeFailingMoveDef : public KORExtrudeDefLinear
{
public:
  KORExtrudeFailingMoveDef(KORGeoFactory* iFactory, bool iModelerError)
    : KORExtrudeDefLinear(iFactory), _modelerError(iModelerError)
  {
  }
  KORGeometry* Move(KORGeometry* iProfile, KORPoint* iCenter) override
  {
    if (!iProfile->IsATypeOf(KORCurveTypeCode::EdgeCurve))
      return KORExtrudeDefLinear::Move(iProfile, iCenter);
    if (_modelerError)
      KORGeoThrowInternalError(0x20002, "Move");
    throw std::runtime_error("not a modeler error");
  }

private:
  bool _modelerError;
};
} // namespace

TEST_F(KORExtrudeTest, AnEdgeOfAMovedFaceIsCarriedOnTheMovedFaceAndOnlyModelerErrorsAreDiscarded)
{
  KORPlane* face = _container.PlaneZ0();
  KORSurParam a;
  KORSurParam b;
  face->GetParam(KORMathPoint(0., 0., 0.), a);
  face->GetParam(KORMathPoint(2., 1., 0.), b);
  KORPLine* side = Factory()->CreatePLine(a, b, face);
  KOREdgeCurve* edge = Factory()->CreateSimCurve(side);
  KORPoint* at = Point(0., 0., 4.);
  for (const bool modelerError : {true, false})
  {
    KORExtrudeFailingMoveDef definition(Factory(), modelerError);
    KORExtrudeSingle top(face, at, nullptr, KORExtrudeDef::NoConnexion, &definition);
    ASSERT_NE(top.GetResult(), nullptr);
    if (!modelerError)
    {
      EXPECT_THROW(KORExtrudeSingle(edge, at, &top, KORExtrudeDef::ProfileConnexion, &definition), std::runtime_error);
      continue;
    }
    KORExtrudeSingle carried(edge, at, &top, KORExtrudeDef::ProfileConnexion, &definition);
    auto* pcurve = dynamic_cast<KORPCurve*>(carried.GetResult());
    ASSERT_NE(pcurve, nullptr);
    EXPECT_EQ(pcurve->GetSurface(), top.GetResult());
    KORCrvLimits limits;
    pcurve->GetLimits(limits);
    const KORMathPoint start = KORPointAt(pcurve, KORCrvParam(0., limits));
    const KORMathPoint end = KORPointAt(pcurve, KORCrvParam(1., limits));
    EXPECT_NEAR(start.DistanceTo(KORMathPoint(0., 0., 4.)), 0., 1e-9);
    EXPECT_NEAR(end.DistanceTo(KORMathPoint(2., 1., 4.)), 0., 1e-9);
  }
}
