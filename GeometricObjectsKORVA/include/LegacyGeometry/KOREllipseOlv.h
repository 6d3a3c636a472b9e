#ifndef KOREllipseOlv_h
#define KOREllipseOlv_h

#include "KORConicOlv.h"

// A legacy ellipse (late type "KOR_21_1") served as the modeler's KOREllipse; angles in radians.
class KOREllipseOlv : public KORConicOlv
{
  KORDeclareClass

public:
  explicit KOREllipseOlv(KORBaseUnknown* iElementObject) : KORConicOlv(iElementObject) {}
  static KORExtensionAdapter* CreateItself(KORBaseUnknown* iElementObject);

  int IsATypeOf(unsigned int iTypeCode) const override;
  double GetMajorAxis() const;
  double GetMinorAxis() const;
  // The minor axis is kept; a major axis below it (or not a positive number) raises 4812 and leaves
  // the element, as no real eccentricity answers it.
  void SetMajorAxis(double iMajorAxis);
  // The major axis is kept; a minor axis above it (or below 0, or not a number) raises 4812.
  void SetMinorAxis(double iMinorAxis);
  double GetEccentricity() const;
  double GetOffsetAngle() const;
  double GetStartAngle() const;
  double GetEndAngle() const;
  // Not offered on a legacy ellipse: 4818.
  void Set(double iMajorAxis, double iMinorAxis, const KORMathPlane& iPlane, double iStartAngle, double iEndAngle);
};

#endif
