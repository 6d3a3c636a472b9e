#include "KORGenericFilletTOV.h"

#include "KORComputeSurfaceBox.h"
#include "KORGenericFillet.h"
#include "KORGeoFactory.h"
#include "KORGeoThrow.h"
#include "KORMathBox.h"
#include "KORMathConstants.h"
#include "KORMathPoint.h"
#include "KORMathQuinticX.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathVector.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORTOVObject.h"

#include <algorithm>
#include <cmath>
#include <memory>

// Boxes and offsets of the generic fillet. A box comes preferably from control points: the Bezier
// points of the traces, and for a few sections two points half way to the apex of the tangents at
// the section's ends; elsewhere from the interval images of the section equations.

namespace
{
using Data = KORGenericFilletTOVData;

// Sections wider than this (radians) are not enclosed by the apex points.
constexpr double kGenericFilletBoxMaxSector = 2.5;

// The widening of a box on each axis: 10 KOREpsg (m + 1), m the larger magnitude of the bounds.
void GenericFilletMargins(const KORMathBox& iBox, double* oMargins)
{
  double low[3];
  double high[3];
  iBox.GetExtremities(low[0], low[1], low[2], high[0], high[1], high[2]);
  for (int c = 0; c < 3; ++c)
    oMargins[c] = KORBoxMargin(low[c], high[c]);
}

void GenericFilletWiden(KORMathBox& ioBox, const double* iMargins)
{
  double low[3];
  double high[3];
  ioBox.GetExtremities(low[0], low[1], low[2], high[0], high[1], high[2]);
  ioBox.SetExtremities(low[0] - iMargins[0], low[1] - iMargins[1], low[2] - iMargins[2], high[0] + iMargins[0],
                       high[1] + iMargins[1], high[2] + iMargins[2]);
}

KORMathPoint GenericFilletQuinticPoint(const KORMathQuinticX* iQuintics, int iFirst, double iT)
{
  return KORMathPoint(iQuintics[iFirst].Eval(iT), iQuintics[iFirst + 3].Eval(iT), iQuintics[iFirst + 6].Eval(iT));
}

KORMathVector GenericFilletQuinticDeriv(const KORMathQuinticX* iQuintics, int iFirst, double iT, int iOrder)
{
  double values[3];
  for (int c = 0; c < 3; ++c)
  {
    const KORMathQuinticX& quintic = iQuintics[iFirst + 3 * c];
    values[c] = iOrder == 1 ? quintic.EvalFirstDeriv(iT) : quintic.EvalSecondDeriv(iT);
  }
  return KORMathVector(values[0], values[1], values[2]);
}

// The six Bezier points of a trace (quintics iFirst, + 3, + 6) over [iStart, iEnd] of the arc.
void GenericFilletBezierPoints(const KORMathQuinticX* iQuintics, int iFirst, double iStart, double iEnd,
                               KORMathPoint* oPoints)
{
  const double h = iEnd - iStart;
  const KORMathPoint ps = GenericFilletQuinticPoint(iQuintics, iFirst, iStart);
  const KORMathVector ds = GenericFilletQuinticDeriv(iQuintics, iFirst, iStart, 1);
  const KORMathVector ss = GenericFilletQuinticDeriv(iQuintics, iFirst, iStart, 2);
  const KORMathPoint pe = GenericFilletQuinticPoint(iQuintics, iFirst, iEnd);
  const KORMathVector de = GenericFilletQuinticDeriv(iQuintics, iFirst, iEnd, 1);
  const KORMathVector se = GenericFilletQuinticDeriv(iQuintics, iFirst, iEnd, 2);
  oPoints[0] = ps;
  oPoints[1] = ps + (0.2 * h) * ds;
  oPoints[2] = ps + (0.4 * h) * ds + (0.05 * h * h) * ss;
  oPoints[3] = pe - (0.4 * h) * de + (0.05 * h * h) * se;
  oPoints[4] = pe - (0.2 * h) * de;
  oPoints[5] = pe;
}
} // namespace

long KORGenericFilletTOV::GetBoxFromCPt(long iArc, long, long iFirstArc, long iLastArc, double iArcStart,
                                        double iPartStart, double iArcEnd, double iPartEnd, const double* iKnots,
                                        KORMathBox& oBox) const
{
  KORMathQuinticX quintics[10];
  GetGenerativeQuintic(iArc, quintics);
  const double t0 = iKnots[iArc - 1];
  const double t1 = iKnots[iArc];
  const double arcLength = iArcEnd - iArcStart;
  if (!(arcLength > 0.0))
    return 0;
  const double ts = iArc == iFirstArc ? t0 + (t1 - t0) * (iPartStart - iArcStart) / arcLength : t0;
  const double te = iArc == iLastArc ? t1 - (t1 - t0) * (iArcEnd - iPartEnd) / arcLength : t1;
  const double step = 0.2 * (te - ts);
  if (100.0 * KOREpsg >= step)
    return 0;
  const double start = ts - t0;
  const double end = te - t0;
  KORMathPoint trace1[6];
  KORMathPoint trace2[6];
  GenericFilletBezierPoints(quintics, 0, start, end, trace1);
  GenericFilletBezierPoints(quintics, 1, start, end, trace2);
  KORMathBox box;
  for (int i = 0; i < 6; ++i)
  {
    box.AddInside(trace1[i]);
    box.AddInside(trace2[i]);
  }
  for (int i = 0; i < 6; ++i)
  {
    const double u = i == 5 ? end : start + i * step;
    if (std::fabs(quintics[9].Eval(u)) > kGenericFilletBoxMaxSector)
      return 0;
    const KORMathPoint t1p = GenericFilletQuinticPoint(quintics, 0, u);
    const KORMathPoint t2p = GenericFilletQuinticPoint(quintics, 1, u);
    const KORMathPoint c = GenericFilletQuinticPoint(quintics, 2, u);
    const KORMathVector chord = t2p - t1p;
    if (chord.SquareNorm() <= KOREpsg)
      continue;
    const KORMathVector rho1 = t1p - c;
    const KORMathVector rho2 = t2p - c;
    // A trace on its centre while the other is not: no circle to enclose.
    if (!(rho1.SquareNorm() > 0.0) || !(rho2.SquareNorm() > 0.0))
      return 0;
    KORMathVector tangent1 = chord - ((chord * rho1) / rho1.SquareNorm()) * rho1;
    if (tangent1 * chord < 0.0)
      tangent1 = -tangent1;
    KORMathVector tangent2 = ((chord * rho2) / rho2.SquareNorm()) * rho2 - chord;
    if (tangent2 * chord > 0.0)
      tangent2 = -tangent2;
    const double a = tangent1 * tangent1;
    const double b = tangent1 * tangent2;
    const double cc = tangent2 * tangent2;
    const double det = a * cc - b * b;
    if (det < KOREpsg)
      return 0;
    const KORMathVector w0 = trace1[i] - trace2[i];
    const double d = tangent1 * w0;
    const double e = tangent2 * w0;
    const KORMathPoint x1 = trace1[i] + ((b * e - cc * d) / det) * tangent1;
    const KORMathPoint x2 = trace2[i] + (((x1 - trace2[i]) * tangent2) / cc) * tangent2;
    box.AddInside(trace1[i] + 0.501 * (x1 - trace1[i]));
    box.AddInside(trace2[i] + 0.501 * (x2 - trace2[i]));
  }
  oBox.AddInside(box);
  return 1;
}

void KORGenericFilletTOV::ComputeBoxes() const
{
  const long arcs = _data.count - 1;
  if (arcs < 1)
    return;
  auto boxes = std::make_unique<KORMathBox[]>(static_cast<std::size_t>(arcs + 1));
  KORSurParam start;
  KORSurParam end;
  GetStartLimit(start);
  GetEndLimit(end);
  const long startArc = start.GetPatchNumberU();
  const long endArc = end.GetPatchNumberU();
  const double* knots = nullptr;
  _data.knots.GetKnots(knots);
  const double radius = _data.meanRadius;
  EquationLock lock(*this);
  for (long i = 1; i <= arcs; ++i)
  {
    const double length = knots[i] - knots[i - 1];
    const bool inside = i >= startArc && i <= endArc;
    const double partStart = i == startArc ? start.GetLocalParamU() : 0.0;
    const double partEnd = i == endArc ? end.GetLocalParamU() : length;
    KORMathBox& arcBox = boxes[static_cast<std::size_t>(i)];
    double margins[3] = {0.0, 0.0, 0.0};
    // The apex points enclose the sections between the traces only.
    const bool controlPoints = _data.startV == _data.minV && _data.endV == _data.maxV && _data.minV >= 0.0 &&
                               _data.maxV <= (1.0 + KOREpsilon) * radius;
    if (controlPoints && GetBoxFromCPt(i, 1, i, i, 0.0, 0.0, length, length, knots, arcBox))
    {
      GenericFilletMargins(arcBox, margins);
      GenericFilletWiden(arcBox, margins);
      if (!inside)
        continue;
      KORMathBox part;
      if (GetBoxFromCPt(i, 1, startArc, endArc, 0.0, partStart, length, partEnd, knots, part))
      {
        GenericFilletWiden(part, margins);
        boxes[0].AddInside(part);
      }
      else
        boxes[0].AddInside(arcBox);
      continue;
    }
    arcBox.SetToEmpty();
    ComputePatchBox(i, 1, 0.0, length, _data.minV, _data.maxV, nullptr, margins, arcBox);
    if (!inside)
      continue;
    const bool cut = (i == startArc && partStart > 0.0) || _data.startV > _data.minV ||
                     (i == endArc && partEnd != length) || _data.endV != _data.maxV;
    if (!cut)
    {
      boxes[0].AddInside(arcBox);
      continue;
    }
    KORMathBox piece;
    ComputePatchBox(i, 1, partStart, partEnd, _data.startV, _data.endV, margins, nullptr, piece);
    boxes[0].AddInside(piece);
  }
  SetBoxesCache(boxes.release());
}

void KORGenericFilletTOV::GetBox(const KORSurLimits& iLimits, KORMathBox& oBox) const
{
  double uLow = 0.0;
  double vLow = 0.0;
  double uHigh = 0.0;
  double vHigh = 0.0;
  iLimits.GetExtremities(uLow, vLow, uHigh, vHigh);
  if (uLow == _data.startU && vLow == _data.startV && uHigh == _data.endU && vHigh == _data.endV)
  {
    GetBoundingBox(oBox);
    return;
  }
  oBox.SetToEmpty();
  double lowU = 0.0;
  double lowV = 0.0;
  double highU = 0.0;
  double highV = 0.0;
  long lowArc = 0;
  long lowArcV = 0;
  long highArc = 0;
  long highArcV = 0;
  iLimits.GetLocalExtremities(lowU, lowV, highU, highV, lowArc, lowArcV, highArc, highArcV);
  if (lowArc < 1 || highArc > _data.count - 1 || lowArc > highArc)
    KORGeoThrowInputError(0x20006, "Arc Number", lowArc < 1 ? lowArc : highArc);
  const double* knots = nullptr;
  _data.knots.GetKnots(knots);
  for (long i = lowArc; i <= highArc; ++i)
  {
    const double length = knots[i] - knots[i - 1];
    const bool end = i == lowArc || i == highArc;
    if (end || lowV != _data.minV || highV != _data.maxV)
    {
      KORMathBox box;
      bool done = false;
      if (_data.maxV <= (1.0 + KOREpsilon) * _data.meanRadius && lowV >= 0.0 &&
          highV <= (1.0 + KOREpsilon) * _data.meanRadius)
      {
        done = GetBoxFromCPt(i, 1, lowArc, highArc, 0.0, i == lowArc ? lowU : 0.0, length,
                             i == highArc ? highU : length, knots, box) != 0;
        if (done)
        {
          double margins[3];
          GenericFilletMargins(box, margins);
          GenericFilletWiden(box, margins);
        }
      }
      if (!done)
      {
        EquationLock lock(*this);
        ComputePatchBox(i, 1, i == lowArc ? lowU : 0.0, i == highArc ? highU : length, lowV, highV, nullptr,
                        nullptr, box);
      }
      oBox.AddInside(box);
      continue;
    }
    KORMathBox arcBox;
    GetInternalMaxBoundingBox(i, 1, arcBox);
    oBox.AddInside(arcBox);
  }
  const double tolerance = KOREpsg;
  if (uLow >= _data.startU - tolerance && uHigh <= _data.endU + tolerance && vLow >= _data.startV - tolerance &&
      vHigh <= _data.endV + tolerance)
  {
    KORMathBox current;
    GetBoundingBox(current);
    oBox.SetToIntersection(current);
  }
}

// --- Offset ------------------------------------------------------------------------------------

namespace
{
// Moves the traces of one row (values, first and second derivatives) along their radii by iOffset.
void GenericFilletOffsetRow(double* ioValues, double* ioFirst, double* ioSecond, double iOffset)
{
  const KORMathPoint c(ioValues[Data::Centre], ioValues[Data::Centre + 1], ioValues[Data::Centre + 2]);
  const KORMathVector c1(ioFirst[Data::Centre], ioFirst[Data::Centre + 1], ioFirst[Data::Centre + 2]);
  const KORMathVector c2(ioSecond[Data::Centre], ioSecond[Data::Centre + 1], ioSecond[Data::Centre + 2]);
  for (long place : {Data::Trace1, Data::Trace2})
  {
    double* t = ioValues + place;
    double* t1 = ioFirst + place;
    double* t2 = ioSecond + place;
    const KORMathVector rho = KORMathPoint(t[0], t[1], t[2]) - c;
    const KORMathVector rho1 = KORMathVector(t1[0], t1[1], t1[2]) - c1;
    const KORMathVector rho2 = KORMathVector(t2[0], t2[1], t2[2]) - c2;
    const double r = rho.Norm();
    // A trace on its centre has no radius to follow: it stays.
    if (!(r > 0.0))
      continue;
    const double k = (r + iOffset) / r;
    const double dot1 = rho * rho1;
    const double g1 = -iOffset * dot1 / (r * r * r);
    const double g2 =
      iOffset * (3.0 * dot1 * dot1 / std::pow(r, 5) - (rho * rho2 + rho1.SquareNorm()) / (r * r * r));
    const KORMathPoint point = c + k * rho;
    const KORMathVector first = c1 + k * rho1 + g1 * rho;
    const KORMathVector second = c2 + k * rho2 + (2.0 * g1) * rho1 + g2 * rho;
    point.GetCoord(t[0], t[1], t[2]);
    first.GetCoord(t1[0], t1[1], t1[2]);
    second.GetCoord(t2[0], t2[1], t2[2]);
  }
}
} // namespace

KORSurface* KORGenericFilletTOV::CreateOffset(KORGeoFactory* iFactory, const double& iOffset,
                                              const KORSurLimits& iLimits, KORMathTransformation2D*& oMapping) const
{
  oMapping = nullptr;
  if (!iFactory)
    KORGeoThrowInputError(0x20001, "KORGeoFactory");
  KORMathSetOfPointsND parameters(1);
  KORMathSetOfPointsND values(Data::RowSize);
  KORMathSetOfPointsND first(Data::RowSize);
  KORMathSetOfPointsND second(Data::RowSize);
  GetCreationData(parameters, values, first, second);
  // With orientation +1 the normal points to the centre: an offset along it shrinks the radius.
  const double offset = GetSurfaceOrientation() == 1 ? -iOffset : iOffset;
  for (long k = 0; k < _data.count; ++k)
    GenericFilletOffsetRow(values.GetPoints() + k * Data::RowSize, first.GetPoints() + k * Data::RowSize,
                           second.GetPoints() + k * Data::RowSize, offset);
  KORGenericFillet* created =
    iFactory->CreateGenericFillet(&parameters, &values, &first, &second, Data::Trace1, Data::Trace2, Data::Centre,
                                  Data::Sector);
  auto* fillet = created ? dynamic_cast<KORGenericFilletTOV*>(KORTOVObject::GetImpl(created)) : nullptr;
  if (!fillet)
    KORGeoThrowInternalError(0x20002, "KORGenericFilletTOV");
  // The V parameter keeps its meaning: the same fraction of every section.
  const double ratio = _data.meanRadius / fillet->_data.meanRadius;
  fillet->SetMeanRadius(_data.meanRadius);
  fillet->_data.minV *= ratio;
  fillet->_data.maxV *= ratio;
  fillet->SetLimits(iLimits);
  return created;
}
