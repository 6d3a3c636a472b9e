#include "KORConstantFilletPieceCrvCrvMk2.h"

#include "Connect/Framework/KORConnectComputer.h"
#include "Connect/Framework/KORConnectTrackBuild.h"
#include "Frame/KORCurveTypeCodes.h"
#include "KORConstantFilletCrvCrvInterpolator.h"
#include "KORConstantFilletTool.h"
#include "KORCurve.h"
#include "KORFilletCurveEquation.h"
#include "KORFilletSurfaceCreation.h"
#include "KORFilletTwistSearch.h"
#include "KORGeoFactory.h"
#include "KORMathConstants.h"
#include "KORMathSetOfPointsNDWithVectors.h"

namespace
{
KORMathVector UnitOf(const KORMathVector& iVector)
{
  const double length = iVector.Norm();
  return length > 0.0 ? iVector / length : iVector;
}
} // namespace

KORConstantFilletPieceCrvCrvMk2::KORConstantFilletPieceCrvCrvMk2(KORGeoFactory* iFactory,
                                                                 const KORConnectSupport& iSupport0,
                                                                 const KORConnectSupport& iSupport1,
                                                                 KORMathSetOfPointsNDWithVectors* iTrack,
                                                                 KORConnectComputer* iComputer,
                                                                 const KORConstantFilletTool* iTool)
  : KORConnectPieceCrvCrvMk2(iFactory, iSupport0, iSupport1, 12, iTrack->GetNumberOfPoints(), iComputer),
    _radius(iTool->GetRadius()), _resolution(iFactory->GetResolution())
{
  _tool = iTool;
  InterpolateTrack(*iTrack, nullptr, nullptr);
  CreateSupportCurves();
}

KORConstantFilletPieceCrvCrvMk2::~KORConstantFilletPieceCrvCrvMk2() = default;

void KORConstantFilletPieceCrvCrvMk2::InterpolateTrack(const KORMathSetOfPointsNDWithVectors& iTrack, const double*,
                                                       const double*)
{
  const KORFilletCurveEquation curve0(Record(0)->description.curve);
  const KORFilletCurveEquation curve1(Record(1)->description.curve);
  KORConstantFilletCrvCrvInterpolator interpolator(curve0, curve1, _radius, _computer->GetSystem(),
                                                   _computer->GetDomain(), 0.1 * _resolution, 1e-5);
  interpolator.Run(iTrack, _parameters, _points, _first, _second);
  ComputeSupportOrientations(iTrack);
}

long KORConstantFilletPieceCrvCrvMk2::ComputeSupportOrientations(const KORMathSetOfPointsNDWithVectors& iTrack)
{
  KORConnectPieceSupport* records[2] = {Record(0), Record(1)};
  const long n = iTrack.GetNumberOfPoints();
  if (n < 1)
    return records[0]->orientation;
  const double* middle = iTrack.GetPoint(n / 2);
  const KORFilletCurveEquation curve0(records[0]->description.curve);
  const KORFilletCurveEquation curve1(records[1]->description.curve);
  KORMathVector q1;
  KORMathVector d1;
  KORMathVector q2;
  KORMathVector d2;
  curve0.Eval(middle[0], 1, q1, &d1, nullptr);
  curve1.Eval(middle[1], 1, q2, &d2, nullptr);
  const KORMathVector c(middle[2], middle[3], middle[4]);
  const KORMathVector b = UnitOf(UnitOf(c - q1) ^ UnitOf(c - q2));
  const double k0 = b * d1;
  double k1 = b * d2;
  const double* first = iTrack.GetPoint(0);
  const double* last = iTrack.GetPoint(n - 1);
  if (first[1] > last[1])
    k1 = -k1;
  const double l = first[0] > last[0] ? -k0 : k0;
  records[0]->orientation = (l > KOREpsg || (l >= -KOREpsg && k1 > 0.0)) ? 1 : -1;
  records[1]->orientation = (k1 > KOREpsg || (k1 >= -KOREpsg && l > 0.0)) ? -1 : 1;
  return records[0]->orientation;
}

long KORConstantFilletPieceCrvCrvMk2::CreateSurface(KORSurface*& oSurface, long& oStatus, const KORCrvParam& iStart,
                                                    const KORCrvParam& iEnd, long iSupport, long iFlags,
                                                    KORGeometry* oBorders[4])
{
  KORConnectPieceSupport* records[2] = {Record(0), Record(1)};
  KORFilletSurfaceSpec spec;
  spec.indices[0] = 5;
  spec.indices[1] = 8;
  spec.indices[2] = 2;
  spec.indices[3] = 11;
  spec.configuration = static_cast<short>(_configuration);
  spec.radius = _radius;
  for (int i = 0; i < 2; ++i)
  {
    spec.supports[i] = records[i]->description.curve;
    spec.orientations[i] = 0;
    spec.contacts[i] = records[i]->pcurve ? records[i]->pcurve : records[i]->description.curve;
  }
  spec.pairBorders = true;
  KORCreateFilletPieceSurface(_factory, *this, records, spec, _surface, _creationStatus, iStart, iEnd, iSupport,
                              iFlags, oBorders);
  oSurface = _surface;
  oStatus = _creationStatus;
  return oStatus;
}

long KORConstantFilletPieceCrvCrvMk2::CreateSurface(KORSurface*& oSurface, long& oStatus, const KORCrvParam& iStart,
                                                    const KORCrvParam& iEnd, long iSupport, long iFlags,
                                                    KORGeometry* oBorders[4], KORCrvLimits oLimits[4])
{
  const long answer = CreateSurface(oSurface, oStatus, iStart, iEnd, iSupport, iFlags, oBorders);
  KORBorderLimits(oBorders, oLimits);
  return answer;
}

bool KORConstantFilletPieceCrvCrvMk2::TwistedSurface(const KORCrvParam& iStart, const KORCrvParam& iEnd,
                                                     long iSupport, long& oCode)
{
  oCode = KORFirstTwistedZoneKind(*this, iStart, iEnd, iSupport, _radius, 5, 8, 2, 11);
  return oCode != 0;
}
