#ifndef KORTransitionDeviationResult_h
#define KORTransitionDeviationResult_h

// Transitions in the order position, normal, cross tangency, curvature, curvature ratio; -1 where not
// asked, switched off or not computed.
struct KORTransitionDeviationResult
{
  double values[5] = {-1, -1, -1, -1, -1};
};

#endif
