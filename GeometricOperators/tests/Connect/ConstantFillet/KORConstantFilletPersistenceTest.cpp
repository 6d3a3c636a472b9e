#include "Connect/ConstantFillet/KORConstantFilletTestSupport.h"
#include "Frame/KORCurveTypeCodes.h"
#include "KORCartesianPoint.h"
#include "KORConstantFilletTool.h"
#include "KORCylinder.h"
#include "KORFilletSurface.h"
#include "KORLine.h"
#include "KORPlane.h"
#include "KORSurLimits.h"
#include "KORTorus.h"
#include "Support/KOREquationLocks.h"
#include "Support/KOROperatorErrorCheck.h"
#include "Support/KOROperatorTestSupport.h"
#include "Support/KORReloadedContainer.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
class KORConstantFilletPersistenceTest : public ::testing::Test
{
protected:
  KORPlane* Floor()
  {
    KORPlane* plane = container.PlaneZ0();
    KORSurLimits limits;
    limits.SetExtremities(-10., -10., 10., 10., nullptr);
    plane->SetLimits(limits);
    return plane;
  }
  KORPlane* Wall()
  {
    KORPlane* plane = container.Plane(KORMathPoint(0., 0., 0.), KORMathVector(1., 0., 0.));
    KORSurLimits limits;
    limits.SetExtremities(-10., -10., 10., 10., nullptr);
    plane->SetLimits(limits);
    return plane;
  }
  KORCylinder* Standing(double iRadius)
  {
    return container.Cylinder(KOROperatorTestContainer::TiltedAxis(KORMathPoint(0., 0., 0.), 0.), iRadius);
  }
  // The outward side of a cylinder about z.
  static long Outward(const KORCylinder* iCylinder)
  {
    KORSurParam start;
  iCylinder->GetStartLimit(start);
    const KORMathPoint p = KORPointAt(*iCylinder, start);
    return KORMathVector(KORSurfaceNormalAt(*iCylinder, start)) * KORMathVector(p.GetX(), p.GetY(), 0.) > 0. ? 1 : -1;
  }

  KOROperatorTestContainer container;
};

// What a piece made in the factory: its surface, borders, support curves and their p-curves.
struct KORMadeFillet
{
  KORSurface* surface = nullptr;
  std::vector<KORGeometry*> curves;
};

KORMadeFillet MakeFillet(KORConnect& ioConnect)
{
  KORMadeFillet made;
  ioConnect.BeginningPiece();
  if (!ioConnect.NextPiece())
    return made;
  KORConnectPiece* piece = ioConnect.GetPiece();
  const KORFilletPieceSurface surface = KORCreateWholeSurface(*piece, 1);
  made.surface = surface.surface;
  for (KORGeometry* border : surface.borders)
    if (border)
      made.curves.push_back(border);
  for (long s = 0; s < 2; ++s)
  {
    KORGeometry* curve = nullptr;
    long orientation = 0;
    piece->GetSupportCurve(s, curve, orientation);
    if (curve)
      made.curves.push_back(curve);
    if (const KORConnectPieceSupport* record = dynamic_cast<KORConnectPieceMk2*>(piece)->GetSupportRecord(s))
      if (record->pcurve)
        made.curves.push_back(record->pcurve);
  }
  return made;
}
} // namespace

TEST_F(KORConstantFilletPersistenceTest, FilletSurfacesTheirBordersAndSupportCurvesSurviveSaveAndLoad)
{
  const KORConstantFilletTool tool(0.5);
  KORCylinder* cylinder = Standing(2.);
  KORConnectHolder planes(CreateConnect(container.Factory(), Floor(), 1, Wall(), 1, &tool, BASIC));
  KORConnectHolder torus(CreateConnect(container.Factory(), Floor(), 1, cylinder, Outward(cylinder), &tool, BASIC));
  KORConnectHolder atPoint(
    CreateConnect(container.Factory(), container.Factory()->CreateCartesianPoint(0., 0., 0.5), Floor(), 1, &tool, BASIC));
  KORConnectHolder curves(CreateConnect(container.Factory(),
                                        container.Factory()->CreateLine(KORMathPoint(0., 0., 0.), KORMathPoint(0., 5., 0.)),
                                        container.Factory()->CreateLine(KORMathPoint(1., 0., 0.), KORMathPoint(1., 5., 0.)),
                                        &tool, BASIC));
  std::vector<KORMadeFillet> made;
  for (KORConnect* connect : {planes.get(), torus.get(), atPoint.get(), curves.get()})
  {
    made.push_back(MakeFillet(*connect));
    ASSERT_NE(made.back().surface, nullptr);
  }
  bool circle = false;
  bool line = false;
  bool merged = false;
  for (const KORMadeFillet& fillet : made)
    for (const KORGeometry* curve : fillet.curves)
    {
      circle = circle || curve->IsATypeOf(KORCurveTypeCode::PCircle);
      line = line || curve->IsATypeOf(KORCurveTypeCode::PLine);
      merged = merged || curve->IsATypeOf(KORCurveTypeCode::MergedCurve);
    }
  EXPECT_TRUE(circle && line && merged);

  const KORReloadedContainer reloaded(container.Factory());
  ASSERT_NE(reloaded.Factory(), nullptr);
  for (const KORMadeFillet& fillet : made)
  {
    const auto* copy = reloaded.Find<KORFilletSurface>(fillet.surface);
    ASSERT_NE(copy, nullptr);
    const KORSurface* representation = copy->GetGeometricRep();
    const KORSurface* original = fillet.surface->GetGeometricRep();
    ASSERT_EQ(representation != nullptr, original != nullptr);
    if (original)
    {
      EXPECT_EQ(std::string(representation->IsA()), std::string(original->IsA()));
    }
    KORSurLimits limits;
    fillet.surface->GetLimits(limits);
    const KORSurParam middle(0.5, 0.5, limits);
    EXPECT_LT(KORPointAt(*copy, KORSurParamAt(*copy, middle.GetParamU(), middle.GetParamV()))
                .DistanceTo(KORPointAt(*fillet.surface, middle)),
              container.Resolution());
    for (const KORGeometry* curve : fillet.curves)
    {
      const auto* back = reloaded.Find<KORGeometry>(curve);
      ASSERT_NE(back, nullptr);
      EXPECT_EQ(std::string(back->IsA()), std::string(curve->IsA()));
    }
  }
}

TEST_F(KORConstantFilletPersistenceTest, TheSupportsEquationsAreGivenBackAfterRemoveErrorsIncluded)
{
  KORPlane* floor = Floor();
  KORCylinder* cylinder = Standing(2.);
  const int32_t floorBefore = KORTestEquationLocks(floor);
  const int32_t cylinderBefore = KORTestEquationLocks(cylinder);
  const KORConstantFilletTool tool(0.5);
  KORConnect* connect = CreateConnect(container.Factory(), floor, 1, cylinder, Outward(cylinder), &tool, BASIC);
  EXPECT_EQ(connect->GetNumberOfPieces(), 1);
  Remove(connect);
  EXPECT_EQ(KORTestEquationLocks(floor), floorBefore);
  EXPECT_EQ(KORTestEquationLocks(cylinder), cylinderBefore);

  // A radius too small is refused at Run, after the computer took the equations.
  for (double radius : {0.0, 1e-14, -1.0, std::numeric_limits<double>::quiet_NaN()})
  {
    const KORConstantFilletTool small(radius);
    connect = CreateConnect(container.Factory(), floor, 1, cylinder, Outward(cylinder), &small, ADVANCED);
    EXPECT_EQ(KORKeyRaisedBy([&] { connect->Run(); }),
              "KORGeoOpInError GeoOpInSweepInvalidRadius_ERR_3007 KORGeometricOperators");
    EXPECT_EQ(connect->GetNumberOfPieces(), 0);
    Remove(connect);
    EXPECT_EQ(KORTestEquationLocks(floor), floorBefore);
    EXPECT_EQ(KORTestEquationLocks(cylinder), cylinderBefore);
  }
}
