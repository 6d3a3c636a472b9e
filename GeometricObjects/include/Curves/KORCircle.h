#ifndef KORCircle_h
#define KORCircle_h

#include "KORConic.h"

class KORMathPlane;

extern const IID IID_KORCircle;

// A circle or an arc of it.
class KORCircle : public KORConic
{
  KORDeclareInterface(KORCircle)

public:
  virtual double GetRadius() const = 0;
  virtual double GetStartAngle() const = 0;
  virtual double GetEndAngle() const = 0;
  virtual void Set(double iRadius, const KORMathPlane& iPlane, double iStartAngle, double iEndAngle) = 0;
  virtual void SetRadius(double iRadius) = 0;

  // The kind query's answer (see KORGeometryKind.h).
  static constexpr KORGeometryKind Kind = KORGeometryKind::Circle;
  static constexpr bool HasKind(KORGeometryKind iKind) { return iKind == Kind; }
  KORGeometryKind GetGeometryKind() const final { return Kind; }
};

KORDeclareHandler(KORCircle, KORConic);

#endif
