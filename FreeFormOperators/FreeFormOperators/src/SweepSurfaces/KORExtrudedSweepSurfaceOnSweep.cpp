#include "KORExtrudedSweepSurface.h"

#include "KORCreateDistance.h"
#include "KORCrvEvalCommand.h"
#include "KORCurve.h"
#include "KORDistanceMinPtCrv.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCompositeCurveMapping.h"
#include "KORFrFCoupling.h"
#include "KORFrFMovingFrame.h"
#include "KORFrFOpeInputError.h"
#include "KORFrFSweepShape.h"
#include "KORGeoFactory.h"
#include "KORMathConstants.h"
#include "KORMathTransformation.h"
#include "KORPLine.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurface.h"

#include <cmath>

namespace
{
// The iso curve of the sweep surface at one relative profile position, removed with the walker.
struct SweepSurfacesIsoCurve
{
  KORGeoFactory* factory = nullptr;
  KORPLine* line = nullptr;
  double relative = 0.;
  double built = 0.;

  ~SweepSurfacesIsoCurve() { Clear(); }
  void Clear()
  {
    if (line)
      factory->Remove(line, KORITOVContainer::KORRemoveObjectOnly);
    line = nullptr;
  }
};

KORPLine* SweepSurfacesIsoLine(KORGeoFactory* iFactory, KORSurface* iSurface, const double iBox[4], double iRelative)
{
  const double v = iBox[1] + iRelative * (iBox[3] - iBox[1]);
  KORSurParam start;
  KORSurParam end;
  iSurface->CreateParam(iBox[0], v, start);
  iSurface->CreateParam(iBox[2], v, end);
  return iFactory->CreatePLine(start, end, iSurface);
}

bool SweepSurfacesIsDegenerate(const KORPLine* iLine, double iResolution)
{
  KORCrvLimits limits;
  iLine->GetLimits(limits);
  const KORMathPoint start = iLine->EvalPoint(limits.GetStartParam());
  const KORMathPoint end = iLine->EvalPoint(limits.GetEndParam());
  const KORMathPoint middle = iLine->EvalPoint(KORCrvParam(0.5, limits));
  return start.DistanceTo(end) <= iResolution && start.DistanceTo(middle) <= iResolution;
}

// Relative position of a corner along one side: 0 at the start that the orientation makes first.
double SweepSurfacesCornerSide(bool iAtStart, int iOrientation)
{
  return (iAtStart == (iOrientation > 0)) ? 0. : 1.;
}
} // namespace

void KORExtrudedSweepSurface::GetEquivalentPointsOnSweep(long iCount, const KORCrvParam* iProfileParams,
                                                         const KORCrvParam* iGuideParams, KORSurParam* oParams)
{
  KORSurLimits limits;
  _sweepSurface->GetLimits(limits);
  double box[4];
  limits.GetExtremities(box[0], box[1], box[2], box[3]);
  if (!_shape || !_profile || !_guide)
    return;
  if (KORFrFCoupling* coupling = _shape->GetCoupling())
    coupling->SetPreviousPointMemorization(0);
  if (_shape->GetWorkingDomain() != _domain)
    _shape->SetWorkingDomain(_domain);

  double g0 = 0., g1 = 0., p0 = 0., p1 = 0.;
  _guide->GetOneCrvLimits(_guideIndex).GetExtremities(g0, g1);
  _profile->GetOneCrvLimits(_profileIndex).GetExtremities(p0, p1);
  KORCurve* guideCurve = _guide->GetOneCurve(_guideIndex);
  KORCurve* profileCurve = _profile->GetOneCurve(_profileIndex);
  const double resolution = _factory->GetResolution();

  SweepSurfacesIsoCurve iso;
  iso.factory = _factory;
  double isoProfile = 0.;
  for (long i = 0; i < iCount; ++i)
  {
    const double g = iGuideParams[i].GetParam();
    const double p = iProfileParams[i].GetParam();
    const bool guideStart = std::fabs(g - g0) <= KOREpsg;
    const bool guideEnd = std::fabs(g - g1) <= KOREpsg;
    const bool profileStart = std::fabs(p - p0) <= KOREpsg;
    const bool profileEnd = std::fabs(p - p1) <= KOREpsg;
    if ((guideStart || guideEnd) && (profileStart || profileEnd))
    {
      const double ru = SweepSurfacesCornerSide(guideStart, _guideOrientation);
      const double rv = SweepSurfacesCornerSide(profileStart, _profileOrientation);
      _sweepSurface->CreateParam(box[0] + ru * (box[2] - box[0]), box[1] + rv * (box[3] - box[1]), oParams[i]);
      continue;
    }

    // The sweep parameter of the guide point.
    KORFrFMovingFrame* frame = _shape->GetMovingFrame();
    double w = 0.;
    if (frame && _shape->IsSpine())
    {
      long status = 0;
      w = frame->Project(_factory, guideCurve->EvalPoint(iGuideParams[i]), status);
    }
    else if (frame && frame->GetMapping())
      w = frame->GetMapping()->InvEval(_guideIndex, &iGuideParams[i]);

    double l = (p1 != p0) ? (p - p0) / (p1 - p0) : 0.;
    if (!_implicitProfile && _shape->GetProfile())
    {
      KORFrFCCvParam given(_profileIndex, iProfileParams[i], p);
      KORFrFCCvParam moved;
      _shape->ComputeNewProfileParameter(given, moved);
      l = (box[3] != box[1]) ? (moved.GetCrvParam().GetParam() - box[1]) / (box[3] - box[1]) : 0.;
    }
    if (!(l >= -KOREpsg && l <= 1. + KOREpsg))
      KORFrFRaise(0x20008, __FILE__, __LINE__, "computed profile parameter for topology tracing");

    if (!iso.line || isoProfile != p)
    {
      iso.Clear();
      iso.relative = l;
      iso.built = l;
      iso.line = SweepSurfacesIsoLine(_factory, _sweepSurface, box, l);
      if (SweepSurfacesIsDegenerate(iso.line, resolution))
      {
        iso.Clear();
        iso.built = l >= 0.5 ? l - 0.1 : l + 0.1;
        iso.line = SweepSurfacesIsoLine(_factory, _sweepSurface, box, iso.built);
      }
      isoProfile = p;
    }

    KORMathPoint point;
    KORMathTransformation transformation;
    if (_shape->GetTransformation(w, transformation))
      point = transformation * profileCurve->EvalPoint(iProfileParams[i]);
    else if (KORCurve** sections = _shape->GetAllProfiles(w, _factory))
    {
      point = sections[_profileIndex]->EvalPoint(iProfileParams[i]);
      for (long k = 0; k < _shape->GetNumberOfSurfaces(); ++k)
        _factory->Remove(sections[k], KORITOVContainer::KORRemoveObjectOnly);
      delete[] sections;
    }

    KORDistanceMinPtCrv* distance = CreateDistanceMin(_factory, point, iso.line);
    const KORCrvParam nearest = distance->GetCrvParam();
    Remove(distance);
    iso.line->EvalUV(nearest, KORCrvEvalCommand::EvalPoint, &oParams[i], nullptr, nullptr, nullptr);
    if (iso.built != iso.relative)
      oParams[i].SetParamV(box[1] + iso.relative * (box[3] - box[1]));
  }
}
