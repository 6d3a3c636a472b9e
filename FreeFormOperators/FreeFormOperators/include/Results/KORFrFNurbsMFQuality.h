#ifndef KORFrFNurbsMFQuality_h
#define KORFrFNurbsMFQuality_h

class KORFrFNurbsMultiForm;
class KORGeoFactory;
class KORMathPoint;

// Crossing test of the polyline through iCount points: oCount > 0 when it crosses itself (the number of
// successive crossings found for the first segment that crosses anything).
void AutoIntersect(long iCount, KORMathPoint* iPoints, long& oCount);

// Checks a surface given by the rows of its control net (the forms): 0 for a degenerate border or a
// row whose curve crosses itself, 1 when no defect was found.
long FrFNurbsMFQuality(KORGeoFactory* iFactory, KORFrFNurbsMultiForm* iForm);

#endif
