#include "GeometricSupport/KOREdtBorderPNurbs.h"

#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORNurbsSurface.h"
#include "KORPNurbs.h"
#include "KORParameterizationOption.h"
#include "KORSurParam.h"

KORPNurbs* KOREdtCreateBorderPNurbs(KORNurbsSurface* surface, int iso, int side)
{
  KORGeoFactory* factory = surface ? surface->GetContainer() : nullptr;
  if (!factory)
    return nullptr;
  KORSurParam start, end;
  surface->GetStartLimit(start);
  surface->GetEndLimit(end);
  double uv[4];
  if (iso == 1)
  {
    const double u = side == 0 ? start.GetParamU() : end.GetParamU();
    uv[0] = u, uv[1] = start.GetParamV(), uv[2] = u, uv[3] = end.GetParamV();
  }
  else
  {
    const double v = side == 0 ? start.GetParamV() : end.GetParamV();
    uv[0] = start.GetParamU(), uv[1] = v, uv[2] = end.GetParamU(), uv[3] = v;
  }
  // One arc from 0 to 1.
  KORKnotVector knots(1, 0, 1, 0.0, 1.0);
  return factory->CreatePNurbs(knots, 0, uv, nullptr, surface, KORParameterizationPolygonLength);
}
