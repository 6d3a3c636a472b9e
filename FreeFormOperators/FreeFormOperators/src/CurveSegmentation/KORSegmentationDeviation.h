#ifndef KORSegmentationDeviation_h
#define KORSegmentationDeviation_h

class KORGeoFactory;
class KORMathNurbsMultiForm;

// The largest distance from the points of the first form of iFrom, at the start, the thirds and the end
// of each of its arcs, to the first form of iTo (nearest point).
double SegmentationDeviation(KORGeoFactory* iFactory, const KORMathNurbsMultiForm& iFrom, KORMathNurbsMultiForm& iTo);

#endif
