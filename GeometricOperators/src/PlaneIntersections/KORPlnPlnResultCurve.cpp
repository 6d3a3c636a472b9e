#include "KORPlnPlnResultCurve.h"

#include "Frame/KORSurfaceEvaluation.h"
#include "KORGeoFactory.h"
#include "KORLine.h"
#include "KORMathSetOfPointsNDTwoTangents.h"
#include "KORSurface.h"

#include <cmath>

KORPlnPlnResultCurve::KORPlnPlnResultCurve(KORGeoFactory* iFactory, KORSurface* iPlane1, KORSurface* iPlane2,
                                           const KORSurParam& iStart1, const KORSurParam& iEnd1,
                                           const KORSurParam& iStart2, const KORSurParam& iEnd2,
                                           unsigned char iCurveType)
  : KORSurSurResultCurve(iFactory, iPlane1, iPlane2, iCurveType)
{
  // Both p-curves are known segments from the start.
  SetSegment(0, iStart1, iEnd1);
  SetSegment(1, iStart2, iEnd2);
}

KORMathPoint KORPlnPlnResultCurve::EndPoint(int iEnd) const
{
  return KORSurfacePointAt(*_surfaces[0], _segmentEnds[0][iEnd]);
}

KORCurve* KORPlnPlnResultCurve::GetCurve()
{
  if (!_line)
    _line = _factory->CreateLine(EndPoint(0), EndPoint(1));
  return _line;
}

void KORPlnPlnResultCurve::GetDefinitionPoints(KORMathSetOfPointsNDTwoTangents& oPoints) const
{
  double first[4];
  double last[4];
  GetExtremities(first, last);
  oPoints = KORMathSetOfPointsNDTwoTangents(4, 2);
  oPoints.AddPoint(first);
  oPoints.AddPoint(last);
}

void KORPlnPlnResultCurve::GetExtremities(double oFirst[4], double oLast[4]) const
{
  for (int k = 0; k < 2; ++k)
  {
    _segmentEnds[k][0].GetParams(oFirst[2 * k], oFirst[2 * k + 1]);
    _segmentEnds[k][1].GetParams(oLast[2 * k], oLast[2 * k + 1]);
  }
}

void KORPlnPlnResultCurve::GetExtremities(KORSurParam oFirst[2], KORSurParam oLast[2]) const
{
  for (int k = 0; k < 2; ++k)
  {
    oFirst[k] = _segmentEnds[k][0];
    oLast[k] = _segmentEnds[k][1];
  }
}

void KORPlnPlnResultCurve::SetSignaturesUnknown()
{
  _signatures[0] = _signatures[1] = 5;
  _crossings[0] = _crossings[1] = 5;
}

void KORPlnPlnResultCurve::ComputeSignatures()
{
  if (_signatures[0] != 0 && _signatures[1] != 0)
    return;
  const KORMathVector n1 = KORSurfaceNormalAt(*_surfaces[0], _segmentEnds[0][0]);
  const KORMathVector n2 = KORSurfaceNormalAt(*_surfaces[1], _segmentEnds[1][0]);
  const KORMathVector d = EndPoint(1) - EndPoint(0);
  const double v = (d ^ n1) * n2;
  const double o = _curveType != 0 ? 0.0001 : 0.01;
  _crossings[0] = _crossings[1] = 1;
  if (v * v < o * o * n1.SquareNorm() * n2.SquareNorm() * d.SquareNorm())
  {
    _signatures[0] = _signatures[1] = n1 * n2 > 0. ? 3 : 4;
    _crossings[0] = _crossings[1] = 5;
    return;
  }
  _signatures[0] = v > 0. ? 1 : -1;
  _signatures[1] = -_signatures[0];
}
