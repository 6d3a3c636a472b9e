#include "KORCurveTOV.h"

#include "KORCrvEvalCommand.h"
#include "KORCurveServices.h"
#include "KORGeoFactory.h"
#include "KORMathCircle.h"
#include "KORMathCurve.h"
#include "KORMathLine.h"
#include "KORPCurve.h"
#include "KORPLine.h"
#include "KORPlane.h"
#include "KORSetOfCrvParams.h"
#include "KORSurParam.h"

#include <cmath>
#include <memory>
#include <vector>

// Projection onto a plane of a curve whose closed form is a line or a circle.

namespace
{
// Angle in [0, 2 pi) of the foot of a point on a circle.
double AngleOn(const KORMathCircle& iCircle, const KORMathPoint& iPoint)
{
  const KORMathVector d = iPoint - iCircle.GetCenter();
  const double angle = std::atan2(d * iCircle.GetSecondDirection(), d * iCircle.GetFirstDirection());
  return angle < 0.0 ? angle + KOR2PI : angle;
}

KORCurve::KORProjectionDiagnostic ProjectAsLine(const KORCurveTOV& iCurve, KORPlane& iPlane, KORPCurve*& oPCurve,
                                                KORSetOfCrvParams* iParams, KORSetOfCrvParams* oImageParams)
{
  KORCrvParam ends[2];
  iCurve.GetStartLimit(ends[0]);
  iCurve.GetEndLimit(ends[1]);
  KORSurParam planeEnds[2];
  for (int i = 0; i < 2; ++i)
    KORCurveServices::PlaneParamOf(iPlane, KORPointAt(iCurve, ends[i]), planeEnds[i]);
  if (!iPlane.Compare(planeEnds[0], planeEnds[1]))
    return KORCurve::KORProjectionCoincidentEnds;
  KORPLine* pline = iPlane.GetContainer()->CreatePLine(planeEnds[0], planeEnds[1], &iPlane);
  oPCurve = pline;
  if (!iParams || !oImageParams)
    return KORCurve::KORProjectionDone;
  const long count = iParams->GetNumberOfPoints();
  oImageParams->SetNumberOfPoints(count);
  oImageParams->SetReference(pline->GetParamReference());
  for (long i = 0; i < count; ++i)
  {
    KORCrvParam param;
    iParams->GetPoint(i, param);
    KORCrvParam image;
    pline->GetParam(KORPointAt(iCurve, param), image);
    oImageParams->SetPoint(i, image);
  }
  return KORCurve::KORProjectionDone;
}

KORCurve::KORProjectionDiagnostic ProjectAsCircle(const KORCurveTOV& iCurve, const KORMathCircle& iCircle,
                                                  KORPlane& iPlane, KORPCurve*& oPCurve, KORSetOfCrvParams* iParams,
                                                  KORSetOfCrvParams* oImageParams)
{
  KORCrvLimits limits;
  iCurve.GetLimits(limits);
  const double a1 = AngleOn(iCircle, KORPointAt(iCurve, KORCrvParam(1.0 / 3.0, limits)));
  double a2 = AngleOn(iCircle, KORPointAt(iCurve, KORCrvParam(2.0 / 3.0, limits)));
  while (a2 < a1)
    a2 += KOR2PI;
  const double rangeStart = 2.0 * a1 - a2;
  const double rangeEnd = 2.0 * a2 - a1;

  const bool withParams = iParams && oImageParams;
  const long count = withParams ? iParams->GetNumberOfPoints() : 0;
  std::vector<double> angles(static_cast<std::size_t>(count));
  const double p0 = limits.GetLowParam();
  const double p1 = limits.GetHighParam();
  for (long i = 0; i < count; ++i)
    angles[static_cast<std::size_t>(i)] = (iParams->GetPoint(i) - p0) * (rangeEnd - rangeStart) / (p1 - p0) + rangeStart;

  const double radius = iCircle.GetRadius();
  const KORCurve::KORProjectionDiagnostic diagnostic = KORCurveServices::ProjectConic(
    iPlane, iCircle.GetCenter(), radius * KORMathVector(iCircle.GetFirstDirection()),
    radius * KORMathVector(iCircle.GetSecondDirection()), rangeStart, rangeEnd, count, angles.data(), oPCurve,
    withParams ? oImageParams : nullptr);
  return diagnostic == KORCurve::KORProjectionDone ? diagnostic : KORCurve::KORProjectionNotHandled;
}
} // namespace

KORCurve::KORProjectionDiagnostic KORCurveTOV::CreateProjection(KORPlane* iPlane, KORPCurve*& oPCurve,
                                                                KORSetOfCrvParams* iParams,
                                                                KORSetOfCrvParams* oImageParams) const
{
  if (!iPlane || !HasMathCurve())
    return KORCurve::KORProjectionNotHandled;
  std::unique_ptr<KORMathCurve> math(GetMathCurve());
  if (!math)
    return KORCurve::KORProjectionNotHandled;
  if (math->IsAKindOf("KORMathLine"))
    return ProjectAsLine(*this, *iPlane, oPCurve, iParams, oImageParams);
  if (math->IsAKindOf("KORMathCircle"))
    return ProjectAsCircle(*this, static_cast<const KORMathCircle&>(*math), *iPlane, oPCurve, iParams,
                           oImageParams);
  return KORCurve::KORProjectionNotHandled;
}
