#ifndef KORPCircle_h
#define KORPCircle_h

#include "KORPCurve.h"

class KORSurParam;
class KORSurface;

extern const IID IID_KORPCircle;

// A circle of the parameter plane.
class KORPCircle : public KORPCurve
{
  KORDeclareInterface(KORPCircle)

public:
  virtual double GetRadius() const = 0;
  // Deprecated: use GetCenter(KORSurParam&).
  virtual KORSurParam GetCenter() const = 0;
  virtual void GetCenter(KORSurParam& oCenter) const = 0;
  virtual double GetStartAngle() const = 0;
  virtual double GetEndAngle() const = 0;
  virtual void Set(double iRadius, const KORSurParam& iCenter, double iStartAngle, double iEndAngle,
                   KORSurface* iSupport) = 0;
  virtual void SetRadius(double iRadius) = 0;
  virtual void SetCenter(const KORSurParam& iCenter) = 0;

  // The kind query's answer (see KORGeometryKind.h).
  static constexpr KORGeometryKind Kind = KORGeometryKind::PCircle;
  static constexpr bool HasKind(KORGeometryKind iKind) { return iKind == Kind; }
  KORGeometryKind GetGeometryKind() const final { return Kind; }
};

KORDeclareHandler(KORPCircle, KORPCurve);

#endif
