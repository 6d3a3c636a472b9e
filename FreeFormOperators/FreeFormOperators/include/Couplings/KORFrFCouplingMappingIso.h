#ifndef KORFrFCouplingMappingIso_h
#define KORFrFCouplingMappingIso_h

#include "KORCrvParam.h"
#include "KORFrFCCvParam.h"
#include "KORMathFunctionX.h"

class KORFrFCompositeCurve;

// g(s) = (C(u0 + o s) - P) . N: the signed distance (scaled by |N|) from a frozen section plane (P, N) of
// the point of one arc of a guide, s the offset from the arc's start along the guide's direction.
class KORFrFCouplingMappingIso : public KORMathFunctionX
{
public:
  // Copies P and N (three values each); iCount is not read. The guide is borrowed; the arc's start and
  // orientation are read once here, so the guide's limits must not change while the function lives.
  KORFrFCouplingMappingIso(const double* iP, const double* iN, long iCount, KORFrFCompositeCurve* iGuide, long iArc);
  KORFrFCouplingMappingIso(const KORFrFCouplingMappingIso& iOther);
  // The arc of iArcOf against the plane (P, N): the arc's limits are not read again.
  KORFrFCouplingMappingIso(const double* iP, const double* iN, const KORFrFCouplingMappingIso& iArcOf);
  // A plane frozen on one guide is never re-aimed by assignment.
  KORFrFCouplingMappingIso& operator=(const KORFrFCouplingMappingIso&) = delete;
  ~KORFrFCouplingMappingIso() override = default;

  const char* IsA() const override;
  int IsAKindOf(const char* iClassName) const override;
  KORMathFunctionX* Duplicate() const override;

  using KORMathFunctionX::Eval;
  using KORMathFunctionX::EvalFirstDeriv;
  using KORMathFunctionX::EvalSecondDeriv;
  double Eval(const double& iS) const override;
  // The guide's parameter at offset iS.
  KORFrFCCvParam ParamAt(double iS) const;
  double EvalFirstDeriv(const double& iS) const override;
  double EvalSecondDeriv(const double& iS) const override;
  // Bit 1 writes g, bit 2 g', bit 4 g''.
  void Eval(const double& iS, long iMask, double* oG, double* oG1, double* oG2) const override;

private:
  double _p[3];
  double _n[3];
  KORFrFCompositeCurve* _guide;
  long _arc;
  KORCrvParam _start;
  double _startValue = 0.0;
  bool _forward = true;
};

#endif
