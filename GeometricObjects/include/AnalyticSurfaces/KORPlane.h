#ifndef KORPlane_h
#define KORPlane_h

#include "KORSurface.h"

class KORMathDirection;
class KORMathPlane;
class KORMathPoint;
class KORMathVector;

extern const IID IID_KORPlane;

// A plane.
class KORPlane : public KORSurface
{
  KORDeclareInterface(KORPlane)

public:
  // Deprecated: use GetAxis(KORMathPlane&).
  virtual KORMathPlane GetAxis() const = 0;
  virtual void GetAxis(KORMathPoint& oOrigin, KORMathDirection& oFirstDirection,
                       KORMathDirection& oSecondDirection) const = 0;
  virtual void GetAxis(KORMathPlane& oPlane) const = 0;
  virtual void GetNormal(KORMathPoint& oPoint, KORMathVector& oNormal) const = 0;
  virtual void SetAxis(const KORMathPlane& iPlane) = 0;

  // The kind query's answer (see KORGeometryKind.h).
  static constexpr KORGeometryKind Kind = KORGeometryKind::Plane;
  static constexpr bool HasKind(KORGeometryKind iKind) { return iKind == Kind; }
  KORGeometryKind GetGeometryKind() const final { return Kind; }
};

KORDeclareHandler(KORPlane, KORSurface);

#endif
