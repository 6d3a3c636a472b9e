#ifndef KORSurSurBorderCrossing_h
#define KORSurSurBorderCrossing_h

class KORCrvParam;
class KORCurve;

// Whether two border curves of a surface/surface intersection cross transversally within the
// resolution: true with the parameters of the crossing on each. A null or degenerate curve, a closest
// pair outside either curve, and curves tangent within about 0.57 degree give false.
bool KORCrossBorderCurves(const KORCurve* iCurve1, const KORCurve* iCurve2, double iResolution, KORCrvParam& oParam1,
                          KORCrvParam& oParam2);

#endif
