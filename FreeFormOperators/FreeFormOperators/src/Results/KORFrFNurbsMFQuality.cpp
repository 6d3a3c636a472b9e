#include "KORFrFNurbsMFQuality.h"

#include "KORCreateIntersection.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORGeoFactory.h"
#include "KORITOVContainer.h"
#include "KORIntersectionCrvCrv.h"
#include "KORKnotVector.h"
#include "KORMathConstants.h"
#include "KORMathLine.h"
#include "KORMathSetOfPoints.h"
#include "KORMathVector.h"
#include "KORNurbsCurve.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
bool FrFQualityBoxesMeet(const KORMathPoint& iA0, const KORMathPoint& iA1, const KORMathPoint& iB0,
                         const KORMathPoint& iB1)
{
  double a0[3], a1[3], b0[3], b1[3];
  iA0.GetCoord(a0);
  iA1.GetCoord(a1);
  iB0.GetCoord(b0);
  iB1.GetCoord(b1);
  for (int c = 0; c < 3; ++c)
    if (std::max(a0[c], a1[c]) < std::min(b0[c], b1[c]) || std::max(b0[c], b1[c]) < std::min(a0[c], a1[c]))
      return false;
  return true;
}

// Closed: first and last control points within the resolution; collapsed: no step above it.
void FrFQualityRowShape(const KORFrFNurbsMultiForm& iForm, long iForm1, long iPoles, double iResolution,
                        bool& oClosed, bool& oCollapsed)
{
  oClosed = (iForm.GetOneControlPoint(1, iForm1) - iForm.GetOneControlPoint(iPoles, iForm1)).Norm() < iResolution;
  oCollapsed = oClosed;
  for (long j = 1; oCollapsed && j < iPoles; ++j)
    oCollapsed = (iForm.GetOneControlPoint(j + 1, iForm1) - iForm.GetOneControlPoint(j, iForm1)).Norm() <= iResolution;
}

// 0 when an end of the net has a closed row that is not a pole, or two closed rows in a row.
bool FrFQualityEndRowsSound(const KORFrFNurbsMultiForm& iForm, long iForms, long iPoles, double iResolution)
{
  for (long end : {1L, iForms})
  {
    const long inward = end == 1 ? 1 : -1;
    bool closed = false, collapsed = false;
    FrFQualityRowShape(iForm, end, iPoles, iResolution, closed, collapsed);
    if (closed && !collapsed)
      return false;
    const long next = end + inward;
    if (!collapsed || iForms < 2 || next < 1 || next > iForms)
      continue;
    FrFQualityRowShape(iForm, next, iPoles, iResolution, closed, collapsed);
    if (closed)
      return false;
  }
  return true;
}

// A column pair is degenerate when its two control points coincide in every row.
bool FrFQualityColumnPairDegenerate(const KORFrFNurbsMultiForm& iForm, long iForms, long iFirst, long iSecond,
                                    double iResolution)
{
  for (long f = 1; f <= iForms; ++f)
    if ((iForm.GetOneControlPoint(iFirst, f) - iForm.GetOneControlPoint(iSecond, f)).Norm() > iResolution)
      return false;
  return true;
}

// The normal of the plane a row is projected on, or false when the row need not be examined.
bool FrFQualityRowPlane(const KORMathSetOfPoints& iRow, KORMathPoint& oOrigin, KORMathVector& oNormal)
{
  KORMathVector e1, e2, e3;
  const long kind = iRow.GetAffineSpace(oOrigin, e1, e2, e3);
  if (kind == 2)
  {
    oNormal = e1 ^ e2;
  }
  else if (kind == 1)
  {
    const double ax = std::fabs(e1.GetX()), ay = std::fabs(e1.GetY()), az = std::fabs(e1.GetZ());
    // The axis along which the line runs least.
    KORMathVector axis = ay <= ax ? KORMathVector(0, 1, 0) : KORMathVector(1, 0, 0);
    if (az < (ay <= ax ? ay : ax))
      axis = KORMathVector(0, 0, 1);
    oNormal = e1 ^ axis;
  }
  else
    return false;
  const double norm = oNormal.Norm();
  if (!(norm > KOREpsg))
    return false;
  oNormal = (1.0 / norm) * oNormal;
  return true;
}

// The exact test: do the two halves of the row's curve meet?
bool FrFQualityHalvesMeet(KORGeoFactory* iFactory, const KORMathSetOfPoints& iPoles)
{
  const long count = iPoles.GetNumberOfPoints();
  const KORKnotVector bezier(count - 1);
  const KORKnotVector knots(bezier, 1.0, 0.0);
  const std::vector<double> weights(static_cast<size_t>(count), 1.0);
  KORNurbsCurve* halves[2] = {nullptr, nullptr};
  KORIntersectionCrvCrv* op = nullptr;
  auto release = [&] {
    if (op)
      Remove(op);
    for (KORNurbsCurve*& curve : halves)
      if (curve)
        iFactory->Remove(curve, KORITOVContainer::KORRemoveObjectOnly);
  };
  long found = 0;
  try
  {
    const double ratios[2][2] = {{0.0, 0.499}, {0.501, 1.0}};
    for (int h = 0; h < 2; ++h)
    {
      halves[h] = iFactory->CreateNurbsCurve(knots, 0, iPoles, weights.data(), KORParameterizationPolygonLength);
      KORCrvLimits limits;
      halves[h]->GetLimits(limits);
      const double low = limits.GetLowParam(), high = limits.GetHighParam();
      KORCrvParam start, end;
      halves[h]->CreateParam(low + ratios[h][0] * (high - low), start);
      halves[h]->CreateParam(low + ratios[h][1] * (high - low), end);
      halves[h]->SetLimits(KORCrvLimits(start, end, KORVerifyOrder));
    }
    op = CreateIntersection(iFactory, halves[0], halves[1], BASIC);
    found = op->GetNumberOfPoints();
  }
  catch (...)
  {
    release();
    throw;
  }
  release();
  return found > 0;
}
} // namespace

void AutoIntersect(long iCount, KORMathPoint* iPoints, long& oCount)
{
  oCount = 0;
  if (iCount < 4 || !iPoints)
    return;
  for (long b = 0; b <= iCount - 4 && oCount == 0; ++b)
    for (long i = b + 2; i <= iCount - 2; ++i)
    {
      const KORMathPoint &b0 = iPoints[b], &b1 = iPoints[b + 1], &i0 = iPoints[i], &i1 = iPoints[i + 1];
      if (!FrFQualityBoxesMeet(b0, b1, i0, i1))
        continue;
      if ((b1 - b0).Norm() < KOREpsg || (i1 - i0).Norm() < KOREpsg)
        continue;
      double s = 0.0, t = 0.0;
      const int diagnostic = KORMathLine(b0, b1).DistanceTo(KORMathLine(i0, i1), s, t);
      if (diagnostic == 1 && s >= 0.0 && s <= 1.0 && t >= 0.0 && t <= 1.0)
        ++oCount;
      else if (oCount > 0)
        return;
    }
}

long FrFNurbsMFQuality(KORGeoFactory* iFactory, KORFrFNurbsMultiForm* iForm)
{
  if (!iFactory || !iForm)
    return 0;
  const double resolution = iFactory->GetResolution(KORResolutionC0);
  const long forms = iForm->GetNumberOfForms();
  const long poles = iForm->GetNumberOfCPsByForm();
  if (poles <= 1 || forms < 1)
    return 0;
  if (!FrFQualityEndRowsSound(*iForm, forms, poles, resolution))
    return 0;
  if (FrFQualityColumnPairDegenerate(*iForm, forms, 1, 2, resolution) ||
      FrFQualityColumnPairDegenerate(*iForm, forms, poles, poles - 1, resolution))
    return 0;

  for (long f = 1; f <= forms; ++f)
  {
    KORMathSetOfPoints row(poles);
    for (long j = 1; j <= poles; ++j)
      row.SetPoint(iForm->GetOneControlPoint(j, f), j - 1);
    KORMathPoint origin;
    KORMathVector normal;
    if (!FrFQualityRowPlane(row, origin, normal))
      continue;
    for (long j = 0; j < poles; ++j)
    {
      const KORMathPoint p = row.GetPoint(j);
      row.SetPoint(p - ((p - origin) * normal) * normal, j);
    }
    KORFrFNurbsMultiForm projected(&row, poles, 1);
    long crossings = 0;
    for (int raise = 0; raise < 3; ++raise)
    {
      AutoIntersect(projected.GetNumberOfCPsByForm(), const_cast<KORMathPoint*>(projected.GetControlPoints()),
                    crossings);
      if (crossings == 0)
        break;
      projected.IncreaseDegree(projected.GetNumberOfCPsByForm() - 1);
    }
    if (crossings > 0 && FrFQualityHalvesMeet(iFactory, row))
      return 0;
  }
  // Every test passed: the net is sound, which the blends read as a valid surface.
  return 1;
}
