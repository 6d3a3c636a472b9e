#ifndef KORCrvParamRefToCurve_h
#define KORCrvParamRefToCurve_h

#include "KORCrvParamReference.h"

class KORCurve;

// Reference whose arcs are those of a curve's knot vector, read from the curve at every call; a
// curve without knot vector has one arc. The curve is not owned and must outlive the reference.
class KORCrvParamRefToCurve : public KORCrvParamReference
{
public:
  explicit KORCrvParamRefToCurve(const KORCurve* iCurve);
  KORCrvParamRefToCurve(const KORCrvParamRefToCurve&) = default;
  KORCrvParamRefToCurve& operator=(const KORCrvParamRefToCurve&) = default;

  double ComputeGlobalParam(const KORParamData& iParam) const override;
  void ComputeLocalPosition(double iGlobal, KORParamData& oParam) const override;
  // Ends of an interval spanning several arcs never sit on the far side of a knot.
  void ComputeLocalPositions(double iGlobal1, KORParamData& oParam1, double iGlobal2,
                             KORParamData& oParam2) const override;

  ~KORCrvParamRefToCurve() override;

private:
  const KORCurve* _curve = nullptr;
};

#endif
