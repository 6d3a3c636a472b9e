#ifndef KORClosedFormCurveTOV_h
#define KORClosedFormCurveTOV_h

#include "KORCanonicalCurveTOV.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"

// What the one-arc analytic curves of space (lines, circles, ellipses, helices) do alike with their
// record Data: the current limits are its parameters start and end on arc 1.
template <class Data>
class KORClosedFormCurveTOV : public KORCanonicalCurveTOV
{
public:
  const Data& GetData() const { return _data; }

  using KORCanonicalCurveTOV::GetEndLimit;
  using KORCanonicalCurveTOV::GetLimits;
  using KORCanonicalCurveTOV::GetStartLimit;
  void GetLimits(KORCrvLimits& oLimits) const override { oLimits = MakeLimits(_data.start, _data.end); }
  void GetStartLimit(KORCrvParam& oParam) const override { oParam = MakeParam(_data.start); }
  void GetEndLimit(KORCrvParam& oParam) const override { oParam = MakeParam(_data.end); }

protected:
  KORClosedFormCurveTOV() = default;

  Data _data;
};

#endif
