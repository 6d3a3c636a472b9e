#include "KORPParabolaTOV.h"

#include "KORMathOutput.h"
#include "KORTOVOutput.h"
#include "KORTOVRecordValues.h"
#include "KORTOVStream.h"
#include "PCurves/KORClosedFormPCurveCopy.h"
#include "PCurves/KORPCurveSupport.h"

// Dump, record, size and copy of the parabola of a parameter plane.

void KORPParabolaTOV::Dump(KORTOVOutput& oOutput) const
{
  oOutput << " Dump PParabola values :" << KORTOVOutput::endl;
  oOutput << " ______________________" << KORTOVOutput::endl;
  oOutput << " Vertex is U = " << _data.frame.u << ", V = " << _data.frame.v << KORTOVOutput::endl;
  oOutput << " FirstAxis is " << _data.frame.first << KORTOVOutput::endl;
  oOutput << " SecondAxis is " << _data.frame.second << KORTOVOutput::endl;
  oOutput << " FocalParam is " << _data.focal << KORTOVOutput::endl;
  oOutput << " Support is " << KORPCurveSupport::ClassName(_data.support) << " "
          << (_data.support ? _data.support->GetPersistentTag() : 0UL) << KORTOVOutput::endl;
  oOutput << " Going from " << _data.low << " to " << _data.high << KORTOVOutput::endl;
}

long KORPParabolaTOV::GetSize() const { return static_cast<long>(sizeof(KORPParabolaTOV)); }

void KORPParabolaTOV::Stream(KORTOVStream& ioStream) const
{
  ioStream.WriteLinkedObjectsCount(1);
  ioStream.WriteObject(_data.support);
  _data.frame.Write(ioStream);
  ioStream.WriteDouble(_data.focal);
  ioStream.WriteDouble(_data.low);
  ioStream.WriteDouble(_data.high);
}

void KORPParabolaTOV::UnStream(KORTOVStream& ioStream)
{
  KORPParabolaTOVData data;
  data.support = KORPCurveSupport::ReadLink(ioStream);
  data.frame = KORPConicFrame::Read(ioStream);
  ioStream.ReadDouble(data.focal);
  ioStream.ReadDouble(data.low);
  ioStream.ReadDouble(data.high);
  KORTOVRecordValues::RequireFinite({data.focal, data.low, data.high});
  KORTOVRecordValues::Require(data.focal > 0.0);
  KORTOVRecordValues::RequireLengths({data.focal});
  KORTOVRecordValues::RequireDivisors({data.focal});
  StoreRecord(data);
}

KORITOVObject* KORPParabolaTOV::Clone(KORCloneManager& iManager) const
{
  KORSurface* support = nullptr;
  KORPParabolaTOV* copy = NewCopy<KORPParabolaTOV>(iManager, support);
  copy->_data = _data;
  copy->_data.support = support;
  return static_cast<KORITOVObject*>(copy->GetInterface());
}
