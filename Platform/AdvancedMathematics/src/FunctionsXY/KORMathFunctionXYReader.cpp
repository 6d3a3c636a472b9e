#include "KORMathFunctionXYReader.h"

#include "FunctionsXY/KORMathCompositionXYX.h"
#include "KORMathInputError.h"
#include "KORMathByPartsXYDel.h"
#include "KORMathPolynomXY.h"
#include "KORMathStream.h"
#include "KORMathSumXYsDel.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace
{
// Records of two variables nest through their pieces; a deeper nesting is a damaged stream.
constexpr int kMaxDepthXY = 200;
constexpr unsigned long kDoubleBytesXY = 8;
// A nested function record is at least its Short kind.
constexpr unsigned long kRecordBytesXY = 2;

[[noreturn]] void RaiseDamagedXY(const char* iWhat)
{
  KORMathInputError error("InvalidFunctionRecord", "KORMathematics");
  error.SetParameters(2, "KORMathFunctionXYReader", iWhat);
  error.Throw(__FILE__, __LINE__);
}

} // namespace

KORMathFunctionXY* KORMathFunctionXYReader::ReadFunctionXY(KORMathStream& ioStream)
{
  if (_depthXY >= kMaxDepthXY)
    RaiseDamagedXY("nesting");
  short kind = -1;
  ioStream.ReadShort(kind);
  ++_depthXY;
  try
  {
    KORMathFunctionXY* function = ReadKindXY(kind, ioStream);
    --_depthXY;
    return function;
  }
  catch (...)
  {
    --_depthXY;
    throw;
  }
}

KORMathFunctionX* KORMathFunctionXYReader::ReadOtherKind(short iKind, KORMathStream& ioStream)
{
  if (iKind != 9)
    return KORMathFunctionReader::ReadOtherKind(iKind, ioStream);
  // Every record is read, so that the stream stays in step when one is a null function.
  std::unique_ptr<KORMathFunctionXY> outer(ReadFunctionXY(ioStream));
  std::unique_ptr<KORMathFunctionX> x(ReadFunctionX(ioStream));
  std::unique_ptr<KORMathFunctionX> y(ReadFunctionX(ioStream));
  if (!outer || !x || !y)
    return nullptr;
  return new KORMathCompositionXYXDel(outer.release(), x.release(), y.release());
}

KORMathFunctionXY* KORMathFunctionXYReader::ReadOtherKindXY(short, KORMathStream&)
{
  return nullptr;
}

KORMathFunctionXY* KORMathFunctionXYReader::ReadKindXY(short iKind, KORMathStream& ioStream)
{
  switch (iKind)
  {
  case -1:
    return nullptr;
  case 101:
  {
    // (a + 1)(b + 1) Doubles must still be in the stream: checked factor by factor, so that the
    // product cannot overflow.
    const long degreeX = ReadCount(ioStream, kDoubleBytesXY);
    const long degreeY = ReadCount(ioStream, kDoubleBytesXY);
    const unsigned long columns = static_cast<unsigned long>(degreeY) + 1;
    if (static_cast<unsigned long>(degreeX) + 1 > ioStream.GetRemainingLength() / kDoubleBytesXY / columns)
      RaiseDamagedXY("count");
    const std::vector<double> coefficients =
        ReadValues(ioStream, static_cast<std::size_t>((degreeX + 1) * (degreeY + 1)));
    return new KORMathPolynomXY(degreeX, degreeY, coefficients.data());
  }
  case 102:
  {
    // m + 1 and n + 1 breakpoints, then m n records of at least a Short each.
    const long countX = ReadCount(ioStream, kDoubleBytesXY);
    const long countY = ReadCount(ioStream, kDoubleBytesXY);
    const unsigned long breakBytes = (static_cast<unsigned long>(countX) + static_cast<unsigned long>(countY) + 2) *
                                     kDoubleBytesXY;
    if (breakBytes > ioStream.GetRemainingLength() ||
        (countY > 0 && static_cast<unsigned long>(countX) >
                           (ioStream.GetRemainingLength() - breakBytes) / kRecordBytesXY /
                               static_cast<unsigned long>(countY)))
      RaiseDamagedXY("count");
    const std::vector<double> breakX = ReadValues(ioStream, static_cast<std::size_t>(countX) + 1);
    const std::vector<double> breakY = ReadValues(ioStream, static_cast<std::size_t>(countY) + 1);
    std::vector<std::unique_ptr<KORMathFunctionXY>> pieces;
    bool complete = countX > 0 && countY > 0;
    for (long i = 0; i < countX * countY; ++i)
    {
      pieces.emplace_back(ReadFunctionXY(ioStream));
      complete = complete && pieces.back();
    }
    if (!complete)
      return nullptr;
    std::vector<const KORMathFunctionXY*> released;
    for (std::unique_ptr<KORMathFunctionXY>& piece : pieces)
      released.push_back(piece.release());
    return new KORMathPiecewiseXYDel(countX, breakX.data(), countY, breakY.data(), released.data());
  }
  case 103:
  {
    std::unique_ptr<KORMathFunctionX> f(ReadFunctionX(ioStream));
    std::unique_ptr<KORMathFunctionX> g(ReadFunctionX(ioStream));
    if (!f || !g)
      return nullptr;
    return new KORMathSumXYsDel(f.release(), g.release());
  }
  default:
    return ReadOtherKindXY(iKind, ioStream);
  }
}
