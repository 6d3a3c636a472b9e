#ifndef KOREdgeCurveRecordTools_h
#define KOREdgeCurveRecordTools_h

#include "KORITOVObject.h"
#include "KORParamData.h"
#include "KORTOVDebug.h"
#include "KORTOVObject.h"
#include "KORTOVTypeRegistration.h"
#include "KORTOVVersionV2R0.h"
#include "KORTOVVersionV2R1.h"
#include "KORTOVVersionV2R2.h"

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

void WriteLimits(KORTOVStream& ioStream, const KORCrvLimits& iLimits);
ParamPair ReadLimits(KORTOVStream& ioStream);
// The global value of a datum through a curve's parameter reference.
double GlobalValue(const KORCurve* iCurve, const KORParamData& iData);
// One linked object that must be a curve (null for the tag 0 when iMayBeNull).
const KORCurve* ReadCurveLink(KORTOVStream& ioStream, bool iMayBeNull);

// Registers the record forms of an edge curve class of type number iType: versions V2R0 and V2R1 read
// and write the older record, which ConvertToV2R2 completes once read; V2R2 has its own. Answers 3.
template <class Curve>
int RegisterRecordForms(int iType)
{
  auto unstreamOld = [](KORTOVObject& ioObject, KORTOVStream& ioStream) {
    if (Curve* curve = dynamic_cast<Curve*>(&ioObject))
      curve->UnStreamV2R0(ioStream);
  };
  auto streamOld = [](KORTOVObject& ioObject, KORTOVStream& ioStream) {
    if (Curve* curve = dynamic_cast<Curve*>(&ioObject))
      curve->StreamV2R0(ioStream);
  };
  auto convert = [](KORTOVObject& ioObject) {
    if (Curve* curve = dynamic_cast<Curve*>(&ioObject))
      curve->ConvertToV2R2();
  };
  auto unstreamV2R2 = [](KORTOVObject& ioObject, KORTOVStream& ioStream) {
    if (Curve* curve = dynamic_cast<Curve*>(&ioObject))
      curve->UnStreamV2R2(ioStream);
  };
  auto streamV2R2 = [](KORTOVObject& ioObject, KORTOVStream& ioStream) {
    if (Curve* curve = dynamic_cast<Curve*>(&ioObject))
      curve->StreamV2R2(ioStream);
  };
  const short type = static_cast<short>(iType);
  return KORTOVRegisterMigration(*KORTOVVersionV2R0::GetDefinition(), type, nullptr, unstreamOld, streamOld, convert) +
         KORTOVRegisterMigration(*KORTOVVersionV2R1::GetDefinition(), type, nullptr, unstreamOld, streamOld, convert) +
         KORTOVRegisterMigration(*KORTOVVersionV2R2::GetDefinition(), type, nullptr, unstreamV2R2, streamV2R2, nullptr);
}
} // namespace KOREdgeCurveRecordTools

#endif
