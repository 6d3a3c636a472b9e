#include "KORLawTOV.h"

#include "KORError.h"
#include "KORGeoFactory.h"
#include "KORLaw.h"
#include "KORMathConstants.h"
#include "KORTOVOutput.h"
#include "KORTOVRecordValues.h"
#include "KORTOVStream.h"

#include <memory>

void KORLawTOV::Dump(KORTOVOutput& oOutput) const
{
  oOutput << " Dump Law Values :" << KORTOVOutput::endl;
  oOutput << (_periodic ? " The law is periodic " : " The law is not periodic ") << KORTOVOutput::endl;
  oOutput << " Scaling = " << _scaling << KORTOVOutput::endl;
  oOutput << " ---------------------" << KORTOVOutput::endl;
  oOutput << " Number of Constraints : " << GetNumberOfConstraintParameters() << KORTOVOutput::endl;
  if (_parameters.empty())
    return;
  oOutput << " Constraints : " << KORTOVOutput::endl;
  for (double parameter : _parameters)
    oOutput << " " << parameter << KORTOVOutput::endl;
}

void KORLawTOV::StreamLaw(KORTOVStream& ioStream) const
{
  ioStream.WriteLinkedObjectsCount(0);
  ioStream.WriteLong(GetNumberOfConstraintParameters());
  for (double parameter : _parameters)
    ioStream.WriteDouble(parameter);
  ioStream.WriteLong(_periodic);
}

KORLawTOV::Record KORLawTOV::UnStreamLaw(KORTOVStream& ioStream)
{
  unsigned long links = 0;
  ioStream.ReadLinkedObjectsCount(links);
  ioStream.SkipRemainingLinkedObjectsToRead();
  long count = 0;
  ioStream.ReadLong(count);
  KORTOVRecordValues::Require(count >= 2);
  Record record;
  record.parameters = KORTOVRecordValues::ReadWithinModel(ioStream, count);
  std::unique_ptr<KORError> disorder(CheckParameters(record.parameters, 0));
  KORTOVRecordValues::Require(!disorder);
  ioStream.ReadLong(record.periodic);
  KORTOVRecordValues::Require(record.periodic == 0 || record.periodic == 1);
  return record;
}

double KORLawTOV::UnStreamScaling(KORTOVStream& ioStream)
{
  // Records written before the scaling existed end here.
  if (ioStream.GetNumberOfBytesToRead() < 8)
    return 1.0;
  const double scaling = KORTOVRecordValues::ReadFinite(ioStream);
  KORTOVRecordValues::RequireWithinModel({scaling});
  return scaling;
}

void KORLawTOV::SetRecord(Record&& iRecord, double iScaling)
{
  ResetBuffer();
  _parameters = std::move(iRecord.parameters);
  _periodic = iRecord.periodic;
  _scaling = iScaling;
}

void KORLawTOV::CopyLawTo(KORLawTOV& oCopy) const
{
  oCopy._parameters = _parameters;
  oCopy._periodic = _periodic;
  oCopy._scaling = _scaling;
}

KORLaw* KORLawTOV::DropCopy(KORLawTOV* iCopy, KORGeoFactory* iFactory)
{
  KORBaseUnknown* copyInterface = iCopy->GetInterface();
  if (!iFactory)
    return static_cast<KORLaw*>(copyInterface);
  try
  {
    iFactory->Drop(copyInterface);
  }
  catch (...)
  {
    copyInterface->Release();
    throw;
  }
  return static_cast<KORLaw*>(copyInterface);
}
