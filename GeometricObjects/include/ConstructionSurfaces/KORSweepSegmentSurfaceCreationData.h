#ifndef KORSweepSegmentSurfaceCreationData_h
#define KORSweepSegmentSurfaceCreationData_h

class KORGeometry;
class KORMathSetOfPointsND;

// What a sweep segment operator hands to the factory: the sampled sections and the inputs they were
// computed from. Each point set holds one point per section, in section order. The support contact
// point of a section lies at coordinates supportIndex .. supportIndex + 2 of its point in points, the
// guide contact point at guideIndex .. guideIndex + 2. Nothing is owned.
class KORSweepSegmentSurfaceCreationData
{
public:
  // The section parameters (dimension 1).
  const KORMathSetOfPointsND* parameters = nullptr;
  // One section vector per section, holding both contact points.
  const KORMathSetOfPointsND* points = nullptr;
  // First derivatives of the section vectors (same dimension as points).
  const KORMathSetOfPointsND* firstDerivatives = nullptr;
  // Further section data for the generic ruled surface.
  const KORMathSetOfPointsND* secondDerivatives = nullptr;
  long supportIndex = 0;
  long guideIndex = 0;
  // The support surface; null when there are no inputs (then all four are null).
  KORGeometry* support = nullptr;
  // The guide curve.
  KORGeometry* guide = nullptr;
  // Curve or point on the support.
  KORGeometry* supportContact = nullptr;
  // Curve or point on the guide.
  KORGeometry* guideContact = nullptr;
};

#endif
