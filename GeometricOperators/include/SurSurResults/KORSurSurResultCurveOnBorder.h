#ifndef KORSurSurResultCurveOnBorder_h
#define KORSurSurResultCurveOnBorder_h

#include "KORSurSurResultCurve.h"

// A curve where a border isoparametric of one surface lies on the other: its edge curve merges the two
// p-curves. Its creator calls SetIsALine or SetConstructionData right after construction.
class KORSurSurResultCurveOnBorder : public KORSurSurResultCurve
{
public:
  // Takes ownership of iPoints; no implicit system.
  KORSurSurResultCurveOnBorder(KORGeoFactory* iFactory, KORSurface* iSurface1, KORSurface* iSurface2,
                               KORMathSetOfPointsND* iPoints);

  KOREdgeCurve* GetEdgeCurve(long iKeep) override;
  long IsContaining(const double iPoint[4]) override;
  // A segment in both parameter planes from the first two definition points.
  virtual void SetIsALine();
  // Takes ownership of ready-made construction sets (dimensions 1, 4, 4, 4).
  virtual void SetConstructionData(KORMathSetOfPointsND* iParameters, KORMathSetOfPointsND* iPoints,
                                   KORMathSetOfPointsND* iFirst, KORMathSetOfPointsND* iSecond);

protected:
  KORSurSurResultCurveOnBorder(KORGeoFactory* iFactory, KORSurface* iSurface1, KORSurface* iSurface2,
                               KORMathSetOfPointsND* iPoints, unsigned char iCurveType,
                               KORMathImplicitSystem* iSystem, KORMathIntervalND* iDomain);
  double GetAngularTolerance() const override;
  void ComputeConstructionData() override;
  // The construction data is given, not interpolated from the points.
  bool KeepsMarchingNodes() const override { return false; }
  // The two p-curves asked with iKeep merged into one edge curve; null when they do not coincide.
  KOREdgeCurve* MergePCurves(long iKeep);
  // Containment when both p-curves are segments, each surface in its own plane.
  long IsContainingOnSegments(const double iPoint[4]) const;
};

#endif
