#include "Connect/Chamfer/KORChamferPieceSurSurMk2.h"

#include "Analysis/KOREquationUse.h"
#include "KORChamferInterpol.h"
#include "KORChamferTwistedZones.h"
#include "Connect/Framework/KORConnectComputer.h"
#include "Connect/Marching/KORConnectEvaluation.h"
#include "KORChamferTool.h"
#include "KORGeoFactory.h"
#include "KORMathConstants.h"
#include "KORMathSetOfLongs.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORSurface.h"

#include <memory>

KORChamferPieceSurSurMk2::KORChamferPieceSurSurMk2(KORGeoFactory* iFactory, const KORConnectSupport& iSupport0,
                                                   const KORConnectSupport& iSupport1,
                                                   const KORMathSetOfPointsNDWithVectors& iTrack,
                                                   KORConnectComputer* iComputer, const KORChamferTool* iTool)
  : KORConnectPieceSurSurMk2(iFactory, iSupport0, iSupport1, 10, iTrack.GetNumberOfPoints(), iComputer),
    _chamferTool(iTool)
{
  _tool = iTool;
  InterpolateTrack(iTrack, nullptr, nullptr);
  OrientSupports();
  CreateSupportCurves();
  KORMathSetOfPointsND* zones = nullptr;
  KORMathSetOfLongs* kinds = nullptr;
  const KORConnectPieceSupport* records[2] = {Record(0), Record(1)};
  if (FindChamferTwistedZones(_points, _first, _second, _parameters, records[0]->description.surface,
                              records[1]->description.surface, records[0]->description.orientation,
                              records[1]->description.orientation, _factory->GetResolution(), &zones, &kinds))
  {
    const std::unique_ptr<KORMathSetOfPointsND> zonesGo(zones);
    const std::unique_ptr<KORMathSetOfLongs> kindsGo(kinds);
    _twistCode = kinds->GetNumberOfLongs() > 0 ? kinds->GetLong(0) : 0;
  }
  DumpTrackOnDebug(iTrack);
}

KORChamferPieceSurSurMk2::~KORChamferPieceSurSurMk2() = default;

void KORChamferPieceSurSurMk2::InterpolateTrack(const KORMathSetOfPointsNDWithVectors& iTrack, const double*,
                                                const double*)
{
  KORSurface* surfaces[2] = {Record(0)->description.surface, Record(1)->description.surface};
  const KOREquationUse<KORSurface> use1(surfaces[0]);
  const KOREquationUse<KORSurface> use2(surfaces[1]);
  const KORMathFunctionXY* first[3] = {};
  const KORMathFunctionXY* second[3] = {};
  surfaces[0]->GetGlobalEquation(first[0], first[1], first[2]);
  surfaces[1]->GetGlobalEquation(second[0], second[1], second[2]);
  KORChamferInterpol interpolation(first, second, _computer->GetSystem(), _computer->GetDomain(),
                                   0.1 * _factory->GetResolution());
  interpolation.Run(iTrack, _parameters, _points, _first, _second);
}

long KORChamferPieceSurSurMk2::OrientSupports()
{
  KORConnectPieceSupport* records[2] = {Record(0), Record(1)};
  const long n = GetNumberOfSamples();
  if (n < 1)
    return records[0]->orientation;
  const long m = n / 2;
  const double* x = _points.GetPoint(m);
  const double* d = _first.GetPoint(m);
  KORMathVector normals[2];
  for (int s = 0; s < 2; ++s)
  {
    const KORSurface& surface = *records[s]->description.surface;
    normals[s] = static_cast<double>(records[s]->description.orientation) *
                 KORMathVector(KORSurfaceNormalAt(surface, KORSurParamAt(surface, x[2 * s], x[2 * s + 1])));
  }
  const KORMathDirection along(normals[0] ^ normals[1]);
  const double e = along * KORMathVector(d[4], d[5], d[6]);
  const double c = along * KORMathVector(d[7], d[8], d[9]);
  records[0]->orientation = (e > KOREpsg || (e >= -KOREpsg && c > 0.0)) ? 1 : -1;
  records[1]->orientation = (c > KOREpsg || (c >= -KOREpsg && e > 0.0)) ? -1 : 1;
  return records[0]->orientation;
}

long KORChamferPieceSurSurMk2::GetOrientation(long iSupport) const
{
  if (iSupport != 2)
    return KORConnectPieceSurSurMk2::GetOrientation(iSupport);
  switch (_parameters.IsMonotonousAlong(0))
  {
  case 1:
    return 2;
  case 2:
    return -2;
  default:
    return 0;
  }
}

bool KORChamferPieceSurSurMk2::TwistedSurface(const KORCrvParam&, const KORCrvParam&, long, long& oCode)
{
  oCode = _twistCode;
  return oCode != 0;
}
