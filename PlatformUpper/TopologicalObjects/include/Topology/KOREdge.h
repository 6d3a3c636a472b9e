#ifndef KOREdge_h
#define KOREdge_h

#include "KORInterfaceMacros.h"

class KOREdgeCurve;
class KORVertex;

extern const IID IID_KOREdge;

// An edge of a topological body: its edge curve, with the orientation of the edge relative to it,
// and its vertices (side 1 the start, -1 the end).
class KOREdge : public KORBaseUnknown
{
  KORDeclareInterface(KOREdge)

public:
  virtual KOREdgeCurve* GetEdgeCurve(short& oOrientation) const = 0;
  virtual KORVertex* GetVertex(short iSide) const = 0;

  // An adapter is null when the edge it serves is.
  int IsNull() const override { return _impl ? _impl->IsNull() : KORBaseUnknown::IsNull(); }
};

KORDeclareHandler(KOREdge, KORBaseUnknown);

#endif
