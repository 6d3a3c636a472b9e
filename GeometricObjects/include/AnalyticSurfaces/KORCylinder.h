#ifndef KORCylinder_h
#define KORCylinder_h

#include "KORElementarySurface.h"

extern const IID IID_KORCylinder;

// A cylinder: radius, lengths along the axis and angles about it.
class KORCylinder : public KORElementarySurface
{
  KORDeclareInterface(KORCylinder)

public:
  virtual double GetRadius() const = 0;
  virtual double GetStartLength() const = 0;
  virtual double GetEndLength() const = 0;
  virtual double GetStartAngle() const = 0;
  virtual double GetEndAngle() const = 0;
  virtual void SetRadius(double iRadius) = 0;
  virtual void SetLength(double iStartLength, double iEndLength) = 0;
  virtual void SetAngle(double iStartAngle, double iEndAngle) = 0;

  // The kind query's answer (see KORGeometryKind.h).
  static constexpr KORGeometryKind Kind = KORGeometryKind::Cylinder;
  static constexpr bool HasKind(KORGeometryKind iKind) { return iKind == Kind; }
  KORGeometryKind GetGeometryKind() const final { return Kind; }
};

KORDeclareHandler(KORCylinder, KORElementarySurface);

#endif
