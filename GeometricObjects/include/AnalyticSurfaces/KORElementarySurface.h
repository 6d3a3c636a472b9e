#ifndef KORElementarySurface_h
#define KORElementarySurface_h

#include "KORSurface.h"

class KORMathAxis;
class KORMathPoint;
class KORMathVector;

extern const IID IID_KORElementarySurface;

// A surface defined in an axis system.
class KORElementarySurface : public KORSurface
{
  KORDeclareInterface(KORElementarySurface)

public:
  virtual void GetAxis(KORMathPoint& oOrigin, KORMathVector& oFirstDirection, KORMathVector& oSecondDirection,
                       KORMathVector& oThirdDirection) const = 0;
  virtual void GetAxis(KORMathAxis& oAxis) const = 0;
  // Deprecated: use GetAxis(KORMathAxis&).
  virtual KORMathAxis GetAxis() const = 0;
  virtual void SetOrigin(const KORMathPoint& iOrigin) = 0;

  // The elementary surfaces that answer a kind of their own (see KORGeometryKind.h).
  static constexpr bool HasKind(KORGeometryKind iKind)
  {
    return iKind == KORGeometryKind::Cylinder || iKind == KORGeometryKind::Cone || iKind == KORGeometryKind::Sphere ||
           iKind == KORGeometryKind::Torus;
  }
};

KORDeclareHandler(KORElementarySurface, KORSurface);

#endif
