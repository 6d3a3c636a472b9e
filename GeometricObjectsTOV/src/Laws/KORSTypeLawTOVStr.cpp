#include "KORSTypeLawTOV.h"

#include "KORGeoThrow.h"
#include "KORLaw.h"
#include "KORMathPolynomX.h"
#include "KORTOVOutput.h"
#include "KORTOVRecordValues.h"
#include "KORTOVStream.h"

void KORSTypeLawTOV::Dump(KORTOVOutput& oOutput) const
{
  KORLawTOV::Dump(oOutput);
  oOutput << " Dump STypeLaw Values :" << KORTOVOutput::endl;
  oOutput << " ---------------------" << KORTOVOutput::endl;
  oOutput << " Value at the first parameter is " << _data.startValue << KORTOVOutput::endl;
  oOutput << " Value at the second parameter is " << _data.endValue << KORTOVOutput::endl;
  oOutput << " Null Derivative Order at the first parameter is " << _data.startOrder << KORTOVOutput::endl;
  oOutput << " Null Derivative Order at the second parameter is " << _data.endOrder << KORTOVOutput::endl;
}

long KORSTypeLawTOV::GetSize() const { return static_cast<long>(sizeof(KORSTypeLawTOV)); }

void KORSTypeLawTOV::Stream(KORTOVStream& ioStream) const
{
  StreamLaw(ioStream);
  ioStream.WriteDouble(_data.startValue);
  ioStream.WriteDouble(_data.endValue);
  ioStream.WriteLong(_data.startOrder);
  ioStream.WriteLong(_data.endOrder);
  ioStream.WriteDouble(_scaling);
}

void KORSTypeLawTOV::UnStream(KORTOVStream& ioStream)
{
  Record record = UnStreamLaw(ioStream);
  KORTOVRecordValues::Require(record.parameters.size() == 2);
  KORSTypeLawTOVData data;
  ioStream.ReadDouble(data.startValue);
  ioStream.ReadDouble(data.endValue);
  ioStream.ReadLong(data.startOrder);
  ioStream.ReadLong(data.endOrder);
  KORTOVRecordValues::RequireFinite({data.startValue, data.endValue});
  KORTOVRecordValues::Require(data.startOrder >= 0 && data.startOrder <= MaxOrder && data.endOrder >= 0 &&
                              data.endOrder <= MaxOrder);
  const double scaling = UnStreamScaling(ioStream);
  std::unique_ptr<KORMathPolynomX> polynom =
    Polynom(data, record.parameters.front(), record.parameters.back(), scaling);
  SetRecord(std::move(record), scaling);
  _data = data;
  _polynom = std::move(polynom);
}

KORLaw* KORSTypeLawTOV::Duplicate(KORGeoFactory* iFactory) const
{
  auto* copy = new KORSTypeLawTOV;
  if (!copy)
    KORGeoThrowInternalError(0x20002, IsA());
  CopyLawTo(*copy);
  copy->_data = _data;
  copy->CalculateBuffer();
  return DropCopy(copy, iFactory);
}
