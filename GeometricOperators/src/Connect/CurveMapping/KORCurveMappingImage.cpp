#include "KORCurveMappingImage.h"

#include "KORCurveMappingOpeTool.h"
#include "KORMathFunctionX.h"
#include "KORSurTo2DMapping.h"

KORCurveMappingImage KORCurveMappingImageAt(const KORMathFunctionX* iUIn, const KORMathFunctionX* iVIn,
                                            const KORCurveMappingOpeTool& iTool, double iW)
{
  double uIn = 0.0;
  double vIn = 0.0;
  double duIn = 0.0;
  double dvIn = 0.0;
  iUIn->Eval(iW, 3, &uIn, &duIn, nullptr);
  iVIn->Eval(iW, 3, &vIn, &dvIn, nullptr);
  double x = 0.0;
  double y = 0.0;
  double dxdu = 0.0;
  double dxdv = 0.0;
  double dydu = 0.0;
  double dydv = 0.0;
  iTool.GetMappingIn()->Eval(uIn, vIn, x, y, dxdu, dxdv, dydu, dydv);
  const double dx = dxdu * duIn + dxdv * dvIn;
  const double dy = dydu * duIn + dydv * dvIn;
  KORCurveMappingImage image;
  double dudx = 0.0;
  double dudy = 0.0;
  double dvdx = 0.0;
  double dvdy = 0.0;
  iTool.GetMappingOut()->InvEval(x, y, image.u, image.v, dudx, dudy, dvdx, dvdy);
  image.du = dudx * dx + dudy * dy;
  image.dv = dvdx * dx + dvdy * dy;
  return image;
}
