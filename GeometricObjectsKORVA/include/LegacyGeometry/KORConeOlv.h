#ifndef KORConeOlv_h
#define KORConeOlv_h

#include "KORElementarySurfaceOlv.h"

// A legacy canonical cone served as the modeler's KORCone: radius r0 at the axis start P0, r1 at its
// end P1.
class KORConeOlv : public KORElementarySurfaceOlv
{
  KORDeclareClass

public:
  explicit KORConeOlv(KORBaseUnknown* iElementObject) : KORElementarySurfaceOlv(iElementObject) {}
  static KORExtensionAdapter* CreateItself(KORBaseUnknown* iElementObject);

  int IsATypeOf(unsigned int iTypeCode) const override;
  double GetStartRadius() const;
  double GetSemiAngle() const;
  double GetEndRuleLength() const;
  KORMathPoint GetApex() const;
  void GetApex(KORMathPoint&) const {}
  double GetConeAngle() const { return 0.0; }
  double GetStartAngle() const { return 0.0; }
  double GetEndAngle() const;
  double GetStartRuleLength() const { return 0.0; }
  double GetUScale() const { return 0.0; }
  double GetVScale() const { return 0.0; }
  double GetVShift() const { return 0.0; }
  double GetRadiusAtV(double) const { return 0.0; }
  void SetUScale(double) {}
  void SetVScale(double) {}
  void SetVShift(double) {}
  using KORElementarySurfaceOlv::GetMaxLimits;
  KORSurLimits GetMaxLimits() const override;
  void GetMaxLimits(KORSurLimits&) const override {}
  const KORSurface* GetGeometricRep() const override;

private:
  void Radii(double& oR0, double& oR1, double& oHeight) const;
};

#endif
