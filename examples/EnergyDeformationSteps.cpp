#include "EnergyDeformationSteps.h"

#include "KOREdtFitToCloud.h"
#include "KOREdtLoadSurSpr.h"
#include "KOREnergyDeformableSurface.h"
#include "KORKnotVector.h"
#include "KORMathDirection.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathVector.h"
#include "KORNurbsSurface.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"

#include <cmath>
#include <cstdio>

// The sheet becomes a deformable surface of the object layer; a spring pulls its middle towards a point 0.2
// along the normal; the solve writes the new poles into the sheet itself.
void ShowEnergyDeformation(KORNurbsSurface* iSheet)
{
  KORSurLimits box;
  iSheet->GetLimits(box);
  KORSurParam middle(0.5, 0.5, box);
  KORMathPoint start;
  KORMathDirection normal;
  iSheet->EvalPoint(middle, start);
  iSheet->EvalNormal(middle, normal);
  KORMathPoint target = start + 0.2 * KORMathVector(normal);

  int solved = 0;
  {
    KOREnergyDeformableSurface model(iSheet);
    auto* spring = static_cast<KOREdtLoadSurSpr*>(model.CreateLoad(KOREdtLoadSurSprType));
    spring->SetGain(1000.0);
    spring->SetSpringEnds(middle, &target);
    spring->SetActivity(1);
    solved = model.Solve();
  }
  KORMathPoint reached;
  iSheet->EvalPoint(middle, reached);
  std::printf("Bicubic sheet of %ld x %ld poles as a deformable surface, a spring from its middle to a point 0.2 "
              "along the normal (solve %d): the middle moved %.3g, %.3g short of the point\n",
              static_cast<long>(iSheet->GetKnotVectorU()->GetNumberOfControlPoints()),
              static_cast<long>(iSheet->GetKnotVectorV()->GetNumberOfControlPoints()), solved,
              reached.DistanceTo(start), reached.DistanceTo(target));
}

// The deformed sheet pulled onto 100 points above it (a 10 x 10 grid of its parameters, 0.05 to 0.15 along
// the normal); the fit reports the largest point/surface distance left.
void ShowCloudFit(KORNurbsSurface* iSheet)
{
  KORSurLimits box;
  iSheet->GetLimits(box);
  KORMathSetOfPointsND cloud(3, 100);
  for (int i = 0; i < 10; ++i)
    for (int j = 0; j < 10; ++j)
    {
      KORSurParam at(0.05 + 0.1 * i, 0.05 + 0.1 * j, box);
      KORMathPoint on;
      KORMathDirection normal;
      iSheet->EvalPoint(at, on);
      iSheet->EvalNormal(at, normal);
      const KORMathPoint above = on + (0.1 + 0.05 * std::sin(0.9 * i + 0.6 * j)) * KORMathVector(normal);
      const double xyz[3] = {above.GetX(), above.GetY(), above.GetZ()};
      cloud.AddPoint(xyz);
    }
  KOREdtFitToCloud fit(iSheet, nullptr, &cloud, 0.05, 0.0, nullptr);
  double distance = -1.0;
  const int reached = fit.Solve(distance);
  std::printf("The sheet fitted to 100 points 0.05 to 0.15 above it (band reached: %s): largest distance left %.3g\n",
              reached == 0 ? "yes" : "no", distance);
}
