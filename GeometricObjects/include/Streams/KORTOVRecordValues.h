#ifndef KORTOVRecordValues_h
#define KORTOVRecordValues_h

#include "KORMathDirection.h"
#include "KORMathDirection2D.h"

#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <vector>

class KORMathVector;
class KORTOVStream;

// What every object record reader checks in the values it reads. A record that a writer of this system
// cannot have written is refused with the internal error "GeoObIntInvalidParameterValue" before the
// reader changes anything, so that the container stays as it was: a value that is not finite, or one
// that the object could not use because a square, a norm or an inverse of it is not (a direction of
// components 1e300 would be normalised into a null vector, which the next reading refuses).
namespace KORTOVRecordValues
{
// The rules, which the creations apply too, so as not to make what a reader would refuse: a length
// with a finite square, a vector with a finite and non-zero square norm.
bool HasFiniteSquare(double iValue);
bool HasLength(const KORMathVector& iVector);

[[noreturn]] void Refuse();
inline void Require(bool iValid)
{
  if (!iValid)
    Refuse();
}

void RequireFinite(std::initializer_list<double> iValues);
void RequireFinite(const double* iValues, std::size_t iCount);

// Reads finite values: one, or iCount of them after checking that they fit in what is left of the
// record.
double ReadFinite(KORTOVStream& ioStream);
std::vector<double> ReadFinite(KORTOVStream& ioStream, long iCount);
// Refuses the record unless iBytes bytes are left in it.
void RequireRoom(const KORTOVStream& iStream, long long iBytes);
// Refuses the record unless iCount items of iItemBytes each are left in it (without overflowing on a
// corrupted count).
void RequireItems(const KORTOVStream& iStream, long long iCount, long long iItemBytes);

// Magnitudes. The infinite of a model is a million at most: a coordinate, pole, offset, knot or limit
// beyond MaxMagnitude is no geometry of a model, while a product of six values within it (a power of
// the parameter times a coefficient, a pole times a weight and a derivative) stays finite.
inline constexpr double MaxMagnitude = 1e50;
inline bool IsWithinModel(double iValue) { return std::fabs(iValue) <= MaxMagnitude; }
// Values that the object multiplies: finite and at most MaxMagnitude in magnitude.
void RequireWithinModel(std::initializer_list<double> iValues);
void RequireWithinModel(const double* iValues, std::size_t iCount);
// Reads iCount values within the model, after checking that they fit in what is left of the record.
std::vector<double> ReadWithinModel(KORTOVStream& ioStream, long iCount);
// The same into the caller's room for iCount values (a record's own arrays, no copy).
void ReadWithinModel(KORTOVStream& ioStream, long iCount, double* oValues);
// A scale or a size that evaluation divides by: within the model and at least 1 / MaxMagnitude in
// magnitude.
inline bool IsScale(double iValue) { return IsWithinModel(iValue) && std::fabs(iValue) >= 1.0 / MaxMagnitude; }
void RequireScales(std::initializer_list<double> iValues);

// Weights of a rational form: positive scales, the largest at most MaxWeightRatio times the smallest.
// A weight of 0 divides by 0 and a negative one can; the weighted sum of a patch evaluated in the
// power basis loses about 1e-15 of the largest weight, which a much smaller weight does not survive.
inline constexpr double MaxWeightRatio = 1e8;
void RequireWeights(const double* iWeights, std::size_t iCount);
// Knots of a knot vector, each above the one before (repeated knots are counted by multiplicities).
void RequireIncreasing(const double* iValues, std::size_t iCount);

// A vector with a finite square norm (what the shared reader of KORGeometryTOV gives).
void RequireSquareNorm(const KORMathVector& iVector);
// Lengths (radii, pitches) with a finite square.
void RequireLengths(std::initializer_list<double> iValues);
// Divisors (scales, units): non-zero, with a finite inverse.
void RequireDivisors(std::initializer_list<double> iValues);
// A size of a shape (radius, axis, focal parameter), both squared and divided by: a length and a divisor.
void RequireSize(double iValue);
// A vector whose length is used: finite, with a finite and non-zero square norm.
void RequireLength(const KORMathVector& iVector);
// The same for a vector of the parameter plane.
void RequireLength(double iX, double iY);
// The direction of such a vector. A vector that was unit when written keeps its bits (normalising it
// again could change the last one).
KORMathDirection Direction(const KORMathVector& iVector);
// The same for a direction of the parameter plane.
KORMathDirection2D Direction(double iX, double iY);
// The inverse of a divisor, which must be finite and non-zero itself.
double Inverse(double iValue);
} // namespace KORTOVRecordValues

#endif
