#ifndef KORIEdgeGraphicProperties_h
#define KORIEdgeGraphicProperties_h

#include "KORInterfaceMacros.h"

#include "KORShowMode.h"

extern const IID IID_KORIEdgeGraphicProperties;

// The graphic properties of an edge: colour, thickness, line type, show and pick modes. SetValue copies
// those of another edge (null: nothing).
class KORIEdgeGraphicProperties : public KORBaseUnknown
{
  KORDeclareInterface(KORIEdgeGraphicProperties)

public:
  virtual void SetColor(int iRed, int iGreen, int iBlue) = 0;
  // 1 when the colour was set on the object, 0 for a colour from the standard properties.
  virtual int GetColor(int& oRed, int& oGreen, int& oBlue) = 0;
  virtual void SetThickness(int iThickness) = 0;
  virtual int GetThickness() = 0;
  virtual void SetLineType(int iLineType) = 0;
  virtual int GetLineType() = 0;
  virtual void SetShowMode(KORShowMode iMode) = 0;
  virtual KORShowMode GetShowMode() = 0;
  virtual void SetPickMode(KORPickMode iMode) = 0;
  virtual KORPickMode GetPickMode() = 0;
  virtual void SetValue(KORIEdgeGraphicProperties* iOther) = 0;
};

KORDeclareHandler(KORIEdgeGraphicProperties, KORBaseUnknown);

#endif
