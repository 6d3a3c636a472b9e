#include "Curves/KORCurveRecords.h"

#include "Curves/KORCurveServices.h"
#include "KORTOVStream.h"

#include <cmath>
#include <cstdint>

namespace
{
// What is left to read of the current record (of the stream outside a record).
int64_t BytesLeft(const KORTOVStream& iStream)
{
  const unsigned long inStream = iStream.GetRemainingLength();
  const unsigned long inRecord = iStream.GetNumberOfBytesToRead();
  return int64_t(inRecord > 0 && inRecord < inStream ? inRecord : inStream);
}
} // namespace

void KORCurveRecords::CheckRoom(const KORTOVStream& iStream, long long iBytes)
{
  KORCurveServices::CheckStreamedValue(iBytes >= 0 && iBytes <= BytesLeft(iStream));
}

std::vector<double> KORCurveRecords::ReadFiniteDoubles(KORTOVStream& ioStream, long iCount)
{
  CheckRoom(ioStream, 8LL * iCount);
  std::vector<double> values(static_cast<std::size_t>(iCount));
  ioStream.ReadDoubles(values.data(), iCount);
  for (double value : values)
    KORCurveServices::CheckStreamedValue(std::isfinite(value));
  return values;
}
