#ifndef KORGviPlaneSymbol_h
#define KORGviPlaneSymbol_h

#include "KOR3DFixedPlanGP.h"
#include "KORBRepSurface.h"

#include <cmath>

// The fixed-size symbol of a plane: at its origin, spanned by two unit directions across its normal;
// null for another surface.
inline KOR3DFixedPlanGP* KORGviPlaneSymbol(const KORBRepSurface& iSurface, float iSize)
{
  if (iSurface.kind != KORBRepSurface::Plane)
    return nullptr;
  const double nx = iSurface.direction.GetX(), ny = iSurface.direction.GetY(), nz = iSurface.direction.GetZ();
  // Crossed with the world axis least along the normal.
  const double ax = std::fabs(nx) <= std::fabs(ny) && std::fabs(nx) <= std::fabs(nz) ? 1. : 0.;
  const double ay = !ax && std::fabs(ny) <= std::fabs(nz) ? 1. : 0.;
  const double az = !ax && !ay ? 1. : 0.;
  double ux = ay * nz - az * ny, uy = az * nx - ax * nz, uz = ax * ny - ay * nx;
  const double length = std::sqrt(ux * ux + uy * uy + uz * uz);
  if (!(length > 0.))
    return nullptr;
  ux /= length;
  uy /= length;
  uz /= length;
  const float origin[3] = {static_cast<float>(iSurface.origin.GetX()), static_cast<float>(iSurface.origin.GetY()),
                           static_cast<float>(iSurface.origin.GetZ())};
  const float first[3] = {static_cast<float>(ux), static_cast<float>(uy), static_cast<float>(uz)};
  const float second[3] = {static_cast<float>(ny * uz - nz * uy), static_cast<float>(nz * ux - nx * uz),
                           static_cast<float>(nx * uy - ny * ux)};
  return new KOR3DFixedPlanGP(origin, first, second, iSize);
}

#endif
