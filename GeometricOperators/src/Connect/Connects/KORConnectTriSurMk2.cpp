#include "Frame/KORCurveEvaluation.h"
#include "Connect/Marching/KORConnectEvaluation.h"
#include "Connect/Connects/KORConnectTriSurMk2.h"

#include "Frame/KORCurveTypeCodes.h"
#include "Connect/Framework/KORConnectComputerFactories.h"
#include "Connect/Framework/KORConnectInit.h"
#include "Connect/Framework/KORConnectTrackBuild.h"
#include "KORCurve.h"
#include "KORGeoFactory.h"
#include "KORGeoOpeThrow.h"
#include "KORMathPoint.h"
#include "KORPCurve.h"
#include "KORSurParam.h"
#include "KORSurface.h"

#include <memory>

KORConnectTriSurMk2::KORConnectTriSurMk2(KORGeoFactory* iFactory, const KORConnectToolKit& iKit,
                                         KORSurface* iSurface1, long iOrientation1, KORSurface* iSurface2,
                                         long iOrientation2, KORSurface* iSurface3, long iOrientation3)
  : KORConnectMk2(iFactory, iKit, 7)
{
  KORSurface* surfaces[3] = {iSurface1, iSurface2, iSurface3};
  const long orientations[3] = {iOrientation1, iOrientation2, iOrientation3};
  for (int i = 0; i < 3; ++i)
  {
    _supports[i].surface = surfaces[i];
    _supports[i].orientation = orientations[i];
    TakeUse(surfaces[i]);
  }
  const double resolution = iFactory->GetResolution();
  _squareResolution = resolution * resolution;
}

KORConnectTriSurMk2::~KORConnectTriSurMk2() = default;

void KORConnectTriSurMk2::SetCommonCurves(long iCount1, long iCount2, KORCurve** iCurves1, KORCurve** iCurves2,
                                          const KORCrvLimits* iLimits1, const KORCrvLimits* iLimits2)
{
  if (iCount1 < 0 || iCount1 > MaxCommonCurves || iCount2 < 0 || iCount2 > MaxCommonCurves)
    KORGeoOpeThrowInputError(0x20003, "Number of common curves", "SetCommonCurves", "KORConnect");
  if ((iCount1 > 0 && (!iCurves1 || !iLimits1)) || (iCount2 > 0 && (!iCurves2 || !iLimits2)))
    KORGeoOpeThrowInputError(0x2000b, "KORConnect", "KORCurve");
  for (long i = 0; i < iCount1; ++i)
  {
    if (!iCurves1[i])
      KORGeoOpeThrowInputError(0x2000b, "KORConnect", "KORCurve");
  }
  for (long i = 0; i < iCount2; ++i)
  {
    if (!iCurves2[i])
      KORGeoOpeThrowInputError(0x2000b, "KORConnect", "KORCurve");
  }
  auto keep = [](long iCount, KORCurve** iCurves, const KORCrvLimits* iLimits, KORCurve** oCurves,
                 KORCrvParam* oParams) {
    for (long i = 0; i < iCount; ++i)
    {
      oCurves[i] = iCurves[i];
      oParams[i] = KORCrvParam(0.5, iLimits[i]);
      oParams[i].SetReference(iCurves[i]->GetParamReference());
    }
  };
  keep(iCount1, iCurves1, iLimits1, _curves1, _params1);
  keep(iCount2, iCurves2, iLimits2, _curves2, _params2);
}

bool KORConnectTriSurMk2::CanRun()
{
  if (_startPoints)
    return true;
  const long pairs[3][2] = {{0, 1}, {0, 2}, {1, 2}};
  for (const auto& pair : pairs)
  {
    const KORConnectSupport& first = _supports[pair[0]];
    const KORConnectSupport& second = _supports[pair[1]];
    if (first.surface == second.surface &&
        KORConnectSurfaceLimits(first).IsIntersecting(KORConnectSurfaceLimits(second)))
      return false;
  }
  return true;
}

KORConnectComputer* KORConnectTriSurMk2::BuildComputer()
{
  return CreateTriSurComputer(_kit, GetFactory(), _supports, _startPoints.get(), _startValue, _curves1, _curves2,
                              _params1, _params2, _startFlag);
}

KORConnectPieceMk2* KORConnectTriSurMk2::BuildPiece(KORMathSetOfPointsNDWithVectors& iTrack)
{
  return KORBuildConnectPiece(_kit.triSurPiece, GetFactory(), &_supports[0], &_supports[1], &_supports[2], iTrack,
                              GetComputer(), nullptr);
}

KORBoolean KORConnectTriSurMk2::ReportInit(KORPCurve* iPCurve, long iSupport, double* ioPoint, double* ioParam,
                                           KORBoolean* oOut)
{
  if (!iPCurve || !iPCurve->IsATypeOf(KORCurveTypeCode::PCurve) || !ioPoint || !ioParam || !_kit.triSurInit)
    return 0;
  const long which = iSupport == 0 || iSupport == 1 ? iSupport : 2;
  KORTriSurInitArgs args;
  for (int i = 0; i < 3; ++i)
  {
    args.surface[i] = _supports[i].surface;
    args.surface[i]->GetLimits(args.limits[i]);
    args.orientation[i] = _supports[i].orientation;
  }
  args.pcurve = iPCurve;
  iPCurve->GetLimits(args.curveLimits);
  args.which = which;
  const std::unique_ptr<KORConnectInit> system(_kit.triSurInit(args));
  if (!system)
    return 0;

  // The two other supports in increasing order; the p-curve's parameter takes the place of its
  // support's pair.
  const long others[2] = {which == 0 ? 1L : 0L, which == 2 ? 1L : 2L};
  double x[6];
  long k = 0;
  for (long s = 0; s < 3; ++s)
  {
    if (s == which)
      x[k++] = *ioParam;
    else
    {
      x[k++] = ioPoint[2 * s];
      x[k++] = ioPoint[2 * s + 1];
    }
  }
  x[5] = ioPoint[6];
  if (!system->Reconverge(x))
    return 0;

  // Where the unknowns of each support moved to in x.
  auto pairIndex = [which](long iSupport) { return iSupport < which ? 2 * iSupport : 2 * iSupport - 1; };
  auto pointOf = [this](long iSupport, double iU, double iV) {
    KORSurParam param;
    _supports[iSupport].surface->CreateParam(iU, iV, param);
    return KORPointAt(*_supports[iSupport].surface, param);
  };
  bool small = true;
  for (long s : others)
  {
    const KORMathPoint before = pointOf(s, ioPoint[2 * s], ioPoint[2 * s + 1]);
    const KORMathPoint after = pointOf(s, x[pairIndex(s)], x[pairIndex(s) + 1]);
    small = small && before.SquareDistanceTo(after) < _squareResolution;
  }
  const KORCrvParam oldParam = iPCurve->CreateParam(*ioParam);
  const KORCrvParam newParam = iPCurve->CreateParam(x[which == 0 ? 0 : which == 1 ? 2 : 4]);
  small = small && KORPointAt(*iPCurve, oldParam).SquareDistanceTo(KORPointAt(*iPCurve, newParam)) < _squareResolution;
  if (oOut)
    *oOut = small ? 1 : 0;

  *ioParam = newParam.GetParam();
  const KORSurParam onPCurve = KORUVAt(iPCurve, newParam);
  ioPoint[2 * which] = onPCurve.GetParamU();
  ioPoint[2 * which + 1] = onPCurve.GetParamV();
  for (long s : others)
  {
    ioPoint[2 * s] = x[pairIndex(s)];
    ioPoint[2 * s + 1] = x[pairIndex(s) + 1];
  }
  ioPoint[6] = x[5];
  if (small)
  {
    auto start = std::make_unique<KORMathSetOfPointsND>(7);
    start->AddPoint(ioPoint);
    ReplaceInitPoints(std::move(start));
  }
  return 1;
}
