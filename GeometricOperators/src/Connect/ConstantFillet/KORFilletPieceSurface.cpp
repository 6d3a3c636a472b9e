#include "KORFilletPieceSurface.h"

#include "Connect/KORConnectPieceMk2.h"
#include "Connect/KORConnectPieceSupport.h"
#include "Frame/KORCurveTypeCodes.h"
#include "Frame/KORSurfaceRepresentation.h"
#include "Frame/KORSurfaceTypeCodes.h"
#include "KORCrvLimits.h"
#include "KORCurve.h"
#include "KORFilletSurface.h"
#include "KORGeoFactory.h"
#include "KORMathSetOfPointsND.h"
#include "KORPCurve.h"

#include <algorithm>
#include <utility>

namespace
{
// The samples i0 .. i1 that cover [s0, s1].
void CoveringSamples(const KORMathSetOfPointsND& iParameters, double iS0, double iS1, long& oFirst, long& oLast)
{
  const long n = iParameters.GetNumberOfPoints();
  const double* t = iParameters.GetPoints();
  oFirst = 0;
  while (oFirst < n - 2 && !(iS0 <= t[oFirst + 1]))
    ++oFirst;
  oLast = n - 1;
  while (oLast > oFirst + 1 && !(t[oLast - 1] <= iS1))
    --oLast;
}

void CopyRange(const KORMathSetOfPointsND& iFrom, long iFirst, long iLast, KORMathSetOfPointsND& oTo)
{
  oTo = KORMathSetOfPointsND(iFrom.GetDimension(), iLast - iFirst + 1);
  for (long i = iFirst; i <= iLast; ++i)
    oTo.AddPoint(iFrom.GetPoint(i));
}

// The parameters of the borders: on a generic fillet, track parameters.
void BorderParams(KORConnectPieceMk2& ioPiece, const KORSurface* iSurface, const KORCrvParam& iStart,
                  const KORCrvParam& iEnd, long iSupport, KORCrvParam oParams[4])
{
  oParams[0] = oParams[2] = iStart;
  oParams[1] = oParams[3] = iEnd;
  if (!KORRepresentationOf(iSurface)->IsATypeOf(KORSurfaceTypeCode::GenericFillet))
    return;
  double lower = 0.0;
  double upper = 0.0;
  ioPiece.GetLimitsOnTrack(lower, upper);
  double start = 0.0;
  double end = 0.0;
  ioPiece.ReportOnTrack(iSupport, iStart, start);
  ioPiece.ReportOnTrack(iSupport, iEnd, end);
  const double values[4] = {lower, upper, start, end};
  for (int k = 0; k < 4; ++k)
    oParams[k].SetParam(values[k]);
}

// The p-curve of a support limited to the fillet's range on it, and its support curve with it.
void LimitSupportCurve(KORConnectPieceMk2& ioPiece, KORConnectPieceSupport& ioRecord, long iIndex, long iGiven,
                       const KORCrvParam& iStart, const KORCrvParam& iEnd)
{
  if (!ioRecord.pcurve || !ioRecord.pcurve->IsATypeOf(KORCurveTypeCode::PCurve))
    return;
  auto* pcurve = dynamic_cast<KORPCurve*>(ioRecord.pcurve);
  if (!pcurve)
    return;
  KORCrvParam w = iStart;
  KORCrvParam f = iEnd;
  if (iIndex != iGiven)
  {
    double t0 = 0.0;
    double t1 = 0.0;
    ioPiece.ReportOnTrack(iGiven, iStart, t0);
    ioPiece.ReportOnTrack(iGiven, iEnd, t1);
    ioPiece.ReportOnSupport(t0, iIndex, w);
    ioPiece.ReportOnSupport(t1, iIndex, f);
  }
  if (w.GetParam() > f.GetParam())
    std::swap(w, f);
  if (!(f.GetParam() > w.GetParam()))
    return;
  KORCrvParam low;
  KORCrvParam high;
  pcurve->CreateParam(w.GetParam(), low);
  pcurve->CreateParam(f.GetParam(), high);
  pcurve->SetLimits(KORCrvLimits(low, high, KORVerifyOrder));
}
} // namespace

long KORCreateFilletPieceSurface(KORGeoFactory* iFactory, KORConnectPieceMk2& ioPiece, KORConnectPieceSupport* ioRecords[2],
                                 const KORFilletSurfaceSpec& iSpec, KORSurface*& ioSurface, long& ioStatus,
                                 const KORCrvParam& iStart, const KORCrvParam& iEnd, long iSupport, long iFlags,
                                 KORGeometry* oBorders[4])
{
  const long support = iSpec.reportSupport >= 0 ? iSpec.reportSupport : iSupport;
  ioPiece.SetLimitsOnSupport(iStart, iEnd, support);
  KORGeoFactory* factory = iFactory;
  if (!ioSurface)
  {
    double lower = 0.0;
    double upper = 0.0;
    ioPiece.GetLimitsOnTrack(lower, upper);
    long first = 0;
    long last = 0;
    CoveringSamples(ioPiece.GetTrackParameters(), lower, upper, first, last);
    KORMathSetOfPointsND parameters;
    KORMathSetOfPointsND points;
    KORMathSetOfPointsND firstDerivatives;
    KORMathSetOfPointsND secondDerivatives;
    CopyRange(ioPiece.GetTrackParameters(), first, last, parameters);
    CopyRange(ioPiece.GetTrackPoints(), first, last, points);
    CopyRange(ioPiece.GetTrackFirstDerivatives(), first, last, firstDerivatives);
    CopyRange(ioPiece.GetTrackSecondDerivatives(), first, last, secondDerivatives);
    KORFilletSurface* fillet = factory->CreateFilletSurface(
      &parameters, &points, &firstDerivatives, &secondDerivatives, iSpec.indices[0], iSpec.indices[1],
      iSpec.indices[2], iSpec.indices[3], iSpec.configuration, iSpec.radius, iSpec.supports[0], iSpec.supports[1],
      iSpec.orientations[0], iSpec.orientations[1], iSpec.contacts[0], iSpec.contacts[1], ioStatus);
    ioSurface = fillet;
    KORCrvParam params[4];
    BorderParams(ioPiece, fillet, iStart, iEnd, support, params);
    KORGeometry* boundaries[2] = {nullptr, nullptr};
    fillet->CreateBorders(factory, iFlags, boundaries[0], boundaries[1], oBorders[2], oBorders[3], &params[0],
                          &params[1], &params[2], &params[3], support == 1 ? 1 : 0);
    for (int i = 0; i < 2; ++i)
    {
      if (!ioRecords[i])
        continue;
      if (boundaries[i] && boundaries[i]->IsATypeOf(KORCurveTypeCode::Curve))
        ioRecords[i]->boundaryCurve = dynamic_cast<KORCurve*>(boundaries[i]);
      oBorders[i] = boundaries[i];
      if (boundaries[i] && boundaries[i]->IsATypeOf(KORCurveTypeCode::PCurve))
        LimitSupportCurve(ioPiece, *ioRecords[i], i, support, iStart, iEnd);
    }
    return ioStatus;
  }
  long flags = iFlags;
  oBorders[0] = oBorders[1] = oBorders[2] = oBorders[3] = nullptr;
  for (int i = 0; i < 2; ++i)
  {
    if ((flags & (1L << i)) && ioRecords[i] && ioRecords[i]->boundaryCurve)
    {
      oBorders[i] = ioRecords[i]->boundaryCurve;
      flags &= ~(1L << i);
    }
  }
  auto* fillet = dynamic_cast<KORFilletSurface*>(ioSurface);
  if (fillet && flags)
  {
    KORCrvParam params[4];
    BorderParams(ioPiece, fillet, iStart, iEnd, support, params);
    KORGeometry* made[4] = {nullptr, nullptr, nullptr, nullptr};
    fillet->CreateBorders(factory, flags, made[0], made[1], made[2], made[3], nullptr, nullptr, &params[2],
                          &params[3], support == 1 ? 1 : 0);
    for (int k = 0; k < 4; ++k)
      if (made[k])
        oBorders[k] = made[k];
  }
  return ioStatus;
}
