#ifndef KORConfusionBuilders_h
#define KORConfusionBuilders_h

class KORConfusionPtOnCrvPtOnCrv;
class KORCrvParam;
class KORCurve;

// The confusion implementations that creation functions and other operators build from parameters.
// A null curve raises 0x2000b. The caller owns what is returned; nothing is run.
KORConfusionPtOnCrvPtOnCrv* KORNewConfusionPtOnCrvPtOnCrv(const KORCrvParam& iParam1, const KORCrvParam& iParam2,
                                                          const KORCurve* iCurve, double iTolerance);

#endif
