#ifndef KORSegmentSurfaceRows_h
#define KORSegmentSurfaceRows_h

#include <memory>
#include <vector>

class KORFrFNurbsMultiForm;
class KORGeoFactory;
class KORKnotVector;
class KORMathPoint;
class KORMathVector;
class KORNurbsSurface;
class KORPCurve;

// The iso rows along which a surface is resampled to be cut along a chain of p-curves: rows at constant
// u when the chain runs along u ("across" is u, "along" is v), else at constant v. Each row runs along
// the surface from its low to its high bound and is cut where the chain crosses it.
class KORSegmentSurfaceRows
{
public:
  KORSegmentSurfaceRows(const KORNurbsSurface& iSurface, const std::vector<KORPCurve*>& iCurves, bool iAcrossU,
                        KORGeoFactory* iWorkFactory);
  KORSegmentSurfaceRows(const KORSegmentSurfaceRows&) = delete;
  KORSegmentSurfaceRows& operator=(const KORSegmentSurfaceRows&) = delete;
  ~KORSegmentSurfaceRows();

  // Spreads the rows over [iStart, iEnd] across: iCount evenly, those next to an inner knot across or a
  // joint of the chain moved onto it and remembered as soft rows; then finds every row's crossing. A row that no curve
  // crosses exactly once, or crosses within the resolution of an end, raises 0x20003
  // ("KORBreakSurface", "PCurve non traversante ").
  void Spread(double iStart, double iEnd, long iCount, double iResolution);

  long Count() const { return static_cast<long>(_params.size()); }
  const std::vector<double>& Params() const { return _params; }
  // 1-based ranks of the rows lying on inner knots across or on joints of the chain, and the continuity
  // across there (the surface's at a knot, 0 at a joint).
  const std::vector<long>& SoftRows() const { return _softRows; }
  const std::vector<long>& SoftContinuities() const { return _softContinuities; }
  const KORKnotVector& KnotsAcross() const;
  const KORKnotVector* KnotsAlong() const;
  long DegreeAlong() const;

  // The piece of the row at iso value iX on side 1 (its start to the crossing) or side 2 (the crossing
  // to its end), with its own knots; the crossing is found again for iX.
  std::unique_ptr<KORFrFNurbsMultiForm> Piece(double iX, int iSide) const;
  // The along values at the ends of the piece of row iRow on a side.
  void PieceEnds(long iRow, int iSide, double& oStart, double& oEnd) const;
  // The piece of row iRow.
  std::unique_ptr<KORFrFNurbsMultiForm> RowPiece(long iRow, int iSide) const;
  // Whether a piece of that side holds an inner knot along.
  bool SideHoldsKnots(int iSide) const;
  // The point of the surface at (across, along) values.
  KORMathPoint Point(double iAcross, double iAlong) const;
  // The derivative across of the crossing point of row iRow: the image tangent of the crossing curve,
  // Su u' + Sv v', over the across speed; false when that speed is below 1e-11.
  bool CrossingDerivative(long iRow, KORMathVector& oDerivative) const;

private:
  // The along value and the curve parameter where the chain crosses the row at iX; false unless some
  // curve crosses it exactly once.
  bool Crossing(double iX, double& oAlong, long& oCurve, double& oT) const;

  const KORNurbsSurface& _surface;
  const std::vector<KORPCurve*>& _curves;
  bool _acrossU;
  KORGeoFactory* _work;
  double _alongLow = 0.0, _alongHigh = 0.0;
  std::vector<double> _params;
  std::vector<double> _crossings;
  std::vector<long> _crossingCurves;
  std::vector<double> _crossingTs;
  std::vector<long> _softRows;
  std::vector<long> _softContinuities;
};

#endif
