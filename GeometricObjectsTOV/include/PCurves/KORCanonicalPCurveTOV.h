#ifndef KORCanonicalPCurveTOV_h
#define KORCanonicalPCurveTOV_h

#include "KORCrvParamRefMonoArc.h"
#include "KORPCurveTOV.h"

// Base of the one-arc curves of a parameter plane (lines, circles, ellipses, parabolas, hyperbolas):
// one arc, numbered 1, whose global parameter is the local one (a mono-arc reference held by value).
// The per-arc operations accept arc 1 only (input error 0x20006).
class KORCanonicalPCurveTOV : public KORPCurveTOV
{
  KORDeclareTOVMetaClass

public:
  ~KORCanonicalPCurveTOV() override;

  // 1.
  long GetNumberOfComponent() const override;
  const KORCrvParamReference* GetParamReference() const override;
  using KORPCurveTOV::GetInternalLimits;
  using KORPCurveTOV::GetInternalMaxLimits;
  void GetInternalMaxLimits(long iArc, KORCrvLimits& oLimits) const override;
  void GetInternalLimits(long iArc, KORCrvLimits& oLimits) const override;
  // Offset 0, one arc, no extra function.
  void GetPEquationsSize(int& oOffsetIndex, int& oMaxCount, int& oFunctionsSize) const override;

protected:
  // Every value form of the limits answers without a warning.
  void WarnValueForm(KORValueForm) const override {}
  KORCanonicalPCurveTOV();

  // A parameter or limits on the curve's reference, arc 1.
  KORCrvParam MakeParam(double iValue) const { return KORCrvParam(KORParamData{iValue, 1}, &_reference); }
  KORCrvLimits MakeLimits(double iLow, double iHigh) const
  {
    return KORCrvLimits(KORParamData{iLow, 1}, KORParamData{iHigh, 1}, &_reference, KORNoVerification);
  }
  // IsInvariant through the map of the support's parameter plane that goes with iTransformation:
  // 0 when there is none or it crosses the support's boundary, else IsInvariantUV of that map.
  unsigned char IsInvariantOnSupport(const KORMathTransformation& iTransformation,
                                     KORMathTransformation1D* oParamMapping) const;

private:
  KORCrvParamRefMonoArc _reference;
};

#endif
