#include "KOROffsetMoves.h"

#include "KORMathTransformation2D.h"
#include "KORSurLimits.h"
#include "KORSurface.h"
#include "KORTransfoManager.h"

double KOROffsetMoves::Factor(KORTransfoManager& iManager, KORSurface* iBasis, KORSurface*& oImage,
                              KORMathTransformation2D*& oMap)
{
  double ratio = 1.0;
  iManager.IsSimilitude(&ratio);
  oImage = nullptr;
  oMap = nullptr;
  iManager.ComputeUV(iBasis, oImage, oMap);
  // A map of the parameters that reverses their orientation is a similitude of negative ratio.
  double mapRatio = 1.0;
  const long sign = oMap && oMap->IsSimilitude(mapRatio) && mapRatio < 0.0 ? -1 : 1;
  long orientationChange = 1;
  iManager.GetOrientationChange(orientationChange);
  return static_cast<double>(orientationChange) * static_cast<double>(sign) * ratio;
}

KORSurLimits KOROffsetMoves::MovedLimits(KORTransfoManager& iManager, KORSurface* iSurface,
                                         const KORMathTransformation2D& iMap)
{
  KORSurLimits limits;
  iSurface->GetLimits(limits);
  KORSurLimits moved;
  limits.ApplyTransformation2D(iMap, moved);
  iManager.SetTransfoUV(iSurface, iMap);
  return moved;
}
