#ifndef KOROptionalMapRecord_h
#define KOROptionalMapRecord_h

#include "KORTOVRecordValues.h"
#include "KORTOVStream.h"

#include <memory>
#include <vector>

// An optional affine map in a record: a short 1 and the Count coefficients of the map, or a short 0.
template <int Count, class Map>
void KORWriteOptionalMap(KORTOVStream& ioStream, const Map* iMap)
{
  ioStream.WriteShort(static_cast<short>(iMap ? 1 : 0));
  if (!iMap)
    return;
  double coefficients[Count];
  iMap->GetCoef(coefficients);
  for (double value : coefficients)
    ioStream.WriteDouble(value);
}

// The map written so; a flag other than 0 and 1, or a coefficient that is not finite, refuses the record.
template <int Count, class Map>
std::unique_ptr<Map> KORReadOptionalMap(KORTOVStream& ioStream)
{
  short present = 0;
  ioStream.ReadShort(present);
  KORTOVRecordValues::Require(present == 0 || present == 1);
  if (!present)
    return nullptr;
  const std::vector<double> coefficients = KORTOVRecordValues::ReadFinite(ioStream, Count);
  auto map = std::make_unique<Map>();
  map->SetCoef(coefficients.data());
  return map;
}

#endif
