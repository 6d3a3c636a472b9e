#ifndef KORHyperbolaOlv_h
#define KORHyperbolaOlv_h

#include "KORConicOlv.h"

// A legacy hyperbola (late type "KOR_23_1") served as the modeler's KORHyperbola. Its minor axis is
// (e^2 - 1) a, the value the legacy model stores and evaluates with.
class KORHyperbolaOlv : public KORConicOlv
{
  KORDeclareClass

public:
  explicit KORHyperbolaOlv(KORBaseUnknown* iElementObject) : KORConicOlv(iElementObject) {}
  static KORExtensionAdapter* CreateItself(KORBaseUnknown* iElementObject);

  int IsATypeOf(unsigned int iTypeCode) const override;
  double GetMajorAxis() const;
  double GetMinorAxis() const;
  double GetEccentricity() const;
  // The minor axis is kept; a major axis below KOREpsilon (or not a number) raises 4812.
  void SetMajorAxis(double iMajorAxis);
  // A minor axis that is not above 0 makes no hyperbola: 4812, the element left.
  void SetMinorAxis(double iMinorAxis);
};

#endif
