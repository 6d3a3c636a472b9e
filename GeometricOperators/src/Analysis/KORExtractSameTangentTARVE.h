#ifndef KORExtractSameTangentTARVE_h
#define KORExtractSameTangentTARVE_h

#include "KORCrvParam.h"
#include "KORExtractSameTangent.h"
#include "KORMathDirection.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPointsND.h"

class KORCurve;
class KORExtractSameTangentResult;
class KORMathVector;

// The points of a planar curve, within its limits, where the tangent runs along D: the zeros of
// (N ^ D).C' arc by arc, N the normal of the curve's plane (a p-curve's plane, else the curve's affine
// support). A root within the resolution of the last stored point, or of the first on a closed
// curve's last arc, is the same point. Results are appended: the iteration follows the curve.
class KORExtractSameTangentTARVE : public KORExtractSameTangent
{
public:
  // The curve is borrowed; the direction is copied.
  KORExtractSameTangentTARVE(KORGeoFactory* iFactory, KORCurve* iCurve, const KORMathDirection& iDirection);
  ~KORExtractSameTangentTARVE() override;
  KORExtractSameTangentTARVE(const KORExtractSameTangentTARVE&) = delete;
  KORExtractSameTangentTARVE& operator=(const KORExtractSameTangentTARVE&) = delete;

  // Finds the points afresh and stands before the first; 0. Raises 0x20005 for a curve that is not
  // planar, a p-line along D and a direction normal to the curve's plane.
  int Run() override;

  long GetNumberOfPoints() const override { return _count; }
  void BeginningPoint() override { _cursor = nullptr; }
  unsigned char NextPoint() override;
  KORCrvParam GetCrvParam() const override;
  KORPointOnCurve* GetPointOnCurve() override;
  KORCartesianPoint* GetCartesianPoint() override;
  void SetLimits(const KORCrvLimits& iLimits) override;

private:
  void ClearResults();
  // The normal of the curve's plane; raises when the curve has none.
  KORMathVector PlaneNormal() const;
  KORMathVector TangentAtStart() const;
  void SolveArc(long iArc, const KORMathVector& iW);
  void Store(const KORCrvParam& iParam, const KORMathPoint& iPoint);
  const KORCrvParam& Current(const char* iFirst, const char* iAccessor) const;

  KORCurve* _curve;
  KORMathDirection _direction;
  KORExtractSameTangentResult* _head = nullptr;
  KORExtractSameTangentResult* _tail = nullptr;
  KORExtractSameTangentResult* _cursor = nullptr;
  long _count = 0;
  KORCrvParam _start;
  KORCrvParam _end;

  // Kept between runs.
  KORMathSetOfPointsND _roots;
  double _tolerance = 0.0;
  bool _stored = false;
  KORMathPoint _lastPoint;
  KORMathPoint _firstPoint;
};

#endif
