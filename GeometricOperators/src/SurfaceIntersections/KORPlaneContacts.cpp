#include "SurfaceIntersections/KORPlaneContacts.h"

#include "KORMathAttrDoubleValue.h"
#include "KORMathAttrList.h"
#include "KORMathAttrNames.h"
#include "KORMathAttrString.h"
#include "KORMathBox.h"
#include "KORMathConstants.h"
#include "KORMathFunctionRN.h"
#include "KORMathFunctionXY.h"
#include "KORMathInterval.h"
#include "KORMathInterval2D.h"
#include "KORMathIntervalND.h"
#include "KORMathSetOfPointsND.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurface.h"

#include <memory>

KORMathFunctionXY* KORComposePlaneWith(const KORMathFunctionRN& iPlaneEquation, const KORMathFunctionXY* const iXYZ[3])
{
  const double origin[3] = {0.0, 0.0, 0.0};
  const double gradient[3] = {iPlaneEquation.EvalFirstDeriv(0, origin), iPlaneEquation.EvalFirstDeriv(1, origin),
                              iPlaneEquation.EvalFirstDeriv(2, origin)};
  if (KORMathFunctionXY* formal = iXYZ[0]->FormalCombination(3, iXYZ, gradient, iPlaneEquation.Eval(origin)))
    return formal;
  return iPlaneEquation.CreateCompositionXY(iXYZ);
}

double KORPlaneEquationSlope(const KORMathFunctionRN& iPlaneEquation)
{
  const double origin[3] = {0.0, 0.0, 0.0};
  double square = 0.0;
  for (int c = 0; c < 3; ++c)
  {
    const double gradient = iPlaneEquation.EvalFirstDeriv(c, origin);
    square += gradient * gradient;
  }
  return std::sqrt(square);
}

bool KORMayBeStationary(const KORMathFunctionXY& iF, const KORMathInterval& iU, const KORMathInterval& iV, int iDepth,
                        double iBand)
{
  const bool banded = iBand < HUGE_VAL;
  KORMathInterval f;
  KORMathInterval fu;
  KORMathInterval fv;
  const long mask = KORMathFunctionXY::OptionIntervalFirstDeriv | (banded ? KORMathFunctionXY::OptionIntervalValue : 0);
  iF.Eval(iU, iV, mask, banded ? &f : nullptr, &fu, &fv, nullptr, nullptr, nullptr);
  if ((banded && (f.GetLow() > iBand || f.GetHigh() < -iBand)) || !fu.IsContaining(0.0) || !fv.IsContaining(0.0))
    return false;
  if (iDepth == 0)
    return true;
  const double um = iU.Middle();
  const double vm = iV.Middle();
  for (const KORMathInterval& u : {KORMathInterval(iU.GetLow(), um), KORMathInterval(um, iU.GetHigh())})
    for (const KORMathInterval& v : {KORMathInterval(iV.GetLow(), vm), KORMathInterval(vm, iV.GetHigh())})
      if (KORMayBeStationary(iF, u, v, iDepth - 1, iBand))
        return true;
  return false;
}

void KORTouchingExtrema(const KORMathFunctionXY& iF, const KORMathInterval2D& iBox, double iTolerance,
                        KORMathSetOfPointsND& ioContacts)
{
  const KORMathAttrString interior(AttrInteriorExtremum);
  KORMathSetOfPointsND extrema(2);
  for (const double side : {1.0, -1.0})
  {
    const KORMathAttrDoubleValue limit(AttrLimitValue, side * iTolerance);
    KORMathAttrList options(interior);
    options.AddAttribute(limit);
    extrema.Reset();
    const KORMathDiagnostic diagnostic =
      side > 0.0 ? iF.Minimize(iBox, extrema, &options) : iF.Maximize(iBox, extrema, &options);
    if (diagnostic == 2)
      continue;
    for (long e = 0; e < extrema.GetNumberOfPoints(); ++e)
    {
      const double* point = extrema.GetPoint(e);
      const double gap = side * iF.Eval(point[0], point[1]);
      if (gap >= -KOREpsg && gap <= iTolerance)
        ioContacts.AddPoint(point);
    }
  }
}

void KORSearchPlaneContacts(const KORSurface& iPlaneRep, const KORSurface& iSurface, const KORSurLimits& iDomain,
                            double iResolution, KORMathSetOfPointsND& ioContacts)
{
  const KORMathFunctionRN* equation = iPlaneRep.GetImplicitEquation();
  if (!equation)
    return;
  const double tolerance = iResolution * KORPlaneEquationSlope(*equation);
  double low[2];
  double high[2];
  long first[2];
  long last[2];
  iDomain.GetLocalExtremities(low[0], low[1], high[0], high[1], first[0], first[1], last[0], last[1]);
  KORMathSetOfPointsND local(2);
  for (long i = first[0]; i <= last[0]; ++i)
    for (long j = first[1]; j <= last[1]; ++j)
    {
      // Most patches keep clear of the plane by more than the resolution.
      KORMathBox box;
      iSurface.GetInternalBoundingBox(i, j, box);
      box.Inflate(iResolution);
      double boxLow[3];
      double boxHigh[3];
      box.GetExtremities(boxLow[0], boxLow[1], boxLow[2], boxHigh[0], boxHigh[1], boxHigh[2]);
      const KORMathInterval image = equation->Eval(KORMathIntervalND(3, boxLow, boxHigh));
      if (image.GetLow() > 0.0 || image.GetHigh() < 0.0)
        continue;
      KORSurLimits patch;
      iSurface.GetInternalLimits(i, j, patch);
      patch.SetToIntersection(patch, iDomain);
      if (patch.IsEmpty())
        continue;
      double ul = 0.0;
      double vl = 0.0;
      double uh = 0.0;
      double vh = 0.0;
      long unused[4];
      patch.GetLocalExtremities(ul, vl, uh, vh, unused[0], unused[1], unused[2], unused[3]);
      ul += i == first[0] ? iResolution : 0.0;
      uh -= i == last[0] ? iResolution : 0.0;
      vl += j == first[1] ? iResolution : 0.0;
      vh -= j == last[1] ? iResolution : 0.0;
      if (!(ul < uh && vl < vh))
        continue;
      const KORMathFunctionXY* xyz[3] = {nullptr, nullptr, nullptr};
      iSurface.GetEquation(i, j, xyz[0], xyz[1], xyz[2]);
      const std::unique_ptr<KORMathFunctionXY> composed(KORComposePlaneWith(*equation, xyz));
      if (!composed)
        continue;
      const KORMathInterval us(ul, uh);
      const KORMathInterval vs(vl, vh);
      if (composed->IsOption(KORMathFunctionXY::OptionIntervalValue | KORMathFunctionXY::OptionIntervalFirstDeriv) &&
          !KORMayBeStationary(*composed, us, vs, kKORContactExclusionDepth, tolerance))
        continue;
      local.Reset();
      KORTouchingExtrema(*composed, KORMathInterval2D(ul, uh, vl, vh), tolerance, local);
      for (long k = 0; k < local.GetNumberOfPoints(); ++k)
      {
        KORSurParam param;
        iSurface.CreateParam(local.GetPoint(k)[0], i, local.GetPoint(k)[1], j, param);
        double uv[2];
        param.GetParams(uv[0], uv[1]);
        ioContacts.AddPoint(uv);
      }
    }
}
