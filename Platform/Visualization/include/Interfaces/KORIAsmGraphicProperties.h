#ifndef KORIAsmGraphicProperties_h
#define KORIAsmGraphicProperties_h

#include "KORInterfaceMacros.h"

#include "KORShowMode.h"

extern const IID IID_KORIAsmGraphicProperties;

// The graphic properties of an assembly: colour, opacity, line type and thickness, each with an
// inheritance flag, show and pick modes. SetValue copies those of another assembly (null: nothing).
class KORIAsmGraphicProperties : public KORBaseUnknown
{
  KORDeclareInterface(KORIAsmGraphicProperties)

public:
  virtual void SetColor(int iRed, int iGreen, int iBlue, int iInheritance) = 0;
  virtual int GetColor(int& oRed, int& oGreen, int& oBlue) = 0;
  virtual void ResetColor() = 0;
  virtual void SetOpacity(int iOpacity) = 0;
  virtual int GetOpacity() = 0;
  virtual void SetLineType(int iLineType, int iInheritance) = 0;
  virtual void ResetLineType() = 0;
  virtual int GetLineType(int& oLineType) = 0;
  virtual void SetThickness(int iThickness, int iInheritance) = 0;
  virtual void ResetThickness() = 0;
  virtual int GetThickness(int& oThickness) = 0;
  virtual void SetShowMode(KORShowMode iMode) = 0;
  virtual KORShowMode GetShowMode() = 0;
  virtual void SetPickMode(KORPickMode iMode) = 0;
  virtual KORPickMode GetPickMode() = 0;
  virtual void SetValue(KORIAsmGraphicProperties* iOther) = 0;
  virtual int IsAssociatedToShape() = 0;
};

KORDeclareHandler(KORIAsmGraphicProperties, KORBaseUnknown);

#endif
