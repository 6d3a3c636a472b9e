#ifndef KORProjectionPtCrvResult_h
#define KORProjectionPtCrvResult_h

#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KOROperatorResult.h"

// A projection of a point onto a curve: limits, parameter and distance.
class KORProjectionPtCrvResult : public KOROperatorResult
{
public:
  explicit KORProjectionPtCrvResult(KOROperatorResult* iNext = nullptr) : KOROperatorResult(iNext) {}

  // Puts ioNode in front of this node and returns it.
  KORProjectionPtCrvResult* Add(KORProjectionPtCrvResult*& ioNode)
  {
    ioNode->SetNext(this);
    return ioNode;
  }

  const KORCrvLimits& GetLimits() const { return _limits; }
  KORCrvLimits& GetLimits() { return _limits; }
  void SetLimits(const KORCrvLimits& iLimits) { _limits = iLimits; }

  const KORCrvParam& GetParam() const { return _param; }
  KORCrvParam& GetParam() { return _param; }
  void SetParam(const KORCrvParam& iParam) { _param = iParam; }

  double GetDistance() const { return _distance; }
  void SetDistance(double iDistance) { _distance = iDistance; }

private:
  KORCrvLimits _limits;
  KORCrvParam _param;
  double _distance = 0.0;
};

#endif
