#include "PlaneIntersections/KORPlnPlnAdmissiblePoints.h"

#include "KORMathConstants.h"
#include "KORMathVector2D.h"

#include <cmath>
#include <utility>

namespace
{
constexpr std::size_t kPlnPlnUsualPoints = 16;

// Corners in the order (uMin, vMin), (uMin, vMax), (uMax, vMax), (uMax, vMin).
void CornerParams(const KORPlnPlnRectangle& iRectangle, double (&oUV)[4][2])
{
  const double uv[4][2] = {{iRectangle.uMin, iRectangle.vMin},
                           {iRectangle.uMin, iRectangle.vMax},
                           {iRectangle.uMax, iRectangle.vMax},
                           {iRectangle.uMax, iRectangle.vMin}};
  for (int i = 0; i < 4; ++i)
  {
    oUV[i][0] = uv[i][0];
    oUV[i][1] = uv[i][1];
  }
}

double Cross(double iAx, double iAy, double iBx, double iBy)
{
  return KORMathVector2D(iAx, iAy) ^ KORMathVector2D(iBx, iBy);
}

KORPlnPlnPoint Between(const KORPlnPlnPoint& iA, const KORPlnPlnPoint& iB, double iRatio)
{
  KORPlnPlnPoint point;
  for (std::size_t i = 0; i < 4; ++i)
    point[i] = iA[i] + iRatio * (iB[i] - iA[i]);
  return point;
}
} // namespace

KORPlnPlnAdmissiblePoints::KORPlnPlnAdmissiblePoints()
{
  _points.reserve(kPlnPlnUsualPoints);
  _marks.reserve(kPlnPlnUsualPoints);
}

void KORPlnPlnAdmissiblePoints::SetPlanes(const KORPlnPlnRectangle& iFirst, const KORPlnPlnRectangle& iSecond,
                                          double iTolerance)
{
  _rectangles[0] = &iFirst;
  _rectangles[1] = &iSecond;
  _tolerance = iTolerance;
}

bool KORPlnPlnAdmissiblePoints::Compute(const KORPlnPlnRectangle& iFirst, const KORPlnPlnRectangle& iSecond,
                                        double iTolerance)
{
  SetPlanes(iFirst, iSecond, iTolerance);
  Reset();
  KORMathPoint corners[2][4];
  KORPlnPlnPoint params[2][4];
  double distances[2][4];
  for (int k = 0; k < 2; ++k)
  {
    const KORPlnPlnRectangle& own = *_rectangles[k];
    const KORPlnPlnRectangle& other = *_rectangles[1 - k];
    double uv[4][2];
    CornerParams(own, uv);
    int side = 0;
    for (int i = 0; i < 4; ++i)
    {
      corners[k][i] = own.form.EvalPoint(uv[i][0], uv[i][1]);
      params[k][i] = {0., 0., 0., 0.};
      params[k][i][2 * k] = uv[i][0];
      params[k][i][2 * k + 1] = uv[i][1];
      const double d = (corners[k][i] - other.origin) * other.normal;
      distances[k][i] = d;
      if (i == 0)
        side = d > iTolerance ? 1 : (d < -iTolerance ? -1 : 0);
      else if (d * side < iTolerance)
        side = 0;
    }
    if (side != 0)
      return false;
  }
  for (int k = 0; k < 2; ++k)
    AddCorners(k, corners[k], params[k]);
  AddEdgeCrossings(corners, params);
  for (int k = 0; k < 2; ++k)
    AddPlaneCrossings(k, corners[k], params[k], distances[k]);
  SortToGetConvexHull();
  return true;
}

bool KORPlnPlnAdmissiblePoints::IncludeIn(int iPlane, const KORMathPoint& iPoint, double& oU, double& oV) const
{
  // The nearest point of the limited plane, boundary included.
  const KORPlnPlnRectangle& rectangle = *_rectangles[iPlane];
  double u = 0.;
  double v = 0.;
  rectangle.form.Invert(iPoint, u, v);
  oU = std::fmin(std::fmax(u, rectangle.uMin), rectangle.uMax);
  oV = std::fmin(std::fmax(v, rectangle.vMin), rectangle.vMax);
  return iPoint.SquareDistanceTo(rectangle.form.EvalPoint(oU, oV)) <= _tolerance * _tolerance;
}

void KORPlnPlnAdmissiblePoints::AddCorners(int iPlane, const KORMathPoint (&iCorners)[4],
                                           const KORPlnPlnPoint (&iParams)[4])
{
  const int other = 1 - iPlane;
  for (int i = 0; i < 4; ++i)
  {
    KORPlnPlnPoint point = iParams[i];
    if (IncludeIn(other, iCorners[i], point[2 * other], point[2 * other + 1]))
      Store(point);
  }
}

void KORPlnPlnAdmissiblePoints::AddEdgeCrossings(const KORMathPoint (&iCorners)[2][4],
                                                 const KORPlnPlnPoint (&iParams)[2][4])
{
  const double squareTolerance = _tolerance * _tolerance;
  for (int j = 1; j <= 4; ++j)
  {
    const KORMathPoint& p = iCorners[0][j - 1];
    const KORMathVector d = iCorners[0][j % 4] - p;
    for (int l = 1; l <= 4; ++l)
    {
      const KORMathPoint& q = iCorners[1][l - 1];
      const KORMathVector e = iCorners[1][l % 4] - q;
      const double a = d * d;
      const double c = e * e;
      const double g = -(d * e);
      const double det = a * c - g * g;
      if ((a * a + g * g) * KORSquareEpsg > det * det)
        continue;
      const KORMathVector qp = q - p;
      const double s = (c * (qp * d) + g * (qp * e)) / det;
      const double t = (-a * (qp * e) - g * (qp * d)) / det;
      if (s < 0. || s > 1. || t < 0. || t > 1.)
        continue;
      if ((p + s * d).SquareDistanceTo(q + t * e) >= squareTolerance)
        continue;
      const KORPlnPlnPoint first = Between(iParams[0][j - 1], iParams[0][j % 4], s);
      const KORPlnPlnPoint second = Between(iParams[1][l - 1], iParams[1][l % 4], t);
      Store({first[0], first[1], second[2], second[3]});
    }
  }
}

void KORPlnPlnAdmissiblePoints::AddPlaneCrossings(int iPlane, const KORMathPoint (&iCorners)[4],
                                                  const KORPlnPlnPoint (&iParams)[4], const double (&iDistances)[4])
{
  const int other = 1 - iPlane;
  for (int b = 0; b < 4; ++b)
  {
    const int next = (b + 1) % 4;
    if (!(iDistances[b] * iDistances[next] < 0.))
      continue;
    const double ratio = iDistances[b] / (iDistances[b] - iDistances[next]);
    KORPlnPlnPoint point = Between(iParams[b], iParams[next], ratio);
    const KORMathPoint place = iCorners[b] + ratio * (iCorners[next] - iCorners[b]);
    if (IncludeIn(other, place, point[2 * other], point[2 * other + 1]))
      Store(point);
  }
}

double KORPlnPlnAdmissiblePoints::SquareDistanceOn(int iPlane, const KORPlnPlnPoint& iA, const KORPlnPlnPoint& iB) const
{
  const double du = iA[2 * iPlane] - iB[2 * iPlane];
  const double dv = iA[2 * iPlane + 1] - iB[2 * iPlane + 1];
  const double scale = _rectangles[iPlane]->scale;
  return scale * scale * (du * du + dv * dv);
}

double KORPlnPlnAdmissiblePoints::ImageGap(const KORPlnPlnPoint& iPoint) const
{
  return _rectangles[0]
    ->form.EvalPoint(iPoint[0], iPoint[1])
    .DistanceTo(_rectangles[1]->form.EvalPoint(iPoint[2], iPoint[3]));
}

bool KORPlnPlnAdmissiblePoints::IsNear(const KORPlnPlnPoint& iA, const KORPlnPlnPoint& iB) const
{
  const double squareTolerance = _tolerance * _tolerance;
  return SquareDistanceOn(0, iA, iB) < squareTolerance || SquareDistanceOn(1, iA, iB) < squareTolerance;
}

void KORPlnPlnAdmissiblePoints::Store(const KORPlnPlnPoint& iPoint)
{
  const double magnitude1 = iPoint[0] * iPoint[0] + iPoint[1] * iPoint[1] + 1.;
  const double magnitude2 = iPoint[2] * iPoint[2] + iPoint[3] * iPoint[3] + 1.;
  for (KORPlnPlnPoint& stored : _points)
  {
    if (SquareDistanceOn(0, iPoint, stored) < KORSquareEpsg * magnitude1 ||
        SquareDistanceOn(1, iPoint, stored) < KORSquareEpsg * magnitude2)
      return;
    if (IsNear(iPoint, stored))
    {
      if (ImageGap(stored) > ImageGap(iPoint))
        stored = iPoint;
      return;
    }
  }
  _points.push_back(iPoint);
}

bool KORPlnPlnAdmissiblePoints::AreAligned(const KORPlnPlnPoint& iA, const KORPlnPlnPoint& iI,
                                           const KORPlnPlnPoint& iJ) const
{
  for (int k = 0; k < 2; ++k)
  {
    const double ax = iA[2 * k] - iI[2 * k];
    const double ay = iA[2 * k + 1] - iI[2 * k + 1];
    const double jx = iJ[2 * k] - iI[2 * k];
    const double jy = iJ[2 * k + 1] - iI[2 * k + 1];
    const double x = ax * jx + ay * jy;
    const double length = jx * jx + jy * jy;
    if (!(0. < x && x < length))
      return false;
    const double cross = Cross(ax, ay, jx, jy);
    const double scale = _rectangles[k]->scale;
    if (!(_tolerance * _tolerance * length > scale * scale * cross * cross))
      return false;
  }
  return true;
}

void KORPlnPlnAdmissiblePoints::RemoveAligned()
{
  const std::size_t n = _points.size();
  _marks.assign(n, 0);
  for (std::size_t a = 0; a < n; ++a)
  {
    for (std::size_t i = 0; i < n && !_marks[a]; ++i)
    {
      if (i == a || _marks[i])
        continue;
      for (std::size_t j = i + 1; j < n; ++j)
      {
        if (j != a && !_marks[j] && AreAligned(_points[a], _points[i], _points[j]))
        {
          _marks[a] = 1;
          break;
        }
      }
    }
  }
  std::size_t k = 0;
  while (k < _points.size())
  {
    if (!_marks[k])
    {
      ++k;
      continue;
    }
    _points[k] = _points.back();
    _marks[k] = _marks[_points.size() - 1];
    _points.pop_back();
  }
}

void KORPlnPlnAdmissiblePoints::FollowHull()
{
  double cu = 0.;
  double cv = 0.;
  for (const KORPlnPlnPoint& point : _points)
  {
    cu += point[0];
    cv += point[1];
  }
  cu /= static_cast<double>(_points.size());
  cv /= static_cast<double>(_points.size());
  std::size_t k = 0;
  while (k + 1 < _points.size() - 1)
  {
    const KORPlnPlnPoint& pk = _points[k];
    std::size_t found = 0;
    for (std::size_t j = k + 1; j < _points.size() && found == 0; ++j)
    {
      const double ju = _points[j][0] - pk[0];
      const double jv = _points[j][1] - pk[1];
      const double side = Cross(cu - pk[0], cv - pk[1], ju, jv) > 0. ? 1. : -1.;
      bool allOnCentreSide = true;
      for (std::size_t x = 0; x < _points.size() && allOnCentreSide; ++x)
      {
        if (x != k && x != j)
          allOnCentreSide = Cross(_points[x][0] - pk[0], _points[x][1] - pk[1], ju, jv) * side >= 0.;
      }
      if (allOnCentreSide)
        found = j;
    }
    if (found == 0)
    {
      _points[k] = _points.back();
      _points.pop_back();
      continue;
    }
    std::swap(_points[k + 1], _points[found]);
    ++k;
  }
}

void KORPlnPlnAdmissiblePoints::SortToGetConvexHull()
{
  if (_points.size() < 3)
    return;
  RemoveAligned();
  if (_points.size() < 4)
    return;
  FollowHull();
}
