#ifndef KORAdjustedMapX_h
#define KORAdjustedMapX_h

#include "KORMapX.h"

// A mapping that re-parameterises another one (the inner mapping, owned): the equivalents r0, r1
// on the reference curve of the inner limits of the curve, and their equivalents c0, c1 back on the
// curve, are given the new values R0, R1 and C0, C1, each curve's parameter changing linearly.
// Curves, orientation, max gap, containment and composition are the inner mapping's; a clone is made
// over the inner mapping's clone; its limits, record and the remaining operations are the base
// mapping's. Record: nothing.
class KORAdjustedMapX : public KORMapX
{
public:
  KORAdjustedMapX(KORMapX* iInner, const KORCrvParam& iR0, const KORCrvParam& iR1, const KORCrvParam& iC0,
                  const KORCrvParam& iC1);
  // A copy with a duplicate of the inner mapping.
  explicit KORAdjustedMapX(const KORAdjustedMapX* iOther);
  ~KORAdjustedMapX() override;

  short GetOrientation() const override;
  const KORCurve* GetRefCurve() const override;
  const KORCurve* GetCurve() const override;
  const KORCurve* OtherCurve(const KORCurve* iCurve) const override;
  double GetMaxGap() const override;
  short IsContaining(const KORCurve* iCurve) const override;
  KORMapX* CreateComposition(const KORMapX* iOther) const override;
  // The equivalent on the other curve, given that curve's parameter reference.
  void GetEquivalentParam(const KORCurve* iCurve, const KORCrvParam& iParam, KORCrvParam& oParam,
                          short iOrientation) const override;
  KORMapX* Duplicate() const override;
  // The same re-parameterisation of the inner mapping's clone.
  KORMapX* Clone(KORCloneManager& ioManager) const override;

protected:
  double GetEquivalentDouble(const KORCurve* iCurve, double iValue, short iOrientation) const override;

private:
  // iOther's values over another inner mapping, taken over.
  KORAdjustedMapX(const KORAdjustedMapX* iOther, KORMapX* iInner);
  // The inner equivalent on the other curve of iValue on iFrom.
  double InnerEquivalent(const KORCurve* iFrom, double iValue, short iOrientation) const;

  KORMapX* _inner;
  double _r0;
  double _r1;
  double _c0;
  double _c1;
  double _newR0;
  double _newR1;
  double _newC0;
  double _newC1;
};

#endif
