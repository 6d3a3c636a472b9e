#ifndef KORCylinderOlv_h
#define KORCylinderOlv_h

#include "KORElementarySurfaceOlv.h"

// A legacy canonical cylinder served as the modeler's KORCylinder.
class KORCylinderOlv : public KORElementarySurfaceOlv
{
  KORDeclareClass

public:
  explicit KORCylinderOlv(KORBaseUnknown* iElementObject) : KORElementarySurfaceOlv(iElementObject) {}
  static KORExtensionAdapter* CreateItself(KORBaseUnknown* iElementObject);

  int IsATypeOf(unsigned int iTypeCode) const override;
  double GetRadius() const;
  double GetStartLength() const { return 0.0; }
  double GetEndLength() const;
  double GetStartAngle() const { return 0.0; }
  double GetEndAngle() const;
  // A negative or non-finite radius is refused (4812) before anything is written.
  void SetRadius(double iRadius);
  // Each end of the axis moves along it by its own offset.
  void SetLength(double iStartLength, double iEndLength);
  void SetAngle(double iStartAngle, double iEndAngle);
  using KORElementarySurfaceOlv::GetMaxLimits;
  KORSurLimits GetMaxLimits() const override;
  void GetMaxLimits(KORSurLimits&) const override {}
  const KORSurface* GetGeometricRep() const override;
};

#endif
