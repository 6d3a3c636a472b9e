#include "KORPHyperbolaTOV.h"

#include "KORMathOutput.h"
#include "KORTOVOutput.h"
#include "KORTOVRecordValues.h"
#include "KORTOVStream.h"
#include "PCurves/KORClosedFormPCurveCopy.h"
#include "PCurves/KORPCurveSupport.h"

// Dump, record, size and copy of the hyperbola of a parameter plane.

void KORPHyperbolaTOV::Dump(KORTOVOutput& oOutput) const
{
  oOutput << " Dump PHyperbola values :" << KORTOVOutput::endl;
  oOutput << " ______________________" << KORTOVOutput::endl;
  oOutput << " Center is U = " << _data.frame.u << ", V = " << _data.frame.v << KORTOVOutput::endl;
  oOutput << " FirstAxis is " << _data.frame.first << KORTOVOutput::endl;
  oOutput << " SecondAxis is " << _data.frame.second << KORTOVOutput::endl;
  oOutput << " A is " << _data.a << KORTOVOutput::endl;
  oOutput << " B is " << _data.b << KORTOVOutput::endl;
  oOutput << " Support is " << KORPCurveSupport::ClassName(_data.support) << " "
          << (_data.support ? _data.support->GetPersistentTag() : 0UL) << KORTOVOutput::endl;
  oOutput << " Going from " << _data.low << " to " << _data.high << KORTOVOutput::endl;
}

long KORPHyperbolaTOV::GetSize() const { return static_cast<long>(sizeof(KORPHyperbolaTOV)); }

void KORPHyperbolaTOV::Stream(KORTOVStream& ioStream) const
{
  ioStream.WriteLinkedObjectsCount(1);
  ioStream.WriteObject(_data.support);
  _data.frame.Write(ioStream);
  ioStream.WriteDouble(_data.a);
  ioStream.WriteDouble(_data.b);
  ioStream.WriteDouble(_data.low);
  ioStream.WriteDouble(_data.high);
}

void KORPHyperbolaTOV::UnStream(KORTOVStream& ioStream)
{
  KORPHyperbolaTOVData data;
  data.support = KORPCurveSupport::ReadLink(ioStream);
  data.frame = KORPConicFrame::Read(ioStream);
  ioStream.ReadDouble(data.a);
  ioStream.ReadDouble(data.b);
  ioStream.ReadDouble(data.low);
  ioStream.ReadDouble(data.high);
  KORTOVRecordValues::RequireFinite({data.a, data.b, data.low, data.high});
  KORTOVRecordValues::Require(data.a > 0.0 && data.b > 0.0);
  KORTOVRecordValues::RequireLengths({data.a, data.b});
  KORTOVRecordValues::RequireDivisors({data.a, data.b});
  StoreRecord(data);
}

KORITOVObject* KORPHyperbolaTOV::Clone(KORCloneManager& iManager) const
{
  KORSurface* support = nullptr;
  KORPHyperbolaTOV* copy = NewCopy<KORPHyperbolaTOV>(iManager, support);
  copy->_data = _data;
  copy->_data.support = support;
  return static_cast<KORITOVObject*>(copy->GetInterface());
}
