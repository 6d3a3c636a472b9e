#include "KORIntersectionPlnSurMk2.h"

#include "KORCylinder.h"
#include "KORMathConstants.h"
#include "KORMathFunctionX.h"
#include "KORMathIntervalND.h"
#include "KORMathPlane.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORMathVector.h"
#include "KORPlane.h"
#include "PlaneIntersections/KORPlnSurPlaneFrame.h"
#include "SurfaceIntersections/KORFunctionIntersectionSurImpSur.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace
{
// A given point, or the point a march stopped at inside the domain, still to march from.
struct KORPlnSurWorkPoint
{
  double uv[2];
  // The index of the given point it is, or the end index of the piece it continues.
  long given;
  // The sign of the given point its curve started from.
  KORIntersectionSign sign;
  bool continuation;
  bool available;
};

bool PlnSurOnlyEnds(KORIntersectionSign iSign)
{
  return iSign == 6 || iSign == 8;
}
} // namespace

long KORIntersectionPlnSurMk2::InverseInitExitTangent(const double* iUV, const double* iTangent,
                                                      KORIntersectionSign iSign) const
{
  double point[4] = {iUV[0], iUV[1], 0.0, 0.0};
  double space[3];
  SurfacePoint(iUV, space);
  PlaneParams(space, point + 2);
  double scale = 0.0;
  // The side is told in the caller's order: negated when the plane came first.
  const double side = SideValue(point, iTangent, _order != 0, scale, nullptr);
  KORIntersectionSign code = 5;
  KORIntersectionSign alternative = 0;
  if (side > KOREpsg)
  {
    code = 1;
    alternative = 8;
  }
  else if (side < -KOREpsg)
  {
    code = -1;
    alternative = 6;
  }
  return iSign == code || iSign == alternative ? 0 : 1;
}

bool KORIntersectionPlnSurMk2::IsCircleOfCylinder() const
{
  if (_canonicalKind != 1)
    return false;
  KORMathPlane plane;
  static_cast<const KORPlane*>(_planeRep)->GetAxis(plane);
  return KORPlnSurCylinderOf(*_surfaceRep).z.IsParallel(KORMathVector(plane.GetNormal()));
}

void KORIntersectionPlnSurMk2::InitExitCanonical(const KORMathSetOfPointsNDWithVectors& iPoints, long iStartIndex,
                                                 long iEndIndex)
{
  const long count = iPoints.GetNumberOfPoints();
  if (count == 0)
    return;
  KORPlnSurPlaneFrame frame;
  PlaneFrame(frame);
  std::unique_ptr<KORMathFunctionX> four[4];
  double sceneScale = 0.0;
  CylinderCurve(frame, four, sceneScale);
  const KORPlnSurCylinderData cylinder = KORPlnSurCylinderOf(*_surfaceRep);
  // The record runs the way the plane's circle turns; its indices tell which end is which given point.
  const double* first = iPoints.GetPoint(0);
  const double* last = iPoints.GetPoint(count - 1);
  const bool increasing = first[0] <= last[0];
  const double arc[3] = {increasing ? first[0] : last[0], first[1], increasing ? last[0] : first[0]};
  const long lowIndex = increasing ? iStartIndex : iEndIndex;
  const long highIndex = increasing ? iEndIndex : iStartIndex;
  const bool reversed = ((cylinder.x ^ cylinder.y) * cylinder.z) * (frame.normal * cylinder.z) <= 0.0;
  const long nextIndex = _nextIndex;
  ChainCircle(four, arc, cylinder.radius * frame.k, reversed ? 1 : 0, reversed ? highIndex : lowIndex,
              reversed ? lowIndex : highIndex);
  _nextIndex = nextIndex;
}

void KORIntersectionPlnSurMk2::FindInitExitSolutions(KORFunctionIntersectionSurImpSur& ioSystem)
{
  const bool circle = IsCircleOfCylinder();
  const KORMathIntervalND& domain = *_surfaceDomain;
  const long given = _startingPoints.GetNumberOfPoints();
  // Every given point brought onto the curve; they are the end points of every march.
  for (long k = 0; k < given; ++k)
  {
    double point[2];
    _startingPoints.GetPoint(k, point);
    double value = 0.0;
    double norm = 0.0;
    ioSystem.Eval(point, &value);
    if (ioSystem.IsNull(point, &value, norm))
      continue;
    double tangent[2];
    ioSystem.EvalTangent(point, tangent);
    ioSystem.SolveOnHyperPlane(domain, tangent, -(tangent[0] * point[0] + tangent[1] * point[1]), point);
    _startingPoints.ReplacePoint(k, point);
  }
  _endPoints = _startingPoints;
  ioSystem.SetEndPoints(_endPoints);

  const auto signOf = [&](long iGiven) {
    return iGiven < static_cast<long>(_givenSigns.size()) ? _givenSigns[static_cast<std::size_t>(iGiven)]
                                                          : KORIntersectionSign(5);
  };
  std::vector<KORPlnSurWorkPoint> work;
  work.reserve(static_cast<std::size_t>(given));
  for (long k = 0; k < given; ++k)
  {
    const double* point = _startingPoints.GetPoint(k);
    work.push_back({{point[0], point[1]}, k, signOf(k), false, true});
  }
  const auto store = [&](const KORMathSetOfPointsNDWithVectors& iArc, long iStart, long iEnd) {
    if (circle)
      InitExitCanonical(iArc, iStart, iEnd);
    else
      StockSolution(iArc, iStart, iEnd);
  };
  const auto insideBox = [&](const double* iPoint, const double* iTangent) {
    const double probe[2] = {iPoint[0] + _step * iTangent[0], iPoint[1] + _step * iTangent[1]};
    return domain.ContainsPoint(probe);
  };
  const auto reverse = [](double* ioTangent) {
    ioTangent[0] = -ioTangent[0];
    ioTangent[1] = -ioTangent[1];
  };
  KORMathSetOfPointsNDWithVectors solution(2, 15);
  long last = given - 1;
  bool continuation = false;
  double tangent[2] = {0.0, 0.0};
  for (std::size_t q = 0; q < work.size(); ++q)
  {
    if (!work[q].available)
      continue;
    double start[2] = {work[q].uv[0], work[q].uv[1]};
    const long b = work[q].given;
    const KORIntersectionSign sign = work[q].sign;
    if (PlnSurOnlyEnds(sign))
      continue;
    double value = 0.0;
    double norm = 0.0;
    ioSystem.Eval(start, &value);
    if (!ioSystem.IsNull(start, &value, norm))
      continue;
    long branches = 1;
    double second[2] = {0.0, 0.0};
    if (continuation)
      continuation = false;
    else
    {
      if (ioSystem.EvalTangent(start, tangent) == 3)
      {
        double singular[4] = {0.0, 0.0, 0.0, 0.0};
        ioSystem.EvalSingularTangents(start, branches, singular);
        tangent[0] = singular[0];
        tangent[1] = singular[1];
        second[0] = singular[2];
        second[1] = singular[3];
        if (_sphere && branches > 1 && std::fabs(tangent[1]) < KOREpsg)
        {
          std::swap(tangent[0], second[0]);
          std::swap(tangent[1], second[1]);
        }
      }
      if (InverseInitExitTangent(start, tangent, sign))
        reverse(tangent);
    }
    if (!insideBox(start, tangent))
      continue;
    long outcome = ioSystem.Solve(domain, start, tangent, solution, &_options);
    if (outcome == 128 && branches > 1)
    {
      if (InverseInitExitTangent(start, second, sign))
        reverse(second);
      if (!insideBox(start, second))
        continue;
      outcome = ioSystem.Solve(domain, start, second, solution, &_options);
    }
    const long count = solution.GetNumberOfPoints();
    if (_specialPointFlag && count > 2)
    {
      const double* firstPoint = solution.GetPoint(0);
      const double du = _specialPoint[0] - firstPoint[0];
      const double dv = _specialPoint[1] - firstPoint[1];
      const double limit = 10000.0 * _resolution * _resolution;
      if (du * du + dv * dv < limit)
        _specialPointFlag = 0;
      else
      {
        long i = 0;
        long j = 0;
        solution.GetClosestPoints(_specialPoint, i, j);
        const double* a = solution.GetPoint(i);
        const double* c = solution.GetPoint(j);
        const double ab[2] = {c[0] - a[0], c[1] - a[1]};
        const double square = ab[0] * ab[0] + ab[1] * ab[1];
        double t = square > 0.0 ? ((_specialPoint[0] - a[0]) * ab[0] + (_specialPoint[1] - a[1]) * ab[1]) / square
                                : 0.0;
        t = std::clamp(t, 0.0, 1.0);
        const double gap[2] = {_specialPoint[0] - a[0] - t * ab[0], _specialPoint[1] - a[1] - t * ab[1]};
        if (gap[0] * gap[0] + gap[1] * gap[1] < limit)
          _specialPointIndex = b;
      }
    }
    if (outcome == 16 || outcome == 32)
    {
      continuation = false;
      const double* end = solution.GetPoint(count - 1);
      long reached = -1;
      for (std::size_t i = 0; i < work.size(); ++i)
      {
        if (i == q || std::fabs(work[i].uv[0] - end[0]) > _step || std::fabs(work[i].uv[1] - end[1]) > _step)
          continue;
        // A given point of the other sign is used up: its curve is this one.
        if (!work[i].continuation && work[i].sign != sign)
          work[i].available = false;
        reached = work[i].given;
      }
      if (reached >= 0)
      {
        store(solution, b, reached);
        continue;
      }
      if (IsSolutionDegenerate(solution))
        continue;
      ++last;
      store(solution, b, last);
      solution.GetVector(count - 1, tangent);
      const double umin = domain.GetMin(0);
      const double umax = domain.GetMax(0);
      const double vmin = domain.GetMin(1);
      const double vmax = domain.GetMax(1);
      // Stopped inside: the march goes on from there, sharing the index.
      if (std::fabs(end[0] - umin) > _resolution && std::fabs(end[0] - umax) > _resolution &&
          std::fabs(end[1] - vmin) > _resolution && std::fabs(end[1] - vmax) > _resolution)
      {
        continuation = true;
        const KORPlnSurWorkPoint next{{end[0], end[1]}, last, sign, true, true};
        work.insert(work.begin() + static_cast<std::ptrdiff_t>(q) + 1, next);
      }
      continue;
    }
    if (outcome == 1 || outcome == 8)
    {
      ++last;
      store(solution, b, last);
    }
    else if (outcome == 2)
      store(solution, b, b);
    continuation = false;
  }
  _nextIndex = last + 1;
}
