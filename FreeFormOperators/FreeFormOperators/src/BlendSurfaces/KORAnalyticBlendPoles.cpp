#include "KORAnalyticBlendSurfaceMk2.h"

#include "KORBezierEndConditions.h"
#include "KORMathConstants.h"
#include "KORMathVector.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// The unit vector of a vector, zero when it is too short to have a direction.
KORMathVector AnaBlendUnit(const KORMathVector& iVector)
{
  const double length = iVector.Norm();
  return length > KOREpsg ? (1.0 / length) * iVector : KORMathVector(0., 0., 0.);
}

// The vector itself, zero when it is too short to count.
KORMathVector AnaBlendSignificant(const KORMathVector& iVector)
{
  return iVector.Norm() > KOREpsg ? iVector : KORMathVector(0., 0., 0.);
}

// A support's rows 1 and 2 mirrored through the plane of the border pole square to the first leg, for
// a support lying on the side the blend leaves to.
void AnaBlendMirror(const KORMathPoint& iBorder, KORMathPoint& ioFirst, KORMathPoint& ioSecond)
{
  const KORMathVector leg = iBorder - ioFirst;
  const double length = leg.Norm();
  const KORMathPoint mirroredFirst = iBorder + leg;
  if (length < KOREpsg)
  {
    ioFirst = mirroredFirst;
    ioSecond = mirroredFirst;
    return;
  }
  const KORMathVector unit = (1.0 / length) * leg;
  ioSecond = ioSecond + (2.0 * ((iBorder - ioSecond) * unit)) * unit;
  ioFirst = mirroredFirst;
}

// The curvature pole next to a tangent pole that joins a support of degree iSupportDegree in curvature.
KORMathPoint AnaBlendCurvaturePole(const KORMathPoint& iBorder, KORMathPoint iFirst, KORMathPoint iSecond,
                                   const KORMathPoint& iTangentPole, long iSign, long iSupportDegree, long iDegree)
{
  if (iSign == -1)
    AnaBlendMirror(iBorder, iFirst, iSecond);
  KORMathPoint points[5] = {iSecond, iFirst, iBorder, iTangentPole, iTangentPole};
  const long degrees[2] = {iSupportDegree, iDegree};
  const double lengths[4] = {1.0, 1.0, 1.0, 1.0};
  BezierExtremite2(points, degrees, lengths);
  return points[4];
}
} // namespace

void KORAnalyticBlendSurfaceMk2::CalculBlendPoles(const KORMathPoint* iFirst, const KORMathPoint* iLast,
                                                  KORMathPoint* oPoles) const
{
  const long columns = _columns;
  const long m = _rows - 1;
  const long c1 = _transitionContinuity[0], c2 = _transitionContinuity[1];
  const double t1 = _tangencyParameter[0], t2 = _tangencyParameter[1];
  const long s1 = _poleSign[0], s2 = _poleSign[1];
  auto grid = [&](long iRow, long iColumn) -> KORMathPoint& { return oPoles[iRow * columns + iColumn]; };
  auto first = [&](long iRow, long iColumn) -> const KORMathPoint& { return iFirst[iRow * columns + iColumn]; };
  auto last = [&](long iRow, long iColumn) -> const KORMathPoint& { return iLast[iRow * columns + iColumn]; };
  // The cross vectors of a column, each pointing the way the blend leaves its side.
  auto crossFirst = [&](long i) { return c1 > 0 ? double(s1) * (first(0, i) - first(1, i)) : KORMathVector(0., 0., 0.); };
  auto crossLast = [&](long i) { return c2 > 0 ? double(s2) * (last(1, i) - last(0, i)) : KORMathVector(0., 0., 0.); };

  for (long i = 0; i < columns; ++i)
  {
    grid(0, i) = first(0, i);
    grid(m, i) = last(0, i);
  }
  if (c1 <= 0 && c2 <= 0)
    return;

  const bool arcLength = _tangencyContinuityMode == KORBlendTgContArcLength && c1 < 2 && c2 < 2;
  double sumRatio1 = 0.0, sumRatio2 = 0.0;
  long counted = 0;
  for (long i = 0; i < columns; ++i)
  {
    const KORMathVector chord = AnaBlendUnit(last(0, i) - first(0, i));
    const double gap = (last(0, i) - first(0, i)).Norm();
    const KORMathVector a1 = crossFirst(i), a2 = crossLast(i);
    const KORMathVector u1 = AnaBlendUnit(a1), u2 = AnaBlendUnit(a2);
    const double cos1 = std::clamp(u1 * chord, 0.0, 1.0);
    const double cos2 = std::clamp(u2 * chord, 0.0, 1.0);
    const double alpha = 2.0 * gap / (double(m) * (1.0 + std::cos(0.5 * (std::acos(cos1) + std::acos(cos2)))));
    if (arcLength)
    {
      if (c1 == 1)
        grid(1, i) = first(0, i) + (t1 * alpha) * u1;
      if (c2 == 1)
        grid(m - 1, i) = last(0, i) - (t2 * alpha) * u2;
      continue;
    }
    if (alpha > KOREpsg)
    {
      sumRatio1 += a1.Norm() / alpha;
      sumRatio2 += a2.Norm() / alpha;
      ++counted;
    }
  }
  if (arcLength)
    return;

  const double r1 = counted > 0 ? sumRatio1 / double(counted) : 0.0;
  const double r2 = counted > 0 ? sumRatio2 / double(counted) : 0.0;
  const double f1 = r1 > KOREpsg ? 1.0 / r1 : 0.0;
  const double f2 = r2 > KOREpsg ? 1.0 / r2 : 0.0;
  double shiftSum1 = 0.0, shiftSum2 = 0.0;
  std::vector<KORMathPoint> column(static_cast<size_t>(m + 1));
  for (long i = 0; i < columns; ++i)
  {
    const KORMathVector a1 = AnaBlendSignificant(crossFirst(i)), a2 = AnaBlendSignificant(crossLast(i));
    if (c1 > 0)
      grid(1, i) = first(0, i) + (t1 * f1) * a1;
    if (c1 > 1)
      grid(2, i) = AnaBlendCurvaturePole(first(0, i), first(1, i), first(2, i), grid(1, i), s1, _supportDegree[0], m);
    if (c2 > 0)
      grid(m - 1, i) = last(0, i) - (t2 * f2) * a2;
    if (c2 > 1)
      grid(m - 2, i) =
        AnaBlendCurvaturePole(last(0, i), last(1, i), last(2, i), grid(m - 1, i), s2, _supportDegree[1], m);
    if (c1 <= 1 && c2 <= 1)
      continue;
    long count = 0;
    column[count++] = grid(0, i);
    if (c1 > 0)
      column[count++] = grid(1, i);
    if (c1 > 1)
      column[count++] = grid(2, i);
    if (c2 > 1)
      column[count++] = grid(m - 2, i);
    if (c2 > 0)
      column[count++] = grid(m - 1, i);
    column[count++] = grid(m, i);
    double shifts[2] = {0.0, 0.0};
    ComputeG2Optimisation(column.data(), c1, c2, 1, &a1, 1, &a2, shifts);
    if (c1 > 1)
      shiftSum1 += shifts[0];
    if (c2 > 1)
      shiftSum2 += c1 > 1 ? shifts[1] : shifts[0];
  }
  if (c1 <= 1 && c2 <= 1)
    return;
  // One shift for all columns keeps the rows as smooth along the curves as the supports' rows.
  const double g1 = shiftSum1 / double(columns), g2 = shiftSum2 / double(columns);
  for (long i = 0; i < columns; ++i)
  {
    if (c1 > 1)
      grid(2, i) += (_curvatureParameter[0] + g1) * AnaBlendSignificant(crossFirst(i));
    if (c2 > 1)
      grid(m - 2, i) += (g2 - _curvatureParameter[1]) * AnaBlendSignificant(crossLast(i));
  }
}
