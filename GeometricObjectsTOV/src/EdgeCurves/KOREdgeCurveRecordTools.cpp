#include "KOREdgeCurveRecordTools.h"

#include "KORCrvLimits.h"
#include "KORCurve.h"
#include "KORGeoThrow.h"
#include "KORGeometryTOV.h"
#include "KORTOVRecordValues.h"
#include "KORTOVStream.h"

namespace KOREdgeCurveRecordTools
{
void WriteLimits(KORTOVStream& ioStream, const KORCrvLimits& iLimits) { KORGeometryTOV::StreamData(ioStream, iLimits); }

ParamPair ReadLimits(KORTOVStream& ioStream)
{
  ParamPair pair;
  long lowArc = 0;
  long highArc = 0;
  pair.low.localParam = KORTOVRecordValues::ReadFinite(ioStream);
  pair.high.localParam = KORTOVRecordValues::ReadFinite(ioStream);
  ioStream.ReadLong(lowArc);
  ioStream.ReadLong(highArc);
  pair.low.arcNumber = lowArc;
  pair.high.arcNumber = highArc;
  return pair;
}

double GlobalValue(const KORCurve* iCurve, const KORParamData& iData)
{
  return iCurve->GetParamReference()->ComputeGlobalParam(iData);
}

const KORCurve* ReadCurveLink(KORTOVStream& ioStream, bool iMayBeNull)
{
  KORITOVObject* link = nullptr;
  ioStream.ReadObject(link);
  const auto* curve = dynamic_cast<const KORCurve*>(link);
  if ((link && !curve) || (!link && !iMayBeNull))
    KORTOVRecordValues::Refuse();
  return curve;
}
} // namespace KOREdgeCurveRecordTools
