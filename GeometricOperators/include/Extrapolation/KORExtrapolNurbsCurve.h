#ifndef KORExtrapolNurbsCurve_h
#define KORExtrapolNurbsCurve_h

#include <array>
#include <memory>

class KORCrvParam;
class KORExtrapolNurbsCrvData;
class KORGeoFactory;
class KORKnotVector;
class KORNurbsCurve;
class KORPNurbs;

// Curvature-continuous extension of a NURBS curve or p-NURBS beyond one end, in place: a quintic piece
// that takes over the end's first and second derivatives and leaves with a zero second derivative,
// then a straight piece of the asked length (parameter lengths are lengths). The pieces are raised to a
// common degree of at least 5, joined, and each junction knot is left with multiplicity degree - 2.
// The extension is capped by the model size: a curve whose parameter range reaches it, or that would
// be extended by less than 15 resolutions, is left unchanged.
// Made and run by its creation function; freed with Remove.
class KORExtrapolNurbsCurve
{
public:
  KORExtrapolNurbsCurve(KORGeoFactory* iFactory, KORNurbsCurve* iCurve, double iLength, const KORCrvParam& iEnd);
  KORExtrapolNurbsCurve(KORGeoFactory* iFactory, KORPNurbs* iCurve, double iLength, const KORCrvParam& iEnd);
  virtual ~KORExtrapolNurbsCurve();
  KORExtrapolNurbsCurve(const KORExtrapolNurbsCurve&) = delete;
  KORExtrapolNurbsCurve& operator=(const KORExtrapolNurbsCurve&) = delete;

  // Extends the curve; nothing when the side is 0.
  void Run();

  // 0 nothing to do, 1 the start, 2 the end.
  int GetSide() const { return _side; }
  // The straight piece's length after the resolution and model-size rules.
  double GetLength() const { return _length; }
  int GetTargetDegree() const { return _targetDegree; }
  // The quintic piece's parameter length d and d + length, for side 1 or 2 (0 until run).
  double GetQuinticLength(int iSide) const;
  double GetStraightEnd(int iSide) const;

protected:
  // Homogeneous pole (w x, w y, w z, w); w = 1 when not rational.
  using Row = std::array<double, 4>;

  // Builds the quintic and straight pieces of the side into their slots.
  void FunctionsExtrapolation();
  // The work poles P0 ... P6 of the side from the curve piece's three end poles.
  void C2BezPointsOnSide(int iSide);
  // P3 ... P6 after the quintic start P0, P1, P2: the quintic leaves along a straight line, which
  // the straight piece of parameter length iStraightLength continues.
  void C2BezPoints(double iQuinticLength, double iStraightLength);
  // A piece of iKnots from the work poles starting at iFirstPole (taken in reverse order when
  // iReversed), into a slot, raised to the target degree.
  void FillArrayOfNurbs(const KORKnotVector& iKnots, int iFirstPole, bool iReversed, int iSlot);

private:
  void Initialize(KORGeoFactory* iFactory, double iLength, const KORCrvParam& iEnd);
  // The curve's poles (and weights) into the slot of the curve piece, raised to the target degree.
  void ReadCurvePiece();
  // Joins the slots, reduces the junction knots and hands the result to the curve.
  void JoinAndGiveBack();
  int CurveSlot() const { return _side == 2 ? 0 : 2; }

  KORGeoFactory* _factory = nullptr;
  KORNurbsCurve* _curve = nullptr;
  KORPNurbs* _pcurve = nullptr;
  double _length = 0.0;
  std::unique_ptr<KORKnotVector> _knots;
  unsigned _isRational = 0;
  int _side = 0;
  int _targetDegree = 0;
  // Per side: the quintic piece's parameter length and that plus the straight length.
  std::array<std::array<double, 2>, 2> _pieceLengths{};
  // Work poles P0 ... P6, homogeneous.
  std::array<Row, 7> _workPoles{};
  std::array<std::unique_ptr<KORExtrapolNurbsCrvData>, 3> _pieces;
};

// Creates and runs the extension of a curve beyond the end nearer iEnd (a tie extends the start).
KORExtrapolNurbsCurve* CreateExtrapolation(KORGeoFactory* iFactory, KORNurbsCurve* iCurve, const double& iLength,
                                           const KORCrvParam& iEnd);
KORExtrapolNurbsCurve* CreateExtrapolation(KORGeoFactory* iFactory, KORPNurbs* iCurve, const double& iLength,
                                           const KORCrvParam& iEnd);
// Deletes the operator; null does nothing.
void Remove(KORExtrapolNurbsCurve* iOperator);

#endif
