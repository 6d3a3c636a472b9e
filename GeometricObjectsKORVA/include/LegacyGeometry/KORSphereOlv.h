#ifndef KORSphereOlv_h
#define KORSphereOlv_h

#include "KORElementarySurfaceOlv.h"

// A legacy canonical sphere served as the modeler's KORSphere: u the meridian angle; its parallel
// angles are the v limits less pi / 2.
class KORSphereOlv : public KORElementarySurfaceOlv
{
  KORDeclareClass

public:
  explicit KORSphereOlv(KORBaseUnknown* iElementObject) : KORElementarySurfaceOlv(iElementObject) {}
  static KORExtensionAdapter* CreateItself(KORBaseUnknown* iElementObject);

  int IsATypeOf(unsigned int iTypeCode) const override;
  using KORElementarySurfaceOlv::GetAxis;
  KORMathAxis GetAxis() const override;
  void SetOrigin(const KORMathPoint& iOrigin) override;
  double GetRadius() const;
  // A negative or non-finite radius is refused (4812) before anything is written.
  void SetRadius(double iRadius);
  using KORElementarySurfaceOlv::GetEndLimit;
  using KORElementarySurfaceOlv::GetStartLimit;
  KORSurParam GetStartLimit() const override;
  KORSurParam GetEndLimit() const override;
  double GetMeridianStartAngle() const;
  double GetMeridianEndAngle() const;
  double GetParallelStartAngle() const;
  double GetParallelEndAngle() const;
  void Set(const KORMathAxis&, double, double, double, double, double) {}
  using KORElementarySurfaceOlv::GetMaxLimits;
  KORSurLimits GetMaxLimits() const override;
  void GetMaxLimits(KORSurLimits&) const override {}
  const KORSurface* GetGeometricRep() const override;
};

#endif
