#include "KORPCircleTOV.h"

#include "KORTOVOutput.h"
#include "KORTOVRecordValues.h"
#include "KORTOVStream.h"
#include "PCurves/KORClosedFormPCurveCopy.h"
#include "PCurves/KORPCurveSupport.h"

// Dump, record, size and copy of the circle of a parameter plane.

void KORPCircleTOV::Dump(KORTOVOutput& oOutput) const
{
  oOutput << " Dump PCircle values :" << KORTOVOutput::endl;
  oOutput << " ______________________" << KORTOVOutput::endl;
  oOutput << " Center is U=" << _data.centrePatchU << "," << _data.centreU << ", V=" << _data.centrePatchV << ","
          << _data.centreV << KORTOVOutput::endl;
  oOutput << " Radius is " << _data.radius << KORTOVOutput::endl;
  oOutput << " Support is " << KORPCurveSupport::ClassName(_data.support) << " "
          << (_data.support ? _data.support->GetPersistentTag() : 0UL) << KORTOVOutput::endl;
  oOutput << " Going from " << _data.low << " to " << _data.high << KORTOVOutput::endl;
  oOutput << " Parametrization unit is " << _data.unit << KORTOVOutput::endl;
}

long KORPCircleTOV::GetSize() const { return static_cast<long>(sizeof(KORPCircleTOV)); }

void KORPCircleTOV::Stream(KORTOVStream& ioStream) const
{
  ioStream.WriteLinkedObjectsCount(1);
  ioStream.WriteObject(_data.support);
  ioStream.WriteDouble(_data.centreU);
  ioStream.WriteDouble(_data.centreV);
  ioStream.WriteLong(_data.centrePatchU);
  ioStream.WriteLong(_data.centrePatchV);
  ioStream.WriteDouble(_data.radius);
  ioStream.WriteDouble(_data.low);
  ioStream.WriteDouble(_data.high);
  ioStream.WriteDouble(_data.unit);
}

void KORPCircleTOV::UnStream(KORTOVStream& ioStream)
{
  KORPCircleTOVData data;
  data.support = KORPCurveSupport::ReadLink(ioStream);
  ioStream.ReadDouble(data.centreU);
  ioStream.ReadDouble(data.centreV);
  ioStream.ReadLong(data.centrePatchU);
  ioStream.ReadLong(data.centrePatchV);
  ioStream.ReadDouble(data.radius);
  ioStream.ReadDouble(data.low);
  ioStream.ReadDouble(data.high);
  ioStream.ReadDouble(data.unit);
  KORTOVRecordValues::RequireFinite({data.centreU, data.centreV, data.radius, data.low, data.high, data.unit});
  KORTOVRecordValues::Require(data.radius > 0.0 && data.unit > 0.0);
  KORTOVRecordValues::RequireLengths({data.radius});
  KORTOVRecordValues::RequireDivisors({data.radius, data.unit});
  KORTOVRecordValues::Require(KORPCurveSupport::IsPatchOf(data.support, data.centrePatchU, data.centrePatchV));
  StoreRecord(data);
  CalculateBuffer();
}

KORITOVObject* KORPCircleTOV::Clone(KORCloneManager& iManager) const
{
  KORSurface* support = nullptr;
  KORPCircleTOV* copy = NewCopy<KORPCircleTOV>(iManager, support);
  copy->_data = _data;
  copy->_data.support = support;
  copy->CalculateBuffer();
  return static_cast<KORITOVObject*>(copy->GetInterface());
}
