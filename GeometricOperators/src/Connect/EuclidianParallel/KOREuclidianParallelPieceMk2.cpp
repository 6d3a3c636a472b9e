#include "KOREuclidianParallelPieceMk2.h"

#include "Analysis/KOREquationUse.h"
#include "Connect/Framework/KORConnectComputer.h"
#include "KOREuclidianParallelInterpol.h"
#include "KOREuclidianParallelTool.h"
#include "KORCurve.h"
#include "KORGeoFactory.h"
#include "KORGeoOpeThrow.h"
#include "KORMathConstants.h"
#include "KORMathHermiteQuintic.h"
#include "KORMathInterval.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORSurface.h"

#include <cmath>

namespace
{
constexpr const char* kParallelReportRefusal = "KOREuclidianParallelPieceMk2::Report with these arguments";
}

KOREuclidianParallelPieceMk2::KOREuclidianParallelPieceMk2(KORGeoFactory* iFactory,
                                                           const KORConnectSupport& iGuideSupport,
                                                           const KORConnectSupport& iSurfaceSupport,
                                                           const KORMathSetOfPointsNDWithVectors& iTrack,
                                                           KORConnectComputer* iComputer,
                                                           const KOREuclidianParallelTool* iTool)
  : KORConnectPieceCrvSurMk2(iFactory, iGuideSupport, iSurfaceSupport, 9, iTrack.GetNumberOfPoints(), iComputer),
    _parallelTool(iTool)
{
  _tool = iTool;
  InterpolateTrack(iTrack, nullptr, nullptr);
  CreateCurveSupportCurve(0, 0, false);
  CreateSupportCurves();
}

KOREuclidianParallelPieceMk2::~KOREuclidianParallelPieceMk2() = default;

void KOREuclidianParallelPieceMk2::InterpolateTrack(const KORMathSetOfPointsNDWithVectors& iTrack, const double*,
                                                    const double*)
{
  KORCurve* guide = Record(0)->description.curve;
  KORSurface* surface = Record(1)->description.surface;
  const KOREquationUse<KORCurve> guideUse(guide);
  const KOREquationUse<KORSurface> surfaceUse(surface);
  const KORMathFunctionX* c[3] = {};
  guide->GetGlobalEquation(c[0], c[1], c[2]);
  const KORMathFunctionXY* s[3] = {};
  surface->GetGlobalEquation(s[0], s[1], s[2]);
  KOREuclidianParallelInterpol interpolation(c, s, _parallelTool->GetRadiusFunction(), _computer->GetSystem(),
                                             _computer->GetDomain(), 0.1 * _factory->GetResolution());
  interpolation.Run(iTrack, _parameters, _points, _first, _second);
  for (long support = 0; support < 2; ++support)
    Record(support)->orientation = Record(support)->description.orientation;
}

double KOREuclidianParallelPieceMk2::GuideToTrack(double iT) const
{
  const long n = GetNumberOfSamples();
  double x = iT;
  long arc = 0;
  for (;; ++arc)
  {
    const double b0 = _points.GetPoint(arc)[0];
    const double b1 = _points.GetPoint(arc + 1)[0];
    for (double bound : {b0, b1})
      if (std::fabs(bound - x) < (bound + 1.0) * KOREpsg)
        x = bound;
    const bool sameSide = (b0 < x && b1 < x) || (b0 > x && b1 > x);
    if (!sameSide)
      break;
    if (arc + 2 >= n)
      KORGeoOpeThrowInternalError(0x20005, kParallelReportRefusal);
  }
  const double length = ArcLength(arc);
  const double* p0 = _points.GetPoint(arc);
  const double* p1 = _points.GetPoint(arc + 1);
  const KORMathQuinticX quintic =
    KORMathHermiteQuintic(p0[0] - x, _first.GetPoint(arc)[0], _second.GetPoint(arc)[0], p1[0] - x,
                          _first.GetPoint(arc + 1)[0], _second.GetPoint(arc + 1)[0], length);
  double root = 0.5 * length;
  quintic.SolveNewton(KORMathInterval(0.0, length), KORMathInterval(p0[0] - x, p1[0] - x), 0, root);
  return _parameters.GetPoint(arc)[0] + root;
}

void KOREuclidianParallelPieceMk2::Report(long iFromSupport, const KORCrvParam& iFrom, long iTo, KORCrvParam& oTo)
{
  if (iFromSupport == 1 && iTo == 0)
  {
    double t = 0.0;
    ReportOnTrack(1, iFrom, t);
    long arc = 0;
    double offset = 0.0;
    LocateTrackParam(t, arc, offset);
    Record(0)->description.curve->CreateParam(QuinticValue(arc, 0, offset), oTo);
    return;
  }
  if (iFromSupport == 0 && iTo == 1 && GetNumberOfSamples() >= 2)
  {
    ReportOnSupport(GuideToTrack(iFrom.GetParam()), 1, oTo);
    return;
  }
  KORConnectPieceMk2::Report(iFromSupport, iFrom, iTo, oTo);
}

long KOREuclidianParallelPieceMk2::CreateSurface(KORSurface*&, long&, const KORCrvParam&, const KORCrvParam&, long,
                                                 long, KORGeometry*[4], KORCrvLimits[4])
{
  return 0;
}

long KOREuclidianParallelPieceMk2::CreateSurface(KORSurface*&, long&, const KORCrvParam&, const KORCrvParam&, long,
                                                 long, KORGeometry*[4])
{
  return 0;
}
