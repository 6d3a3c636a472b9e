#ifndef KORPositionPtLoop_h
#define KORPositionPtLoop_h

#include "KORCrvParam.h"

#include <vector>

class KORGeoFactory;
class KORMathFunctionX;
class KORMathInterval;
class KORPCurve;
class KORSurface;
class KORSurLimits;
class KORSurParam;

// Whether a point of a surface's parameter plane lies inside (1), on (0) or outside (-1) a closed loop
// of p-curve arcs on that surface, by the winding angle of the loop around the point. Arc i runs on
// p-curve i from iStarts[i] to iEnds[i]; the end of each arc and the start of the next (the last and the
// first) are joined by straight gaps. The arrays are borrowed and must outlive the object. The arcs'
// boxes are computed on first need and kept for the next points (SetSurParam).
class KORPositionPtLoop
{
public:
  KORPositionPtLoop(KORGeoFactory* iFactory, const KORSurParam& iPoint, long iCount,
                    const KORPCurve* const* iPCurves, const KORCrvParam* iStarts, const KORCrvParam* iEnds,
                    double iTolerance);
  // The tolerance is the factory's resolution.
  KORPositionPtLoop(KORGeoFactory* iFactory, const KORSurParam& iPoint, long iCount,
                    const KORPCurve* const* iPCurves, const KORCrvParam* iStarts, const KORCrvParam* iEnds);
  KORPositionPtLoop(const KORPositionPtLoop&) = default;
  KORPositionPtLoop& operator=(const KORPositionPtLoop&) = default;
  virtual ~KORPositionPtLoop();

  virtual void Run();

  long GetPosition() const { return _position; }
  // +1 when the loop turns counter-clockwise around an inside point, -1 clockwise, else 0.
  long GetOrientation() const { return _orientation; }
  // Where the point lies on the loop (position 0): the arc and the parameter on its p-curve.
  void GetPositionOnFrontier(long& oIndex, KORCrvParam& oParam) const;
  void SetSurParam(const KORSurParam& iPoint);
  // A box holding the whole loop: a point outside it (by more than the tolerance) is outside at once.
  void SetBoxUV(const KORSurLimits& iBox);

  // A point and a box of the parameter plane.
  struct UV
  {
    double u;
    double v;
  };
  struct Box
  {
    double umin, umax, vmin, vmax;
  };

protected:
  // The angle of the piece [iW0, iW1] of an arc given by its equations, seen from the point, cut where
  // the point may matter; the inclusion is tried once per arc (ioTried) on iArc. True when the point
  // was found on the arc (the inclusion ratio holds its parameter).
  virtual bool RAngleOnArc(double iW0, double iW1, const KORMathInterval& iArc, bool& ioTried,
                           const KORMathFunctionX* iU, const KORMathFunctionX* iV, long iDepth, double& ioAngle);
  // The signed angle under which the segment from iA to iB is seen from the point.
  virtual double ComputeAngle(const UV& iA, const UV& iB) const;
  // Whether the curve (iU, iV) over iDomain passes within the tolerance in space of the point; the
  // inclusion ratio then holds the parameter found.
  virtual bool TryInclusion(const KORMathInterval& iDomain, const KORMathFunctionX* iU, const KORMathFunctionX* iV);
  // The segment from iA to iB: true when the point lies on it (the inclusion ratio holds its place in
  // [0, 1]), else its angle is added to ioAngle.
  virtual bool GapTreatment(const UV& iA, const UV& iB, double& ioAngle);

  // The winding angle of the whole loop; false when the point was found on it (frontier set).
  bool ComputeGlobalAngle(double& oAngle);
  // The angle of a p-curve between iP1 <= iP2 (added to ioAngle); true when the point lies on it,
  // with its parameter in oFound.
  bool AngleOnPCrv(const KORPCurve* iPCurve, const KORCrvParam& iP1, const KORCrvParam& iP2, double& ioAngle,
                   KORCrvParam& oFound);
  // Closes a run of arcs whose boxes miss the point by its chord from iStart to iEnd (the start of arc
  // iIndex, or of arc 0 when iIndex is n); true when the point was found on the last gap.
  bool BoxGapTreatment(Box iRunBox, const UV& iStart, const UV& iEnd, long iIndex, double& ioAngle);

private:
  // An arc's box, enlarged with the tolerance of the run that computed it, and its end points.
  struct Arc
  {
    Box box;
    UV start;
    UV end;
  };
  const Arc& ArcAt(long iArc);
  static UV PointOf(const KORPCurve* iPCurve, const KORCrvParam& iParam);
  bool StrictlyInside(const Box& iBox) const;
  // Position 0 on the gap before arc iNext (iNext == n: the closing gap), at the end the ratio is nearer.
  void SetFrontierOnGap(long iNext);

  KORGeoFactory* _factory;
  double _u = 0.0;
  double _v = 0.0;
  long _count;
  const KORPCurve* const* _pcurves;
  const KORCrvParam* _starts;
  const KORCrvParam* _ends;
  double _tolerance;
  double _uvTolerance = 0.0;
  const KORSurface* _surface = nullptr;
  std::vector<Arc> _arcs;
  long _arcsComputed = 0;
  long _position = 0;
  long _orientation = 0;
  long _frontierIndex = 0;
  KORCrvParam _frontierParam;
  double _ratio = 0.0;
  bool _hasBox = false;
  Box _box{0.0, 0.0, 0.0, 0.0};
};

#endif
