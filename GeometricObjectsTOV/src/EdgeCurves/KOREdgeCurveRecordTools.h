#ifndef KOREdgeCurveRecordTools_h
#define KOREdgeCurveRecordTools_h

#include "KORITOVObject.h"
#include "KORParamData.h"
#include "KORTOVDebug.h"

class KORCrvLimits;
class KORCrvParamReference;
class KORCurve;
class KORTOVStream;

// What the older record forms of the edge curves share.
namespace KOREdgeCurveRecordTools
{
// The two ends of a limits record (low local value, high local value, low arc, high arc), as read.
struct ParamPair
{
  KORParamData low{0.0, 1};
  KORParamData high{0.0, 1};
};

// The internal error of a record that does not hold together: "GeoObIntInvalidParameterValue".
[[noreturn]] void RaiseInvalidRecord();

void WriteLimits(KORTOVStream& ioStream, const KORCrvLimits& iLimits);
ParamPair ReadLimits(KORTOVStream& ioStream);
// The global value of a datum through a curve's parameter reference.
double GlobalValue(const KORCurve* iCurve, const KORParamData& iData);
// One linked object that must be a curve (null for the tag 0 when iMayBeNull).
const KORCurve* ReadCurveLink(KORTOVStream& ioStream, bool iMayBeNull);

// An incoming geometry after the debug pass-through.
template <class Kind>
Kind* Incoming(Kind* iObject)
{
  return iObject ? dynamic_cast<Kind*>(KORTOVDebug::kormkitf(iObject)) : nullptr;
}
} // namespace KOREdgeCurveRecordTools

#endif
