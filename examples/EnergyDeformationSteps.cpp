#include "EnergyDeformationSteps.h"

#include "KOREdtLoadSurSpr.h"
#include "KOREnergyDeformableSurface.h"
#include "KORKnotVector.h"
#include "KORMathDirection.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "KORNurbsSurface.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"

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

  KOREnergyDeformableSurface model(iSheet);
  auto* spring = static_cast<KOREdtLoadSurSpr*>(model.CreateLoad(KOREdtLoadSurSprType));
  spring->SetGain(1000.0);
  spring->SetSpringEnds(middle, &target);
  spring->SetActivity(1);
  const int solved = model.Solve();
  KORMathPoint reached;
  iSheet->EvalPoint(middle, reached);
  std::printf("Bicubic sheet of %ld x %ld poles as a deformable surface, a spring from its middle to a point 0.2 "
              "along the normal (solve %d): the middle moved %.3g, %.3g short of the point\n",
              static_cast<long>(iSheet->GetKnotVectorU()->GetNumberOfControlPoints()),
              static_cast<long>(iSheet->GetKnotVectorV()->GetNumberOfControlPoints()), solved,
              reached.DistanceTo(start), reached.DistanceTo(target));
}
