#ifndef KORMathNonLinearTransformation_h
#define KORMathNonLinearTransformation_h

#include "KORMathConstants.h"
#include "KORMathInterval.h"
#include "KORMathNonLinearTransfoType.h"
#include "KORMathNonLinearTransformation2D.h"
#include "KORMathPoint.h"
#include "KORMathTransformation.h"

#include <memory>

// A non-linear map of space: T(p) = L(N(R(p))), where N is the map of the transformation's type and
// R (right, applied first) and L (left, applied last) are optional affine maps.
//
// N keeps z and maps every plane z = constant as the plane transformation of the same type and
// coefficients does (KORMathNonLinearTransformation2D, with x and y for u and v):
// - bending, coefficient R: the x axis is laid on the circle of radius R about the axis parallel
//   to z through (0, R, 0), lengths along it kept, y measured towards that axis;
// - twist, coefficients (cx, cy, k): each point turns about the axis parallel to z through
//   (cx, cy, 0) by k times its squared distance to that axis;
// - any other type: N is the identity.
//
// The arc-tangent limit L that every evaluation takes bounds the angle through which a bending
// turns its axis on either side of the origin: beyond |x| = |R| L the material is no longer bent
// but goes on along the tangent at the end of the arc (a rigid motion of the flat part, continuous
// with the arc). A limit of 0 or less, or one that is not finite, sets no bound. Other types ignore
// the limit.
//
// Coordinates of the image are numbered 1 (x), 2 (y) and 3 (z).
class KORMathNonLinearTransformation
{
public:
  // The identity: type 0, no coefficients, no affine part.
  KORMathNonLinearTransformation() = default;
  KORMathNonLinearTransformation(const KORMathNonLinearTransformation& iOther);
  KORMathNonLinearTransformation& operator=(const KORMathNonLinearTransformation& iOther);
  virtual ~KORMathNonLinearTransformation();

  const char* IsA() const;
  int IsAKindOf(const char* iName) const;

  KORMathNonLinearTransfoType GetType() const { return _planar.GetType(); }
  // "Identity", "Bending" or "Twist"; "Identity" for any other type.
  const char* GetTypeName() const { return _planar.GetTypeName(); }
  // The number of coefficients a type takes: 1 for a bending, 3 for a twist, 0 otherwise.
  static long GetNumberOfCoefficients(KORMathNonLinearTransfoType iType);
  long GetNumberOfCoefficients() const { return _planar.GetNumberOfCoefficients(); }
  // The coefficients in the order of the type; null without any.
  const double* GetCoefficients() const { return _planar.GetCoefficients(); }
  // The affine maps applied before and after N; null when absent.
  const KORMathTransformation* GetRightTransformation() const { return _right.get(); }
  const KORMathTransformation* GetLeftTransformation() const { return _left.get(); }

  // After ComposeRight(B) the transformation maps p to its former image of B(p); after
  // ComposeLeft(A), to A of its former image.
  void ComposeRight(const KORMathTransformation& iB);
  void ComposeLeft(const KORMathTransformation& iA);

  KORMathPoint Apply(const KORMathPoint& iPoint, double iArcTangentLimit = KORPI) const;
  // The Jacobian matrix at iPoint by rows: oJacobian[i][j] = d(coordinate i + 1)/d(x, y, z)[j].
  void GetJacobian(const KORMathPoint& iPoint, double oJacobian[3][3], double iArcTangentLimit = KORPI) const;
  // An enclosure of coordinate iCoordinate (1, 2 or 3) of the images of the box [iX] x [iY] x [iZ].
  KORMathInterval Eval(int iCoordinate, const KORMathInterval& iX, const KORMathInterval& iY,
                       const KORMathInterval& iZ, double iArcTangentLimit = KORPI) const;

  // A new equal transformation, owned by the caller.
  virtual KORMathNonLinearTransformation* Duplicate() const;

private:
  friend KORMathNonLinearTransformation* CreateMathNonLinearTransformation(KORMathNonLinearTransfoType,
                                                                           const double*,
                                                                           const KORMathTransformation*,
                                                                           const KORMathTransformation*);

  // |x| up to which a bending stays on its arc under the limit; infinite when nothing bounds it.
  double ArcReach(double iArcTangentLimit) const;
  // The images X, Y of N in a plane z = constant, each with its partials (value, d/dx, d/dy).
  void EvalPlanar(double iX, double iY, double iArcTangentLimit, double oX[3], double oY[3]) const;
  void EvalPlanar(const KORMathInterval& iX, const KORMathInterval& iY, double iArcTangentLimit,
                  KORMathInterval& oX, KORMathInterval& oY) const;

  // The type, the coefficients and N in each plane z = constant (no affine part of its own).
  KORMathNonLinearTransformation2D _planar;
  std::unique_ptr<KORMathTransformation> _right;
  std::unique_ptr<KORMathTransformation> _left;
};

// A new transformation of iType with the coefficients of its type read from iCoefficients, and copies
// of the affine maps given (null: none); owned by the caller. Null when the coefficients do not
// define the type (missing, not finite, or a bending of radius 0). Other types take no coefficient.
KORMathNonLinearTransformation* CreateMathNonLinearTransformation(KORMathNonLinearTransfoType iType,
                                                                  const double* iCoefficients,
                                                                  const KORMathTransformation* iRight,
                                                                  const KORMathTransformation* iLeft);

#endif
