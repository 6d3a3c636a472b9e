#include "KORPLineTOV.h"

#include "Curves/KORCurveServices.h"
#include "KORCloneManager.h"
#include "KORSurParamReference.h"
#include "KORTOVOutput.h"
#include "KORTOVRecordValues.h"
#include "KORTOVStream.h"
#include "PCurves/KORPCurveSupport.h"
#include "PCurves/KORGeneralPLineTOVData.h"

#include <cstdint>

// Dump, record, size and copy of the line of a parameter plane.

namespace
{
// The record's mark of an origin given by global values; older records have the patch numbers of a
// surface parameter there.
constexpr long kPLineGlobalOrigin = static_cast<int32_t>(0xfecef8cdu);
} // namespace

void KORPLineTOV::Dump(KORTOVOutput& oOutput) const
{
  oOutput << " Dump PLine on Surface :" << KORTOVOutput::endl;
  oOutput << " ______________________" << KORTOVOutput::endl;
  const Line line = Current();
  if (_data.form == KORIsoParameterU)
    oOutput << " Explicit IsoParametric: U=" << line.u << KORTOVOutput::endl;
  else if (_data.form == KORIsoParameterV)
    oOutput << " Explicit IsoParametric: V=" << line.v << KORTOVOutput::endl;
  else
  {
    oOutput << " Origin is U=" << line.u << ", V=" << line.v << KORTOVOutput::endl;
    oOutput << " Direction is " << line.du << " , " << line.dv << KORTOVOutput::endl;
  }
  oOutput << "Support is a " << KORPCurveSupport::ClassName(_data.support) << " with tag "
          << (_data.support ? _data.support->GetPersistentTag() : 0UL) << KORTOVOutput::endl;
  oOutput << " Going from " << _data.low << " to " << _data.high << KORTOVOutput::endl;
}

long KORPLineTOV::GetSize() const
{
  const long record = _data.form == KORIsoParameterNone ? static_cast<long>(sizeof(KORUnspecPLineTOVData)) : 0L;
  return static_cast<long>(sizeof(KORPLineTOV)) + record;
}

void KORPLineTOV::Stream(KORTOVStream& ioStream) const
{
  ioStream.WriteLinkedObjectsCount(1);
  ioStream.WriteObject(_data.support);
  const Line line = Current();
  ioStream.WriteDouble(line.u);
  ioStream.WriteDouble(line.v);
  ioStream.WriteLong(kPLineGlobalOrigin);
  ioStream.WriteLong(kPLineGlobalOrigin);
  ioStream.WriteDouble(line.du);
  ioStream.WriteDouble(line.dv);
  ioStream.WriteDouble(_data.low);
  ioStream.WriteDouble(_data.high);
  ioStream.WriteDouble(1.0);
}

void KORPLineTOV::UnStream(KORTOVStream& ioStream)
{
  KORSurface* support = KORPCurveSupport::ReadLink(ioStream);
  double u = 0.0;
  double v = 0.0;
  long patchU = 0;
  long patchV = 0;
  double du = 0.0;
  double dv = 0.0;
  double low = 0.0;
  double high = 0.0;
  double unused = 0.0;
  ioStream.ReadDouble(u);
  ioStream.ReadDouble(v);
  ioStream.ReadLong(patchU);
  ioStream.ReadLong(patchV);
  ioStream.ReadDouble(du);
  ioStream.ReadDouble(dv);
  ioStream.ReadDouble(low);
  ioStream.ReadDouble(high);
  ioStream.ReadDouble(unused);
  // Limits far beyond the model (a stream gave [-1.27e308, 0.707]) make evaluation overflow.
  KORTOVRecordValues::RequireWithinModel({u, v, du, dv, low, high});
  KORTOVRecordValues::Require(low <= high);
  KORTOVRecordValues::RequireLength(du, dv);
  if (patchU != kPLineGlobalOrigin)
  {
    KORTOVRecordValues::Require(KORPCurveSupport::IsPatchOf(support, patchU, patchV));
    const KORSurParamReference* reference = KORPCurveSupport::Reference(support);
    u = reference->ComputeGlobalParamU(KORParamData{u, patchU});
    v = reference->ComputeGlobalParamV(KORParamData{v, patchV});
    KORTOVRecordValues::RequireWithinModel({u, v});
  }
  const Line line = FromDirection(u, v, du, dv, nullptr);
  Reserve(line);
  SubscribeTo(support, _data.support, KORFullSubscription);
  _data.support = support;
  Store(line);
  _data.low = low;
  _data.high = high;
}

KORITOVObject* KORPLineTOV::Clone(KORCloneManager& iManager) const
{
  auto* support = dynamic_cast<KORSurface*>(_data.support ? iManager.ComputeImage(_data.support) : nullptr);
  KORGeoFactory* target = iManager.GetFactory();
  KORPLineTOV* copy = KORCurveServices::NewInFactory<KORPLineTOV>(target);
  try
  {
    const Line line = Current();
    copy->Reserve(line);
    copy->SubscribeTo(support, nullptr, KORFullSubscription);
    copy->_data = _data;
    copy->_data.support = support;
    copy->Store(line);
  }
  catch (...)
  {
    KORCurveServices::Discard(target, copy->GetInterface());
    throw;
  }
  return static_cast<KORITOVObject*>(copy->GetInterface());
}
