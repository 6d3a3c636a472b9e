#ifndef KORBasicExtrapolNurbsBipar_h
#define KORBasicExtrapolNurbsBipar_h

#include <memory>
#include <vector>

#include "KORMathPoint.h"

class KORFrFNurbsBipar;
class KORKnotVector;

// A band that leaves one iso line of a NURBS patch with the patch's tangent plane along the line (order
// 1) or also its curvature across (order 2). Across the line the band is one Bezier span of degree
// `order` on [0, width]; along it the band keeps the patch's knots restricted to [alongMin, alongMax].
// The patch is restricted (and raised to degree 2 across for order 2 when of degree 1) in place.
class KORBasicExtrapolNurbsBipar
{
public:
  // iSide 0: the line is at constant u (the band runs across u); 1: constant v. iOrientation +1 lays
  // the band after the iso value, -1 before it. Order, side and orientation are checked (0x20003), and
  // so are a null patch and non-finite values.
  KORBasicExtrapolNurbsBipar(KORFrFNurbsBipar* iPatch, long iSide, double iIsoValue, double iAlongMin,
                             double iAlongMax, double iWidth, long iOrder, long iOrientation);
  virtual ~KORBasicExtrapolNurbsBipar();
  KORBasicExtrapolNurbsBipar(const KORBasicExtrapolNurbsBipar&) = delete;
  KORBasicExtrapolNurbsBipar& operator=(const KORBasicExtrapolNurbsBipar&) = delete;

  // Trims the patch and builds the band. A column without tangent, or a mean first leg, reach or root
  // that is zero raises 0x20002 ("analytic extrapolation", "null tangency") before any band exists.
  virtual void Run();
  // The band, handed over to the caller (who deletes it); null before a successful Run. A band never
  // asked for goes with the next Run or with this object.
  virtual KORFrFNurbsBipar* GetExtrapolatedNurbsBipar();

protected:
  void ComputeTrimmedNurbsBipar();
  void ComputeExtrapolatedNurbsBipar();
  void SetKVs();
  void ComputeContinuityFactors();
  void ComputeLengths();
  void ComputeControlPoints();
  void G1Computation();
  void G2Computation();
  // First leg |P0 - P1| of column iColumn.
  double D1Computation(long iColumn) const;
  // Reach of the second row along the first leg of column iColumn.
  double D2Computation(long iColumn) const;

  // Deletes a band that nobody asked for.
  void DropUntakenBand();
  const KORKnotVector* AcrossKnots() const;
  const KORKnotVector* AlongKnots() const;
  // Poles P0 (on the line), P1 and P2 (inside) of a column of the trimmed patch.
  const KORMathPoint& LinePole(long iColumn, long iRank) const;
  // Stores the band's pole of row iRow (0 on the line, counted away from it) of a column.
  void SetBandPole(long iColumn, long iRow, const KORMathPoint& iPoint);

  KORFrFNurbsBipar* _patch;
  long _side;
  double _isoValue;
  double _alongMin;
  double _alongMax;
  double _width;
  long _order;
  long _orientation;
  long _flip = 1;
  bool _secondPass = false;
  double _rootSum = 0.0;
  double _meanRoot = 0.0;
  std::unique_ptr<KORKnotVector> _bandKnotsAlong;
  std::unique_ptr<KORKnotVector> _bandKnotsAcross;
  long _columns = 0;
  double _derivativeFactor1 = 0.0;
  double _derivativeFactor2 = 0.0;
  double _derivativeFactor3 = 0.0;
  std::vector<double> _firstLegs;
  std::vector<double> _reaches;
  double _meanFirstLeg = 0.0;
  double _meanReach = 0.0;
  std::vector<KORMathPoint> _bandPoles;
  KORFrFNurbsBipar* _extrapolatedPatch = nullptr;
  bool _handedOut = false;
};

#endif
