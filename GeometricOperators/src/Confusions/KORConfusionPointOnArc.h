#ifndef KORConfusionPointOnArc_h
#define KORConfusionPointOnArc_h

class KORCrvLimits;
class KORCrvParam;
class KORCurve;
class KORGeoFactory;
class KORMathPoint;

// Whether iPoint lies within iTolerance of iCurve inside iLimits; when it does and oParam is given,
// the parameter of the nearest point of the arc goes there. The confusions ask this of one point at a
// time, so the nearest point stands for every place where the point is on the arc.
bool KORIsPointOnArc(KORGeoFactory* iFactory, const KORMathPoint& iPoint, const KORCurve* iCurve,
                     const KORCrvLimits& iLimits, double iTolerance, KORCrvParam* oParam = nullptr);

#endif
