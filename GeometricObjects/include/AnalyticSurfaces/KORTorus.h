#ifndef KORTorus_h
#define KORTorus_h

#include "KORElementarySurface.h"

extern const IID IID_KORTorus;

// A torus: major and minor radii and angles, with the scales and shift of its parameterisation.
class KORTorus : public KORElementarySurface
{
  KORDeclareInterface(KORTorus)

public:
  virtual double GetMajorRadius() const = 0;
  virtual double GetMajorStartAngle() const = 0;
  virtual double GetMajorEndAngle() const = 0;
  virtual double GetMinorRadius() const = 0;
  virtual double GetMinorStartAngle() const = 0;
  virtual double GetMinorEndAngle() const = 0;
  virtual void SetMinMinorAngle(double iAngle) = 0;
  virtual void SetMaxMinorAngle(double iAngle) = 0;
  virtual double GetUScale() const = 0;
  virtual void SetUScale(double iScale) = 0;
  virtual double GetVScale() const = 0;
  virtual void SetVScale(double iScale) = 0;
  virtual double GetPhiShift() const = 0;
  virtual void SetPhiShift(long iShift) = 0;

  // The kind query's answer (see KORGeometryKind.h).
  static constexpr KORGeometryKind Kind = KORGeometryKind::Torus;
  static constexpr bool HasKind(KORGeometryKind iKind) { return iKind == Kind; }
  KORGeometryKind GetGeometryKind() const final { return Kind; }
};

KORDeclareHandler(KORTorus, KORElementarySurface);

#endif
