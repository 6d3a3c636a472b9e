#ifndef KORCrvParamPairResult_h
#define KORCrvParamPairResult_h

#include "KORCrvParam.h"
#include "KOROperatorResult.h"

// Two curve parameters of one solution: for two p-curves one on each, for a point and a p-curve the
// one on the curve first.
class KORCrvParamPairResult : public KOROperatorResult
{
public:
  KORCrvParamPairResult(const KORCrvParam& iFirst, const KORCrvParam& iSecond) : _first(iFirst), _second(iSecond) {}

  // 1 the first parameter, any other index the second.
  void GetParam(int iIndex, KORCrvParam& oParam) const { oParam = iIndex == 1 ? _first : _second; }
  const KORCrvParam& First() const { return _first; }
  const KORCrvParam& Second() const { return _second; }

private:
  KORCrvParam _first;
  KORCrvParam _second;
};

// Inserts iNode into the chain sorted by first parameter, after the nodes whose first parameter equals its own.
void KORInsertByFirstParam(KORCrvParamPairResult*& ioHead, KORCrvParamPairResult* iNode);

#endif
