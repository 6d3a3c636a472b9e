#ifndef KORCartesianPointOlv_h
#define KORCartesianPointOlv_h

#include "KORPointOlv.h"

// A legacy point (late type "KOR_1_1") served as the modeler's KORCartesianPoint.
class KORCartesianPointOlv : public KORPointOlv
{
  KORDeclareClass

public:
  explicit KORCartesianPointOlv(KORBaseUnknown* iElementObject) : KORPointOlv(iElementObject) {}
  static KORExtensionAdapter* CreateItself(KORBaseUnknown* iElementObject);

  int IsATypeOf(unsigned int iTypeCode) const override;
  void SetCoord(double iX, double iY, double iZ);
  // One coordinate: the other two are read again first.
  void SetX(double iX);
  void SetY(double iY);
  void SetZ(double iZ);
};

#endif
