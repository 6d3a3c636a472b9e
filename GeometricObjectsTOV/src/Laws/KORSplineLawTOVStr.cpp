#include "KORSplineLawTOV.h"

#include "KORGeoThrow.h"
#include "KORLaw.h"
#include "KORTOVOutput.h"
#include "KORTOVRecordValues.h"
#include "KORTOVStream.h"

namespace
{
// n Longs, each 0 or 1, once the record is known to hold them.
std::vector<long> KORSplineReadFlags(KORTOVStream& ioStream, long iCount)
{
  KORTOVRecordValues::RequireItems(ioStream, iCount, 4);
  std::vector<long> flags(static_cast<std::size_t>(iCount));
  for (long& flag : flags)
  {
    ioStream.ReadLong(flag);
    KORTOVRecordValues::Require(flag == 0 || flag == 1);
  }
  return flags;
}

void KORSplineWriteDoubles(KORTOVStream& ioStream, const std::vector<double>& iValues)
{
  for (double value : iValues)
    ioStream.WriteDouble(value);
}

void KORSplineWriteLongs(KORTOVStream& ioStream, const std::vector<long>& iValues)
{
  for (long value : iValues)
    ioStream.WriteLong(value);
}
} // namespace

void KORSplineLawTOV::Dump(KORTOVOutput& oOutput) const
{
  KORLawTOV::Dump(oOutput);
  oOutput << " Dump SplineLaw Values :" << KORTOVOutput::endl;
  oOutput << " ---------------------" << KORTOVOutput::endl;
  if (_data.values.empty())
    return;
  oOutput << " Value,Slope and HasSlopeDefined : " << KORTOVOutput::endl;
  for (std::size_t i = 0; i < _data.values.size(); ++i)
    oOutput << " " << _data.values[i] << "||" << _data.slopes[i] << "||" << _data.slopeFlags[i] << KORTOVOutput::endl;
}

long KORSplineLawTOV::GetSize() const { return static_cast<long>(sizeof(KORSplineLawTOV)); }

void KORSplineLawTOV::Stream(KORTOVStream& ioStream) const
{
  StreamLaw(ioStream);
  KORSplineWriteDoubles(ioStream, _data.values);
  KORSplineWriteDoubles(ioStream, _data.slopes);
  KORSplineWriteLongs(ioStream, _data.slopeFlags);
  ioStream.WriteLong(_data.closed);
  ioStream.WriteDouble(_scaling);
  KORSplineWriteDoubles(ioStream, _data.secondDerivatives);
  KORSplineWriteLongs(ioStream, _data.secondDerivativeFlags);
}

void KORSplineLawTOV::UnStream(KORTOVStream& ioStream)
{
  Record record = UnStreamLaw(ioStream);
  const long n = static_cast<long>(record.parameters.size());
  KORSplineLawTOVData data;
  data.values = KORTOVRecordValues::ReadWithinModel(ioStream, n);
  data.slopes = KORTOVRecordValues::ReadWithinModel(ioStream, n);
  data.slopeFlags = KORSplineReadFlags(ioStream, n);
  ioStream.ReadLong(data.closed);
  KORTOVRecordValues::Require(data.closed == 0 || data.closed == 1);
  const double scaling = UnStreamScaling(ioStream);
  // Records written before second derivatives could be imposed end here.
  if (ioStream.GetNumberOfBytesToRead() >= 8)
  {
    data.secondDerivatives = KORTOVRecordValues::ReadWithinModel(ioStream, n);
    data.secondDerivativeFlags = KORSplineReadFlags(ioStream, n);
  }
  else
  {
    data.secondDerivatives.assign(static_cast<std::size_t>(n), 0.0);
    data.secondDerivativeFlags.assign(static_cast<std::size_t>(n), 0);
  }
  std::vector<KORMathPolynomX> arcs;
  try
  {
    arcs = Arcs(record.parameters, data, scaling);
  }
  catch (KORError&)
  {
    // A closed law whose ends differ was saved after a refused change: it reads back the same way,
    // without arcs.
  }
  SetRecord(std::move(record), scaling);
  _data = std::move(data);
  _arcs = std::move(arcs);
}

KORLaw* KORSplineLawTOV::Duplicate(KORGeoFactory* iFactory) const
{
  auto* copy = new KORSplineLawTOV;
  if (!copy)
    KORGeoThrowInternalError(0x20002, IsA());
  CopyLawTo(*copy);
  copy->_data = _data;
  copy->_arcs = _arcs;
  return DropCopy(copy, iFactory);
}
