#include "KORConstantLawTOV.h"

#include "KORGeoThrow.h"
#include "KORLaw.h"
#include "KORTOVOutput.h"
#include "KORTOVRecordValues.h"
#include "KORTOVStream.h"

#include <cmath>

void KORConstantLawTOV::Dump(KORTOVOutput& oOutput) const
{
  KORLawTOV::Dump(oOutput);
  oOutput << " Dump ConstantLaw Values :" << KORTOVOutput::endl;
  oOutput << " ---------------------" << KORTOVOutput::endl;
  oOutput << " Value is " << _data.value << KORTOVOutput::endl;
}

long KORConstantLawTOV::GetSize() const { return static_cast<long>(sizeof(KORConstantLawTOV)); }

void KORConstantLawTOV::Stream(KORTOVStream& ioStream) const
{
  StreamLaw(ioStream);
  ioStream.WriteDouble(_data.value);
  ioStream.WriteDouble(_scaling);
}

void KORConstantLawTOV::UnStream(KORTOVStream& ioStream)
{
  Record record = UnStreamLaw(ioStream);
  KORTOVRecordValues::Require(record.parameters.size() == 2);
  KORConstantLawTOVData data;
  ioStream.ReadDouble(data.value);
  KORTOVRecordValues::Require(std::isfinite(data.value));
  const double scaling = UnStreamScaling(ioStream);
  SetRecord(std::move(record), scaling);
  _data = data;
}

KORLaw* KORConstantLawTOV::Duplicate(KORGeoFactory* iFactory) const
{
  auto* copy = new KORConstantLawTOV;
  if (!copy)
    KORGeoThrowInternalError(0x20002, IsA());
  CopyLawTo(*copy);
  copy->_data = _data;
  return DropCopy(copy, iFactory);
}
