#ifndef KORMvFrPseudoOrtho2CrvMk2_h
#define KORMvFrPseudoOrtho2CrvMk2_h

#include "KORFrFMovingFrameMk2.h"

// The pseudo-orthogonal frame between two curves: D1 follows the chord from the first to the last
// coupled guide, D2 = V (the normal of the guides' plane unless imposed), D3 = dir(D1 x D2).
// The coupling is read at every evaluation and outlives the frame.
class KORMvFrPseudoOrtho2CrvMk2 : public KORFrFMovingFrameMk2
{
public:
  KORMvFrPseudoOrtho2CrvMk2(const KORFrFCompositeCurve* iGuide, const KORFrFCoupling* iCoupling);
  explicit KORMvFrPseudoOrtho2CrvMk2(KORMvFrPseudoOrtho2CrvMk2* iSource);

  void GetAxisSystem(const KORFrFCCvParam& iParam, KORMathAxis& oAxis) override;
  void GetAxisSystem(double iT, KORMathAxis& oAxis) override;
  void GetAxisSystem(double iT, KORMathPoint& oOrigin, KORMathDirection& oD1, KORMathDirection& oD2,
                     KORMathDirection& oD3) override;
  KORFrFMovingFrame* Duplicate() override;
  void ComputeAxis(KORMathDirection& ioD1, KORMathDirection& ioD2, KORMathDirection& ioD3) const override;
  // V = the normal of the plane of the first and last coupled guides; raises 0x20002 when they span none.
  void ComputeViewingDirection() override;
};

#endif
