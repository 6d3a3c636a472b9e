#include "KORFilletSurfaceCreation.h"

#include "Connect/Pieces/KORConnectPieceMk2.h"
#include "Connect/Pieces/KORConnectPieceSupport.h"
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
  KORCrvParam w;
  KORCrvParam f;
  if (!ioPiece.ReportRange(iGiven, iStart, iEnd, iIndex, w, f))
    return;
  KORCrvParam low;
  KORCrvParam high;
  pcurve->CreateParam(w.GetParam(), low);
  pcurve->CreateParam(f.GetParam(), high);
  pcurve->SetLimits(KORCrvLimits(low, high, KORVerifyOrder));
}
} // namespace

void KORSetFilletSpecSupports(KORConnectPieceSupport* const iRecords[2], KORFilletSurfaceSpec& ioSpec)
{
  for (int i = 0; i < 2; ++i)
  {
    ioSpec.supports[i] = iRecords[i]->description.surface;
    ioSpec.orientations[i] = static_cast<int>(iRecords[i]->description.orientation);
    ioSpec.contacts[i] = iRecords[i]->pcurve;
  }
}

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
    KORMathSetOfPointsND sets[4];
    ioPiece.CoveringSampleSets(sets);
    KORFilletSurface* fillet =
      iSpec.spine
        ? factory->CreateFilletSurface(&sets[0], &sets[1], &sets[2], &sets[3], iSpec.indices[0], iSpec.indices[1],
                                       iSpec.indices[2], iSpec.indices[3], iSpec.configuration, iSpec.spine,
                                       iSpec.radiusLaw, iSpec.mappingLaw, iSpec.supports[0], iSpec.supports[1],
                                       iSpec.orientations[0], iSpec.orientations[1], iSpec.contacts[0],
                                       iSpec.contacts[1], ioStatus)
        : factory->CreateFilletSurface(&sets[0], &sets[1], &sets[2], &sets[3], iSpec.indices[0], iSpec.indices[1],
                                       iSpec.indices[2], iSpec.indices[3], iSpec.configuration, iSpec.radius,
                                       iSpec.supports[0], iSpec.supports[1], iSpec.orientations[0],
                                       iSpec.orientations[1], iSpec.contacts[0], iSpec.contacts[1], ioStatus);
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
