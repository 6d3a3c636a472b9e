#ifndef KORCone_h
#define KORCone_h

#include "KORElementarySurface.h"

class KORMathPoint;

extern const IID IID_KORCone;

// A cone: angles and rule lengths, with the scales and shift of its parameterisation.
class KORCone : public KORElementarySurface
{
  KORDeclareInterface(KORCone)

public:
  virtual double GetConeAngle() const = 0;
  virtual double GetStartRadius() const = 0;
  virtual double GetStartAngle() const = 0;
  virtual double GetEndAngle() const = 0;
  virtual double GetStartRuleLength() const = 0;
  virtual double GetEndRuleLength() const = 0;
  virtual double GetUScale() const = 0;
  virtual void SetUScale(double iScale) = 0;
  virtual double GetVScale() const = 0;
  virtual void SetVScale(double iScale) = 0;
  virtual double GetVShift() const = 0;
  virtual void SetVShift(double iShift) = 0;
  virtual double GetSemiAngle() const = 0;
  // Deprecated: use GetApex(KORMathPoint&).
  virtual KORMathPoint GetApex() const = 0;
  virtual void GetApex(KORMathPoint& oApex) const = 0;
  virtual double GetRadiusAtV(double iV) const = 0;

  // The kind query's answer (see KORGeometryKind.h).
  static constexpr KORGeometryKind Kind = KORGeometryKind::Cone;
  static constexpr bool HasKind(KORGeometryKind iKind) { return iKind == Kind; }
  KORGeometryKind GetGeometryKind() const final { return Kind; }
};

KORDeclareHandler(KORCone, KORElementarySurface);

#endif
