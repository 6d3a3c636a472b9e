#ifndef KORFFitKnotData_h
#define KORFFitKnotData_h

#include <cstddef>

// The work arrays of the current knot vector: degree d, w spans, n control points (columns), u = n +
// d + 1 knots. Eleven arrays in two pool blocks (FRFWLALDN), each a whole number of units long (one
// unit per arc, FRFWLWSIZ gives the elements per unit):
//  block 1: knot values (u, with repetitions), last-basis table (w: the last column non-zero on each
//           span, from 1), breakpoint records (w + 1 of three reals), power-basis table (per column,
//           f local spans of d + 1 monomial coefficients), first and last span of each column (from 1),
//           fixed flags of the columns, normal matrix (lower band, d + 1 rows by n columns), span
//           weights (two per span: first then third derivative);
//  block 2: control points and right-hand sides, n rows by one column per coordinate of every form.
// Arrays are indexed from 0; span s and column c (numbered from 1) are entries s - 1 and c - 1.
struct KORFFitKnotData
{
  static constexpr long ArrayCount = 11;
  static constexpr long FirstBlockArrays = 9;

  long degree = 0;
  long spans = 0;
  long poles = 0;
  long supportSpans = 0; // f: the largest number of spans one column covers
  long columns = 0;      // coordinate columns of every form

  long perUnit[ArrayCount] = {};
  long units[2] = {};
  void* handles[2] = {};
  long capacities[2] = {};
  std::ptrdiff_t positions[ArrayCount] = {};
  const void* base = nullptr;

  double* knots = nullptr;
  int* lastBasis = nullptr;
  double* breakpoints = nullptr;
  double* powerBasis = nullptr;
  int* firstSpan = nullptr;
  int* lastSpan = nullptr;
  unsigned char* fixed = nullptr;
  double* normal = nullptr;
  double* spanWeights = nullptr;
  double* controls = nullptr;
  double* rhs = nullptr;

  long KnotCount() const { return poles + degree + 1; }
  // The power-basis coefficients of column c on its local span l (both from 1).
  double* Piece(long iColumn, long iLocalSpan) const
  {
    return powerBasis + ((iColumn - 1) * supportSpans + (iLocalSpan - 1)) * (degree + 1);
  }
  // Derives the array addresses from the positions.
  void Bind();
  // Frees both blocks.
  void Release();
};

// The element size of each array.
inline constexpr long KORFFitKnotArraySizes[KORFFitKnotData::ArrayCount] = {8, 4, 8, 8, 4, 4, 1, 8, 8, 8, 8};

#endif
