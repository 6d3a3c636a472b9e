#ifndef KORTriTangentPCrvResult_h
#define KORTriTangentPCrvResult_h

#include "KORCrvParam.h"
#include "KOROperatorResult.h"

// One circle tangent to three p-curves: the contact parameters and the validated radius.
class KORTriTangentPCrvResult : public KOROperatorResult
{
public:
  KORTriTangentPCrvResult(const KORCrvParam& iParam1, const KORCrvParam& iParam2, const KORCrvParam& iParam3,
                          double iRadius)
    : _params{iParam1, iParam2, iParam3}, _radius(iRadius)
  {
  }

  // 1 the first parameter, 2 the second, any other index the third.
  void GetParam(int iIndex, KORCrvParam& oParam) const { oParam = _params[iIndex == 1 ? 0 : iIndex == 2 ? 1 : 2]; }
  double GetRadius() const { return _radius; }

private:
  KORCrvParam _params[3];
  double _radius;
};

#endif
