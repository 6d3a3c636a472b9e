#ifndef KOROlvSurfaceSupport_h
#define KOROlvSurfaceSupport_h

#include "KORBezierCurve.h"
#include "KORExtensionAdapter.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "KOROlvRoutines.h"
#include "KORSurfaceOlv.h"
#include "KORVABinding.h"

// What the legacy surfaces share: the library's own refusal codes and the reading of legacy triples.
namespace KOROlvSurfaceSupport
{
// A modification that is refused.
inline constexpr int kRefused = 4812;
// An operation that legacy surfaces do not offer.
inline constexpr int kNotOffered = 4818;

inline KORMathPoint PointAt(const double* iValues) { return KORMathPoint(iValues[0], iValues[1], iValues[2]); }
inline KORMathVector VectorAt(const double* iValues) { return KORMathVector(iValues[0], iValues[1], iValues[2]); }

// A legacy curve element just written, served as a Bezier curve (a new reference for the caller); when it
// cannot be served the element is erased, so that nothing unowned is left in the model, and null answered.
inline KORCurve* BindNewBezierCurve(int iModel, int iCurve)
{
  auto* curve = static_cast<KORBezierCurve*>(KORVABindInterface(iCurve, "KORBezierCurve", 1));
  if (curve)
    return curve;
  int code = 0;
  gieras(iModel, iCurve, code);
  return nullptr;
}

// The extension of a legacy surface element made only where the element supports the extension's
// interface, so that a cylinder is never served as a sphere nor a free-form grid as a ruled surface.
template <KORExtensionAdapter* (*Create)(KORBaseUnknown*), class Interface>
KORExtensionAdapter* CreateWhereSupported(KORBaseUnknown* iElementObject)
{
  return KORSurfacePreCondOlv(iElementObject, Interface::ClassId()) ? Create(iElementObject) : nullptr;
}
} // namespace KOROlvSurfaceSupport

#endif
