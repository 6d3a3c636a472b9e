#ifndef KOREllipse_h
#define KOREllipse_h

#include "KORConic.h"

class KORMathPlane;

extern const IID IID_KOREllipse;

// An ellipse or an arc of it.
class KOREllipse : public KORConic
{
  KORDeclareInterface(KOREllipse)

public:
  virtual double GetMajorAxis() const = 0;
  virtual double GetMinorAxis() const = 0;
  virtual void SetMajorAxis(double iMajorAxis) = 0;
  virtual void SetMinorAxis(double iMinorAxis) = 0;
  virtual double GetStartAngle() const = 0;
  virtual double GetEndAngle() const = 0;
  virtual void Set(double iMajorAxis, double iMinorAxis, const KORMathPlane& iPlane, double iStartAngle,
                   double iEndAngle) = 0;

  // The kind query's answer (see KORGeometryKind.h).
  static constexpr KORGeometryKind Kind = KORGeometryKind::Ellipse;
  static constexpr bool HasKind(KORGeometryKind iKind) { return iKind == Kind; }
  KORGeometryKind GetGeometryKind() const final { return Kind; }
};

KORDeclareHandler(KOREllipse, KORConic);

#endif
