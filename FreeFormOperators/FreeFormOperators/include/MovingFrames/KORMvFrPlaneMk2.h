#ifndef KORMvFrPlaneMk2_h
#define KORMvFrPlaneMk2_h

#include "KORFrFMovingFrameMk2.h"

// The frame parallel to a plane: the section plane is normal to a fixed direction N0 (the caller's,
// read at every evaluation); D3 = N0, D1 = dir(V x N0), D2 = dir(D3 x D1).
class KORMvFrPlaneMk2 : public KORFrFMovingFrameMk2
{
public:
  KORMvFrPlaneMk2(const KORFrFCompositeCurve* iGuide, const KORMathDirection* iN0);
  explicit KORMvFrPlaneMk2(KORMvFrPlaneMk2* iSource);

  void GetAxisSystem(const KORFrFCCvParam& iParam, KORMathAxis& oAxis) override;
  void GetAxisSystem(double iT, KORMathAxis& oAxis) override;
  void GetAxisSystem(double iT, KORMathPoint& oOrigin, KORMathDirection& oD1, KORMathDirection& oD2,
                     KORMathDirection& oD3) override;
  KORFrFMovingFrame* Duplicate() override;
  void ComputeAxis(KORMathDirection& ioD1, KORMathDirection& ioD2, KORMathDirection& ioD3) const override;

  void Project(KORGeoFactory* iFactory, const KORMathPoint& iPoint, long& oCount, KORFrFCCvParam*& oParams) override;
  using KORFrFMovingFrameMk2::Project;
  void Project(KORGeoFactory* iFactory, const KORMathPoint& iPoint, KORMathAxis& oAxis, long& oStatus) override;
  void Project(KORGeoFactory* iFactory, const KORMathPoint& iPoint, long& oCount, double*& oParams) override;
  double Project(KORGeoFactory* iFactory, const KORMathPoint& iPoint, long& oStatus) override;

  unsigned char EvalNormal(double iT, double* oP, double* oN, double* oP1, double* oN1, double* oP2,
                           double* oN2) override;
  unsigned char EvalAxis(double iT, double* oValues, double* oD1, double* oD2) override;

private:
  void DirectionsAt(KORMathDirection& oD1, KORMathDirection& oD2, KORMathDirection& oD3);

  const KORMathDirection* _n0 = nullptr;
};

#endif
