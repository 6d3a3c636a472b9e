#ifndef KORIMeshGraphicProperties_h
#define KORIMeshGraphicProperties_h

#include "KORInterfaceMacros.h"

extern const IID IID_KORIMeshGraphicProperties;

// How an object is shown: its colour (red, green and blue, 0 to 255) and its show mode (0 hidden, 1
// shown).
class KORIMeshGraphicProperties : public KORBaseUnknown
{
  KORDeclareInterface(KORIMeshGraphicProperties)

public:
  virtual int SetColor(int iRed, int iGreen, int iBlue) = 0;
  virtual int GetColor(int& oRed, int& oGreen, int& oBlue) const = 0;
  virtual int GetShowMode() const = 0;
  virtual int SetShowMode(int iMode) = 0;
};

KORDeclareHandler(KORIMeshGraphicProperties, KORBaseUnknown);

#endif
