#ifndef KORGeoOpeThrow_h
#define KORGeoOpeThrow_h

#include "KORGeoOpInError.h"
#include "KORGeoOpIntError.h"
#include "KORGeoOpeInputError.h"
#include "KORGeoOpeInternError.h"
#include "KORGeoThrow.h"

// Raising an operator error in one statement, parameters sorted by kind as KORGeoThrow does:
//
//   KORGeoOpeThrowInputError(0x2000b, "KORIntersection", "KORCurve");    // S1, S2
//   KORGeoOpeThrowInternalError(0x20007, deviation);                      // R1
//   KORGeoOpThrowInError("GeoOpInParameterFromLength_ERR_3150");         // key of the operators' catalog

// Catalog of the keyed operator errors.
inline constexpr const char* KORGeometricOperatorsCatalog = "KORGeometricOperators";

#define KORGeoOpeThrowInputError(iId, ...)                                                                     \
  KORGeoThrowAt(KORGeoOpeInputError(iId), __FILE__, __LINE__ __VA_OPT__(, ) __VA_ARGS__)

#define KORGeoOpeThrowInternalError(iId, ...)                                                                  \
  KORGeoThrowAt(KORGeoOpeInternError(iId), __FILE__, __LINE__ __VA_OPT__(, ) __VA_ARGS__)

#define KORGeoOpThrowInError(iKey, ...)                                                                        \
  KORGeoThrowAt(KORGeoOpInError(iKey, KORGeometricOperatorsCatalog), __FILE__, __LINE__ __VA_OPT__(, ) __VA_ARGS__)

#define KORGeoOpThrowIntError(iKey, ...)                                                                       \
  KORGeoThrowAt(KORGeoOpIntError(iKey, KORGeometricOperatorsCatalog), __FILE__,                               \
                __LINE__ __VA_OPT__(, ) __VA_ARGS__)

#endif
