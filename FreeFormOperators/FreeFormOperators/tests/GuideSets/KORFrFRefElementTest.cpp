#include "KORFrFGeomRefElementMk2.h"
#include "KORMathAxis.h"
#include "KORMathPlane.h"
#include "KORPlane.h"
#include "KORRaisedId.h"
#include "KORSurface.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace
{
struct FrFRefElementDeleter
{
  void operator()(KORFrFRefElement* iElement) const { Remove(iElement); }
};
using FrFRefElementPtr = std::unique_ptr<KORFrFRefElement, FrFRefElementDeleter>;

// A frame tilted about two axes, away from the origin.
KORMathAxis FrFTiltedAxis()
{
  const KORMathVector first(std::cos(0.4), std::sin(0.4) * std::cos(0.7), std::sin(0.4) * std::sin(0.7));
  KORMathVector helper(0.2, 1.0, -0.3);
  KORMathVector third = first ^ helper;
  third.Normalize();
  const KORMathVector second = third ^ first;
  return KORMathAxis(KORMathPoint(4, -3, 7), first, second, third);
}
} // namespace

TEST(KORFrFGeomRefElement, APlaneAnswersItsNormalEverywhere)
{
  KORFrFTestContainer container;
  const KORMathAxis axis = FrFTiltedAxis();
  const KORMathPlane tilted(axis.GetOrigin(), axis.GetFirstDirection(), axis.GetSecondDirection());
  KORPlane* plane = container.Factory()->CreatePlane(tilted);
  FrFRefElementPtr element(CreateGeomRefElement(container.Factory(), plane));
  EXPECT_EQ(element->GetGeometry(), plane);
  for (const KORMathPoint& p : {KORMathPoint(0, 0, 0), KORMathPoint(1e3, -50, 2), KORMathPoint(4, -3, 7)})
  {
    KORMathVector normal;
    element->EvalNormal(p, normal);
    EXPECT_NEAR(std::fabs(normal * axis.GetThirdDirection()), 1.0, 1e-14);
    EXPECT_NEAR(normal.Norm(), 1.0, 1e-14);
  }
}

TEST(KORFrFGeomRefElement, ACylinderAnswersTheRadialDirectionAroundItsSeam)
{
  KORFrFTestContainer container;
  const KORMathAxis axis = FrFTiltedAxis();
  const double radius = 2.5;
  KORSurface* cylinder = container.Factory()->CreateCylinder(axis, radius, -4.0, 4.0, 0.0, 2 * std::numbers::pi);
  FrFRefElementPtr element(CreateGeomRefElement(container.Factory(), cylinder));
  double sign = 0;
  // Successive queries start from the last foot: walk twice around the axis, across the seam, at
  // varying distances inside and outside.
  for (int k = 0; k <= 48; ++k)
  {
    const double angle = 0.3 + k * std::numbers::pi / 12.0;
    const double height = -3.0 + 0.12 * k;
    const double distance = radius * (k % 3 == 0 ? 0.5 : (k % 3 == 1 ? 1.0 : 1.8));
    const KORMathVector radial =
      std::cos(angle) * axis.GetFirstDirection() + std::sin(angle) * axis.GetSecondDirection();
    const KORMathPoint p = axis.GetOrigin() + distance * radial + height * axis.GetThirdDirection();
    KORMathVector normal;
    element->EvalNormal(p, normal);
    EXPECT_NEAR(normal.Norm(), 1.0, 1e-12) << k;
    const double along = normal * radial;
    EXPECT_NEAR(std::fabs(along), 1.0, 1e-9) << k;
    if (sign == 0)
      sign = along;
    EXPECT_GT(along * sign, 0.0) << k;
  }
}

TEST(KORFrFGeomRefElement, BadInputsAreRefused)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORCurve* curve = container.Segment(KORMathPoint(0, 0, 0), KORMathPoint(1, 0, 0));
  KORPlane* plane = factory->CreatePlane(KORMathPlane());
  EXPECT_EQ(KORFrFDiagnosticOf([&] { CreateGeomRefElement(nullptr, plane); }),
            "Can not create a KORFrFGeomRefElement with a NULL KORGeoFactory.");
  EXPECT_EQ(KORFrFDiagnosticOf([&] { CreateGeomRefElement(factory, nullptr); }),
            "Can not create a KORFrFGeomRefElement with a NULL KORGeometry.");
  EXPECT_EQ(KORRaisedId([&] { CreateGeomRefElement(factory, curve); }), 0x20002u);

  const KORMathAxis axis = FrFTiltedAxis();
  FrFRefElementPtr element(
    CreateGeomRefElement(factory, factory->CreateCylinder(axis, 1.0, -1.0, 1.0, 0.0, 2 * std::numbers::pi)));
  const double nan = std::numeric_limits<double>::quiet_NaN();
  KORMathVector normal(7, 7, 7);
  EXPECT_EQ(KORRaisedId([&] { element->EvalNormal(KORMathPoint(nan, 0, 0), normal); }), 0x20008u);
  EXPECT_EQ(normal.GetX(), 7.0);
}
