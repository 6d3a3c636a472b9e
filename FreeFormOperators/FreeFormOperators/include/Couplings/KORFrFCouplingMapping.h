#ifndef KORFrFCouplingMapping_h
#define KORFrFCouplingMapping_h

#include "KORMathFunctionXY.h"

class KORFrFCompositeCurve;
class KORFrFCouplingMappingIso;
class KORFrFMovingFrame;

// f(t, s) = (C(u0 + o s) - P(t)) . N(t): the signed distance (scaled by |N|) of the point of one arc of a
// guide from the section plane of a moving frame at frame parameter t; s is the offset from the arc's
// start along the guide's direction. The frame must give EvalNormal. Frame and guide are borrowed.
class KORFrFCouplingMapping : public KORMathFunctionXY
{
public:
  KORFrFCouplingMapping(KORFrFMovingFrame* iFrame, KORFrFCompositeCurve* iGuide, long iArc);
  KORFrFCouplingMapping(const KORFrFCouplingMapping& iOther);
  // A mapping tied to one frame and guide is never re-aimed by assignment.
  KORFrFCouplingMapping& operator=(const KORFrFCouplingMapping&) = delete;
  ~KORFrFCouplingMapping() override = default;

  const char* IsA() const override;
  int IsAKindOf(const char* iClassName) const override;
  KORMathFunctionXY* Duplicate() const override;

  using KORMathFunctionXY::Eval;
  double Eval(const double& iT, const double& iS) const override;
  // Always writes f; bit 2 also ft and fs, bit 4 also ftt, fts and fss.
  void Eval(const double& iT, const double& iS, long iMask, double* oF, double* oFt, double* oFs, double* oFtt,
            double* oFts, double* oFss) const override;
  double EvalFirstDerivX(const double& iT, const double& iS) const override;
  double EvalFirstDerivY(const double& iT, const double& iS) const override;

  // The function of s with the plane frozen at t, owned by the caller.
  KORFrFCouplingMappingIso* GetIso(double iT) const;

  KORFrFCompositeCurve* GetGuide() const { return _guide; }
  long GetArc() const { return _arc; }

private:
  KORFrFMovingFrame* _frame;
  KORFrFCompositeCurve* _guide;
  long _arc;
};

#endif
