#ifndef KORGSDCrvSurStrip_h
#define KORGSDCrvSurStrip_h

#include "KORCrvParam.h"
#include "KORMathDirection.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "KORSurParam.h"

#include <vector>

class KORNurbsCurve;
class KORNurbsSurface;

// The ruled strip S(r, v) = C(r) + v·V(r) along a NURBS curve lying on a NURBS surface: the arc-length
// table that turns the curve parameter into the normalised length u and back, the field Z of surface
// normals at the traces of the curve samples, the cross direction V = unit(Z x T), and the projections
// of points onto the curve and onto the strip. Everything that depends on the curve or the surface is
// computed once; per point only a few Newton steps run on cached data, without allocation.
class KORGSDCrvSurStrip
{
public:
  // Curve point C, derivatives T, T', T'' and the cross direction V with its derivatives at r.
  struct Frame
  {
    KORMathPoint C;
    KORMathVector T, T1, T2, V, V1, V2;
  };

  // Raises 0x20003 for a null curve or surface, 0x20008 for fewer than 2 samples, a non-finite offset or
  // a curve of no length, and 0x20016 when the trace of the curve on the surface cannot be found.
  KORGSDCrvSurStrip(const KORNurbsCurve* iCurve, const KORNurbsSurface* iSurface, long iSamples, double iOffset);

  // Each rebuilds what depends on its argument; on an error nothing changes.
  void SetCurve(const KORNurbsCurve* iCurve);
  void SetSurface(const KORNurbsSurface* iSurface, double iOffset);
  void SetOffset(double iOffset);

  double Length() const { return _length; }
  double Start() const { return _r0; }
  double End() const { return _r1; }
  double Span() const { return _span; }
  long IsPeriodic() const { return _periodic; }

  // Normalised arc length of the curve parameter r and its inverse (whole periods counted).
  double UFromR(double iR) const;
  double RFromU(double iU) const;

  // The curve and the cross direction at r; second derivatives when iSecond is set.
  void EvalCurveAndV(double iR, long iSecond, Frame& oFrame) const;
  // Point, r-tangent and normal of the strip at (r, v), with the normal's derivatives in r and v.
  void EvalStripAndNormal(double iR, double iV, KORMathPoint& oPoint, KORMathVector& oSr, KORMathVector& oSv,
                          KORMathDirection& oN, KORMathVector& oNr, KORMathVector& oNv) const;
  // The unit cross product with T of a pair (vector, r-derivative), with its r-derivative.
  static void CrossWithTangent(const KORMathVector& iT, const KORMathVector& iT1, const KORMathVector& iZ,
                               const KORMathVector& iZ1, KORMathVector& oV, KORMathVector& oV1);

  // Nearest curve parameter to P (Newton from the nearest of 11 samples); 0 when P lies before the start
  // or after the end of an open curve, or the iteration does not settle.
  long ClosestOnCurve(const KORMathPoint& iP, double& oR) const;
  // Strip parameters (r, v) of P, dot products taken across iDirection when it is not null; 0 on failure.
  long ProjectOnStrip(const KORMathPoint& iP, const KORMathVector* iDirection, double& oR, double& oV);

private:
  void Build(const KORNurbsCurve* iCurve, const KORNurbsSurface* iSurface, long iSamples, double iOffset);
  void InitializeCurveData();
  void SetArcLengthTable();
  void FieldAtSurfaceTrace();
  long FindTraceByProject(long iK, double iR, double& ioS, double& ioT, double iWidthS, double iWidthT,
                          double& oDsDr, double& oDtDr);
  void EvalCurve(double iR, long iOrder, KORMathPoint& oC, KORMathVector& oT, KORMathVector& oT1,
                 KORMathVector& oT2) const;
  void EvalSurface(double iS, double iT, KORMathPoint& oS, KORMathVector* oFirst, KORMathVector* oSecond) const;
  double Wrap(double iR, long& oK) const;
  double RToL(double iX, long iI) const;
  double LToR(double iL, long iI) const;
  void RToZ(double iX, long iI, KORMathVector& oZ, KORMathVector& oZ1, KORMathVector& oZ2) const;
  void BuildCoarseTable(const KORMathVector* iDirection);

  const KORNurbsCurve* _curve = nullptr;
  const KORNurbsSurface* _surface = nullptr;
  double _offset = 0.;
  long _samples = 0;
  double _length = 0.;
  double _r0 = 0., _r1 = 0., _span = 0., _step = 0.;
  long _periodic = 0;
  mutable KORCrvParam _param;
  mutable KORSurParam _surParam;
  double _smin = 0., _tmin = 0., _smax = 0., _tmax = 0.;
  std::vector<double> _arc, _arcRate;
  std::vector<KORMathVector> _field, _fieldRate;
  double _coarseR[11] = {};
  KORMathPoint _coarseC[11];
  KORMathVector _startTangent, _endTangent;
  long _coarseBuilt = 0;
  KORMathVector _coarseT[11], _coarseT1[11], _coarseV[11], _coarseV1[11];
  double _coarseMetric[11] = {};
};

#endif
