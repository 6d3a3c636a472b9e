#include "KORPEllipseTOV.h"

#include "KORTOVOutput.h"
#include "KORTOVRecordValues.h"
#include "KORTOVStream.h"
#include "PCurves/KORClosedFormPCurveCopy.h"
#include "PCurves/KORPCurveSupport.h"

// Dump, record, size and copy of the ellipse of a parameter plane.

void KORPEllipseTOV::Dump(KORTOVOutput& oOutput) const
{
  oOutput << " Dump PEllipse values :" << KORTOVOutput::endl;
  oOutput << " ______________________" << KORTOVOutput::endl;
  oOutput << " Center is U=" << _data.centrePatchU << "," << _data.centreU << ", V=" << _data.centrePatchV << ","
          << _data.centreV << KORTOVOutput::endl;
  oOutput << " MajorAxis is " << _data.major << KORTOVOutput::endl;
  oOutput << " MinorAxis is " << _data.minor << KORTOVOutput::endl;
  oOutput << " Offset Angle  is " << _data.axisAngle << KORTOVOutput::endl;
  oOutput << " Support is " << KORPCurveSupport::ClassName(_data.support) << " "
          << (_data.support ? _data.support->GetPersistentTag() : 0UL) << KORTOVOutput::endl;
  oOutput << " Going from " << _data.low << " to " << _data.high << KORTOVOutput::endl;
  oOutput << " Parametrization unit is " << _data.unit << KORTOVOutput::endl;
}

long KORPEllipseTOV::GetSize() const { return static_cast<long>(sizeof(KORPEllipseTOV)); }

void KORPEllipseTOV::Stream(KORTOVStream& ioStream) const
{
  ioStream.WriteLinkedObjectsCount(1);
  ioStream.WriteObject(_data.support);
  ioStream.WriteDouble(_data.centreU);
  ioStream.WriteDouble(_data.centreV);
  ioStream.WriteLong(_data.centrePatchU);
  ioStream.WriteLong(_data.centrePatchV);
  ioStream.WriteDouble(_data.major);
  ioStream.WriteDouble(_data.minor);
  ioStream.WriteDouble(_data.axisAngle);
  ioStream.WriteDouble(_data.low);
  ioStream.WriteDouble(_data.high);
  ioStream.WriteDouble(_data.unit);
}

void KORPEllipseTOV::UnStream(KORTOVStream& ioStream)
{
  KORPEllipseTOVData data;
  data.support = KORPCurveSupport::ReadLink(ioStream);
  ioStream.ReadDouble(data.centreU);
  ioStream.ReadDouble(data.centreV);
  ioStream.ReadLong(data.centrePatchU);
  ioStream.ReadLong(data.centrePatchV);
  ioStream.ReadDouble(data.major);
  ioStream.ReadDouble(data.minor);
  ioStream.ReadDouble(data.axisAngle);
  ioStream.ReadDouble(data.low);
  ioStream.ReadDouble(data.high);
  ioStream.ReadDouble(data.unit);
  KORTOVRecordValues::RequireFinite(
    {data.centreU, data.centreV, data.major, data.minor, data.axisAngle, data.low, data.high, data.unit});
  KORTOVRecordValues::Require(data.major > 0.0 && data.minor > 0.0 && data.unit > 0.0);
  KORTOVRecordValues::RequireLengths({data.major});
  KORTOVRecordValues::RequireDivisors({data.minor, data.unit});
  KORTOVRecordValues::Require(KORPCurveSupport::IsPatchOf(data.support, data.centrePatchU, data.centrePatchV));
  StoreRecord(data);
  CalculateBuffer();
}

KORITOVObject* KORPEllipseTOV::Clone(KORCloneManager& iManager) const
{
  KORSurface* support = nullptr;
  KORPEllipseTOV* copy = NewCopy<KORPEllipseTOV>(iManager, support);
  copy->_data = _data;
  copy->_data.support = support;
  copy->CalculateBuffer();
  return static_cast<KORITOVObject*>(copy->GetInterface());
}
