#include "KORLinearLawTOV.h"

#include "KORGeoThrow.h"
#include "KORLaw.h"
#include "KORTOVOutput.h"
#include "KORTOVRecordValues.h"
#include "KORTOVStream.h"

#include <cmath>

void KORLinearLawTOV::Dump(KORTOVOutput& oOutput) const
{
  KORLawTOV::Dump(oOutput);
  oOutput << " Dump LinearLaw Values :" << KORTOVOutput::endl;
  oOutput << " ---------------------" << KORTOVOutput::endl;
  oOutput << " Value at the first parameter is " << _data.startValue << KORTOVOutput::endl;
  oOutput << " Value at the second parameter is " << _data.endValue << KORTOVOutput::endl;
}

long KORLinearLawTOV::GetSize() const { return static_cast<long>(sizeof(KORLinearLawTOV)); }

void KORLinearLawTOV::Stream(KORTOVStream& ioStream) const
{
  StreamLaw(ioStream);
  ioStream.WriteDouble(_data.startValue);
  ioStream.WriteDouble(_data.endValue);
  ioStream.WriteDouble(_scaling);
}

void KORLinearLawTOV::UnStream(KORTOVStream& ioStream)
{
  Record record = UnStreamLaw(ioStream);
  KORTOVRecordValues::Require(record.parameters.size() == 2);
  KORLinearLawTOVData data;
  ioStream.ReadDouble(data.startValue);
  ioStream.ReadDouble(data.endValue);
  KORTOVRecordValues::RequireFinite({data.startValue, data.endValue});
  const double scaling = UnStreamScaling(ioStream);
  SetRecord(std::move(record), scaling);
  _data = data;
}

KORLaw* KORLinearLawTOV::Duplicate(KORGeoFactory* iFactory) const
{
  auto* copy = new KORLinearLawTOV;
  if (!copy)
    KORGeoThrowInternalError(0x20002, IsA());
  CopyLawTo(*copy);
  copy->_data = _data;
  return DropCopy(copy, iFactory);
}
