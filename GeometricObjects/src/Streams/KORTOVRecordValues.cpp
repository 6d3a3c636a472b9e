#include "KORTOVRecordValues.h"

#include "KORGeoThrow.h"
#include "KORMathVector.h"
#include "KORTOVStream.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace
{
// What is left to read of the current record (of the stream outside a record).
int64_t BytesLeft(const KORTOVStream& iStream)
{
  const unsigned long inStream = iStream.GetRemainingLength();
  const unsigned long inRecord = iStream.GetNumberOfBytesToRead();
  return int64_t(inRecord > 0 && inRecord < inStream ? inRecord : inStream);
}

// The product of two item counts, false when it does not fit.
bool Bytes(long long iCount, long long iItemBytes, long long& oBytes)
{
  return !__builtin_mul_overflow(iCount, iItemBytes, &oBytes);
}

// A square norm that normalising would leave as it is, but for rounding.
bool IsUnitButForRounding(double iSquareNorm)
{
  return std::fabs(iSquareNorm - 1.0) <= 4.0 * std::numeric_limits<double>::epsilon();
}
} // namespace

bool KORTOVRecordValues::HasFiniteSquare(double iValue) { return std::isfinite(iValue * iValue); }

bool KORTOVRecordValues::HasLength(const KORMathVector& iVector)
{
  const double squareNorm = iVector.SquareNorm();
  return std::isfinite(squareNorm) && squareNorm > 0.0;
}

void KORTOVRecordValues::Refuse() { KORGeoThrowIntError(4, "GeoObIntInvalidParameterValue"); }

void KORTOVRecordValues::RequireFinite(std::initializer_list<double> iValues)
{
  RequireFinite(iValues.begin(), iValues.size());
}

// Every creation checks its values: one pass, and a call only for the refusal.
void KORTOVRecordValues::RequireFinite(const double* iValues, std::size_t iCount)
{
  if (!std::all_of(iValues, iValues + iCount, [](double iValue) { return std::isfinite(iValue); }))
    Refuse();
}

void KORTOVRecordValues::RequireWithinModel(std::initializer_list<double> iValues)
{
  RequireWithinModel(iValues.begin(), iValues.size());
}

void KORTOVRecordValues::RequireWithinModel(const double* iValues, std::size_t iCount)
{
  // |v| <= MaxMagnitude compared on the bits: the magnitudes of doubles, infinity and NaN above every
  // finite one, order as their bit patterns do. A value beyond the limit makes its difference negative,
  // so one pass of subtractions and ors, without a branch, tells them all.
  constexpr int64_t limit = std::bit_cast<int64_t>(MaxMagnitude);
  int64_t beyond = 0;
  for (std::size_t i = 0; i < iCount; ++i)
    beyond |= limit - (std::bit_cast<int64_t>(iValues[i]) & INT64_MAX);
  if (beyond < 0)
    Refuse();
}

std::vector<double> KORTOVRecordValues::ReadWithinModel(KORTOVStream& ioStream, long iCount)
{
  RequireItems(ioStream, iCount, 8);
  std::vector<double> values(static_cast<std::size_t>(iCount));
  ReadWithinModel(ioStream, iCount, values.data());
  return values;
}

void KORTOVRecordValues::ReadWithinModel(KORTOVStream& ioStream, long iCount, double* oValues)
{
  RequireItems(ioStream, iCount, 8);
  ioStream.ReadDoubles(oValues, iCount);
  // NaN and infinities are beyond the model too: one pass refuses them with the same error.
  RequireWithinModel(oValues, static_cast<std::size_t>(iCount));
}

void KORTOVRecordValues::RequireScales(std::initializer_list<double> iValues)
{
  for (double value : iValues)
    Require(IsScale(value));
}

void KORTOVRecordValues::RequireWeights(const double* iWeights, std::size_t iCount)
{
  if (iCount == 0)
    return;
  // One pass: every check refuses with the same error, and the bounds of valid weights are the same
  // values whichever of equal weights gives them. A positive scale is one within [1 / MaxMagnitude,
  // MaxMagnitude], which NaN is not.
  constexpr double smallestScale = 1.0 / MaxMagnitude;
  double lowest = iWeights[0];
  double highest = iWeights[0];
  for (std::size_t i = 0; i < iCount; ++i)
  {
    const double weight = iWeights[i];
    if (!(weight >= smallestScale && weight <= MaxMagnitude))
      Refuse();
    lowest = std::min(lowest, weight);
    highest = std::max(highest, weight);
  }
  if (!(highest <= MaxWeightRatio * lowest))
    Refuse();
}

void KORTOVRecordValues::RequireIncreasing(const double* iValues, std::size_t iCount)
{
  for (std::size_t i = 1; i < iCount; ++i)
    if (!(iValues[i] > iValues[i - 1]))
      Refuse();
}

double KORTOVRecordValues::ReadFinite(KORTOVStream& ioStream)
{
  double value = 0.0;
  ioStream.ReadDouble(value);
  Require(std::isfinite(value));
  return value;
}

std::vector<double> KORTOVRecordValues::ReadFinite(KORTOVStream& ioStream, long iCount)
{
  RequireItems(ioStream, iCount, 8);
  std::vector<double> values(static_cast<std::size_t>(iCount));
  ioStream.ReadDoubles(values.data(), iCount);
  RequireFinite(values.data(), values.size());
  return values;
}

void KORTOVRecordValues::RequireRoom(const KORTOVStream& iStream, long long iBytes)
{
  if (iBytes < 0 || iBytes > BytesLeft(iStream))
    Refuse();
}

void KORTOVRecordValues::RequireItems(const KORTOVStream& iStream, long long iCount, long long iItemBytes)
{
  // A product that overflows is beyond any stream.
  long long bytes = 0;
  if (iCount < 0 || !Bytes(iCount, iItemBytes, bytes) || bytes > BytesLeft(iStream))
    Refuse();
}

void KORTOVRecordValues::RequireSquareNorm(const KORMathVector& iVector)
{
  Require(std::isfinite(iVector.SquareNorm()));
}

void KORTOVRecordValues::RequireLengths(std::initializer_list<double> iValues)
{
  for (double value : iValues)
    Require(HasFiniteSquare(value));
}

void KORTOVRecordValues::RequireDivisors(std::initializer_list<double> iValues)
{
  for (double value : iValues)
    Inverse(value);
}

void KORTOVRecordValues::RequireSize(double iValue)
{
  Require(HasFiniteSquare(iValue));
  Inverse(iValue);
}

void KORTOVRecordValues::RequireLength(const KORMathVector& iVector) { Require(HasLength(iVector)); }

void KORTOVRecordValues::RequireLength(double iX, double iY)
{
  const double squareNorm = iX * iX + iY * iY;
  Require(std::isfinite(squareNorm) && squareNorm > 0.0);
}

KORMathDirection KORTOVRecordValues::Direction(const KORMathVector& iVector)
{
  RequireLength(iVector);
  KORMathDirection direction(iVector);
  if (IsUnitButForRounding(iVector.SquareNorm()))
    static_cast<KORMathVector&>(direction) = iVector;
  return direction;
}

KORMathDirection2D KORTOVRecordValues::Direction(double iX, double iY)
{
  RequireLength(iX, iY);
  const KORMathVector2D vector(iX, iY);
  KORMathDirection2D direction(vector);
  if (IsUnitButForRounding(vector.SquareNorm()))
    static_cast<KORMathVector2D&>(direction) = vector;
  return direction;
}

double KORTOVRecordValues::Inverse(double iValue)
{
  Require(std::isfinite(iValue) && iValue != 0.0);
  const double inverse = 1.0 / iValue;
  Require(std::isfinite(inverse));
  return inverse;
}
