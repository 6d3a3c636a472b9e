#include "KORCanonicalRecord.h"

#include "KORGeometryTOV.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "KORTOVRecordValues.h"
#include "KORTOVStream.h"

void KORCanonicalRecord::Write(KORTOVStream& ioStream, std::initializer_list<Written> iFields)
{
  ioStream.WriteLinkedObjectsCount(0);
  for (const Written& field : iFields)
  {
    if (const auto* point = std::get_if<const KORMathPoint*>(&field))
      KORGeometryTOV::StreamData(ioStream, **point);
    else if (const auto* vector = std::get_if<const KORMathVector*>(&field))
      KORGeometryTOV::StreamData(ioStream, **vector);
    else
      ioStream.WriteDouble(std::get<double>(field));
  }
}

void KORCanonicalRecord::ReadInto(KORTOVStream& ioStream, std::initializer_list<Read> oFields)
{
  unsigned long links = 0;
  ioStream.ReadLinkedObjectsCount(links);
  ioStream.SkipRemainingLinkedObjectsToRead();
  for (const Read& field : oFields)
  {
    if (const auto* point = std::get_if<KORMathPoint*>(&field))
      KORGeometryTOV::UnStreamData(ioStream, **point);
    else if (const auto* vector = std::get_if<KORMathVector*>(&field))
      KORGeometryTOV::UnStreamData(ioStream, **vector);
    else
      *std::get<double*>(field) = KORTOVRecordValues::ReadFinite(ioStream);
  }
}
