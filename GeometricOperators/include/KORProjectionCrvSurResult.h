#ifndef KORProjectionCrvSurResult_h
#define KORProjectionCrvSurResult_h

#include "KORMathSetOfPointsNDWithVectors.h"
#include "KOROperatorResult.h"

class KORPCurve;

// A projected curve: its track with tangents, distance, p-curve (not owned), stretch and on-border flag.
class KORProjectionCrvSurResult : public KOROperatorResult
{
public:
  explicit KORProjectionCrvSurResult(KOROperatorResult* iNext = nullptr) : KOROperatorResult(iNext) {}

  // Puts ioNode in front of this node and returns it.
  KORProjectionCrvSurResult* Add(KORProjectionCrvSurResult*& ioNode)
  {
    ioNode->SetNext(this);
    return ioNode;
  }

  const KORMathSetOfPointsNDWithVectors& GetPoints() const { return _points; }
  KORMathSetOfPointsNDWithVectors& GetPoints() { return _points; }
  void SetPoints(const KORMathSetOfPointsNDWithVectors& iPoints) { _points = iPoints; }

  double GetDistance() const { return _distance; }
  void SetDistance(double iDistance) { _distance = iDistance; }

  KORPCurve* GetPCurve() const { return _pCurve; }
  void SetPCurve(KORPCurve* iPCurve) { _pCurve = iPCurve; }

  long GetStretch() const { return _stretch; }
  void SetStretch(long iStretch) { _stretch = iStretch; }

  long GetOnBorder() const { return _onBorder; }
  void SetOnBorder(long iOnBorder) { _onBorder = iOnBorder; }

private:
  KORMathSetOfPointsNDWithVectors _points;
  double _distance = 0.0;
  KORPCurve* _pCurve = nullptr;
  long _stretch = 0;
  long _onBorder = 0;
};

#endif
