#include "Mappings/KORMapXFunctionReader.h"

#include "KORGeoThrow.h"
#include "KORMathInputError.h"
#include "KORTOVStream.h"

namespace
{
// The composition of a function of two variables with two of one.
constexpr short kMapXCompositionXYKind = 9;
} // namespace

KORMathFunctionX* KORMapXFunctionReader::Read(KORTOVStream& ioStream)
{
  try
  {
    return ReadFunctionX(ioStream);
  }
  catch (const KORMathInputError&)
  {
    KORGeoThrowInternalError(0x20012);
  }
}

KORMathFunctionX* KORMapXFunctionReader::ReadOtherKind(short iKind, KORMathStream& ioStream)
{
  if (iKind != kMapXCompositionXYKind)
    KORGeoThrowInternalError(0x20012);
  return KORMathFunctionXYReader::ReadOtherKind(iKind, ioStream);
}

KORMathFunctionXY* KORMapXFunctionReader::ReadOtherKindXY(short, KORMathStream&)
{
  KORGeoThrowInternalError(0x20012);
}
