#ifndef KORSegmentationDeviation_h
#define KORSegmentationDeviation_h

#include <memory>

class KORGeoFactory;
class KORMathNurbsMultiForm;

// How the nearest points are searched. Reference: every point by the bracketed Newton search from its
// own parameter mapped onto the target, which bisects whenever a step leaves the bracket, even a
// converged step that rounds onto the bracket's end (it then halves its way back to the same root, some
// forty evaluations). Short: every point first by a search that ends on that converged step where the
// foot function is proven increasing over the rest of the bracket (one root there), its distance then
// a few bits from the reference's; the points whose reference distance could change the largest or a
// peak step are measured again by the reference, so the deviation is the reference's to the bit.
// Bounded: every point by the short search ended on the converged step wherever it lands, without the
// proof (a foot at a local nearest point, so its distance is never below the nearest one's), and never
// measured again; a comparison the bounds cannot tell takes the one that could be larger, and the
// deviation is the largest distance plus its bound. A peak's refinement stops where its points' bounds
// cannot tell them apart, the peak then taken as high as the chords about it allow.
// Bounded ends a foot's search at an iterate whose Newton step is short enough that its distance exceeds
// the foot's by no more than a tenth of the bound, the excess added to the bound; BoundedConverged takes
// the converged step and measures there. Reference, Short and BoundedConverged are kept for the
// side-by-side tests.
enum class SegFootSearch
{
  Reference,
  Short,
  Bounded,
  BoundedConverged
};

// The largest distance from the points of the first form of iFrom to the first form of iTo (nearest
// point): sampled evenly between the knots of both forms, each peak refined between its samples.
double SegmentationDeviation(KORGeoFactory* iFactory, const KORMathNurbsMultiForm& iFrom, KORMathNurbsMultiForm& iTo,
                             SegFootSearch iSearch = SegFootSearch::Bounded);

// The deviation from one form to others, its knots and arc polynomials taken once: a tolerance search
// measures every trial from the same input. The form is borrowed and must stay as it is.
class KORSegmentationDeviation
{
public:
  explicit KORSegmentationDeviation(const KORMathNurbsMultiForm& iFrom);
  ~KORSegmentationDeviation();
  KORSegmentationDeviation(const KORSegmentationDeviation&) = delete;
  KORSegmentationDeviation& operator=(const KORSegmentationDeviation&) = delete;

  // SegmentationDeviation(iFactory, from, iTo, iSearch), to the bit.
  double To(KORGeoFactory* iFactory, KORMathNurbsMultiForm& iTo, SegFootSearch iSearch = SegFootSearch::Bounded) const;

  struct Source;

private:
  std::unique_ptr<Source> _source;
};

#endif
