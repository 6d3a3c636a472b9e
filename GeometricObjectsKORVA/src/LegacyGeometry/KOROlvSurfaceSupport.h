#ifndef KOROlvSurfaceSupport_h
#define KOROlvSurfaceSupport_h

#include "KORMathPoint.h"
#include "KORMathVector.h"

// What the legacy surfaces share: the library's own refusal codes and the reading of legacy triples.
namespace KOROlvSurfaceSupport
{
// A modification that is refused.
inline constexpr int kRefused = 4812;
// An operation that legacy surfaces do not offer.
inline constexpr int kNotOffered = 4818;

inline KORMathPoint PointAt(const double* iValues) { return KORMathPoint(iValues[0], iValues[1], iValues[2]); }
inline KORMathVector VectorAt(const double* iValues) { return KORMathVector(iValues[0], iValues[1], iValues[2]); }
} // namespace KOROlvSurfaceSupport

#endif
