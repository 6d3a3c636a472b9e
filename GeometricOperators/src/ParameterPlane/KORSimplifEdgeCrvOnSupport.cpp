#include "KORSimplifEdgeCrvOnSupport.h"

#include "Frame/KORCurveEvaluation.h"
#include "Frame/KORCurveTypeCodes.h"
#include "KORCrvLimits.h"
#include "KORGeoFactory.h"
#include "KORMathConstants.h"
#include "KORPCircle.h"
#include "KORPLine.h"
#include "KORPointOnEdgeCurve.h"
#include "KORSimCurve.h"
#include "KORSurface.h"

#include <cmath>

namespace
{
KORMathPoint2D SimplifUVPoint(const KORPCurve* iPCurve, const KORCrvParam& iParam)
{
  double u, v;
  KORUVAt(iPCurve, iParam).GetParams(u, v);
  return KORMathPoint2D(u, v);
}

double SimplifSquareDistance(const KORMathPoint2D& iA, const KORMathPoint2D& iB)
{
  const double du = iA.GetX() - iB.GetX(), dv = iA.GetY() - iB.GetY();
  return du * du + dv * dv;
}
} // namespace

KORSimplifEdgeCrvOnSupport::KORSimplifEdgeCrvOnSupport(KORGeoFactory* iFactory, long iCount,
                                                       KOREdgeCurve* const* iEdgeCurves, KORPCurve* const* iPCurves,
                                                       KORPointOnEdgeCurve* const* iFirstPoints,
                                                       KORPointOnEdgeCurve* const* iLastPoints, KORSurface* iSupport)
  : _factory(iFactory), _count(iCount), _inputs(static_cast<std::size_t>(iCount)), _support(iSupport),
    _outputs(_inputs.size()), _indexes(_inputs.size(), 0)
{
  for (long k = 0; k < iCount; ++k)
  {
    SimplifEdgeCrvData& piece = _inputs[k];
    piece.edgeCurve = iEdgeCurves[k];
    piece.pCurve = iPCurves[k];
    piece.firstPoint = iFirstPoints[k];
    piece.lastPoint = iLastPoints[k];
    piece.firstPoint->GetParamOn(piece.pCurve, piece.firstParam);
    piece.lastPoint->GetParamOn(piece.pCurve, piece.lastParam);
  }
}

KORSimplifEdgeCrvOnSupport::KORSimplifEdgeCrvOnSupport(KORGeoFactory* iFactory, long iCount, KORPCurve* const* iPCurves,
                                                       const KORCrvParam* iFirstParams, const KORCrvParam* iLastParams,
                                                       KORSurface* iSupport)
  : _factory(iFactory), _count(iCount), _inputs(static_cast<std::size_t>(iCount)), _support(iSupport),
    _outputs(_inputs.size()), _indexes(_inputs.size(), 0)
{
  for (long k = 0; k < iCount; ++k)
  {
    _inputs[k].pCurve = iPCurves[k];
    _inputs[k].firstParam = iFirstParams[k];
    _inputs[k].lastParam = iLastParams[k];
  }
}

void KORSimplifEdgeCrvOnSupport::ReadCanonical(SimplifEdgeCrvData& ioPiece)
{
  ioPiece.merged = 0;
  const KORPCurve* pCurve = ioPiece.pCurve;
  ioPiece.kind = pCurve->IsATypeOf(KORCurveTypeCode::PLine)     ? 1
                 : pCurve->IsATypeOf(KORCurveTypeCode::PCircle) ? 2
                                                                : 0;
  if (ioPiece.kind == 0)
    return;
  ioPiece.start = SimplifUVPoint(pCurve, ioPiece.firstParam);
  ioPiece.end = SimplifUVPoint(pCurve, ioPiece.lastParam);
  ioPiece.orientation = 1;
  if (ioPiece.kind != 2)
    return;
  const auto* circle = static_cast<const KORPCircle*>(pCurve);
  ioPiece.radius = circle->GetRadius();
  double u, v;
  KORSurParam centre;
  circle->GetCenter(centre);
  centre.GetParams(u, v);
  ioPiece.centre = KORMathPoint2D(u, v);
  ioPiece.orientation = ioPiece.firstParam < ioPiece.lastParam ? 1 : -1;
}

bool KORSimplifEdgeCrvOnSupport::Join(SimplifEdgeCrvData& ioFirst, SimplifEdgeCrvData& ioSecond)
{
  if (ioFirst.kind != ioSecond.kind || ioFirst.kind == 0)
    return false;
  const KORMathPoint2D& e = ioFirst.end;
  const double scale = e.GetX() * e.GetX() + e.GetY() * e.GetY() + 1.0;
  if (SimplifSquareDistance(e, ioSecond.start) > scale * KORSquareEpsg)
    return false;
  if (ioFirst.kind == 1)
  {
    const double ux = ioFirst.end.GetX() - ioFirst.start.GetX(), uy = ioFirst.end.GetY() - ioFirst.start.GetY();
    const double wx = ioSecond.end.GetX() - ioSecond.start.GetX(), wy = ioSecond.end.GetY() - ioSecond.start.GetY();
    const double cross = ux * wy - uy * wx;
    if (cross * cross >= ((ux * ux + uy * uy) * (wx * wx + wy * wy) + 1.0) * KORSquareEpsg)
      return false;
  }
  else
  {
    const double gap = ioFirst.radius - ioSecond.radius;
    if (SimplifSquareDistance(ioFirst.centre, ioSecond.centre) >= KORSquareEpsg ||
        gap * gap >= ioFirst.radius * ioFirst.radius * KORSquareEpsg)
      return false;
  }
  ioSecond.start = ioFirst.start;
  ioFirst.merged = 1;
  return true;
}

void KORSimplifEdgeCrvOnSupport::Run()
{
  _simplifiedCount = _count;
  _currentInput = _currentOutput = -1;
  for (long k = 0; k < _count; ++k)
  {
    _outputs[k] = _inputs[k];
    ReadCanonical(_outputs[k]);
  }
  if (_count == 0)
    return;
  bool joined = false;
  long kept = 0;
  for (long j = 0; j + 1 < _count; ++j)
  {
    _indexes[j] = kept;
    if (Join(_outputs[j], _outputs[j + 1]))
    {
      _outputs[j + 1].pCurve = nullptr;
      joined = true;
    }
    else
      ++kept;
  }
  _indexes[_count - 1] = kept;
  if (_closure)
  {
    long j = 0;
    while (j < _count && _outputs[j].merged)
      ++j;
    if (j < _count - 1 && Join(_outputs[_count - 1], _outputs[j]))
    {
      _outputs[j].pCurve = nullptr;
      joined = true;
      for (long k = _count - 1; k >= 0 && _outputs[k].merged; --k)
        _indexes[k] = 0;
    }
  }
  if (!joined)
    return;
  long front = 0;
  for (long k = 0; k < _count; ++k)
    if (!_outputs[k].merged)
      _outputs[front++] = _outputs[k];
  _simplifiedCount = front;
}

void KORSimplifEdgeCrvOnSupport::Rebuild(SimplifEdgeCrvData& ioPiece) const
{
  // The absorbing piece's edge curve and points no longer cover it.
  ioPiece.edgeCurve = nullptr;
  if (ioPiece.kind == 1)
  {
    KORSurParam start, end;
    _support->CreateParam(ioPiece.start.GetX(), ioPiece.start.GetY(), start);
    _support->CreateParam(ioPiece.end.GetX(), ioPiece.end.GetY(), end);
    ioPiece.pCurve = _factory->CreatePLine(start, end, _support);
  }
  else
  {
    const double o = ioPiece.orientation;
    const double su = ioPiece.start.GetX() - ioPiece.centre.GetX(), sv = ioPiece.start.GetY() - ioPiece.centre.GetY();
    const double a0 = std::atan2(sv, su);
    double a1 = std::atan2(ioPiece.end.GetY() - ioPiece.centre.GetY(), ioPiece.end.GetX() - ioPiece.centre.GetX());
    while (o * (a1 - a0) < 0.0)
      a1 += o * KOR2PI;
    if (std::abs(a1 - a0) > KOR2PI || std::abs(a1 - a0) < KOREpsg)
      a1 = a0 + KOR2PI * o;
    KORSurParam centre;
    _support->CreateParam(ioPiece.centre.GetX(), ioPiece.centre.GetY(), centre);
    const double radius = std::hypot(su, sv);
    ioPiece.pCurve = o > 0 ? _factory->CreatePCircle(radius, centre, a0, a1, _support)
                           : _factory->CreatePCircle(radius, centre, a1, a0, _support);
  }
  KORCrvLimits limits;
  ioPiece.pCurve->GetLimits(limits);
  KORCrvParam low, high;
  limits.GetExtremities(low, high);
  ioPiece.firstParam = ioPiece.orientation > 0 ? low : high;
  ioPiece.lastParam = ioPiece.orientation > 0 ? high : low;
}

void KORSimplifEdgeCrvOnSupport::GetPCurve(KORPCurve*& oPCurve, KORCrvParam& oFirst, KORCrvParam& oLast)
{
  SimplifEdgeCrvData& piece = _outputs[_currentOutput];
  if (!piece.pCurve)
    Rebuild(piece);
  oPCurve = piece.pCurve;
  oFirst = piece.firstParam;
  oLast = piece.lastParam;
}

void KORSimplifEdgeCrvOnSupport::GetEdgeCurve(KOREdgeCurve*& oEdgeCurve, KORPCurve*& oPCurve,
                                              KORPointOnEdgeCurve*& oFirst, KORPointOnEdgeCurve*& oLast)
{
  SimplifEdgeCrvData& piece = _outputs[_currentOutput];
  if (!piece.pCurve)
    Rebuild(piece);
  // A joined piece of the edge-curve form gets its similar curve and points once.
  if (!piece.edgeCurve && piece.firstPoint)
  {
    KOREdgeCurve* edge = _factory->CreateSimCurve(piece.pCurve);
    piece.edgeCurve = edge;
    piece.firstPoint = _factory->CreatePointOnEdgeCurve(piece.pCurve, piece.firstParam, edge);
    piece.lastPoint = _factory->CreatePointOnEdgeCurve(piece.pCurve, piece.lastParam, edge);
  }
  oEdgeCurve = piece.edgeCurve;
  oPCurve = piece.pCurve;
  oFirst = piece.firstPoint;
  oLast = piece.lastPoint;
}
