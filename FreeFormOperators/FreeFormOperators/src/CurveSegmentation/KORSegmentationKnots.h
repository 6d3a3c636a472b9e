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

// The iso-chord measure of forms that share a knot vector (cumulative arc length and turning angle,
// sampled and integrated once from their averaged speed and curvature) and the knot values that share
// it equally among a number of arcs, as SegmentationIsoChordKnots gives them: the measure depends on
// the forms alone, so a search over arc counts on the same forms builds it once.
class KORSegmentationKnots
{
public:
  // Cumulative arc length and turning angle on one sub-interval, as cubics in the local variable
  // tau = t - start (constant coefficient first).
  struct Piece
  {
    double start = 0.0;
    double width = 0.0;
    double length[4] = {0.0, 0.0, 0.0, 0.0};
    double turn[4] = {0.0, 0.0, 0.0, 0.0};
    // Both cubics at the piece's end, which every scan compares with its target.
    double endLength = 0.0;
    double endTurn = 0.0;
  };

  explicit KORSegmentationKnots(const std::vector<KORFrFNurbsMultiForm*>& iForms);

  // iConfirmedCuts: each cut's search takes its last, confirming evaluation (the earlier path, kept for
  // the side-by-side tests); else it ends where the quadratic rate predicts that step below the tolerance.
  std::vector<double> IsoChord(long iNbArcs, double iReferenceLength, long iMaxIterations = 100,
                               bool iConfirmedCuts = false) const;

private:
  double _first = 0.0;
  double _last = 0.0;
  // A straight or constant-speed stretch: the knots are uniform in parameter.
  bool _uniform = true;
  std::vector<Piece> _pieces;
};

// iNbArcs + 1 knots spread uniformly over [iFirst, iLast].
std::vector<double> SegmentationUniformKnots(double iFirst, double iLast, long iNbArcs);

#endif
