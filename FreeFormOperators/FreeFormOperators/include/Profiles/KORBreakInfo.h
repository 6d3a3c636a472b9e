#ifndef KORBreakInfo_h
#define KORBreakInfo_h

#include "KORCrvParam.h"

class KORMathPlane;
class KORPCurve;

// The record of one vertex of a profile (its start, its end or a junction of two pieces): whether the
// sweep constrains it, the guide it lies on, the tangency share the section deformation enforces there,
// and the plane the section's tangent must lie in. Plane and support curve are borrowed.
class KORBreakInfo
{
public:
  KORBreakInfo() = default;
  KORBreakInfo(const KORBreakInfo& iOther) = default;
  KORBreakInfo& operator=(const KORBreakInfo& iOther) = default;
  virtual ~KORBreakInfo();

  // A new plane the caller deletes: a copy of the fixed plane, else the tangent plane of the support
  // surface at the vertex; null when the record has neither.
  void EvalExternalConstraint(KORMathPlane*& oPlane) const;

  unsigned char _isConstrained = 0;
  long _guideNumber = 0; // from 1, 0 for none
  long _reserved1 = 0;
  double _g1Ratio = 0.;
  long _reserved2 = 0;
  unsigned char _hasExternalConstraint = 0;
  KORMathPlane* _plane = nullptr;
  KORCrvParam _crvParam;
  KORPCurve* _support = nullptr;
};

#endif
