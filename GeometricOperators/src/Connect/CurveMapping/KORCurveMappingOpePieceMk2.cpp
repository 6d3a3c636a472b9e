#include "KORCurveMappingOpePieceMk2.h"

#include "Connect/Framework/KORConnectComputer.h"
#include "KORCurve.h"
#include "KORCurveMappingOpeTool.h"
#include "KORGeoFactory.h"
#include "KORGeoOpeThrow.h"
#include "KORMathCleverInterpol.h"
#include "KORMathSetOfPointsNDWithVectors.h"

#include <algorithm>

namespace
{
// The consecutive tangents of a track whose (u, v) parts point against each other.
long KORMappingTurnBacks(const KORMathSetOfPointsNDWithVectors& iTrack)
{
  long count = 0;
  for (long i = 1; i < iTrack.GetNumberOfPoints(); ++i)
  {
    const double* a = iTrack.GetVector(i - 1);
    const double* b = iTrack.GetVector(i);
    if (!(a[1] * b[1] + a[2] * b[2] >= 0.0))
      ++count;
  }
  return count;
}
} // namespace

KORCurveMappingOpePieceMk2::KORCurveMappingOpePieceMk2(KORGeoFactory* iFactory,
                                                       const KORConnectSupport& iCurveSupport,
                                                       const KORConnectSupport& iSurfaceSupport,
                                                       const KORMathSetOfPointsNDWithVectors& iTrack,
                                                       KORConnectComputer* iComputer,
                                                       const KORCurveMappingOpeTool* iTool)
  : KORConnectPieceCrvSurMk2(iFactory, iCurveSupport, iSurfaceSupport, 3, iTrack.GetNumberOfPoints(), iComputer)
{
  _tool = iTool;
  if (KORMappingTurnBacks(iTrack) != 0)
    KORGeoOpeThrowInputError(0x20001, "CurveMapping");
  InterpolateTrack(iTrack, nullptr, nullptr);
  CreateSupportCurves();
}

KORCurveMappingOpePieceMk2::~KORCurveMappingOpePieceMk2() = default;

void KORCurveMappingOpePieceMk2::InterpolateTrack(const KORMathSetOfPointsNDWithVectors& iTrack, const double*,
                                                  const double*)
{
  // The interpolator's tolerance is a squared length.
  const double tolerance = 0.1 * _factory->GetResolution();
  KORMathCleverInterpol interpolation(3, _computer->GetSystem(), _computer->GetDomain(), tolerance * tolerance, 0.0);
  interpolation.Run(iTrack, _parameters, _points, _first, _second);
}

void KORCurveMappingOpePieceMk2::CreateSupportCurves()
{
  const long n = GetNumberOfSamples();
  KORConnectPieceSupport* record = Record(0);
  KORCurve* input = record->description.curve;
  if (n < 1 || !input)
    return;
  // The curve support is the input p-curve itself.
  record->pcurve = input;
  record->supportCurve = input;
  const double first = _points.GetPoint(0)[0];
  const double last = _points.GetPoint(n - 1)[0];
  input->CreateParam(std::min(first, last), record->startParam);
  input->CreateParam(std::max(first, last), record->endParam);
  // The image runs in the surface's parameters, which an interpolated circle's 3D samples would not.
  KORSurfaceCurveRules rules;
  rules.circleAllowed = false;
  rules.pairs = KORInterpolationPairs::CurveSupport;
  CreateSurfaceSupportCurve(1, rules);
}

void KORCurveMappingOpePieceMk2::GetSupportCurveLimits(KORCrvParam& oStart, KORCrvParam& oEnd, long& oOrientation,
                                                       long iSupport)
{
  const long n = GetNumberOfSamples();
  if (iSupport == 0)
  {
    const double first = _points.GetPoint(0)[0];
    const double last = _points.GetPoint(n - 1)[0];
    oOrientation = last > first ? 1 : -1;
    KORCurve* input = Record(0)->description.curve;
    input->CreateParam(first, oStart);
    input->CreateParam(last, oEnd);
    return;
  }
  oOrientation = 1;
  SupportCurveLimits(1, oStart, oEnd);
}
