#ifndef KORCrvParamRefToCurveTOV_h
#define KORCrvParamRefToCurveTOV_h

#include "KORCrvParamReference.h"

class KORCurveTOV;
class KORKnotVector;

// The parameter reference that a curve with a knot vector holds by value: it converts between
// (local value, arc) and global values through the curve's current knot vector, read at every call,
// so that it follows every change of the knots. A curve without knot vector has one arc, whose local
// value is the global one. The curve is not owned; its constructor binds the reference, and a copy of
// a curve must bind its own reference to the copy (SetCurve).
class KORCrvParamRefToCurveTOV : public KORCrvParamReference
{
public:
  explicit KORCrvParamRefToCurveTOV(const KORCurveTOV* iCurve = nullptr) : _curve(iCurve) {}
  KORCrvParamRefToCurveTOV(const KORCrvParamRefToCurveTOV&) = default;
  KORCrvParamRefToCurveTOV& operator=(const KORCrvParamRefToCurveTOV&) = default;
  ~KORCrvParamRefToCurveTOV() override;

  void SetCurve(const KORCurveTOV* iCurve) { _curve = iCurve; }
  const KORCurveTOV* GetCurve() const { return _curve; }

  double ComputeGlobalParam(const KORParamData& iParam) const override;
  void ComputeLocalPosition(double iGlobal, KORParamData& oParam) const override;
  // The two ends of an interval placed on the arcs inside it: when they fall on different arcs, a low
  // end on the knot that ends its arc moves to the start of the next arc, and a high end at the start
  // of its arc to the end of the previous one (tolerance KOREpsilon x (|value| + 1)).
  void ComputeLocalPositions(double iGlobal1, KORParamData& oParam1, double iGlobal2,
                             KORParamData& oParam2) const override;

private:
  const KORKnotVector* Knots() const;

  const KORCurveTOV* _curve;
};

#endif
