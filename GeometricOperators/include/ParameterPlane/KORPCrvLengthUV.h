#ifndef KORPCrvLengthUV_h
#define KORPCrvLengthUV_h

#include "KORCrvParam.h"

class KORPCurve;
class KORPointOnCurve;

// The length of a p-curve in its surface's parameter plane (not in space) between two parameters,
// integrated arc by arc to the tolerance shared between the arcs; negative when the first parameter
// lies after the second. The caller keeps the p-curve's equations locked while it runs.
class KORPCrvLengthUV
{
public:
  KORPCrvLengthUV(const KORCrvParam& iParam1, const KORCrvParam& iParam2, const KORPCurve* iPCurve, double iTolerance);

  void Run();
  double GetLength() const { return _length; }
  // A mark the caller keeps with the length; the computation does not read it.
  void SetDiscontinuity() { _discontinuity = true; }
  void UnsetDiscontinuity() { _discontinuity = false; }
  bool IsDiscontinuity() const { return _discontinuity; }

private:
  double _length = 0.0;
  bool _discontinuity = false;
  double _tolerance;
  KORCrvParam _param1;
  KORCrvParam _param2;
  const KORPCurve* _pcurve;
};

// Built and run at once, owned by the caller (Remove). From two points of one p-curve: points on two
// curves raise 0x20002, a curve that is no p-curve 0x20009.
KORPCrvLengthUV* CreatePCrvLengthUV(const KORPointOnCurve* iPoint1, const KORPointOnCurve* iPoint2, double iTolerance);
KORPCrvLengthUV* CreatePCrvLengthUV(const KORCrvParam& iParam1, const KORCrvParam& iParam2, const KORPCurve* iPCurve,
                                    double iTolerance);
void Remove(KORPCrvLengthUV* iOperator);

#endif
