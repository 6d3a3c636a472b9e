#include "KORFrFProfileMk2.h"

#include "KORCrvEvalCommand.h"
#include "KORFrFCCvParam.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCompositeCurveMapping.h"
#include "KORFrFDistanceMinCcvCcv.h"
#include "KORFrFDistanceMinPtCcv.h"
#include "KORFrFIntersectionCcvSur.h"
#include "KORFrFMovingFrame.h"
#include "KORFrFOpeInputError.h"
#include "KORGeoFactory.h"
#include "KORITOVContainer.h"
#include "KORMathAxis.h"
#include "KORMathConstants.h"
#include "KORMathPlane.h"
#include "KORPlane.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{
KORMathPoint FrFPlacementPoint(const KORFrFCompositeCurve* iCurve, const KORFrFCCvParam& iParam)
{
  KORMathPoint point;
  iCurve->EvalPoint(iParam, &point);
  return point;
}

// The plane surface a placement intersects the guide with, removed from its factory on every exit.
class FrFPlacementPlaneSurface
{
public:
  FrFPlacementPlaneSurface(KORGeoFactory* iFactory, const KORMathPlane& iPlane)
    : _factory(iFactory), _plane(iFactory->CreatePlane(iPlane))
  {
  }
  ~FrFPlacementPlaneSurface() { _factory->Remove(_plane, KORITOVContainer::KORRemoveObjectOnly); }
  FrFPlacementPlaneSurface(const FrFPlacementPlaneSurface&) = delete;
  FrFPlacementPlaneSurface& operator=(const FrFPlacementPlaneSurface&) = delete;
  KORPlane* Get() const { return _plane; }

private:
  KORGeoFactory* _factory;
  KORPlane* _plane;
};

void FrFPlacementCheck(KORFrFCompositeCurve* iGuide, KORFrFMovingFrame* iFrame, const char* iWhere)
{
  if (!iGuide)
    KORFrFRaise(0x20003, __FILE__, __LINE__, iWhere, "KORFrFCompositeCurve");
  if (!iFrame)
    KORFrFRaise(0x20003, __FILE__, __LINE__, iWhere, "KORFrFMovingFrame");
}
} // namespace

bool KORFrFProfileMk2::IsOffPlane(const KORMathPoint& iPoint, double iTolerance) const
{
  // Either side of the plane is off it.
  return _IsPlanar && _Plane && !_IsLinear && std::fabs(_Plane->Distance(iPoint)) > iTolerance;
}

double KORFrFProfileMk2::NearestGuideParameter(KORGeoFactory* iFactory, KORFrFCompositeCurve* iGuide,
                                               KORFrFCCvParam& oGuide, KORMathPoint& oProfilePoint,
                                               bool iPreferCentre)
{
  if (_InitCcv)
  {
    KORFrFDistanceMinCcvCcv distance(iFactory, _InitCcv, iGuide);
    distance.Run();
    oGuide = *distance.GetResultingCCVParam(2);
    oProfilePoint = FrFPlacementPoint(_InitCcv, *distance.GetResultingCCVParam(1));
    if (!iPreferCentre || !_Center)
      return distance.GetMinDist();
    KORFrFDistanceMinPtCcv fromCentre(iFactory, iGuide, *_Center);
    fromCentre.Run();
    if (fromCentre.GetDistance() >= distance.GetMinDist())
      return distance.GetMinDist();
    oGuide = fromCentre.GetCCvParam();
    oProfilePoint = *_Center;
    return fromCentre.GetDistance();
  }
  const double tolerance = iFactory->GetResolution(KORResolutionC0);
  const KORMathPoint middle = _Center ? *_Center : _StartPoint + 0.5 * (_EndPoint - _StartPoint);
  const KORMathPoint candidates[3] = {_StartPoint, _EndPoint, middle};
  double found = 0.;
  for (const KORMathPoint& candidate : candidates)
  {
    KORFrFDistanceMinPtCcv distance(iFactory, iGuide, candidate);
    distance.Run();
    oGuide = distance.GetCCvParam();
    oProfilePoint = candidate;
    found = distance.GetDistance();
    if (found <= tolerance)
      break;
  }
  return found;
}

bool KORFrFProfileMk2::FrameParameter(KORGeoFactory* iFactory, KORFrFCompositeCurve* iGuide,
                                      KORFrFMovingFrame* iFrame, const KORFrFCCvParam& iGuideParam,
                                      const KORMathPoint& iGuidePoint, double& oW) const
{
  KORFrFCompositeCurve* master = iFrame->GetCcvMasterGuide();
  KORFrFCompositeCurveMapping* mapping = iFrame->GetMapping();
  if (iGuide == master && mapping)
  {
    oW = mapping->InvEval(iGuideParam);
    return true;
  }
  long status = 0;
  oW = iFrame->Project(iFactory, iGuidePoint, status);
  if (status != 0 && oW >= 0.)
    return true;
  if (!master || !mapping)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "ComputeIntersectAxis", "KORFrFCompositeCurveMapping");
  long index = 0;
  KORCrvParam param;
  KORMathPoint point = iGuidePoint;
  ComputeDistanceMinPtCcv(iFactory, master, point, index, param);
  oW = mapping->InvEval(index, &param);
  return false;
}

void KORFrFProfileMk2::PlaceAxis(KORFrFMovingFrame* iFrame, double iW, const KORMathPoint& iOrigin)
{
  KORMathAxis axis;
  iFrame->GetAxisSystem(std::clamp(iW, 0., 1.), axis);
  axis.SetOrigin(iOrigin);
  _Axis = std::make_unique<KORMathAxis>(axis);
}

unsigned char KORFrFProfileMk2::PlaceOnGuide(KORGeoFactory* iFactory, KORFrFCompositeCurve* iGuide,
                                             KORFrFMovingFrame* iFrame, double& oW, bool iCrossPlane)
{
  FrFPlacementCheck(iGuide, iFrame, iCrossPlane ? "ComputeMinDistanceAxis" : "ComputeIntersectAxis");
  KORGeoFactory* factory = iFactory ? iFactory : _Factory;
  const double tolerance = factory->GetResolution(KORResolutionC0);
  KORFrFCCvParam guideParam;
  KORMathPoint profilePoint;
  NearestGuideParameter(factory, iGuide, guideParam, profilePoint, iCrossPlane);
  KORMathPoint s = FrFPlacementPoint(iGuide, guideParam);
  bool result = true;
  // A guide point off the profile's plane: not found, unless the guide crosses the plane.
  if (IsOffPlane(s, tolerance))
    result = iCrossPlane && IntersectGuideWithPlane(factory, iGuide, profilePoint, guideParam, s);
  double w = 0.;
  result = FrameParameter(factory, iGuide, iFrame, guideParam, s, w) && result;
  PlaceAxis(iFrame, w, s);
  oW = std::clamp(w, 0., 1.);
  return result ? 1 : 0;
}

unsigned char KORFrFProfileMk2::ComputeIntersectAxis(KORGeoFactory* iFactory, KORFrFCompositeCurve* iGuide,
                                                     KORFrFMovingFrame* iFrame, double& oW)
{
  return PlaceOnGuide(iFactory, iGuide, iFrame, oW, false);
}

unsigned char KORFrFProfileMk2::ComputeIntersectAxis(KORGeoFactory* iFactory, KORFrFCompositeCurve* iGuide,
                                                     KORFrFMovingFrame* iFrame)
{
  double w = 0.;
  return ComputeIntersectAxis(iFactory, iGuide, iFrame, w);
}

bool KORFrFProfileMk2::IntersectGuideWithPlane(KORGeoFactory* iFactory, KORFrFCompositeCurve* iGuide,
                                               const KORMathPoint& iProfilePoint, KORFrFCCvParam& oGuide,
                                               KORMathPoint& oPoint) const
{
  const FrFPlacementPlaneSurface plane(iFactory, *_Plane);
  bool found = false;
  try
  {
    KORFrFIntersectionCcvSur intersection(iFactory, iGuide, plane.Get(), ADVANCED);
    intersection.SetWorkingDomain(0, iGuide->GetNumberOfCurves() - 1);
    intersection.Run();
    double best = 1. / KOREpsg;
    intersection.BeginningPoint();
    while (intersection.NextPointInDomain())
    {
      const KORFrFCCvParam param = intersection.GetCcvParam();
      KORMathPoint point;
      KORMathVector tangent;
      iGuide->Eval(param, KORCrvEvalCommand::EvalUpToFirstDerivative, &point, &tangent, nullptr, nullptr);
      if (tangent.Norm() < KOREpsg)
        continue;
      tangent.Normalize();
      const double distance = std::fabs((iProfilePoint - point) * tangent);
      if (distance >= best)
        continue;
      best = distance;
      oGuide = param;
      oPoint = point;
      found = true;
    }
  }
  catch (const KORFrFOpeInputError&)
  {
    // No crossing the intersection can report: the placement keeps the nearest point.
  }
  return found;
}

unsigned char KORFrFProfileMk2::ComputeMinDistanceAxis(KORGeoFactory* iFactory, KORFrFCompositeCurve* iGuide,
                                                       KORFrFMovingFrame* iFrame, double& oW)
{
  return PlaceOnGuide(iFactory, iGuide, iFrame, oW, true);
}

unsigned char KORFrFProfileMk2::ComputeProjectAxis(KORGeoFactory* iFactory, KORFrFCompositeCurve* iGuide,
                                                   KORFrFMovingFrame* iFrame, KORFrFCCvParam& oFrameParam,
                                                   KORFrFCCvParam& oGuideParam)
{
  if (!_InitCcv)
    KORFrFRaise(0x20018, __FILE__, __LINE__);
  FrFPlacementCheck(iGuide, iFrame, "ComputeProjectAxis");
  // Checked first: nothing is computed for a guide the frame does not follow.
  if (iGuide != iFrame->GetCcvMasterGuide())
    KORFrFRaise(0x20018, __FILE__, __LINE__);
  KORGeoFactory* factory = iFactory ? iFactory : _Factory;
  KORFrFDistanceMinCcvCcv distance(factory, _InitCcv, iGuide);
  distance.Run();
  const KORFrFCCvParam g = *distance.GetResultingCCVParam(2);
  const KORMathPoint p = FrFPlacementPoint(_InitCcv, *distance.GetResultingCCVParam(1));
  KORFrFCCvParam frameParam = g;
  double best = p.DistanceTo(FrFPlacementPoint(iGuide, g));
  long count = 0;
  KORFrFCCvParam* projections = nullptr;
  iFrame->Project(factory, p, count, projections);
  const std::unique_ptr<KORFrFCCvParam[]> owned(projections);
  for (long k = 0; k < count; ++k)
  {
    const double d = p.DistanceTo(FrFPlacementPoint(iGuide, projections[k]));
    if (d >= best)
      continue;
    best = d;
    frameParam = projections[k];
  }
  KORMathAxis axis;
  iFrame->GetAxisSystem(frameParam, axis);
  axis.SetOrigin(FrFPlacementPoint(iGuide, frameParam));
  _Axis = std::make_unique<KORMathAxis>(axis);
  oFrameParam = frameParam;
  oGuideParam = frameParam;
  return 1;
}
