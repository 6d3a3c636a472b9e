#ifndef KORSegmentationKnots_h
#define KORSegmentationKnots_h

#include <vector>

class KORFrFNurbsMultiForm;

// The knot values (iNbArcs + 1, from the first to the last knot of the forms' common knot vector) that
// share the product of arc length and turning angle equally among the arcs, speed and curvature being
// averaged over the forms. Uniform in parameter where the curve has a straight or constant-speed stretch.
// When the search leaves fewer cuts than needed, the missing knots are spread uniformly between the
// last cut and the end. iMaxIterations bounds the search of the target measure.
std::vector<double> SegmentationIsoChordKnots(const std::vector<KORFrFNurbsMultiForm*>& iForms, long iNbArcs,
                                              double iReferenceLength, long iMaxIterations = 100);

// iNbArcs + 1 knots spread uniformly over [iFirst, iLast].
std::vector<double> SegmentationUniformKnots(double iFirst, double iLast, long iNbArcs);

#endif
