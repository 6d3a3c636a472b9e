#ifndef KORISurfacicGraphicProperties_h
#define KORISurfacicGraphicProperties_h

#include "KORInterfaceMacros.h"

extern const IID IID_KORISurfacicGraphicProperties;

// The graphic properties of a surface or body: visualisation mode (bit 0 shaded faces, bit 1
// isoparametric curves) and the numbers of isoparametric curves in u and v. SetValue copies those of
// another (null: nothing).
class KORISurfacicGraphicProperties : public KORBaseUnknown
{
  KORDeclareInterface(KORISurfacicGraphicProperties)

public:
  virtual void SetVisualizationMode(int iMode) = 0;
  virtual int GetVisualizationMode() = 0;
  virtual void SetIsoparsNumberInU(int iCount) = 0;
  virtual int GetIsoparsNumberInU() = 0;
  virtual void SetIsoparsNumberInV(int iCount) = 0;
  virtual int GetIsoparsNumberInV() = 0;
  virtual void SetValue(KORISurfacicGraphicProperties* iOther) = 0;
};

KORDeclareHandler(KORISurfacicGraphicProperties, KORBaseUnknown);

#endif
