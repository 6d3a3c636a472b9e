#ifndef KORTransitionPositionResult_h
#define KORTransitionPositionResult_h

class KORPointOnCurve;

// Per transition (position, normal, cross tangency, curvature, curvature ratio) the points on border
// one and on border two where its maximum lies; null where not asked, switched off or not computed.
struct KORTransitionPositionResult
{
  KORPointOnCurve* points[10] = {};
};

#endif
