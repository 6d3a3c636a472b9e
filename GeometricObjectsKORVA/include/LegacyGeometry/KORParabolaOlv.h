#ifndef KORParabolaOlv_h
#define KORParabolaOlv_h

#include "KORConicOlv.h"

// A legacy parabola (late type "KOR_22_1") served as the modeler's KORParabola.
class KORParabolaOlv : public KORConicOlv
{
  KORDeclareClass

public:
  explicit KORParabolaOlv(KORBaseUnknown* iElementObject) : KORConicOlv(iElementObject) {}
  static KORExtensionAdapter* CreateItself(KORBaseUnknown* iElementObject);

  int IsATypeOf(unsigned int iTypeCode) const override;
  double GetFocalDistance() const;
  // A focal distance of 0 (or not a number) raises 4812 and leaves the element.
  void SetFocalDistance(double iFocalDistance);
  double GetEccentricity() const { return 1.0; }
  // The centre moved by the focal distance along the axis angle.
  KORMathPoint GetFocus() const;
};

#endif
