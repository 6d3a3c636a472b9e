#ifndef KORRulerRep_h
#define KORRulerRep_h

#include "KOR2DRep.h"

class KOR2DLineGP;
class KOR2DMarkerGP;
class KORFunctionDescriptionGP;
class KORRuler;

// A value ruler on screen at its plot point (x, y): a vertical line from the X axis (y = 0) to the
// point, a marker on the point and the text "x = .., y = ..".
class KORRulerRep : public KOR2DRep
{
public:
  KORRulerRep(KORRuler* iRuler, float iX, float iY, double iValue);
  ~KORRulerRep() override;

  KORRuler* GetRuler() { return _ruler; }
  // Moves the ruler's point and rebuilds.
  void Modify(float iX, float iY, double iValue);
  float GetX() const { return _x; }
  float GetY() const { return _y; }
  void DrawShading(KORRender& iRender, int iInside) override;
  const KOR2DLineGP* GetLineGP() const { return _line; }
  const KORFunctionDescriptionGP* GetTextGP() const { return _text; }

private:
  void CreateGP();
  void ReleaseGP();

  KORRuler* _ruler;
  float _x;
  float _y;
  double _value;
  KOR2DLineGP* _line = nullptr;
  KOR2DMarkerGP* _marker = nullptr;
  KORFunctionDescriptionGP* _text = nullptr;
};

#endif
