#ifndef KORExtrapolNurbsSurface_h
#define KORExtrapolNurbsSurface_h

#include <array>
#include <vector>

class KORGeoFactory;
class KORKnotVector;
class KORMathVector;
class KORMathVector2D;
class KORNurbsPoleRows;
class KORNurbsSurface;
class KORSurParam;

// Curvature-continuous extension of a NURBS surface beyond its domain, in place. The first extension
// runs the curve construction on every row and column: on each of the four sides a quintic strip then
// a straight strip, the corners filled, degrees raised to at least 5 and every junction knot left with
// multiplicity degree - 2. The surface records the strips' lengths and offsets its knot vectors'
// indices, so that arc-indexed parameters keep their place; a later extension of a surface extended
// in both directions only lengthens the straight strips of the borders where the given parameter lies.
// Made and run by its creation function; freed with Remove.
class KORExtrapolNurbsSurface
{
public:
  // Sides of the domain as bits of the re-extension mask.
  enum SideBit
  {
    LowV = 1,
    HighU = 2,
    HighV = 4,
    LowU = 8
  };

  // iLengths: the lengths in u and v (signs ignored).
  KORExtrapolNurbsSurface(KORGeoFactory* iFactory, KORNurbsSurface* iSurface, const KORMathVector2D& iLengths,
                          const KORSurParam& iParam);
  virtual ~KORExtrapolNurbsSurface();
  KORExtrapolNurbsSurface(const KORExtrapolNurbsSurface&) = delete;
  KORExtrapolNurbsSurface& operator=(const KORExtrapolNurbsSurface&) = delete;

  void Run();

  // Whether the first-extension construction runs (both directions), and the lengths it uses.
  bool ExtendsBothDirections() const { return _extendU && _extendV; }
  double GetLengthU() const { return _lengthU; }
  double GetLengthV() const { return _lengthV; }
  // The re-extension mask of SideBit values.
  int GetSidesToLengthen() const { return _sidesToLengthen; }
  int GetTargetDegreeU() const { return _targetDegreeU; }
  int GetTargetDegreeV() const { return _targetDegreeV; }

protected:
  // Lengthens the straight strips of the masked sides of a surface extended before.
  void ReExtrapolation();
  // The first extension of both directions, handed to the surface.
  void FunctionsExtrapolation();
  // The strands of a direction (1 u, 2 v) continued across its low or high side: the quintic piece's
  // poles from the border outwards into oQuintic and the straight piece's two into oStraight, rows
  // of the strands' width in parameter order. The strands: iCount rows of iWidth values on iKnots, poles
  // in the first iPoleWidth, steps of the other direction carried after them. The poles leave by the
  // steps iSteps (a row's layout), or by their own when null.
  void C2BezPointsOnSide(int iDirection, bool iHigh, const KORKnotVector& iKnots, const double* iRows, long iCount,
                         long iWidth, long iPoleWidth, const double* iSteps, std::vector<double>& oQuintic,
                         std::vector<double>& oStraight) const;
  // One direction of the first extension: its strands raised to the target degree, continued across
  // both sides, the five pieces joined and every junction knot reduced to multiplicity degree - 2.
  // With iAcross (the other direction's knot vector), each strand row holds that direction's poles
  // followed by room for the steps of its two sides, filled from the raised rows; with iSteps, the
  // steps of the low and high sides by which the poles leave.
  KORNurbsPoleRows FillArrayOfNurbs(int iDirection, const KORNurbsPoleRows& iStrands, const KORKnotVector* iAcross,
                                    const double* const iSteps[2]);
  // Rational: the quintic lengths of both sides of a direction shortened until the first poles of
  // every pole strand (iCount rows of iWidth values on iKnots, poles in the first iPoleWidth) keep
  // positive weights; the straight strips keep their lengths.
  void ShortenQuinticsForWeights(int iDirection, const KORKnotVector& iKnots, const double* iRows, long iCount,
                                 long iWidth, long iPoleWidth);
  // The steps of the low and high sides of a row of poles of direction iDirection on iKnots (its first
  // iPoleWidth values), written after them.
  void StepsAcross(int iDirection, const KORKnotVector& iKnots, double* ioRow, long iPoleWidth) const;

private:
  // Pole stride in the rows: homogeneous (w x, w y, w z, w) when rational, (x, y, z) otherwise.
  long Stride() const { return _isRational ? 4 : 3; }
  // Hands the extended poles (rows along v, u-major) and knot vectors to the surface.
  void GiveBack(const KORNurbsPoleRows& iStrandsU, const KORKnotVector& iKnotsV);

  KORGeoFactory* _factory = nullptr;
  KORNurbsSurface* _surface = nullptr;
  double _lengthU = 0.0;
  double _lengthV = 0.0;
  unsigned _isRational = 0;
  long _indexOffsetU = 0;
  long _indexOffsetV = 0;
  bool _extendU = false;
  bool _extendV = false;
  // Per internal side (low V, high U, high V, low U): quintic length d, then d + L.
  std::array<double, 4> _quinticLengths{};
  std::array<double, 4> _straightEnds{};
  int _sidesToLengthen = 0;
  int _targetDegreeU = 0;
  int _targetDegreeV = 0;
};

KORExtrapolNurbsSurface* CreateExtrapolation(KORGeoFactory* iFactory, KORNurbsSurface* iSurface,
                                             const KORMathVector2D& iLengths, const KORSurParam& iParam);
// The lengths from a vector in space: its components along the unit first derivatives at iParam.
KORExtrapolNurbsSurface* CreateExtrapolation(KORGeoFactory* iFactory, KORNurbsSurface* iSurface,
                                             const KORMathVector& iVector, const KORSurParam& iParam);
// Deletes the operator; null does nothing.
void Remove(KORExtrapolNurbsSurface* iOperator);

#endif
