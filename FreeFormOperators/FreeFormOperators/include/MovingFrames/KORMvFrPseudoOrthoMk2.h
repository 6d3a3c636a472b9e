#ifndef KORMvFrPseudoOrthoMk2_h
#define KORMvFrPseudoOrthoMk2_h

#include "KORFrFMovingFrameMk2.h"

// The pseudo-orthogonal frame: the section plane contains V and is as close to normal to the tangent
// T as that allows; D2 = V, D1 = dir(V x T), D3 = dir(D1 x D2).
class KORMvFrPseudoOrthoMk2 : public KORFrFMovingFrameMk2
{
public:
  explicit KORMvFrPseudoOrthoMk2(const KORFrFCompositeCurve* iGuide);
  explicit KORMvFrPseudoOrthoMk2(KORMvFrPseudoOrthoMk2* iSource);

  void GetAxisSystem(const KORFrFCCvParam& iParam, KORMathAxis& oAxis) override;
  void GetAxisSystem(double iT, KORMathAxis& oAxis) override;
  void GetAxisSystem(double iT, KORMathPoint& oOrigin, KORMathDirection& oD1, KORMathDirection& oD2,
                     KORMathDirection& oD3) override;
  KORFrFMovingFrame* Duplicate() override;
  void ComputeAxis(KORMathDirection& ioD1, KORMathDirection& ioD2, KORMathDirection& ioD3) const override;

  using KORFrFMovingFrameMk2::Project;
  void Project(KORGeoFactory* iFactory, const KORMathPoint& iPoint, KORMathAxis& oAxis, long& oStatus) override;
  void Project(KORGeoFactory* iFactory, const KORMathPoint& iPoint, long& oCount, double*& oParams) override;
  double Project(KORGeoFactory* iFactory, const KORMathPoint& iPoint, long& oStatus) override;

  unsigned char EvalNormal(double iT, double* oP, double* oN, double* oP1, double* oN1, double* oP2,
                           double* oN2) override;

private:
  // Every root of the section-plane function of the point on the guide's global domain.
  void Roots(const KORMathPoint& iPoint, long& oCount, double*& oRoots);
};

#endif
