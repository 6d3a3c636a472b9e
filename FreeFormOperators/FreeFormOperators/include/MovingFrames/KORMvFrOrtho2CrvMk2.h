#ifndef KORMvFrOrtho2CrvMk2_h
#define KORMvFrOrtho2CrvMk2_h

#include "KORFrFMovingFrameMk2.h"

// The orthogonal frame between two curves: D1 follows the chord from the first to the last coupled
// guide, D3 is as close to the master guide's tangent as that allows, D2 = dir(D3 x D1).
// The coupling is read at every evaluation and outlives the frame.
class KORMvFrOrtho2CrvMk2 : public KORFrFMovingFrameMk2
{
public:
  KORMvFrOrtho2CrvMk2(const KORFrFCompositeCurve* iGuide, const KORFrFCoupling* iCoupling);
  explicit KORMvFrOrtho2CrvMk2(KORMvFrOrtho2CrvMk2* iSource);

  void GetAxisSystem(const KORFrFCCvParam& iParam, KORMathAxis& oAxis) override;
  void GetAxisSystem(double iT, KORMathAxis& oAxis) override;
  void GetAxisSystem(double iT, KORMathPoint& oOrigin, KORMathDirection& oD1, KORMathDirection& oD2,
                     KORMathDirection& oD3) override;
  KORFrFMovingFrame* Duplicate() override;
  void ComputeAxis(KORMathDirection& ioD1, KORMathDirection& ioD2, KORMathDirection& ioD3) const override;
};

#endif
