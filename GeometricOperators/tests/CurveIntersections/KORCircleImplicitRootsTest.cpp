#include "KORCircle.h"
#include "KORCone.h"
#include "KORCrvLimits.h"
#include "KORCurve.h"
#include "KORGeoFactory.h"
#include "KORMathAttrDoubleValue.h"
#include "KORMathAttrList.h"
#include "KORMathAttrNames.h"
#include "KORMathAxis.h"
#include "KORMathCircle.h"
#include "KORMathFunctionRN.h"
#include "KORMathFunctionX.h"
#include "KORMathPlane.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathTrigonometricRoots.h"
#include "KORTorus.h"
#include "Support/KOROperatorTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace
{
// A full circle of radius iRadius about iCentre in the plane of the unit, orthogonal iFirst and iSecond.
KORCurve* CircleThrough(KORGeoFactory* iFactory, const KORMathPoint& iCentre, const KORMathVector& iFirst,
                        const KORMathVector& iSecond, double iRadius)
{
  return iFactory->CreateCircle(iRadius, KORMathPlane(iCentre, iFirst, iSecond));
}
} // namespace

// Along a circle the implicit equation of a quadric or a torus is a trigonometric polynomial of degree 2:
// the search narrowed by its closed form must give the roots of the general search on the same composed
// function with the same options, bit for bit, wherever it is claimed, and be claimed for every plain
// crossing; touching, missing and lying circles included.
TEST(KORCircleImplicitRoots, ClosedFormAgreesWithTheGeneralSearchOfTheComposedEquation)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const KORMathAxis axis(KORMathPoint(), KORMathVector(1., 0., 0.), KORMathVector(0., 1., 0.),
                         KORMathVector(0., 0., 1.));
  const KORMathVector x(1., 0., 0.), y(0., 1., 0.), z(0., 0., 1.);
  const double s = std::sqrt(0.5);
  KORSurface* sphere = factory->CreateSphere(axis, 2.5);
  KORSurface* cylinder = container.Cylinder(axis, 1.);
  KORSurface* cone = factory->CreateCone(axis, 1., 0.4, 0., 2. * M_PI, -1., 3.);
  KORSurface* torus = factory->CreateTorus(axis, 2., 0., 2. * M_PI, 1., 0., 2. * M_PI);
  struct Case
  {
    const char* name;
    KORSurface* surface;
    KORCurve* circle;
    bool plainCrossings;
  };
  const Case cases[] = {
    {"sphere, torus meridian", sphere, CircleThrough(factory, KORMathPoint(2., 0., 0.), x, z, 1.), true},
    {"sphere, off-centre circle", sphere, CircleThrough(factory, KORMathPoint(0.4, 1., 0.2), x, (y - z) * s, 2.),
     true},
    {"sphere, tangent circle", sphere, CircleThrough(factory, KORMathPoint(0., 0., 3.5), x, z, 1.), false},
    {"cylinder, tilted circle", cylinder, CircleThrough(factory, KORMathPoint(0.3, 0., 0.), x, (y + z) * s, 1.5),
     true},
    {"cylinder, section across", cylinder, CircleThrough(factory, KORMathPoint(), x, z, 2.), true},
    {"cone, tilted circle", cone, CircleThrough(factory, KORMathPoint(0., 0., 0.5), (x + z) * s, y, 1.4), true},
    {"torus, sphere meridian", torus, CircleThrough(factory, KORMathPoint(), x, z, 2.5), true},
    {"torus, tilted circle", torus, CircleThrough(factory, KORMathPoint(0.5, 0.2, 0.), x, (y + z) * s, 2.2), true},
    {"torus, circle through the hole", torus, CircleThrough(factory, KORMathPoint(2., 0., 0.), y, z, 1.5), true},
    {"torus, missing circle", torus, CircleThrough(factory, KORMathPoint(0.5, 0., 5.), x, y, 1.), true},
    {"torus, touching circle", torus, CircleThrough(factory, KORMathPoint(3.5, 0., 0.), x, z, 0.5), false},
    {"torus, circle lying on it", torus, CircleThrough(factory, KORMathPoint(0., 0., 1.), x, y, 2.), false},
  };
  for (const double tolerance : {1e-3, 1e-9})
    for (const Case& test : cases)
    {
      SCOPED_TRACE(std::string(test.name) + ", tolerance " + std::to_string(tolerance));
      const KORMathFunctionX* coordinates[3];
      test.circle->GetEquation(1, coordinates[0], coordinates[1], coordinates[2]);
      const std::unique_ptr<KORMathFunctionX> composed(
        test.surface->GetImplicitEquation()->CreateCompositionX(coordinates));
      KORCrvLimits limits;
      test.circle->GetLimits(limits);
      const KORMathInterval domain(limits.GetLowParam(), limits.GetHighParam());
      const std::unique_ptr<KORMathCurve> math(test.circle->GetMathCurve());
      const double frequency = static_cast<const KORMathCircle&>(*math).GetScale();
      const KORMathAttrDoubleValue rootTolerance(AttrFunctionXAbsoluteTolerance, tolerance);
      const KORMathAttrList options(rootTolerance);

      KORMathSetOfPointsND closed(1);
      const bool claimed = KORMathTrigonometricRoots(*composed, frequency, 2, domain, &options, closed);
      EXPECT_EQ(claimed, test.plainCrossings);
      KORMathSetOfPointsND general(1);
      const KORMathDiagnostic diagnostic = composed->Solve(domain, general, &options);
      if (!claimed)
      {
        EXPECT_EQ(closed.GetNumberOfPoints(), 0);
        continue;
      }
      ASSERT_EQ(diagnostic, 0);
      ASSERT_EQ(closed.GetNumberOfPoints(), general.GetNumberOfPoints());
      for (long k = 0; k < closed.GetNumberOfPoints(); ++k)
        EXPECT_EQ(closed.GetPoint(k)[0], general.GetPoint(k)[0]) << k;
    }
}
