#ifndef KORSegmentationDeviation_h
#define KORSegmentationDeviation_h

class KORGeoFactory;
class KORMathNurbsMultiForm;

// The largest distance from the points of the first form of iFrom to the first form of iTo (nearest
// point): sampled evenly between the knots of both forms, each peak refined between its samples.
double SegmentationDeviation(KORGeoFactory* iFactory, const KORMathNurbsMultiForm& iFrom, KORMathNurbsMultiForm& iTo);

#endif
