#ifndef KORCrvParametricExtendMk2_h
#define KORCrvParametricExtendMk2_h

#include "KORCrvParametricExtend.h"

// The parametric extension of one NURBS curve: the end nearest the selecting parameter moves to the
// target, continuing the end arc (extension) or cutting the curve (shortening).
class KORCrvParametricExtendMk2 : public KORCrvParametricExtend
{
public:
  KORCrvParametricExtendMk2(KORNurbsCurve* iCurve, const KORCrvParam& iParam, double iRatio);

  void SetExtensionParam(const KORCrvParam& iParam) override;
  void SetExtensionRatio(const double& iRatio) override;
  void Run() override;

private:
  KORNurbsCurve* _curve;
  KORCrvParam _param;
  double _target = 0.0;
  long _knotIndex = 1;
};

#endif
