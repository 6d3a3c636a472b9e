#include "KORGeometryTOV.h"

#include "KORGeoThrow.h"
#include "KORMathFunctionReader.h"
#include "KORMathFunctionX.h"
#include "KORMathInputError.h"
#include "KORTOVStream.h"

void KORGeometryTOV::StreamData(KORTOVStream& ioStream, const KORMathFunctionX* iFunction)
{
  KORMathFunctionX::StreamFunction(ioStream, iFunction);
}

void KORGeometryTOV::UnStreamData(KORTOVStream& ioStream, KORMathFunctionX*& oFunction)
{
  oFunction = nullptr;
  KORMathFunctionReader reader;
  try
  {
    oFunction = reader.ReadFunctionX(ioStream);
  }
  catch (KORMathInputError&)
  {
    // A count or a nesting that cannot be right: the container is corrupted.
    KORGeoThrowInternalError(0x20012);
  }
}
