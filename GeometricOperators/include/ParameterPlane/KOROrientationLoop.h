#ifndef KOROrientationLoop_h
#define KOROrientationLoop_h

class KORCrvParam;
class KORGeoFactory;
class KORMathFunctionX;
class KORPCurve;

// Whether a closed loop of p-curve arcs turns counter-clockwise (+1) or clockwise (-1) in its surface's
// parameter plane, by the sign of its signed area: chords first, each curved arc's error bounded by
// its box, refined only where that error could change the sign. Arc i runs on p-curve i from iStarts[i]
// to iEnds[i], consecutive arcs joined by straight gaps; the arrays are borrowed.
class KOROrientationLoop
{
public:
  KOROrientationLoop(KORGeoFactory* iFactory, long iCount, const KORPCurve* const* iPCurves,
                     const KORCrvParam* iStarts, const KORCrvParam* iEnds);
  KOROrientationLoop(const KOROrientationLoop&) = default;
  KOROrientationLoop& operator=(const KOROrientationLoop&) = default;

  void Run();
  // +1, -1, or 0 when the area is exactly 0.
  long GetOrientation() const { return _orientation; }

private:
  struct UV
  {
    double u;
    double v;
  };
  // An area and the bound of its error.
  struct Estimate
  {
    double area;
    double error;
  };

  // The signed area of the triangle (P0, iA, iB).
  double ComputeArea(const UV& iA, const UV& iB) const;
  UV PointOf(long iArc, const KORCrvParam& iParam) const;
  double ArcBoxArea(long iArc) const;
  // Chords of every arc: the exact part (p-lines and gaps), the chords of the curved arcs with their
  // box areas as error, and the number of curved arcs.
  void FirstApproximation(double& oExact, Estimate& oCurved, long& oCurvedCount) const;
  // The curved arcs again, sharing the target error between them.
  Estimate SecondApproximation(double iTarget, long iCurvedCount) const;
  Estimate ApproximationOnPCrv(const KORPCurve* iPCurve, const KORCrvParam& iP, const KORCrvParam& iQ,
                               double iBudget) const;
  Estimate ApproximationOnArc(double iW0, double iW1, const KORMathFunctionX* iU, const KORMathFunctionX* iV,
                              double iBudget) const;
  Estimate RApproximationOnArc(double iW0, double iW1, const UV& iA, const UV& iB, const KORMathFunctionX* iU,
                               const KORMathFunctionX* iV, double iBudget, bool iIntervals, long iDepth) const;

  KORGeoFactory* _factory;
  UV _p0{0.0, 0.0};
  long _count;
  const KORCrvParam* _starts;
  const KORCrvParam* _ends;
  const KORPCurve* const* _pcurves;
  long _orientation = 0;
};

#endif
