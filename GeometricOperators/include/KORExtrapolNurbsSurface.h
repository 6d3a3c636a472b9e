#ifndef KORExtrapolNurbsSurface_h
#define KORExtrapolNurbsSurface_h

#include <array>
#include <memory>
#include <vector>

class KORExtrapolNurbsSurData;
class KORGeoFactory;
class KORKnotVector;
class KORMathPoint;
class KORMathVector;
class KORMathVector2D;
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
  // Fills the 24 patches around the surface.
  void FunctionsExtrapolation();
  // The quintic and straight continuation of every row or column across one side (internal side 0..3:
  // low V, high U, high V, low U).
  void C2BezPointsOnSide(int iSide);
  // Distinct knots t0 (the end), t1, t2 inwards along a direction (1 u, 2 v) at its low or high end.
  void GetParamForC2(int iDirection, bool iHigh, double oTriple[3]) const;
  // P0 ... P6 of one strand (iDim coordinates each, homogeneous when rational) from Q0, Q1, Q2.
  void C2BezPoints(double iQuinticLength, double iStraightLength, const double* const iQ[3], double* const oP[7]) const;
  // Outward first and second derivatives of one strand from its three end poles.
  void TargetDerivatives(const double iTriple[3], const double* const iQ[3], double* oFirst, double* oSecond) const;
  // The band of a corner next to both side strips: the first side's new strands continued across the second side.
  void C2BezPointsOnCorner(int iFirstSide, int iSecondSide);
  // The outer 4 x 4 block of a corner laid on the plane of its band.
  void ComputePlanarVertices(int iCorner);
  // Cuts one patch out of the work grid and raises it to the target degrees.
  void FillArrayOfNurbs(const KORKnotVector& iKnotsU, const KORKnotVector& iKnotsV, int iFirstU, int iFirstV,
                        int iSlot);

private:
  // Joins the 25 patches, reduces the junction knots and hands the result to the surface.
  void JoinAndGiveBack();

  KORGeoFactory* _factory = nullptr;
  KORNurbsSurface* _surface = nullptr;
  double _lengthU = 0.0;
  double _lengthV = 0.0;
  std::unique_ptr<KORKnotVector> _knotsU;
  std::unique_ptr<KORKnotVector> _knotsV;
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
  // Work grid of homogeneous coordinates, with six more poles on every side in both directions.
  std::vector<double> _work;
  long _workCountU = 0;
  long _workCountV = 0;
  std::array<std::unique_ptr<KORExtrapolNurbsSurData>, 25> _patches;
};

KORExtrapolNurbsSurface* CreateExtrapolation(KORGeoFactory* iFactory, KORNurbsSurface* iSurface,
                                             const KORMathVector2D& iLengths, const KORSurParam& iParam);
// The lengths from a vector in space: its components along the unit first derivatives at iParam.
KORExtrapolNurbsSurface* CreateExtrapolation(KORGeoFactory* iFactory, KORNurbsSurface* iSurface,
                                             const KORMathVector& iVector, const KORSurParam& iParam);
// Deletes the operator; null does nothing.
void Remove(KORExtrapolNurbsSurface* iOperator);

#endif
