#include "KOROldPlnPln.h"

#include "KORGeoFactory.h"
#include "KORIntCurve.h"
#include "KORMathConstants.h"
#include "KORMathLine2D.h"
#include "KORMathPlane.h"
#include "KORMathSetOfPointsNDTwoTangents.h"
#include "KORPLine.h"
#include "KORPlane.h"
#include "PlaneIntersections/KORPlaneLineClipping.h"

#include <algorithm>
#include <cmath>

namespace
{
// The corners of a rectangle in outline order: low, (high u, low v), high, (low u, high v).
void OutlineCorners(const KORSurLimits& iDomain, double (&oCorners)[4][2])
{
  double uMin = 0.;
  double vMin = 0.;
  double uMax = 0.;
  double vMax = 0.;
  iDomain.GetExtremities(uMin, vMin, uMax, vMax);
  const double corners[4][2] = {{uMin, vMin}, {uMax, vMin}, {uMax, vMax}, {uMin, vMax}};
  std::copy(&corners[0][0], &corners[0][0] + 8, &oCorners[0][0]);
}

KORMathPoint2D InPlane(const KORMathPlane& iPlane, const KORMathPoint& iPoint)
{
  double x = 0.;
  double y = 0.;
  iPlane.Project(iPoint, x, y);
  return KORMathPoint2D(x, y);
}

double Norm2(double iA, double iB) { return std::sqrt(iA * iA + iB * iB); }

bool IsEntering(KORIntersectionSign iSign, KORIntersectionSign iLine, KORIntersectionSign iPartner)
{
  return iSign == iLine || iSign == iPartner || iSign == 12;
}

bool IsLeaving(KORIntersectionSign iSign, KORIntersectionSign iLine, KORIntersectionSign iPartner)
{
  return (iSign != iLine && iSign != iPartner) || iSign == 12;
}

// Consecutive points whose signs pair one way in with one way out.
bool ArePaired(KORIntersectionSign iFirst, KORIntersectionSign iSecond)
{
  const auto in = [](KORIntersectionSign s) { return s == 1 || s == 8; };
  const auto out = [](KORIntersectionSign s) { return s == 6 || s == -1; };
  return (in(iFirst) && out(iSecond)) || (out(iFirst) && in(iSecond));
}

// Leaves the iteration at its beginnings on every way out of a run.
struct IterationRestart
{
  KOROldPlnPln& intersection;
  ~IterationRestart()
  {
    intersection.BeginningPoint();
    intersection.BeginningCurve();
    intersection.BeginningSurface();
  }
};
} // namespace

KORSurLimits KOROldPlnPln::DomainOf(int iPlane) const
{
  if (_heldDomains[iPlane])
    return *_heldDomains[iPlane];
  KORSurLimits limits;
  _planes[iPlane]->GetLimits(limits);
  return limits;
}

void KOROldPlnPln::MathPlaneOf(int iPlane, KORMathPlane& oPlane) const { _representations[iPlane]->GetAxis(oPlane); }

KORMathPoint KOROldPlnPln::PointOn(int iPlane, double iU, double iV) const
{
  KORSurParam param;
  _representations[iPlane]->CreateParam(iU, iV, param);
  KORMathPoint point;
  _representations[iPlane]->EvalPoint(param, point);
  return point;
}

void KOROldPlnPln::ParamsOf(int iPlane, const KORMathPoint& iPoint, double& oU, double& oV) const
{
  KORSurParam param;
  _representations[iPlane]->GetParam(iPoint, param);
  param.GetParams(oU, oV);
}

std::array<double, 4> KOROldPlnPln::PointOfBoth(const KORMathPoint& iPoint) const
{
  std::array<double, 4> point{};
  ParamsOf(0, iPoint, point[0], point[1]);
  ParamsOf(1, iPoint, point[2], point[3]);
  return point;
}

double KOROldPlnPln::CornerTest(Touching& oTouching, int& oFirstPlaneTouches) const
{
  double largest = 0.;
  oFirstPlaneTouches = 0;
  for (int k = 0; k < 2; ++k)
  {
    KORMathPlane other;
    MathPlaneOf(1 - k, other);
    double corners[4][2];
    OutlineCorners(DomainOf(k), corners);
    oTouching = Touching{};
    oTouching.plane = k;
    for (int i = 0; i < 4; ++i)
    {
      const KORMathPoint corner = PointOn(k, corners[i][0], corners[i][1]);
      const double distance = std::fabs(other.Distance(corner));
      largest = std::max(largest, distance);
      if (distance >= _resolution || oTouching.count == 2)
        continue;
      const int previous = oTouching.count == 0 ? -1 : oTouching.corners[oTouching.count - 1];
      if (oTouching.count == 0 || i == previous + 1 || (i == 3 && previous == 0))
      {
        oTouching.corners[oTouching.count] = i;
        oTouching.points[oTouching.count] = corner;
        ++oTouching.count;
      }
    }
    if (k == 0)
    {
      if (oTouching.count == 2 || largest <= _resolution)
        break;
      oFirstPlaneTouches = oTouching.count;
    }
  }
  return largest;
}

int KOROldPlnPln::Run()
{
  IterationRestart restart{*this};
  Reset();
  const bool given = !_givenPoints.empty();
  if (!given && _offsetFlag)
    return 0;
  KORMathPlane planes[2];
  KORSurLimits domains[2] = {DomainOf(0), DomainOf(1)};
  MathPlaneOf(0, planes[0]);
  MathPlaneOf(1, planes[1]);
  Touching touching;
  int firstPlaneTouches = 0;
  const double largest = CornerTest(touching, firstPlaneTouches);

  if (given && touching.count == 2)
  {
    // One side of a plane lies in the other: the line runs along it.
    const int other = 1 - touching.plane;
    _line = KORMathLine(touching.points[0], touching.points[1]);
    KORMathLine2D line(InPlane(planes[other], touching.points[0]), InPlane(planes[other], touching.points[1]));
    double low = 0.;
    double high = 1.;
    const long answer = IntersectLineInsidePlane(line, planes[other], _representations[other], &domains[other], low,
                                                 high, _extrapolation, 0);
    if (answer != 0 && answer != 5)
      StartingPointTreatment(low, high);
    return 0;
  }
  if (!given && largest < _resolution)
  {
    ConfusionTreatment(domains, planes, touching);
    return 0;
  }
  const int answer = Intersect(planes[0], planes[1], _line);
  const bool touched = !given && (touching.count > 0 || firstPlaneTouches > 0);
  if (answer == 1)
    FindSolutionExtremities(domains, planes);
  if (touched || answer == 2)
    ConfusionTreatment(domains, planes, touching);
  return 0;
}

void KOROldPlnPln::ConfusionTreatment(KORSurLimits (&ioDomains)[2], KORMathPlane (&ioPlanes)[2],
                                      const Touching& iTouching)
{
  FindPlaneConfusionContour(ioDomains, ioPlanes);
  if (iTouching.count != 1 || !_curves.empty() || _faceCount != 0)
    return;
  const std::array<double, 4> point = PointOfBoth(iTouching.points[0]);
  std::copy(point.begin(), point.end(), _point);
  _pointCount = 1;
  _currentPoint = 0;
}

void KOROldPlnPln::FindSolutionExtremities(KORSurLimits (&ioDomains)[2], KORMathPlane (&ioPlanes)[2])
{
  double low = -KORMathInfinite;
  double high = KORMathInfinite;
  int clipped = 0;
  for (int k = 0; k < 2; ++k)
  {
    const KORMathPoint origin = _line.GetOrigin();
    KORMathLine2D line(InPlane(ioPlanes[k], origin), InPlane(ioPlanes[k], origin + _line.GetDirection()));
    const long answer =
      IntersectLineInsidePlane(line, ioPlanes[k], _representations[k], &ioDomains[k], low, high, 1, _extrapolation);
    if (answer != 0 && answer != 5)
      ++clipped;
  }
  if (clipped == 2 && low != -KORMathInfinite && high != KORMathInfinite)
    StartingPointTreatment(low, high);
}

void KOROldPlnPln::StartingPointTreatment(double iLow, double iHigh)
{
  if (_givenPoints.empty())
  {
    AppendSetOfPoints(iLow, iHigh, 0, 1);
    return;
  }
  const long n = static_cast<long>(_givenPoints.size());
  const KORIntersectionSign line = LineSignatureOnFirst();
  const KORIntersectionSign partner = line == 1 ? 8 : 6;
  // The given points sorted along the line, their signs moving with them.
  struct Stop
  {
    double parameter;
    KORIntersectionSign sign;
    long index;
  };
  std::vector<Stop> stops;
  stops.reserve(static_cast<std::size_t>(n));
  for (long k = 0; k < n; ++k)
  {
    const std::array<double, 4>& given = _givenPoints[static_cast<std::size_t>(k)];
    double w = _line.GetParam(PointOn(0, given[0], given[1]));
    if (std::fabs(w - iLow) < _parameterTolerance)
      w = iLow;
    else if (std::fabs(w - iHigh) < _parameterTolerance)
      w = iHigh;
    const Stop stop{w, _givenSigns[static_cast<std::size_t>(k)], k};
    const auto at = std::upper_bound(stops.begin(), stops.end(), w,
                                     [](double iValue, const Stop& iStop) { return iValue < iStop.parameter; });
    stops.insert(at, stop);
  }
  for (long k = 0; k < n; ++k)
    _givenSigns[static_cast<std::size_t>(k)] = stops[static_cast<std::size_t>(k)].sign;

  long endIndex = n;
  long i = 0;
  while (i < n)
  {
    const Stop& stop = stops[static_cast<std::size_t>(i)];
    long step = 1;
    if (stop.parameter < iLow || stop.parameter > iHigh)
    {
      ++i;
      continue;
    }
    if (IsEntering(stop.sign, line, partner))
    {
      if (i + 1 < n)
      {
        const Stop& next = stops[static_cast<std::size_t>(i + 1)];
        AppendSetOfPoints(stop.parameter, next.parameter, stop.index, next.index);
        if (ArePaired(stop.sign, next.sign))
          step = 2;
      }
      else
        AppendSetOfPoints(stop.parameter, iHigh, stop.index, endIndex);
    }
    if (IsLeaving(stop.sign, line, partner))
    {
      if (i > 0)
      {
        const Stop& previous = stops[static_cast<std::size_t>(i - 1)];
        AppendSetOfPoints(previous.parameter, stop.parameter, previous.index, stop.index);
      }
      else
      {
        AppendSetOfPoints(iLow, stop.parameter, endIndex, stop.index);
        endIndex = n + 1;
      }
    }
    i += step;
  }
}

void KOROldPlnPln::AppendSetOfPoints(double iLow, double iHigh, long iStartIndex, long iEndIndex)
{
  const std::array<double, 4> start = PointOfBoth(_line.EvalPoint(iLow));
  const std::array<double, 4> end = PointOfBoth(_line.EvalPoint(iHigh));
  double length = 0.;
  for (std::size_t i = 0; i < 4; ++i)
    length += (end[i] - start[i]) * (end[i] - start[i]);
  if (std::sqrt(length) < _resolution)
  {
    // Too short for a curve: the point where it stands.
    _point[0] = start[0];
    _point[1] = start[1];
    _point[2] = end[2];
    _point[3] = end[3];
    _pointCount = 1;
    _currentPoint = 0;
    return;
  }
  _curves.push_back({start, end, iStartIndex, iEndIndex});
  ++_currentCurve;
}

void KOROldPlnPln::InsertPiece(int iPlane, const KORMathPoint& iStart, const KORMathPoint& iEnd, int iFixed,
                               double iFixedValue, KORMathPlane (&ioPlanes)[2], bool& ioMarked)
{
  if (std::fabs(ioPlanes[iPlane].Distance(iStart)) >= _resolution ||
      std::fabs(ioPlanes[iPlane].Distance(iEnd)) >= _resolution || iStart.DistanceTo(iEnd) <= _resolution)
    return;
  std::array<double, 4> start = PointOfBoth(iStart);
  std::array<double, 4> end = PointOfBoth(iEnd);
  const std::size_t fixed = static_cast<std::size_t>(2 * iPlane + iFixed);
  if (std::fabs(start[fixed] - iFixedValue) >= _resolution || std::fabs(end[fixed] - iFixedValue) >= _resolution)
    return;
  start[fixed] = end[fixed] = iFixedValue;
  double delta[4];
  for (std::size_t i = 0; i < 4; ++i)
    delta[i] = end[i] - start[i];
  if (Norm2(delta[0], delta[1]) <= _resolution || Norm2(delta[2], delta[3]) <= _resolution)
  {
    ioMarked = true;
    return;
  }
  KORMathSetOfPointsNDTwoTangents piece(4, 2);
  piece.AddPoint(start.data());
  piece.AddPoint(end.data());
  piece.SetFirstTangent(delta);
  piece.SetLastTangent(delta);
  _contour.Insert(&piece);
}

void KOROldPlnPln::ContourOfSide(int iPlane, const double (&iSide)[2][2], int iFixed, double iFixedValue,
                                 KORSurLimits (&ioDomains)[2], KORMathPlane (&ioPlanes)[2], bool& ioMarked)
{
  const int other = 1 - iPlane;
  KORMathPoint starts[2] = {PointOn(iPlane, iSide[0][0], iSide[0][1]), PointOn(iPlane, iSide[1][0], iSide[1][1])};
  KORMathPoint ends[2] = {starts[1], starts[1]};
  int segments = 1;
  if (!_curves.empty())
  {
    // A side through an end of the line is cut there.
    for (const std::array<double, 4>* end : {&_curves[0].start, &_curves[0].end})
    {
      if (std::fabs((*end)[static_cast<std::size_t>(2 * iPlane + iFixed)] - iFixedValue) >= _resolution)
        continue;
      const KORMathPoint cut =
        PointOn(other, (*end)[static_cast<std::size_t>(2 * other)], (*end)[static_cast<std::size_t>(2 * other + 1)]);
      ends[0] = starts[0];
      starts[0] = starts[1] = cut;
      segments = 2;
      break;
    }
  }
  for (int s = 0; s < segments; ++s)
  {
    const KORMathPoint2D from = InPlane(ioPlanes[other], starts[s]);
    const KORMathPoint2D to = InPlane(ioPlanes[other], ends[s]);
    const double length = (to - from).Norm();
    if (length <= _resolution)
    {
      if (starts[s].DistanceTo(ends[s]) > _resolution)
        ioMarked = true;
      continue;
    }
    KORMathLine2D line(from, to);
    double low = 0.;
    double high = 1.;
    const long answer =
      IntersectLineInsidePlane(line, ioPlanes[other], _representations[other], &ioDomains[other], low, high, 0, 0);
    if (!(answer == 1 || answer == 3 || (answer == 2 && iPlane == 0)) || (high - low) * length <= KORSqrtEpsilon)
      continue;
    const KORMathPoint2D a = line.EvalPoint(low);
    const KORMathPoint2D b = line.EvalPoint(high);
    InsertPiece(iPlane, ioPlanes[other].EvalPoint(a.GetX(), a.GetY()), ioPlanes[other].EvalPoint(b.GetX(), b.GetY()),
                iFixed, iFixedValue, ioPlanes, ioMarked);
  }
}

void KOROldPlnPln::FindPlaneConfusionContour(KORSurLimits (&ioDomains)[2], KORMathPlane (&ioPlanes)[2])
{
  bool marked = false;
  for (int k = 0; k < 2; ++k)
  {
    double corners[4][2];
    OutlineCorners(ioDomains[k], corners);
    for (int i = 0; i < 4; ++i)
    {
      const int next = (i + 1) % 4;
      const double side[2][2] = {{corners[i][0], corners[i][1]}, {corners[next][0], corners[next][1]}};
      // Sides 0 and 2 hold v, sides 1 and 3 hold u.
      const int fixed = i % 2 == 0 ? 1 : 0;
      ContourOfSide(k, side, fixed, corners[i][fixed], ioDomains, ioPlanes, marked);
    }
  }
  if (_contour.GetNumberOfConnexComponents() != 1)
    return;
  if (!_curves.empty() && !marked)
  {
    const Segment& first = _curves.front();
    double delta[4];
    for (std::size_t i = 0; i < 4; ++i)
      delta[i] = first.end[i] - first.start[i];
    KORMathSetOfPointsNDTwoTangents piece(4, 2);
    piece.AddPoint(first.start.data());
    piece.AddPoint(first.end.data());
    piece.SetFirstTangent(delta);
    piece.SetLastTangent(delta);
    _contour.Insert(&piece);
  }
  if (_contour.IsClosed(0))
  {
    ++_faceCount;
    _curves.clear();
  }
  else if (_contour.GetComponentSize(0) == 1 && !marked)
  {
    _curves.clear();
    _pointCount = 0;
  }
  if (!_curves.empty())
    return;
  int count = 0;
  KORMathSetOfPointsNDTwoTangents** pieces = _contour.GetList(0, count);
  for (int k = 0; k < count; ++k)
  {
    const double* start = pieces[k]->GetPoint(0);
    const double* end = pieces[k]->GetPoint(1);
    Segment segment{{start[0], start[1], start[2], start[3]}, {end[0], end[1], end[2], end[3]}, k + 1, k};
    _curves.push_back(segment);
    _line = KORMathLine(PointOn(0, start[0], start[1]), PointOn(0, end[0], end[1]));
  }
}

long KOROldPlnPln::IntersectLineInsidePlane(KORMathLine2D& iLine, KORMathPlane& iMathPlane, const KORPlane* iPlane,
                                            KORSurLimits* iLimits, double& ioLow, double& ioHigh, long iMode,
                                            long iWiden)
{
  double uMin = 0.;
  double vMin = 0.;
  double uMax = 0.;
  double vMax = 0.;
  iLimits->GetExtremities(uMin, vMin, uMax, vMax);
  KORSurParam low;
  KORSurParam high;
  iPlane->CreateParam(uMin, vMin, low);
  iPlane->CreateParam(uMax, vMax, high);
  KORMathPoint lowPoint;
  KORMathPoint highPoint;
  iPlane->EvalPoint(low, lowPoint);
  iPlane->EvalPoint(high, highPoint);
  const KORMathPoint2D a = InPlane(iMathPlane, lowPoint);
  const KORMathPoint2D b = InPlane(iMathPlane, highPoint);
  const KORPlaneRectangle rectangle{std::min(a.GetX(), b.GetX()), std::min(a.GetY(), b.GetY()),
                                    std::max(a.GetX(), b.GetX()), std::max(a.GetY(), b.GetY())};
  KORPlaneClipContext context;
  context.resolution = _resolution;
  context.parameterTolerance = _parameterTolerance;
  context.reachFirstBoundary = _reachFirst;
  context.reachSecondBoundary = _reachSecond;
  context.isFirstPlane = iPlane == _representations[0];
  context.line = &_line;
  const long answer = KORClipLineToRectangle(context, iLine, iMathPlane, rectangle, ioLow, ioHigh, iMode, iWiden);
  _parameterTolerance = context.parameterTolerance;
  return answer;
}

// --- Confused face -------------------------------------------------------------------------------

KORListPtrKORPCurve KOROldPlnPln::GetSurfaceBoundaries(KORSurface* iSurface, short** oOrientations, short* oSense)
{
  CheckFace("GetSurfaceBoundaries");
  CheckOperand(iSurface, "GetSurfaceBoundaries");
  const int plane = IndexOf(iSurface);
  int count = 0;
  short* orientations = nullptr;
  KORMathSetOfPointsNDTwoTangents** pieces = _contour.GetList(0, count, &orientations);
  if (oOrientations)
    *oOrientations = orientations;
  KORListPtrKORPCurve& boundaries = _boundaries[plane];
  if (boundaries.Size() == 0)
  {
    for (int p = 0; p < count; ++p)
    {
      const double* start = pieces[p]->GetPoint(0);
      const double* end = pieces[p]->GetPoint(1);
      KORSurParam from;
      KORSurParam to;
      _planes[plane]->CreateParam(start[2 * plane], start[2 * plane + 1], from);
      _planes[plane]->CreateParam(end[2 * plane], end[2 * plane + 1], to);
      KORPCurve* pCurve = GetFactory()->CreatePLine(from, to, _planes[plane]);
      pCurve->AddRef();
      boundaries.Append(pCurve);
    }
  }
  if (oSense)
  {
    *oSense = 0;
    KORSurLimits domains[2] = {DomainOf(0), DomainOf(1)};
    for (int p = 0; p < count && *oSense == 0; ++p)
    {
      const short h = orientations ? orientations[p] : 1;
      KORIsoParameter isos[2];
      int offsets[2];
      int increasing[2];
      const long runs = IsAnIsopar(pieces[p], isos, offsets, increasing);
      const double* first = pieces[p]->GetPoint(0);
      for (long r = 0; r < runs && *oSense == 0; ++r)
      {
        const int owner = offsets[r] / 2;
        const int coordinate = isos[r] == KORIsoParameterU ? 0 : 1;
        double bounds[4];
        domains[owner].GetExtremities(bounds[0], bounds[1], bounds[2], bounds[3]);
        const double value = first[offsets[r] + coordinate];
        const double lowGap = value - bounds[coordinate];
        const double highGap = value - bounds[2 + coordinate];
        const short flagged = increasing[r] ? h : static_cast<short>(-h);
        if (lowGap * lowGap < KOREpsilon)
          *oSense = isos[r] == KORIsoParameterU ? static_cast<short>(-flagged) : flagged;
        else if (highGap * highGap < KOREpsilon)
          *oSense = isos[r] == KORIsoParameterU ? flagged : static_cast<short>(-flagged);
        if (*oSense == 0)
          continue;
        KORMathPoint origin;
        KORMathVector normal1;
        KORMathVector normal2;
        _representations[0]->GetNormal(origin, normal1);
        _representations[1]->GetNormal(origin, normal2);
        if (normal1 * normal2 < 0. && owner != plane)
          *oSense = static_cast<short>(-*oSense);
      }
    }
  }
  return boundaries;
}

KORListPtrKOREdgeCurve KOROldPlnPln::GetSurfaceBoundaries(short** oOrientations, short* oFirstSense,
                                                          short* oSecondSense)
{
  const KORListPtrKORPCurve first = GetSurfaceBoundaries(_planes[0], oOrientations, oFirstSense);
  const KORListPtrKORPCurve second = GetSurfaceBoundaries(_planes[1], oOrientations, oSecondSense);
  KORListPtrKOREdgeCurve edges;
  for (int i = 1; i <= first.Size(); ++i)
    edges.Append(GetFactory()->CreateIntCurve(first[i], second[i]));
  return edges;
}
