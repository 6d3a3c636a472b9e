#ifndef KORExtractTangentResult_h
#define KORExtractTangentResult_h

#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KOROperatorResult.h"

// A result of the tangent extractions: a point (its parameter) or an arc (its limits), one kind per list.
class KORExtractTangentResult : public KOROperatorResult
{
public:
  explicit KORExtractTangentResult(const KORCrvParam& iParam) : _param(iParam) {}
  explicit KORExtractTangentResult(const KORCrvLimits& iLimits) : _limits(iLimits) {}

  const KORCrvParam& GetParam() const { return _param; }
  const KORCrvLimits& GetLimits() const { return _limits; }
  KORExtractTangentResult* Next() const { return static_cast<KORExtractTangentResult*>(GetNext()); }

private:
  KORCrvParam _param;
  KORCrvLimits _limits;
};

#endif
