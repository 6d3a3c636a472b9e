#include "KORGeometryTOV.h"

#include "KORGeoThrow.h"
#include "KORMathFunctionX.h"
#include "KORMathFunctionXY.h"
#include "KORMathFunctionXYReader.h"
#include "KORMathInputError.h"
#include "KORTOVRecordValues.h"
#include "KORTOVStream.h"

namespace
{
// Reads one record with a reader that knows both families (a function of one variable may be a
// function of two composed with two curves).
template <class Function, class Read>
void ReadFunctionRecord(Function*& oFunction, Read iRead)
{
  oFunction = nullptr;
  KORMathFunctionXYReader reader;
  // The functions of a record are evaluated over its limits, which lie within the model too.
  reader.SetLargestValue(KORTOVRecordValues::MaxMagnitude);
  try
  {
    oFunction = iRead(reader);
  }
  catch (KORMathInputError&)
  {
    // A count or a nesting that cannot be right: the container is corrupted.
    KORGeoThrowInternalError(0x20012);
  }
}
} // namespace

void KORGeometryTOV::StreamData(KORTOVStream& ioStream, const KORMathFunctionX* iFunction)
{
  KORMathFunctionX::StreamFunction(ioStream, iFunction);
}

void KORGeometryTOV::UnStreamData(KORTOVStream& ioStream, KORMathFunctionX*& oFunction)
{
  ReadFunctionRecord(oFunction,
                     [&ioStream](KORMathFunctionXYReader& ioReader) { return ioReader.ReadFunctionX(ioStream); });
}

void KORGeometryTOV::StreamData(KORTOVStream& ioStream, const KORMathFunctionXY* iFunction)
{
  KORMathFunctionXY::StreamFunction(ioStream, iFunction);
}

void KORGeometryTOV::UnStreamData(KORTOVStream& ioStream, KORMathFunctionXY*& oFunction)
{
  ReadFunctionRecord(oFunction,
                     [&ioStream](KORMathFunctionXYReader& ioReader) { return ioReader.ReadFunctionXY(ioStream); });
}
