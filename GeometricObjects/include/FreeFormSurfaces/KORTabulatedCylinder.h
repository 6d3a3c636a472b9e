#ifndef KORTabulatedCylinder_h
#define KORTabulatedCylinder_h

#include "KORSurface.h"

class KORCrvLimits;
class KORMathDirection;

extern const IID IID_KORTabulatedCylinder;

// A profile curve swept along a direction.
class KORTabulatedCylinder : public KORSurface
{
  KORDeclareInterface(KORTabulatedCylinder)

public:
  virtual KORCurve* GetProfile() const = 0;
  virtual void GetProfileLimits(KORCrvLimits& oLimits) const = 0;
  // Deprecated: use GetDirection(KORMathDirection&).
  virtual KORMathDirection GetDirection() const = 0;
  virtual void GetDirection(KORMathDirection& oDirection) const = 0;
  virtual double GetStart() const = 0;
  virtual double GetEnd() const = 0;
  virtual void Set(KORCurve* iProfile, const KORCrvLimits& iProfileLimits, const KORMathDirection& iDirection,
                   double iStart, double iEnd) = 0;
  virtual void Extrapolation(const long& iStart, const long& iEnd) = 0;
  virtual void SetProfile(KORCurve* iProfile) = 0;
  // Taken by value here; the implementation receives a reference to this copy.
  virtual void SetDirection(KORMathDirection iDirection) = 0;
  virtual void SetStart(double iStart) = 0;
  virtual void SetEnd(double iEnd) = 0;

  // The kind query's answer (see KORGeometryKind.h).
  static constexpr KORGeometryKind Kind = KORGeometryKind::TabulatedCylinder;
  static constexpr bool HasKind(KORGeometryKind iKind) { return iKind == Kind; }
  KORGeometryKind GetGeometryKind() const final { return Kind; }
};

KORDeclareHandler(KORTabulatedCylinder, KORSurface);

#endif
