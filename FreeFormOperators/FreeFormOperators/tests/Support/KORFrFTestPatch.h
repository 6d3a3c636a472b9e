#ifndef KORFrFTestPatch_h
#define KORFrFTestPatch_h

#include "KORFrFNurbsBipar.h"
#include "KORKnotVector.h"
#include "KORMathSetOfPoints.h"

// A clamped bicubic form of 6 x 5 poles in the plane z = 0 whose inner poles are out of their grid
// places: something for fairing to work on.
inline KORFrFNurbsBipar KORFrFIrregularPlanarPatch()
{
  const long nu = 6, nv = 5;
  const double uValues[] = {0, 1, 2, 3}, vValues[] = {0, 1, 2};
  const long uMult[] = {4, 1, 1, 4}, vMult[] = {4, 1, 4};
  const KORKnotVector ku(3, 0, 4, uValues, uMult), kv(3, 0, 3, vValues, vMult);
  KORMathSetOfPoints poles(nu * nv);
  for (long i = 0; i < nu; ++i)
    for (long j = 0; j < nv; ++j)
      poles.SetPoint(KORMathPoint(i + 0.4 * ((i * j) % 3), j - 0.3 * ((i + 2 * j) % 2), 0.0), i * nv + j);
  return KORFrFNurbsBipar(&poles, 0, &ku, &kv, nu, nv, nullptr);
}

#endif
