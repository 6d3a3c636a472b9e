#ifndef KORProjectionPtSurResult_h
#define KORProjectionPtSurResult_h

#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KOROperatorResult.h"

// A projection of a point onto a surface: limits, parameter and distance.
class KORProjectionPtSurResult : public KOROperatorResult
{
public:
  explicit KORProjectionPtSurResult(KOROperatorResult* iNext = nullptr) : KOROperatorResult(iNext) {}
  // A point result at a squared distance.
  KORProjectionPtSurResult(const KORSurParam& iParam, double iSquaredDistance)
    : KOROperatorResult(nullptr), _param(iParam), _distance(iSquaredDistance)
  {
  }
  // A surface result.
  explicit KORProjectionPtSurResult(const KORSurLimits& iLimits) : KOROperatorResult(nullptr), _limits(iLimits) {}

  // Puts ioNode in front of this node and returns it.
  KORProjectionPtSurResult* Add(KORProjectionPtSurResult*& ioNode)
  {
    ioNode->SetNext(this);
    return ioNode;
  }

  const KORSurLimits& GetLimits() const { return _limits; }
  KORSurLimits& GetLimits() { return _limits; }
  void SetLimits(const KORSurLimits& iLimits) { _limits = iLimits; }

  const KORSurParam& GetParam() const { return _param; }
  KORSurParam& GetParam() { return _param; }
  void SetParam(const KORSurParam& iParam) { _param = iParam; }

  double GetDistance() const { return _distance; }
  void SetDistance(double iDistance) { _distance = iDistance; }

private:
  KORSurLimits _limits;
  KORSurParam _param;
  double _distance = 0.0;
};

#endif
