#ifndef KORMvFrOrthoMk2_h
#define KORMvFrOrthoMk2_h

#include "KORFrFMovingFrameMk2.h"

// The orthogonal frame: the section plane is normal to the master guide's tangent T; D1 = dir(V x T),
// D2 = dir(T x D1), D3 = dir(T). Points project onto it at the feet of their perpendiculars.
class KORMvFrOrthoMk2 : public KORFrFMovingFrameMk2
{
public:
  explicit KORMvFrOrthoMk2(const KORFrFCompositeCurve* iGuide);
  explicit KORMvFrOrthoMk2(KORMvFrOrthoMk2* iSource);

  void GetAxisSystem(const KORFrFCCvParam& iParam, KORMathAxis& oAxis) override;
  void GetAxisSystem(double iT, KORMathAxis& oAxis) override;
  void GetAxisSystem(double iT, KORMathPoint& oOrigin, KORMathDirection& oD1, KORMathDirection& oD2,
                     KORMathDirection& oD3) override;
  KORFrFMovingFrame* Duplicate() override;
  void ComputeAxis(KORMathDirection& ioD1, KORMathDirection& ioD2, KORMathDirection& ioD3) const override;

  void Project(KORGeoFactory* iFactory, const KORMathPoint& iPoint, long& oCount, double*& oParams,
               long iGuideRank, double iTolerance) override;
  void Project(KORGeoFactory* iFactory, const KORMathPoint& iPoint, long& oCount, KORFrFCCvParam*& oParams) override;
  void Project(KORGeoFactory* iFactory, const KORMathPoint& iPoint, KORMathAxis& oAxis, long& oStatus) override;
  void Project(KORGeoFactory* iFactory, const KORMathPoint& iPoint, long& oCount, double*& oParams) override;
  double Project(KORGeoFactory* iFactory, const KORMathPoint& iPoint, long& oStatus) override;

  unsigned char EvalNormal(double iT, double* oP, double* oN, double* oP1, double* oN1, double* oP2,
                           double* oN2) override;
  unsigned char EvalAxis(double iT, double* oValues, double* oD1, double* oD2) override;
};

#endif
