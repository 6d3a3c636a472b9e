#ifndef KORConfusionPtOnSurPtOnSurMk2_h
#define KORConfusionPtOnSurPtOnSurMk2_h

#include "KORConfusionPtOnSurPtOnSur.h"
#include "KORSurParam.h"

class KORSurface;

// Two parameters of one surface are confused when the patch piece between them is within the
// tolerance, judged by the first derivatives. The surface is borrowed and must outlive the operator.
class KORConfusionPtOnSurPtOnSurMk2 : public KORConfusionPtOnSurPtOnSur
{
public:
  KORConfusionPtOnSurPtOnSurMk2(const KORSurParam& iParam1, const KORSurParam& iParam2, const KORSurface* iSurface,
                                double iTolerance);

  int Run() override;
  unsigned char GetConfusion() const override { return _confusion; }

private:
  bool IsConfused() const;

  KORSurParam _param1;
  KORSurParam _param2;
  const KORSurface* _surface;
  double _tolerance;
  unsigned char _confusion = 0;
};

#endif
