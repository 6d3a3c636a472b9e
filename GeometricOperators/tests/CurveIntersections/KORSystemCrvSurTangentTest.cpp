#include "CurveIntersections/KORSystemCrvSurTangent.h"
#include "Support/KORJacobianCheck.h"
#include "Support/KOROperatorTestSupport.h"

#include "Analysis/KOREquationUse.h"
#include "KORCrvParam.h"
#include "KORLine.h"
#include "KORMathDirection.h"
#include "KORMathFunctionX.h"
#include "KORMathFunctionXY.h"
#include "KORMathIntervalND.h"
#include "KORMathNxNFullMatrix.h"
#include "KORSurParam.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// The tangency system of a line and a surface, with the line's and the surface's equations open.
struct TangencyCase
{
  TangencyCase(const KORLine* iLine, const KORSurface* iSurface)
    : line(iLine), surfaceGeometry(iSurface), lineUse(iLine), surfaceUse(iSurface)
  {
    iLine->GetGlobalEquation(curve[0], curve[1], curve[2]);
    iSurface->GetGlobalEquation(surface[0], surface[1], surface[2]);
  }

  // (u, v, t) of a point lying on both.
  void Unknowns(const KORMathPoint& iPoint, double* oX) const
  {
    KORSurParam onSurface;
    surfaceGeometry->GetParam(iPoint, onSurface);
    onSurface.GetParams(oX[0], oX[1]);
    KORCrvParam onLine;
    line->GetParam(iPoint, onLine);
    oX[2] = onLine.GetParam();
  }

  const KORLine* line;
  const KORSurface* surfaceGeometry;
  KOREquationUse<KORCurve> lineUse;
  KOREquationUse<KORSurface> surfaceUse;
  const KORMathFunctionX* curve[3] = {};
  const KORMathFunctionXY* surface[3] = {};
};

} // namespace

TEST(KORSystemCrvSurTangentTest, ALineTouchingASphereHasItsContactPointAsRoot)
{
  KOROperatorTestContainer container;
  KORSphere* sphere = container.Sphere(KORMathPoint(0., 0., 0.), 2.0);
  const double angle = 0.7;
  const KORMathPoint contact(2.0 * std::cos(angle), 2.0 * std::sin(angle), 0.0);
  KORLine* line = container.Factory()->CreateLine(
    contact, KORMathDirection(KORMathVector(-std::sin(angle), std::cos(angle), 0.5)));
  const TangencyCase tangency(line, sphere);
  const KORSystemCrvSurTangent system(tangency.surface, tangency.curve);
  double root[3];
  tangency.Unknowns(contact, root);
  double f[3];
  system.Eval(root, f);
  for (double value : f)
    EXPECT_NEAR(value, 0.0, 1e-12);
  KORExpectJacobianMatchesDifferences<KORMathNxNFullMatrix>(system, root, 3, 3, 1e-6);
  const double off[3] = {root[0] + 0.2, root[1] - 0.1, root[2] + 0.3};
  KORExpectJacobianMatchesDifferences<KORMathNxNFullMatrix>(system, off, 3, 3, 1e-6);

  // Newton finds the contact from nearby, and the foot there is the contact point.
  KORSystemCrvSurTangent copy(system);
  double x[3] = {root[0] + 0.05, root[1] - 0.04, root[2] + 0.1};
  const double mins[] = {root[0] - 0.5, root[1] - 0.5, root[2] - 1.0};
  const double maxs[] = {root[0] + 0.5, root[1] + 0.5, root[2] + 1.0};
  ASSERT_TRUE(copy.SolveSafeNewton(KORMathIntervalND(3, mins, maxs), x));
  const KORMathPoint foot(tangency.surface[0]->Eval(x[0], x[1]), tangency.surface[1]->Eval(x[0], x[1]),
                          tangency.surface[2]->Eval(x[0], x[1]));
  EXPECT_LT(foot.DistanceTo(contact), 1e-9);
  EXPECT_NEAR(x[2], root[2], 1e-9);
}

TEST(KORSystemCrvSurTangentTest, ACrossingIsNoRootAndARulingIsAContinuum)
{
  KOROperatorTestContainer container;
  // Through the sphere: at the crossing the foot equations hold, the tangency one does not.
  KORSphere* sphere = container.Sphere(KORMathPoint(0., 0., 0.), 2.0);
  const KORMathVector direction(1.0, 0.3, 0.2);
  KORLine* through = container.Factory()->CreateLine(KORMathPoint(0., 0., 0.), KORMathDirection(direction));
  {
    const TangencyCase crossing(through, sphere);
    const KORSystemCrvSurTangent system(crossing.surface, crossing.curve);
    const KORMathPoint exit = KORMathPoint(0., 0., 0.) + (2.0 / direction.Norm()) * direction;
    double x[3];
    crossing.Unknowns(exit, x);
    double f[3];
    system.Eval(x, f);
    EXPECT_NEAR(f[1], 0.0, 1e-12);
    EXPECT_NEAR(f[2], 0.0, 1e-12);
    EXPECT_GT(std::fabs(f[0]), 0.1);
  }
  // Along a ruling of a cylinder every point is a root, so the Jacobian is singular on it.
  KORCylinder* cylinder = container.Cylinder(KORMathAxis(), 1.0);
  KORLine* ruling = container.Factory()->CreateLine(KORMathPoint(0., 1., -1.), KORMathPoint(0., 1., 1.));
  const TangencyCase along(ruling, cylinder);
  const KORSystemCrvSurTangent system(along.surface, along.curve);
  for (double z : {-0.5, 0.25})
  {
    double x[3];
    along.Unknowns(KORMathPoint(0., 1., z), x);
    KORMathNxNFullMatrix jacobian(3);
    double f[3];
    system.Eval(x, f, &jacobian);
    for (double value : f)
      EXPECT_NEAR(value, 0.0, 1e-12);
    EXPECT_NEAR(jacobian.Determinant(), 0.0, 1e-12);
  }
}
