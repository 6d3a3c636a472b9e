#ifndef KORConfusionPtOnPCrvPtOnPCrvMk2_h
#define KORConfusionPtOnPCrvPtOnPCrvMk2_h

#include "KORConfusionPtOnPCrvPtOnPCrv.h"
#include "KORCrvParam.h"

class KORPCurve;

// Two parameters of one p-curve are confused when the UV length of the curve between them is within the
// tolerance: the ends of a closed p-curve are told apart. Cheap bounds decide first, the length only when
// they leave the answer open. The p-curve is borrowed.
class KORConfusionPtOnPCrvPtOnPCrvMk2 : public KORConfusionPtOnPCrvPtOnPCrv
{
public:
  KORConfusionPtOnPCrvPtOnPCrvMk2(const KORCrvParam& iParam1, const KORCrvParam& iParam2, const KORPCurve* iPCurve,
                                  double iTolerance);

  // New parameters, put in increasing order; the result is cleared.
  void SetParams(const KORCrvParam& iParam1, const KORCrvParam& iParam2);
  int Run() override;
  bool GetConfusion() const override { return _confusion; }

private:
  bool IsConfused() const;
  bool IsShorterByDerivativeBound() const;

  KORCrvParam _param1;
  KORCrvParam _param2;
  const KORPCurve* _pcurve;
  double _tolerance;
  bool _confusion = false;
};

#endif
