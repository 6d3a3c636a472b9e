#ifndef KORSphere_h
#define KORSphere_h

#include "KORElementarySurface.h"

class KORMathAxis;

extern const IID IID_KORSphere;

// A sphere: radius, meridian and parallel angles.
class KORSphere : public KORElementarySurface
{
  KORDeclareInterface(KORSphere)

public:
  virtual double GetRadius() const = 0;
  virtual double GetMeridianStartAngle() const = 0;
  virtual double GetMeridianEndAngle() const = 0;
  virtual double GetParallelStartAngle() const = 0;
  virtual double GetParallelEndAngle() const = 0;
  virtual void Set(const KORMathAxis& iAxis, double iRadius, double iMeridianStart, double iMeridianEnd,
                   double iParallelStart, double iParallelEnd) = 0;
  virtual void SetRadius(double iRadius) = 0;

  // The kind query's answer (see KORGeometryKind.h).
  static constexpr KORGeometryKind Kind = KORGeometryKind::Sphere;
  static constexpr bool HasKind(KORGeometryKind iKind) { return iKind == Kind; }
  KORGeometryKind GetGeometryKind() const final { return Kind; }
};

KORDeclareHandler(KORSphere, KORElementarySurface);

#endif
