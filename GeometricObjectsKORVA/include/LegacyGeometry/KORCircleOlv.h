#ifndef KORCircleOlv_h
#define KORCircleOlv_h

#include "KORConicOlv.h"

class KORMathCurve;

// A legacy circle (late type "KOR_20_1") served as the modeler's KORCircle; angles in radians.
class KORCircleOlv : public KORConicOlv
{
  KORDeclareClass

public:
  explicit KORCircleOlv(KORBaseUnknown* iElementObject) : KORConicOlv(iElementObject) {}
  static KORExtensionAdapter* CreateItself(KORBaseUnknown* iElementObject);

  int IsATypeOf(unsigned int iTypeCode) const override;
  double GetRadius() const;
  // A radius below 0 (or not a number) raises 4812 and leaves the element.
  void SetRadius(double iRadius);
  double GetEccentricity() const { return 0.0; }
  double GetStartAngle() const;
  double GetEndAngle() const;
  // Not offered on a legacy circle: 4818.
  void Set(double iRadius, const KORMathPlane& iPlane, double iStartAngle, double iEndAngle);
  // The math circle of the same points at the same parameters.
  KORMathCurve* GetMathCurve() const override;
};

#endif
