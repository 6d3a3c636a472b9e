#ifndef KORRevolutionSurface_h
#define KORRevolutionSurface_h

#include "KORSurface.h"

class KORCrvLimits;
class KORMathAxis;
class KORMathPoint;
class KORMathVector;

extern const IID IID_KORRevolutionSurface;

// A profile curve turned about an axis.
class KORRevolutionSurface : public KORSurface
{
  KORDeclareInterface(KORRevolutionSurface)

public:
  virtual KORCurve* GetProfile() const = 0;
  virtual void GetProfileLimits(KORCrvLimits& oLimits) const = 0;
  // Deprecated: use GetAxis(KORMathAxis&).
  virtual KORMathAxis GetAxis() const = 0;
  virtual void GetAxis(KORMathPoint& oOrigin, KORMathVector& oFirstDirection, KORMathVector& oSecondDirection,
                       KORMathVector& oThirdDirection) const = 0;
  virtual void GetAxis(KORMathAxis& oAxis) const = 0;
  virtual double GetStart() const = 0;
  virtual double GetEnd() const = 0;
  virtual void Set(KORCurve* iProfile, const KORCrvLimits& iProfileLimits, const KORMathAxis& iAxis,
                   const double& iStart, const double& iEnd) = 0;
  virtual void Extrapolation(const long& iStart, const long& iEnd) = 0;
  virtual void SetProfile(KORCurve* iProfile) = 0;
  // The axis system travels by value, down to the implementation.
  virtual void SetAxis(KORMathAxis iAxis) = 0;
  virtual void SetStart(double iStart) = 0;
  virtual void SetEnd(double iEnd) = 0;

  // The kind query's answer (see KORGeometryKind.h).
  static constexpr KORGeometryKind Kind = KORGeometryKind::RevolutionSurface;
  static constexpr bool HasKind(KORGeometryKind iKind) { return iKind == Kind; }
  KORGeometryKind GetGeometryKind() const final { return Kind; }
};

KORDeclareHandler(KORRevolutionSurface, KORSurface);

#endif
