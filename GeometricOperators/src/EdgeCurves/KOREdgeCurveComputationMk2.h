#ifndef KOREdgeCurveComputationMk2_h
#define KOREdgeCurveComputationMk2_h

#include "KORCrvParam.h"
#include "KOREdgeCurveComputation.h"
#include "KORMathSetOfPointsND.h"

class KORCurve;

// Merges two confused curve arcs into one edge curve. Curves rarely agree to the resolution, so without
// a tolerance from the caller the confusion is tried at 1, 4, 16, ... 1024 resolutions, each time in
// both pairings of the ends unless the caller fixed them. The curves are borrowed.
class KOREdgeCurveComputationMk2 : public KOREdgeCurveComputation
{
public:
  KOREdgeCurveComputationMk2(KORGeoFactory* iFactory, const KORCurve* iCurve1, const KORCurve* iCurve2);

  int Run() override;
  KOREdgeCurve* GetEdgeCurve() const override { return _edgeCurve; }
  void SetParameters(const KORCrvParam& iStart1, const KORCrvParam& iEnd1, const KORCrvParam& iStart2,
                     const KORCrvParam& iEnd2) override;
  void SetLimits(const KORCrvLimits& iLimits1, const KORCrvLimits& iLimits2) override;
  void SetTolerance(double iTolerance) override;

private:
  KOREdgeCurve* Try(double iTolerance, const KORCrvParam& iStart1, const KORCrvParam& iEnd1,
                    const KORCrvParam& iStart2, const KORCrvParam& iEnd2);

  const KORCurve* _curve1;
  const KORCurve* _curve2;
  KORCrvParam _start1;
  KORCrvParam _end1;
  KORCrvParam _start2;
  KORCrvParam _end2;
  unsigned char _pairingFixed = 0;
  double _tolerance = 0.0;
  unsigned char _toleranceGiven = 0;
  KORMathSetOfPointsND _mapping;
  KOREdgeCurve* _edgeCurve = nullptr;
};

#endif
