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

#endif
