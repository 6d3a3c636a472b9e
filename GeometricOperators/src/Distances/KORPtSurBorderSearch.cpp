#include "Distances/KORPtSurSearchSteps.h"

#include "Distances/KORDistanceMinPtCrvMk2.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORGeoFactory.h"
#include "KORGeometricObjectsInputError.h"
#include "KORITOVContainer.h"

namespace
{
// The border iIndex of the search rectangle: 0 and 1 the iso-u curves at the low and high corner,
// 2 and 3 the iso-v curves.
struct Border
{
  KORIsoParameter iso;
  bool atHigh;
};
constexpr Border kBorders[4] = {
  {KORIsoParameterU, false}, {KORIsoParameterU, true}, {KORIsoParameterV, false}, {KORIsoParameterV, true}};

// Removes a temporary curve from its factory on every exit.
struct TemporaryCurve
{
  KORGeoFactory* factory;
  KORCurve* curve;
  ~TemporaryCurve()
  {
    if (curve)
      factory->Remove(curve, KORITOVContainer::KORRemoveObjectOnly);
  }
};

// The nearest point of iCurve between the ratios iA and iB of its limits, when nearer than ioBest:
// ioBest takes its squared distance and oRatio its place between the two ratios (0 at iA, 1 at iB).
bool SearchBorderCurve(KORGeoFactory* iFactory, KORCurve* iCurve, const KORMathPoint& iPoint, double iA, double iB,
                       double& ioBest, double& oRatio)
{
  KORCrvLimits whole;
  iCurve->GetLimits(whole);
  const KORCrvParam pa(iA, whole), pb(iB, whole);
  const double ta = pa.GetParam(), tb = pb.GetParam();
  long first = -1, last = -1;
  KORMathBox box;
  for (long arc = pa.GetArcNumber(); arc <= pb.GetArcNumber(); ++arc)
  {
    iCurve->GetInternalMaxBoundingBox(arc, box);
    if (box.SquareDistanceTo(iPoint) >= ioBest)
      continue;
    if (first < 0)
      first = arc;
    last = arc;
  }
  if (first < 0)
    return false;
  // Only the arcs that can still beat the bound, never beyond [pa, pb].
  KORCrvParam start = pa, end = pb;
  if (first != pa.GetArcNumber())
    iCurve->GetInternalLimits(first).GetLow(start);
  if (last != pb.GetArcNumber())
    iCurve->GetInternalLimits(last).GetHigh(end);
  iCurve->SetLimits(KORCrvLimits(start, end, KORVerificationMode(1)));
  KORDistanceMinPtCrvMk2 nearest(iFactory, iPoint, iCurve);
  nearest.Run();
  const double distance = nearest.GetDistance();
  iCurve->SetLimits(whole);
  if (!(distance * distance < ioBest) || tb == ta)
    return false;
  ioBest = distance * distance;
  oRatio = (nearest.GetCrvParam().GetParam() - ta) / (tb - ta);
  return true;
}
} // namespace

bool KORSearchBorders(KORGeoFactory* iFactory, const KORSurface* iSurface, const KORMathPoint& iPoint,
                      const KORSurParam& iLow, const KORSurParam& iHigh, double& ioBest, KORSurParam& ioParam)
{
  double u0, v0, u1, v1, uMin, vMin, uMax, vMax;
  iSurface->GetStartLimit().GetParams(u0, v0);
  iSurface->GetEndLimit().GetParams(u1, v1);
  iLow.GetParams(uMin, vMin);
  iHigh.GetParams(uMax, vMax);
  const double ru0 = (uMin - u0) / (u1 - u0), ru1 = (uMax - u0) / (u1 - u0);
  const double rv0 = (vMin - v0) / (v1 - v0), rv1 = (vMax - v0) / (v1 - v0);
  bool improved = false;
  for (int index = 0; index < 4; ++index)
  {
    const Border& border = kBorders[index];
    const bool alongV = border.iso == KORIsoParameterU;
    try
    {
      TemporaryCurve curve{iFactory, iSurface->ExtractIsoParametricCurve(border.iso, border.atHigh ? iHigh : iLow,
                                                                         iFactory)};
      if (!curve.curve)
        continue;
      double g = 0.0;
      if (!SearchBorderCurve(iFactory, curve.curve, iPoint, alongV ? rv0 : ru0, alongV ? rv1 : ru1, ioBest, g))
        continue;
      const double fixed = border.atHigh ? 1.0 : 0.0;
      ioParam.SetParam(alongV ? fixed : g, alongV ? g : fixed, iLow, iHigh);
      improved = true;
    }
    catch (const KORGeometricObjectsInputError&)
    {
    }
  }
  return improved;
}
