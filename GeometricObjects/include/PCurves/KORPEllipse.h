#ifndef KORPEllipse_h
#define KORPEllipse_h

#include "KORPCurve.h"

class KORSurParam;
class KORSurface;

extern const IID IID_KORPEllipse;

// An ellipse of the parameter plane.
class KORPEllipse : public KORPCurve
{
  KORDeclareInterface(KORPEllipse)

public:
  virtual double GetMajorAxis() const = 0;
  virtual double GetMinorAxis() const = 0;
  virtual double GetOffsetAngle() const = 0;
  // Deprecated: use GetCenter(KORSurParam&).
  virtual KORSurParam GetCenter() const = 0;
  virtual void GetCenter(KORSurParam& oCenter) const = 0;
  virtual double GetStartAngle() const = 0;
  virtual double GetEndAngle() const = 0;
  virtual void Set(double iMajorAxis, double iMinorAxis, double iOffsetAngle, const KORSurParam& iCenter,
                   double iStartAngle, double iEndAngle, KORSurface* iSupport) = 0;
  virtual void SetMajorAxis(double iMajorAxis) = 0;
  virtual void SetMinorAxis(double iMinorAxis) = 0;
  virtual void SetOffsetAngle(double iOffsetAngle) = 0;
  virtual void SetCenter(const KORSurParam& iCenter) = 0;

  // The kind query's answer (see KORGeometryKind.h).
  static constexpr KORGeometryKind Kind = KORGeometryKind::PEllipse;
  static constexpr bool HasKind(KORGeometryKind iKind) { return iKind == Kind; }
  KORGeometryKind GetGeometryKind() const final { return Kind; }
};

KORDeclareHandler(KORPEllipse, KORPCurve);

#endif
