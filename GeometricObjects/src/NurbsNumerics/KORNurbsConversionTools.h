#ifndef KORNurbsConversionTools_h
#define KORNurbsConversionTools_h

#include "KORMathNxNFullMatrix.h"
#include "KORMathPoint.h"

#include <memory>
#include <vector>

class KORKnotVector;

// What the conversions of per-arc data to poles share: the walk over the poles, the local basis
// matrices of an arc, the layout of scalar coordinates in point arrays, and their refusal.

// Refusal of the conversions: internal error 0x20002 with iText.
[[noreturn]] void KORNurbsConversionRefusal(const char* iText, const char* iFile, int iLine);
inline constexpr const char* KORNurbsPolynomialBasisRefusal = "KORFrFUtiPolynomialBasis";

// One arc of the walk that fills every pole once: the arc's local poles iFirstLocal onwards (iCount
// of them) are the poles iFirstPole onwards (from 0). Each pole comes from the last arc it acts on,
// the first ones from the first arc.
struct KORNurbsPoleWalkStep
{
  // The caller's arc number (virtual beyond the last arc of a periodic vector).
  long arc = 0;
  // Index (from 0, knot-vector order) of the real arc, whose data the step reads.
  long realArc = 0;
  double length = 0.0;
  long firstLocal = 0;
  long firstPole = 0;
  long count = 0;
};
std::vector<KORNurbsPoleWalkStep> KORNurbsPoleWalk(const KORKnotVector& iKnotVector);

// The same walk on a clamped vector that is not periodic, step by step without a list, in one pass
// over its flattened knots: the last arc of a pole is the arc that ends at the last knot of its
// support, and the first pole of an arc follows the multiplicities before it.
class KORNurbsClampedPoleWalk
{
public:
  explicit KORNurbsClampedPoleWalk(const KORKnotVector& iKnotVector);
  // Whether both ends have the full multiplicity; no step comes otherwise.
  bool IsClamped() const { return _clamped; }
  // The next step; false after the last.
  bool Next(KORNurbsPoleWalkStep& oStep);

private:
  const KORKnotVector& _knotVector;
  const double* _knots = nullptr;
  long _nbPoles;
  long _degree;
  long _offset;
  bool _clamped = false;
  long _pole = 1;
  // Knot (from 0) and the flattened position of its last occurrence, moved forwards with the poles.
  long _knot = 0;
  long _lastPosition;
};

// The (d + 1) x (d + 1) matrix of an arc's basis: entry (j, k) = iScale^j x coefficient j of basis
// polynomial k, or its transpose.
KORMathNxNFullMatrix KORNurbsArcBasisMatrix(const KORKnotVector& iKnotVector, long iArc, double iScale,
                                            bool iTransposed = false);

// Whether scalar coordinates of that dimension can be laid out in points: 1, 2, 3 or a multiple of 3.
bool KORNurbsIsPointDimension(long iDimension);

// iNbPoles poles of iDimension scalar coordinates as points: G = iDimension / 3 points per pole when
// iDimension > 3, else 1; coordinate c of pole p is component c mod 3 of point p x G + c / 3.
class KORNurbsPoleArray
{
public:
  KORNurbsPoleArray(long iNbPoles, long iDimension);

  long PointsPerPole() const { return _pointsPerPole; }
  void Set(long iPole, long iCoordinate, double iValue);
  // Coordinate iCoordinate of the poles a walk step writes, from the arc's local poles.
  void SetStep(const KORNurbsPoleWalkStep& iStep, long iCoordinate, const double* iLocalPoles);
  double Get(long iPole, long iCoordinate) const;
  // The points as a new array that the caller frees with delete[].
  KORMathPoint* Release();

private:
  long _pointsPerPole;
  std::unique_ptr<KORMathPoint[]> _points;
};

#endif
