#ifndef KORIntersectionCrvSurMk2Result_h
#define KORIntersectionCrvSurMk2Result_h

#include "CurveIntersections/KORVirtualCrvParam.h"
#include "KORSurParam.h"

// A point of the curve/surface intersection: its parameter on the curve and on the surface, and the mark
// of the simplification that removes it.
class KORIntersectionCrvSurMk2Result
{
public:
  KORIntersectionCrvSurMk2Result(long iArc, double iValue, const KORSurParam& iSurParam)
    : _curveParam{iArc, iValue}, _surParam(iSurParam)
  {
  }
  KORIntersectionCrvSurMk2Result(const KORVirtualCrvParam& iCurveParam, const KORSurParam& iSurParam)
    : _curveParam(iCurveParam), _surParam(iSurParam)
  {
  }

  void GetCurveParam(long& oArc, double& oValue) const
  {
    oArc = _curveParam.arc;
    oValue = _curveParam.value;
  }
  const KORVirtualCrvParam& GetCurveParam() const { return _curveParam; }
  void GetCurveParam(KORVirtualCrvParam& oParam) const { oParam = _curveParam; }
  const KORSurParam& GetSurParam() const { return _surParam; }
  void GetSurParam(KORSurParam& oParam) const { oParam = _surParam; }
  long GetRemovalMark() const { return _removalMark; }
  void SetRemovalMark(long iMark) { _removalMark = iMark; }

private:
  KORVirtualCrvParam _curveParam;
  KORSurParam _surParam;
  long _removalMark = 0;
};

#endif
