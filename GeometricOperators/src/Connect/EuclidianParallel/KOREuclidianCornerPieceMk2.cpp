#include "KOREuclidianCornerPieceMk2.h"

#include "Analysis/KOREquationUse.h"
#include "Connect/Framework/KORConnectComputer.h"
#include "KOREuclidianCornerInterpol.h"
#include "KOREuclidianCornerTool.h"
#include "KORGeoFactory.h"
#include "KORGeoOpeThrow.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORPoint.h"
#include "KORSurface.h"

KOREuclidianCornerPieceMk2::KOREuclidianCornerPieceMk2(KORGeoFactory* iFactory, const KORConnectSupport& iPointSupport,
                                                       const KORConnectSupport& iSurfaceSupport,
                                                       const KORMathSetOfPointsNDWithVectors& iTrack,
                                                       KORConnectComputer* iComputer,
                                                       const KOREuclidianCornerTool* iTool)
  : KORConnectPiecePtSurMk2(iFactory, iPointSupport, iSurfaceSupport, 5, iTrack.GetNumberOfPoints(), iComputer),
    _cornerTool(iTool)
{
  _tool = iTool;
  InterpolateTrack(iTrack, nullptr, nullptr);
  CreateSupportCurves();
}

KOREuclidianCornerPieceMk2::~KOREuclidianCornerPieceMk2() = default;

void KOREuclidianCornerPieceMk2::InterpolateTrack(const KORMathSetOfPointsNDWithVectors& iTrack, const double*,
                                                  const double*)
{
  KORMathPoint p;
  Record(0)->description.point->GetMathPoint(p);
  KORSurface* surface = Record(1)->description.surface;
  const KOREquationUse<KORSurface> use(surface);
  const KORMathFunctionXY* s[3] = {};
  surface->GetGlobalEquation(s[0], s[1], s[2]);
  KOREuclidianCornerInterpol interpolation(p, s, _cornerTool->GetRadius(), _computer->GetSystem(),
                                           _computer->GetDomain(), 0.1 * _factory->GetResolution());
  interpolation.Run(iTrack, _parameters, _points, _first, _second);
}

void KOREuclidianCornerPieceMk2::Report(long, const KORCrvParam&, long, KORCrvParam&)
{
  KORGeoOpeThrowInternalError(0x20005, "KOREuclidianCornerPieceMk2::Report with these arguments");
}

long KOREuclidianCornerPieceMk2::CreateSurface(KORSurface*&, long&, const KORCrvParam&, const KORCrvParam&, long,
                                               long, KORGeometry*[4], KORCrvLimits[4])
{
  KORGeoOpeThrowInternalError(0x20005, "KOREuclidianCornerPieceMk2::CreateSurface");
}

long KOREuclidianCornerPieceMk2::CreateSurface(KORSurface*&, long&, const KORCrvParam&, const KORCrvParam&, long,
                                               long, KORGeometry*[4])
{
  KORGeoOpeThrowInternalError(0x20005, "KOREuclidianCornerPieceMk2::CreateSurface");
}
