#ifndef KORIPointGraphicProperties_h
#define KORIPointGraphicProperties_h

#include "KORInterfaceMacros.h"

#include "KORShowMode.h"

extern const IID IID_KORIPointGraphicProperties;

// The graphic properties of a point: colour, symbol (point type), show and pick modes. SetValue copies
// those of another point (null: nothing).
class KORIPointGraphicProperties : public KORBaseUnknown
{
  KORDeclareInterface(KORIPointGraphicProperties)

public:
  virtual void SetColor(int iRed, int iGreen, int iBlue) = 0;
  virtual int GetColor(int& oRed, int& oGreen, int& oBlue) = 0;
  virtual void SetPointType(int iSymbol) = 0;
  virtual int GetPointType() = 0;
  virtual void SetShowMode(KORShowMode iMode) = 0;
  virtual KORShowMode GetShowMode() = 0;
  virtual void SetPickMode(KORPickMode iMode) = 0;
  virtual KORPickMode GetPickMode() = 0;
  virtual void SetValue(KORIPointGraphicProperties* iOther) = 0;
};

KORDeclareHandler(KORIPointGraphicProperties, KORBaseUnknown);

#endif
