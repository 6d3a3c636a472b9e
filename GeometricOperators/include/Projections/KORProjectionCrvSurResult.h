#ifndef KORProjectionCrvSurResult_h
#define KORProjectionCrvSurResult_h

#include "KORMathSetOfPointsNDWithVectors.h"
#include "KOROperatorResult.h"

class KORPCurve;

// One solution of a curve/surface projection: its track of (u, v, t) triples with their tangents, the
// p-curve made from it (not owned: it belongs to the factory), the largest squared distance between
// curve and surface along it (-1 until computed), its stretch and whether it came with a ready p-curve
// (closed-form, border and degenerate-border solutions).
class KORProjectionCrvSurResult : public KOROperatorResult
{
public:
  explicit KORProjectionCrvSurResult(KOROperatorResult* iNext = nullptr) : KOROperatorResult(iNext) {}
  explicit KORProjectionCrvSurResult(KORPCurve* iProjection) : _projection(iProjection) {}
  explicit KORProjectionCrvSurResult(const KORMathSetOfPointsNDWithVectors& iTrack) : _track(iTrack) {}

  // Puts ioNode in front of this node and returns it.
  KORProjectionCrvSurResult* Add(KORProjectionCrvSurResult*& ioNode)
  {
    ioNode->SetNext(this);
    return ioNode;
  }

  const KORMathSetOfPointsNDWithVectors& GetPoints() const { return _track; }
  KORMathSetOfPointsNDWithVectors& GetPoints() { return _track; }
  void SetSetOfPoints(const KORMathSetOfPointsNDWithVectors& iTrack) { _track = iTrack; }
  void GetSetOfPoints(KORMathSetOfPointsNDWithVectors& oTrack) const { oTrack = _track; }

  double GetDistance() const { return _distance; }
  void SetDistance(double iDistance) { _distance = iDistance; }
  // A closed-form or segment solution measured by re-projecting the curve: its distance is final.
  bool IsReprojected() const { return _reprojected; }
  void SetReprojectedDistance(double iDistance)
  {
    _distance = iDistance;
    _reprojected = true;
  }

  KORPCurve* GetProjection() const { return _projection; }
  void SetProjection(KORPCurve* iProjection) { _projection = iProjection; }

  long GetStretch() const { return _stretch; }
  void SetStretch(long iStretch) { _stretch = iStretch; }

  long GetOnBorder() const { return _onBorder; }
  void SetOnBorder() { _onBorder = 1; }

private:
  KORMathSetOfPointsNDWithVectors _track{3};
  KORPCurve* _projection = nullptr;
  double _distance = -1.0;
  long _stretch = 0;
  long _onBorder = 0;
  bool _reprojected = false;
};

#endif
