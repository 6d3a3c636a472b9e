#ifndef KORProjectionPtCrvResult_h
#define KORProjectionPtCrvResult_h

#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KOROperatorResult.h"

// A projection of a point onto a curve: a point result (its parameter and squared distance) or a
// curve result (its arc).
class KORProjectionPtCrvResult : public KOROperatorResult
{
public:
  explicit KORProjectionPtCrvResult(KOROperatorResult* iNext = nullptr) : KOROperatorResult(iNext) {}
  // A point result; its limits stay empty.
  KORProjectionPtCrvResult(const KORCrvParam& iParam, double iSqrDistance) : _param(iParam), _distance(iSqrDistance) {}
  // A curve result.
  explicit KORProjectionPtCrvResult(const KORCrvLimits& iLimits) : _limits(iLimits) {}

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

  // The squared distance of a point result.
  double GetDistance() const { return _distance; }
  void SetDistance(double iDistance) { _distance = iDistance; }

private:
  KORCrvLimits _limits;
  KORCrvParam _param;
  double _distance = 0.0;
};

#endif
