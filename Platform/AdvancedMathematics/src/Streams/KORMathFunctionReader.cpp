#include "KORMathFunctionReader.h"

#include "KORMathArctanCosX.h"
#include "KORMathCombinationXDel.h"
#include "KORMathFractionXDel.h"
#include "KORMathInputError.h"
#include "KORMathLinearX.h"
#include "KORMathByPartsXDel.h"
#include "KORMathPolynomX.h"
#include "KORMathSingleMemoryXDel.h"
#include "KORMathStream.h"
#include "KORMathTrigonometricX.h"

#include <cmath>
#include <memory>
#include <vector>

namespace
{
// Records nest through their sub-functions; a deeper nesting is a damaged stream.
constexpr int kMaxNestingDepth = 200;
constexpr unsigned long kDoubleBytes = 8;
// A nested function record is at least its Short kind.
constexpr unsigned long kRecordBytes = 2;

[[noreturn]] void RaiseDamaged(const char* iWhat)
{
  KORMathInputError error("InvalidFunctionRecord", "KORMathematics");
  error.SetParameters(2, "KORMathFunctionReader", iWhat);
  error.Throw(__FILE__, __LINE__);
}

using Owned = std::unique_ptr<KORMathFunctionX>;

// Releases the functions to the object about to own them.
std::vector<const KORMathFunctionX*> Release(std::vector<Owned>& ioFunctions)
{
  std::vector<const KORMathFunctionX*> released;
  for (Owned& function : ioFunctions)
    released.push_back(function.release());
  return released;
}
} // namespace

KORMathFunctionReader::~KORMathFunctionReader() = default;

KORMathFunctionX* KORMathFunctionReader::ReadFunctionX(KORMathStream& ioStream)
{
  if (_depth >= kMaxNestingDepth)
    RaiseDamaged("nesting");
  short kind = -1;
  ioStream.ReadShort(kind);
  ++_depth;
  try
  {
    KORMathFunctionX* function = ReadKind(kind, ioStream);
    --_depth;
    return function;
  }
  catch (...)
  {
    --_depth;
    throw;
  }
}

long KORMathFunctionReader::ReadCount(KORMathStream& ioStream, unsigned long iItemBytes)
{
  long count = 0;
  ioStream.ReadLong(count);
  if (count < 0 || static_cast<unsigned long>(count) > ioStream.GetRemainingLength() / iItemBytes)
    RaiseDamaged("count");
  return count;
}

std::vector<double> KORMathFunctionReader::ReadValues(KORMathStream& ioStream, std::size_t iCount) const
{
  std::vector<double> values(iCount);
  for (double& value : values)
  {
    ioStream.ReadDouble(value);
    if (!(std::fabs(value) <= _largest))
      RaiseDamaged("value");
  }
  return values;
}

KORMathFunctionX* KORMathFunctionReader::ReadOtherKind(short, KORMathStream&)
{
  return nullptr;
}

KORMathFunctionX* KORMathFunctionReader::ReadKind(short iKind, KORMathStream& ioStream)
{
  switch (iKind)
  {
  case -1:
    return nullptr;
  case 1:
  {
    const long degree = ReadCount(ioStream, kDoubleBytes);
    const std::vector<double> coefficients = ReadValues(ioStream, static_cast<std::size_t>(degree) + 1);
    return new KORMathPolynomX(static_cast<int>(degree), coefficients.data());
  }
  case 2:
  {
    const std::vector<double> c = ReadValues(ioStream, 4);
    return new KORMathTrigonometricX(c[0], c[1], c[2], c[3]);
  }
  case 3:
  {
    Owned numerator(ReadFunctionX(ioStream));
    Owned denominator(ReadFunctionX(ioStream));
    if (!numerator || !denominator)
      return nullptr;
    return new KORMathFractionXDel(numerator.release(), denominator.release());
  }
  case 4:
  case 5:
  {
    // Combination: n coefficients then the constant; piecewise: n + 1 breakpoints. Then n functions.
    const long count = ReadCount(ioStream, kDoubleBytes + kRecordBytes);
    const std::vector<double> values = ReadValues(ioStream, static_cast<std::size_t>(count) + 1);
    // Every record is read, so that the stream stays in step when one is a null function.
    std::vector<Owned> functions;
    bool complete = true;
    for (long i = 0; i < count; ++i)
    {
      functions.emplace_back(ReadFunctionX(ioStream));
      complete = complete && functions.back();
    }
    if (!complete)
      return nullptr;
    const std::vector<const KORMathFunctionX*> parts = Release(functions);
    if (iKind == 4)
      return new KORMathCombinationXDel(count, parts.data(), values.data(), values.back());
    return new KORMathPiecewiseXDel(count, values.data(), parts.data());
  }
  case 7:
  {
    const std::vector<double> c = ReadValues(ioStream, 5);
    return new KORMathArctanCosX(c[0], c[1], c[2], c[3], c[4]);
  }
  case 8:
  {
    Owned function(ReadFunctionX(ioStream));
    return function ? new KORMathSingleMemoryXDel(function.release(), 0.0) : nullptr;
  }
  case 11:
  {
    Owned outer(ReadFunctionX(ioStream));
    Owned inner(ReadFunctionX(ioStream));
    if (!outer || !inner)
      return nullptr;
    return KORMathFunctionX::CreateCompositionXDel(outer.release(), inner.release());
  }
  case 12:
  {
    const std::vector<double> c = ReadValues(ioStream, 2);
    return new KORMathLinearX(c[0], c[1]);
  }
  default:
    return ReadOtherKind(iKind, ioStream);
  }
}
