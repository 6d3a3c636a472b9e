#ifndef KORExtrapolNurbsCurve_h
#define KORExtrapolNurbsCurve_h

#include <array>
#include <memory>
#include <vector>

class KORCrvParam;
class KORExtrapolNurbsCrvData;
class KORGeoFactory;
class KORKnotVector;
class KORMathPoint;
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
  // Builds the quintic and straight pieces of the side into their slots.
  void FunctionsExtrapolation();
  // Fills the work poles P0 ... P6 of the side from the curve piece's end poles.
  void C2BezPointsOnSide(int iSide);
  // Distinct knots t0 (the end), t1, t2 inwards whose spans fix the end derivatives; oFar the other end.
  void GetParamForC2(int iSide, double oTriple[3], double& oFar) const;
  // P0 ... P6 from Q0 and the end derivatives: quintic with C2 contact, then the straight piece.
  void C2BezPoints(double iQuinticLength, double iStraightLength, const KORMathPoint iEnd[3],
                   const double iWeights[3], const double iFirst[3], const double iSecond[3]);
  // Outward first and second derivatives at the end from its three poles and the knot triple.
  void TargetDerivatives(const double iTriple[3], const KORMathPoint iEnd[3], const double iWeights[3],
                         double oFirst[3], double oSecond[3]) const;
  // A piece from consecutive work poles, starting at iFirstPole, into a slot, raised to the target degree.
  void FillArrayOfNurbs(const KORKnotVector& iKnots, int iFirstPole, int iSlot);

private:
  void Initialize(KORGeoFactory* iFactory, double iLength, const KORCrvParam& iEnd, double iLow, double iHigh,
                  long iDegree);
  // The curve's poles (and weights) into the slot of the curve piece.
  void ReadCurvePiece();
  // Joins the slots, reduces the junction knots and hands the result to the curve.
  void JoinAndGiveBack();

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
  // Work poles P0 ... P6 and their weights.
  std::vector<KORMathPoint> _workPoles;
  std::vector<double> _workWeights;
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
