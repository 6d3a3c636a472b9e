#ifndef KORRectangleRep_h
#define KORRectangleRep_h

#include "KOR2DRep.h"
#include "KORMathPoint2Df.h"

class KOR2DLineGP;

// The rectangle between two corners, as a closed polyline of five points built at once; drawn in its
// attribute set's colour (SetColorRGBA). The int is kept as given.
class KORRectangleRep : public KOR2DRep
{
public:
  KORRectangleRep(const KORMathPoint2Df& iCorner1, const KORMathPoint2Df& iCorner2, int iValue);
  ~KORRectangleRep() override;

  void DrawShading(KORRender& iRender, int iInside) override;
  const KOR2DLineGP* GetGP() const { return _gp; }
  int GetValue() const { return _value; }

private:
  KOR2DLineGP* _gp;
  int _value;
};

#endif
