#ifndef KORFunctionDescriptionGP_h
#define KORFunctionDescriptionGP_h

#include "KORAnchorPoint.h"
#include "KORDynamicGP.h"
#include "KORUnicodeString.h"

// The text of a legend entry: drawn at its position with its anchor and its mode (1 for the active
// function) as the render's text drawing arguments.
class KORFunctionDescriptionGP : public KORDynamicGP
{
public:
  KORFunctionDescriptionGP(float iX, float iY, const KORUnicodeString& iText, AnchorPoint iAnchor, int iMode);
  void ImmediateDraw(KORRender& iRender, const KORViewpoint* iViewpoint, const KORViewport* iViewport) override;
  const char* GetClassId() const override { return "KORFunctionDescriptionGP"; }

  float GetX() const { return _x; }
  float GetY() const { return _y; }
  const KORUnicodeString& GetText() const { return _text; }
  AnchorPoint GetAnchor() const { return _anchor; }
  int GetMode() const { return _mode; }

protected:
  ~KORFunctionDescriptionGP() override = default;

private:
  float _x;
  float _y;
  KORUnicodeString _text;
  AnchorPoint _anchor;
  int _mode;
};

#endif
