#include "KORNurbsSurfaceTOV.h"

#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORGeoFactory.h"
#include "KORGeoThrow.h"
#include "KORMathBox.h"
#include "KORMathConstants.h"
#include "KORMathPoint.h"
#include "KORMathPolynomX.h"
#include "KORMathSetOfPoints.h"
#include "KORNurbsCurve.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

// Boxes and iso-parametric curves of the NURBS surface.

// --- Boxes -------------------------------------------------------------------------------------

bool KORNurbsSurfaceTOV::PoleHullOfPatch(long iArcU, long iArcV, KORMathBox& oHull) const
{
  long firstU = 0;
  long firstV = 0;
  _data.knotsU.FirstVertexForOneArc(iArcU, firstU);
  _data.knotsV.FirstVertexForOneArc(iArcV, firstV);
  const long nbV = _data.GetPoleCountV();
  double low[3];
  double high[3];
  std::fill_n(low, 3, std::numeric_limits<double>::infinity());
  std::fill_n(high, 3, -std::numeric_limits<double>::infinity());
  for (long a = 0; a <= _data.knotsU.GetDegree(); ++a)
    for (long b = 0; b <= _data.knotsV.GetDegree(); ++b)
    {
      const long pole = PoleRowOf(firstU, a) * nbV + PoleColumnOf(firstV, b);
      // A patch with a weight that is not positive need not lie in the hull of its poles.
      if (_data.isRational && !(_data.weights[static_cast<std::size_t>(pole)] > 0.0))
        return false;
      for (int c = 0; c < 3; ++c)
      {
        const double value = _data.controlPoints[static_cast<std::size_t>(3 * pole + c)];
        low[c] = std::min(low[c], value);
        high[c] = std::max(high[c], value);
      }
    }
  double size = 0.0;
  for (int c = 0; c < 3; ++c)
    size += std::fabs(low[c]) + std::fabs(high[c]);
  oHull = KORMathBox(low[0], low[1], low[2], high[0], high[1], high[2]);
  oHull.Inflate(1e-6 * size);
  return true;
}

void KORNurbsSurfaceTOV::ComputeBoxes() const
{
  CheckIsSet("KORNurbsSurfaceTOV::ComputeBoxes");
  KORSurParam start;
  KORSurParam end;
  GetStartLimit(start);
  GetEndLimit(end);
  const long offU = _data.knotsU.GetIndexOffset();
  const long offV = _data.knotsV.GetIndexOffset();
  const long nbU = _data.knotsU.GetNumberOfArcs();
  const long nbV = _data.knotsV.GetNumberOfArcs();
  auto boxes = std::make_unique<KORMathBox[]>(static_cast<std::size_t>(nbU * nbV + 1));
  EquationLock lock(*this);
  for (long arcV = 1 - offV; arcV <= nbV - offV; ++arcV)
    for (long arcU = 1 - offU; arcU <= nbU - offU; ++arcU)
    {
      KORSurLimits limits;
      GetInternalMaxLimits(arcU, arcV, limits);
      double uLow = 0.0;
      double vLow = 0.0;
      double uHigh = 0.0;
      double vHigh = 0.0;
      long arcs[4] = {0, 0, 0, 0};
      limits.GetLocalExtremities(uLow, vLow, uHigh, vHigh, arcs[0], arcs[1], arcs[2], arcs[3]);
      KORMathBox hull;
      const bool hulled = PoleHullOfPatch(arcU, arcV, hull);
      double margins[3] = {0.0, 0.0, 0.0};
      KORMathBox& patchBox = boxes[static_cast<std::size_t>((offV + arcV - 1) * nbU + offU + arcU)];
      ComputePatchBox(arcU, arcV, uLow, uHigh, vLow, vHigh, nullptr, margins, patchBox);
      if (hulled)
        patchBox.SetToIntersection(hull);

      const bool inside = arcU >= start.GetPatchNumberU() && arcU <= end.GetPatchNumberU() &&
                          arcV >= start.GetPatchNumberV() && arcV <= end.GetPatchNumberV();
      bool cut = false;
      if (inside && arcU == start.GetPatchNumberU() && start.GetLocalParamU() > uLow)
      {
        uLow = start.GetLocalParamU();
        cut = true;
      }
      if (inside && arcV == start.GetPatchNumberV() && start.GetLocalParamV() > vLow)
      {
        vLow = start.GetLocalParamV();
        cut = true;
      }
      if (inside && arcU == end.GetPatchNumberU() && end.GetLocalParamU() != uHigh)
      {
        uHigh = end.GetLocalParamU();
        cut = true;
      }
      if (inside && arcV == end.GetPatchNumberV() && end.GetLocalParamV() != vHigh)
      {
        vHigh = end.GetLocalParamV();
        cut = true;
      }
      if (!cut)
      {
        boxes[0].AddInside(patchBox);
        continue;
      }
      KORMathBox piece;
      ComputePatchBox(arcU, arcV, uLow, uHigh, vLow, vHigh, margins, nullptr, piece);
      if (hulled)
        piece.SetToIntersection(hull);
      boxes[0].AddInside(piece);
    }
  SetBoxesCache(boxes.release());
}

void KORNurbsSurfaceTOV::ComputeBoxOverLimits(const KORSurLimits& iLimits, KORMathBox& oBox) const
{
  oBox.SetToEmpty();
  double lowU = 0.0;
  double lowV = 0.0;
  double highU = 0.0;
  double highV = 0.0;
  long lowArcU = 0;
  long lowArcV = 0;
  long highArcU = 0;
  long highArcV = 0;
  iLimits.GetLocalExtremities(lowU, lowV, highU, highV, lowArcU, lowArcV, highArcU, highArcV);
  EquationLock lock(*this);
  for (long arcU = lowArcU; arcU <= highArcU; ++arcU)
    for (long arcV = lowArcV; arcV <= highArcV; ++arcV)
    {
      KORMathBox patchBox;
      GetInternalMaxBoundingBox(arcU, arcV, patchBox);
      const bool border = arcU == lowArcU || arcU == highArcU || arcV == lowArcV || arcV == highArcV;
      if (border)
      {
        KORSurLimits patch;
        GetInternalMaxLimits(arcU, arcV, patch);
        double uLow = 0.0;
        double vLow = 0.0;
        double uHigh = 0.0;
        double vHigh = 0.0;
        long arcs[4] = {0, 0, 0, 0};
        patch.GetLocalExtremities(uLow, vLow, uHigh, vHigh, arcs[0], arcs[1], arcs[2], arcs[3]);
        if (arcU == lowArcU)
          uLow = lowU;
        if (arcU == highArcU)
          uHigh = highU;
        if (arcV == lowArcV)
          vLow = lowV;
        if (arcV == highArcV)
          vHigh = highV;
        KORMathBox cut;
        ComputePatchBox(arcU, arcV, uLow, uHigh, vLow, vHigh, nullptr, nullptr, cut);
        patchBox.SetToIntersection(cut);
      }
      oBox.AddInside(patchBox);
    }
}

void KORNurbsSurfaceTOV::GetBox(const KORSurLimits& iLimits, KORMathBox& oBox) const
{
  KORSurLimits current;
  GetLimits(current);
  if (iLimits == current)
  {
    GetBoundingBox(oBox);
    return;
  }
  ComputeBoxOverLimits(iLimits, oBox);
  if (current.IsContaining(iLimits, KOREpsg))
  {
    KORMathBox whole;
    GetBoundingBox(whole);
    oBox.SetToIntersection(whole);
  }
}

// --- Iso-parametric curves ---------------------------------------------------------------------

KORCurve* KORNurbsSurfaceTOV::ExtractIsoParametricCurve(KORIsoParameter iIso, const KORSurParam& iParam,
                                                        KORGeoFactory* iFactory) const
{
  if (iIso != 1 && iIso != 2)
    KORGeoThrowInputError(0x20006, "iIso", 1, 2);
  if (!iFactory)
    KORGeoThrowInputError(0x20001, "iFactory");
  CheckIsSet("KORNurbsSurfaceTOV::ExtractIsoParametricCurve");
  const bool alongV = iIso == 1;
  const KORKnotVector& fixed = alongV ? _data.knotsU : _data.knotsV;
  const KORKnotVector& running = alongV ? _data.knotsV : _data.knotsU;
  const double t = alongV ? iParam.GetLocalParamU() : iParam.GetLocalParamV();
  const long arc = alongV ? iParam.GetPatchNumberU() : iParam.GetPatchNumberV();
  SlotOf(fixed, arc);
  const long nbV = _data.GetPoleCountV();
  const long count = running.GetNumberOfControlPoints();
  const long degree = fixed.GetDegree();
  const KORMathPolynomX* const* basis = fixed.GetPolynomialBasisForOneArc(arc);
  long first = 0;
  fixed.FirstVertexForOneArc(arc, first);

  std::vector<KORMathPoint> points(static_cast<std::size_t>(count));
  std::vector<double> weights(static_cast<std::size_t>(count), 0.0);
  for (long k = 0; k < count; ++k)
  {
    double sum[3] = {0.0, 0.0, 0.0};
    double weight = 0.0;
    for (long i = 0; i <= degree; ++i)
    {
      const long row = fixed.VirtualToRealVertex(first + i - 1);
      const long pole = alongV ? row * nbV + k : k * nbV + row;
      double g = basis[i]->Eval(t);
      if (_data.isRational)
      {
        g *= _data.weights[static_cast<std::size_t>(pole)];
        weight += g;
      }
      for (int c = 0; c < 3; ++c)
        sum[c] += g * _data.controlPoints[static_cast<std::size_t>(3 * pole + c)];
    }
    if (_data.isRational)
      for (double& value : sum)
        value /= weight;
    points[static_cast<std::size_t>(k)] = KORMathPoint(sum[0], sum[1], sum[2]);
    weights[static_cast<std::size_t>(k)] = weight;
  }

  const KORMathSetOfPoints poles(count, points.data());
  KORNurbsCurve* curve = iFactory->CreateNurbsCurve(running, _data.isRational, poles,
                                                    _data.isRational ? weights.data() : nullptr,
                                                    KORParameterizationAsGiven);
  if (!curve)
    KORGeoThrowInternalError(0x20002, "KORNurbsCurveTOV");
  KORSurLimits limits;
  GetLimits(limits);
  double lowU = 0.0;
  double lowV = 0.0;
  double highU = 0.0;
  double highV = 0.0;
  limits.GetExtremities(lowU, lowV, highU, highV);
  KORCrvParam low;
  KORCrvParam high;
  curve->CreateParam(alongV ? lowV : lowU, low);
  curve->CreateParam(alongV ? highV : highU, high);
  curve->SetLimits(KORCrvLimits(low, high, KORVerifyOrder));
  return curve;
}
