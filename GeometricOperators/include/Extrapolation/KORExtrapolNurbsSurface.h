#ifndef KORExtrapolNurbsSurface_h
#define KORExtrapolNurbsSurface_h

#include <array>
#include <memory>
#include <vector>

class KORExtrapolNurbsSurData;
class KORGeoFactory;
class KORKnotVector;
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
  // Fills the work grid around the surface's poles and cuts the 24 patches around it.
  void FunctionsExtrapolation();
  // The quintic and straight continuation of every strand across one side (internal side 0 ... 3:
  // low V, high U, high V, low U).
  void C2BezPointsOnSide(int iSide);
  // One patch of the work grid (zones 0 ... 4 in each direction: low straight, low quintic, the
  // surface, high quintic, high straight), raised to the target degrees.
  void FillArrayOfNurbs(int iZoneU, int iZoneV);

private:
  // Joins the 25 patches, reduces the junction knots and hands the result to the surface.
  void JoinAndGiveBack();
  // First work index and knot vector of a zone in a direction (1 u, 2 v).
  long ZoneStart(int iDirection, int iZone) const;
  KORKnotVector ZoneKnots(int iDirection, int iZone) const;
  double* WorkPole(long iU, long iV) { return _work.data() + 4 * (iU * _workCountV + iV); }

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
  // Homogeneous work grid: the surface's poles with six more on every side in both directions.
  std::vector<double> _work;
  long _workCountU = 0;
  long _workCountV = 0;
  // Slot (U zone) x 5 + (V zone); slot 12 is the surface raised to the target degrees.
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
