#ifndef KORConfusionPointOnArc_h
#define KORConfusionPointOnArc_h

class KORCrvLimits;
class KORCrvParam;
class KORCurve;
class KORGeoFactory;
class KORMathPoint;

// Whether iPoint lies within iTolerance of iCurve inside iLimits, asked of the point/curve inclusion;
// when it does and oParam is given, the parameter of its nearest solution goes there. The confusions
// ask this of one point at a time, so the nearest place stands for every place on the arc.
bool KORIsPointOnArc(KORGeoFactory* iFactory, const KORMathPoint& iPoint, const KORCurve* iCurve,
                     const KORCrvLimits& iLimits, double iTolerance, KORCrvParam* oParam = nullptr);

#endif
