#include "KORConstantFilletPiecePtSurMk2.h"

#include "Connect/Framework/KORConnectComputer.h"
#include "Connect/Framework/KORConnectTrackBuild.h"
#include "Frame/KORCurveTypeCodes.h"
#include "KORConstantFilletPtSurInterpolator.h"
#include "KORConstantFilletTool.h"
#include "KORCurve.h"
#include "KORFilletSurfaceCreation.h"
#include "KORFilletTwistSearch.h"
#include "Connect/Geometry/KORFilletSupportEquation.h"
#include "KORGeoFactory.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORPoint.h"
#include "KORSurface.h"

KORConstantFilletPiecePtSurMk2::KORConstantFilletPiecePtSurMk2(KORGeoFactory* iFactory,
                                                               const KORConnectSupport& iPointSupport,
                                                               const KORConnectSupport& iSurfaceSupport,
                                                               KORMathSetOfPointsNDWithVectors* iTrack,
                                                               KORConnectComputer* iComputer,
                                                               const KORConstantFilletTool* iTool)
  : KORConnectPiecePtSurMk2(iFactory, iPointSupport, iSurfaceSupport, 12, iTrack->GetNumberOfPoints(), iComputer),
    _radius(iTool->GetRadius()), _resolution(iFactory->GetResolution())
{
  _tool = iTool;
  InterpolateTrack(*iTrack, nullptr, nullptr);
  CreateSupportCurves();
}

KORConstantFilletPiecePtSurMk2::~KORConstantFilletPiecePtSurMk2() = default;

void KORConstantFilletPiecePtSurMk2::InterpolateTrack(const KORMathSetOfPointsNDWithVectors& iTrack, const double*,
                                                      const double*)
{
  const KORConnectPieceSupport* point = Record(0);
  const KORConnectPieceSupport* surface = Record(1);
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
  point->description.point->GetCoord(x, y, z);
  const KORFilletSupportEquation equation(surface->description.surface);
  KORConstantFilletPtSurInterpolator interpolator(KORMathPoint(x, y, z), equation, surface->description.orientation,
                                                  _radius, _computer->GetSystem(), _computer->GetDomain(),
                                                  0.1 * _resolution, 1e-5);
  interpolator.Run(iTrack, _parameters, _points, _first, _second);
}

long KORConstantFilletPiecePtSurMk2::CreateSurface(KORSurface*& oSurface, long& oStatus, const KORCrvParam& iStart,
                                                   const KORCrvParam& iEnd, long iSupport, long iFlags,
                                                   KORGeometry* oBorders[4])
{
  if (NeedsSupportCurves())
    CreateSupportCurves();
  KORConnectPieceSupport* records[2] = {Record(0), Record(1)};
  KORFilletSurfaceSpec spec;
  spec.indices[0] = 2;
  spec.indices[1] = 5;
  spec.indices[2] = 8;
  spec.indices[3] = 11;
  spec.configuration = 2;
  spec.radius = _radius;
  spec.supports[0] = records[0]->description.point;
  spec.supports[1] = records[1]->description.surface;
  spec.orientations[0] = 0;
  spec.orientations[1] = static_cast<int>(records[1]->description.orientation);
  spec.contacts[0] = records[0]->description.point;
  spec.contacts[1] = records[1]->supportCurve;
  spec.reportSupport = 1;
  spec.pairBorders = true;
  KORCreateFilletPieceSurface(_factory, *this, records, spec, _surface, _creationStatus, iStart, iEnd, iSupport,
                              iFlags, oBorders);
  oSurface = _surface;
  oStatus = _creationStatus;
  return oStatus;
}

long KORConstantFilletPiecePtSurMk2::CreateSurface(KORSurface*& oSurface, long& oStatus, const KORCrvParam& iStart,
                                                   const KORCrvParam& iEnd, long iSupport, long iFlags,
                                                   KORGeometry* oBorders[4], KORCrvLimits oLimits[4])
{
  const long answer = CreateSurface(oSurface, oStatus, iStart, iEnd, iSupport, iFlags, oBorders);
  KORBorderLimits(oBorders, oLimits);
  return answer;
}

bool KORConstantFilletPiecePtSurMk2::TwistedSurface(const KORCrvParam& iStart, const KORCrvParam& iEnd, long,
                                                    long& oCode)
{
  oCode = KORFirstTwistedZoneKind(*this, iStart, iEnd, 1, _radius, 2, 5, 8, 11);
  return oCode != 0;
}
