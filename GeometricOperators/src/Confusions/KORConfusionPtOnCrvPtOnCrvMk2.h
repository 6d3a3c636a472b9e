#ifndef KORConfusionPtOnCrvPtOnCrvMk2_h
#define KORConfusionPtOnCrvPtOnCrvMk2_h

#include "KORConfusionPtOnCrvPtOnCrv.h"
#include "KORCrvParam.h"

class KORCurve;

// Two parameters of one curve are confused when the arc between them is within the tolerance, not
// only their points: the ends of a closed curve are told apart. Cheap enough to be built on the stack
// in inner loops; the curve is borrowed and must outlive the operator.
class KORConfusionPtOnCrvPtOnCrvMk2 : public KORConfusionPtOnCrvPtOnCrv
{
public:
  KORConfusionPtOnCrvPtOnCrvMk2(const KORCrvParam& iParam1, const KORCrvParam& iParam2, const KORCurve* iCurve,
                                double iTolerance);

  // The pair is put in increasing order again.
  void SetParameters(const KORCrvParam& iParam1, const KORCrvParam& iParam2);
  int Run() override;
  unsigned char GetConfusion() const override { return _confusion; }

private:
  bool IsConfused() const;
  bool IsArcShorterByDerivativeBound() const;

  KORCrvParam _param1;
  KORCrvParam _param2;
  const KORCurve* _curve;
  double _tolerance;
  unsigned char _confusion = 0;
};

#endif
