#ifndef KORIMeshGraphicProperties_h
#define KORIMeshGraphicProperties_h

#include "KORInterfaceMacros.h"

#include "KORShowMode.h"

extern const IID IID_KORIMeshGraphicProperties;

// The graphic properties of a mesh: colour, opacity (255 opaque), show and pick modes. SetValue copies
// those of another mesh (null: nothing).
class KORIMeshGraphicProperties : public KORBaseUnknown
{
  KORDeclareInterface(KORIMeshGraphicProperties)

public:
  virtual void SetColor(int iRed, int iGreen, int iBlue) = 0;
  virtual int GetColor(int& oRed, int& oGreen, int& oBlue) = 0;
  virtual void SetOpacity(int iOpacity) = 0;
  virtual int GetOpacity() = 0;
  virtual void SetShowMode(KORShowMode iMode) = 0;
  virtual KORShowMode GetShowMode() = 0;
  virtual void SetPickMode(KORPickMode iMode) = 0;
  virtual KORPickMode GetPickMode() = 0;
  virtual void SetValue(KORIMeshGraphicProperties* iOther) = 0;
};

KORDeclareHandler(KORIMeshGraphicProperties, KORBaseUnknown);

#endif
