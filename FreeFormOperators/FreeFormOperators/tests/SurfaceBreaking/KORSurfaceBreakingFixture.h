#ifndef KORSurfaceBreakingFixture_h
#define KORSurfaceBreakingFixture_h

#include "KORBreakSurface.h"
#include "KORFrFNurbsBipar.h"
#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORMathSetOfPoints.h"
#include "KORNurbsSurface.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORTOVEntryPoints.h"

#include <cmath>
#include <memory>
#include <sstream>
#include <vector>

// A curved NURBS surface in a tilted frame off the origin: bicubic along u on knots 0, 1, 2, 3 (6
// poles) and bicubic along v on knots -1, 0.5, 2 (5 poles), or on -1, 2 alone (4 poles) with
// iOneArcV; with iRational, weights between 0.7 and 1.3.
inline KORNurbsSurface* SurfaceBreakingPatch(KORGeoFactory* iFactory, bool iRational, bool iOneArcV = false)
{
  const long nu = 6, nv = iOneArcV ? 4 : 5;
  const double uValues[] = {0, 1, 2, 3}, vValues[] = {-1, 0.5, 2}, vEnds[] = {-1, 2};
  const long uMult[] = {4, 1, 1, 4}, vMult[] = {4, 1, 4}, vEndMult[] = {4, 4};
  const KORKnotVector ku(3, 0, 4, uValues, uMult);
  const KORKnotVector kv = iOneArcV ? KORKnotVector(3, 0, 2, vEnds, vEndMult) : KORKnotVector(3, 0, 3, vValues, vMult);
  // An orthonormal frame turned about two axes, its origin far from 0.
  const double a = 0.6, b = -0.4;
  const double e1[3] = {std::cos(a), std::sin(a), 0.0};
  const double e2[3] = {-std::sin(a) * std::cos(b), std::cos(a) * std::cos(b), std::sin(b)};
  const double e3[3] = {std::sin(a) * std::sin(b), -std::cos(a) * std::sin(b), std::cos(b)};
  const double origin[3] = {12.0, -7.0, 5.0};
  KORMathSetOfPoints poles(nu * nv);
  std::vector<double> weights;
  for (long i = 0; i < nu; ++i)
    for (long j = 0; j < nv; ++j)
    {
      const double x = 2.0 * i + 0.3 * (j % 2), y = 1.5 * j * (5.0 / nv), z = 0.8 * std::sin(1.3 * i + 0.7 * j) + 0.1 * i * j;
      poles.SetPoint(KORMathPoint(origin[0] + x * e1[0] + y * e2[0] + z * e3[0],
                                  origin[1] + x * e1[1] + y * e2[1] + z * e3[1],
                                  origin[2] + x * e1[2] + y * e2[2] + z * e3[2]),
                     i * nv + j);
      weights.push_back(1.0 + 0.3 * std::sin(2.1 * i + 1.1 * j) * (iRational ? 1.0 : 0.0));
    }
  const KORFrFNurbsBipar form(&poles, iRational ? 1 : 0, &ku, &kv, nu, nv, iRational ? weights.data() : nullptr);
  return form.ConvertToNurbsSurface(iFactory);
}

inline KORSurParam SurfaceBreakingParam(const KORSurface* iSurface, double iU, double iV)
{
  KORSurParam param;
  iSurface->CreateParam(iU, iV, param);
  return param;
}

inline KORMathPoint SurfaceBreakingPoint(const KORSurface* iSurface, double iU, double iV)
{
  KORMathPoint point;
  iSurface->EvalPoint(SurfaceBreakingParam(iSurface, iU, iV), point);
  return point;
}

inline void SurfaceBreakingLimits(const KORSurface* iSurface, double& oU0, double& oV0, double& oU1, double& oV1)
{
  KORSurLimits limits;
  iSurface->GetLimits(limits);
  limits.GetExtremities(oU0, oV0, oU1, oV1);
}

// Every piece of a run operator, made in the factory.
inline std::vector<KORSurface*> SurfaceBreakingPieces(KORBreakSurface& ioOperator)
{
  std::vector<KORSurface*> pieces;
  if (ioOperator.GetNumberOfBreakSurfaces() == 0)
    return pieces;
  ioOperator.BeginningBreakSurface();
  do
    pieces.push_back(ioOperator.GetBreakSurface());
  while (ioOperator.NextBreakSurface());
  return pieces;
}

// The pieces as read back, in order, from a saved and loaded copy of the factory's container (null
// where one is missing); the caller closes oReloaded.
inline std::vector<KORSurface*> SurfaceBreakingReloaded(KORGeoFactory* iFactory, const std::vector<KORSurface*>& iPieces,
                                                        KORGeoFactory*& oReloaded)
{
  std::stringstream stream;
  KORSaveTOVContainer(iFactory, stream);
  oReloaded = KORLoadTOVContainer(stream);
  std::vector<KORSurface*> pieces;
  for (const KORSurface* piece : iPieces)
    pieces.push_back(oReloaded ? dynamic_cast<KORSurface*>(oReloaded->FindObjectFromTag(piece->GetPersistentTag()))
                               : nullptr);
  return pieces;
}

#endif
