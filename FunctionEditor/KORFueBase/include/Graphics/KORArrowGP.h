#ifndef KORArrowGP_h
#define KORArrowGP_h

#include "KORDynamicGP.h"
#include "KORMathDirection2Df.h"
#include "KORMathPoint2Df.h"

#include <array>

// An arrow of constant size on the screen: a shaft of length millimetres from the origin along the
// direction, and a head 3 mm long and 2 mm wide. Its outline is rebuilt from the render's ratio at
// every drawing. Released, not deleted.
class KORArrowGP : public KORDynamicGP
{
public:
  KORArrowGP(const KORMathPoint2Df& iOrigin, const KORMathDirection2Df& iDirection, int iLength);
  KORArrowGP(const KORArrowGP&) = default;

  void ImmediateDraw(KORRender& iRender, const KORViewpoint* iViewpoint, const KORViewport* iViewport) override;
  const char* GetClassId() const override { return "KORArrowGP"; }

  // The six points of the last drawing.
  const std::array<KORMathPoint2Df, 6>& GetOutline() const { return _outline; }
  // The outline at the ratio r (model units per millimetre).
  void ComputeOutline(float iRatio);

protected:
  ~KORArrowGP() override = default;

private:
  KORMathPoint2Df _origin;
  KORMathDirection2Df _direction;
  int _length;
  std::array<KORMathPoint2Df, 6> _outline{};
};

#endif
