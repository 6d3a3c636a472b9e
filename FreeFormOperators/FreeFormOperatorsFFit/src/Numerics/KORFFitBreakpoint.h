#ifndef KORFFitBreakpoint_h
#define KORFFitBreakpoint_h

#include <cstdint>
#include <cstring>

// A boundary of the knot vector, three reals: its point position (a real position in the ordered
// point list, 1 the first point), its parameter, and two integers in the third: the continuity order
// at the boundary (-1 at the two ends) and its flag (1: a fixed boundary, which the knot updates keep
// and, with continuity 0, an interpolated point).
inline int KORFFitBoundaryContinuity(const double* iRecord)
{
  std::int32_t words[2];
  std::memcpy(words, iRecord + 2, sizeof words);
  return words[0];
}

inline int KORFFitBoundaryFlag(const double* iRecord)
{
  std::int32_t words[2];
  std::memcpy(words, iRecord + 2, sizeof words);
  return words[1];
}

inline void KORFFitSetBoundary(double* oRecord, double iPosition, double iParameter, int iContinuity, int iFlag)
{
  oRecord[0] = iPosition;
  oRecord[1] = iParameter;
  const std::int32_t words[2] = {iContinuity, iFlag};
  std::memcpy(oRecord + 2, words, sizeof words);
}

// The points of span s (from 1) between its breakpoints at positions iStart and iEnd, numbered from
// 1: a point at an inner breakpoint belongs to the span that starts there; the last span keeps the
// last point.
inline long KORFFitFirstPointOfSpan(double iStart)
{
  const double whole = iStart < 1. ? 1. : static_cast<double>(static_cast<long>(iStart));
  return static_cast<long>(whole) + (iStart - whole > 1e-15 ? 1 : 0);
}

inline long KORFFitLastPointOfSpan(double iEnd, bool iLastSpan, long iPoints)
{
  long last = static_cast<long>(iEnd);
  if (!iLastSpan && iEnd - static_cast<double>(last) <= 1e-15)
    --last;
  if (iLastSpan && static_cast<double>(last + 1) - iEnd <= 1e-15)
    ++last;
  return last > iPoints ? iPoints : last;
}

#endif
