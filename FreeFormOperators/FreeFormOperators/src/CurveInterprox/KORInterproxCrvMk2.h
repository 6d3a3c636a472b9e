#ifndef KORInterproxCrvMk2_h
#define KORInterproxCrvMk2_h

#include "KORInterproxCrv.h"

#include <memory>
#include <vector>

class KORInterproxCrvOne;

// One operator per curve of the list, run in list order.
class KORInterproxCrvMk2 : public KORInterproxCrv
{
public:
  KORInterproxCrvMk2(KORGeoFactory* iFactory, KORListPtrKORCurve& iCurves, const KORMathSetOfPointsND* iPoints,
                     const KORMathSetOfVectors* iVectors, double iTension, double iCurvature, double iTolerance,
                     const int* iEnds);
  ~KORInterproxCrvMk2() override;

  void Run() override;
  void SetTensionParameter(double iTension) override;
  void SetCurvatureParameter(double iCurvature) override;
  void SetApproachTolerance(double iTolerance) override;

private:
  KORGeoFactory* _factory;
  const KORMathSetOfPointsND* _points;
  std::vector<std::unique_ptr<KORInterproxCrvOne>> _operators;
  double _tension, _curvature, _tolerance;
};

#endif
