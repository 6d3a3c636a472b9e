#ifndef KORMathNonLinearTransformation2D_h
#define KORMathNonLinearTransformation2D_h

#include "KORMathInterval.h"
#include "KORMathNonLinearTransfoType.h"
#include "KORMathPoint2D.h"
#include "KORMathTransformation2D.h"

#include <memory>
#include <vector>

// A non-linear map of the plane: T(p) = L(N(R(p))), where N is the map of the transformation's type
// and R (right, applied first) and L (left, applied last) are optional affine maps.
//
// Types (KORMathNonLinearTransfoType), with d = (u - cu, v - cv):
// - bending, coefficient R: N(u, v) = ((R - v) sin(u / R), R - (R - v) cos(u / R)); the u axis
//   becomes the circle of radius R through the origin about (0, R), lengths along it kept, v
//   measured towards the centre;
// - twist, coefficients (cu, cv, k): N turns d about (cu, cv) by the angle k |d|^2;
// - any other type: N is the identity.
//
// Coordinates of the image are numbered 1 (u) and 2 (v).
class KORMathNonLinearTransformation2D
{
public:
  // The identity: type 0, no coefficients, no affine part.
  KORMathNonLinearTransformation2D() = default;
  KORMathNonLinearTransformation2D(const KORMathNonLinearTransformation2D& iOther);
  KORMathNonLinearTransformation2D& operator=(const KORMathNonLinearTransformation2D& iOther);
  virtual ~KORMathNonLinearTransformation2D();

  const char* IsA() const;
  int IsAKindOf(const char* iName) const;

  KORMathNonLinearTransfoType GetType() const { return _type; }
  // "Identity", "Bending" or "Twist"; "Identity" for any other type.
  const char* GetTypeName() const;
  // The number of coefficients a type takes: 1 for a bending, 3 for a twist, 0 otherwise.
  static long GetNumberOfCoefficients(KORMathNonLinearTransfoType iType);
  long GetNumberOfCoefficients() const { return static_cast<long>(_coefficients.size()); }
  // The coefficients in the order of the type; null without any.
  const double* GetCoefficients() const { return _coefficients.empty() ? nullptr : _coefficients.data(); }
  // The affine maps applied before and after N; null when absent.
  const KORMathTransformation2D* GetRightTransformation() const { return _right.get(); }
  const KORMathTransformation2D* GetLeftTransformation() const { return _left.get(); }

  // After ComposeRight(B) the transformation maps p to its former image of B(p); after
  // ComposeLeft(A), to A of its former image.
  void ComposeRight(const KORMathTransformation2D& iB);
  void ComposeLeft(const KORMathTransformation2D& iA);

  KORMathPoint2D Apply(const KORMathPoint2D& iPoint) const;
  // Coordinate iCoordinate (1 or 2) of the image of (iU, iV).
  double Eval(int iCoordinate, double iU, double iV) const;
  // Coordinate iCoordinate with its partial derivatives into oValues, in the order value, d/du, d/dv,
  // d2/du2, d2/dudv, d2/dv2: request 1 the value, 3 also the first partials, 7 also the second ones.
  // Entries beyond the request are left alone.
  void Eval(int iCoordinate, double iU, double iV, long iRequest, double oValues[6]) const;
  // An enclosure of coordinate iCoordinate over the rectangle [iU] x [iV].
  KORMathInterval Eval(int iCoordinate, const KORMathInterval& iU, const KORMathInterval& iV) const;
  // The Jacobian matrix at (iU, iV) by rows: oJacobian[i][0] = d(coordinate i + 1)/du.
  void GetJacobian(double iU, double iV, double oJacobian[2][2]) const;

  // A new equal transformation, owned by the caller.
  virtual KORMathNonLinearTransformation2D* Duplicate() const;

private:
  friend KORMathNonLinearTransformation2D* CreateMathNonLinearTransformation2D(KORMathNonLinearTransfoType,
                                                                               const double*,
                                                                               const KORMathTransformation2D*,
                                                                               const KORMathTransformation2D*);

  // Both coordinates of N with their partials (order 0 the values, 1 and 2 the partials up to that
  // order), in the layout of Eval.
  void EvalCore(double iU, double iV, int iOrder, double oX[6], double oY[6]) const;
  void EvalCore(const KORMathInterval& iU, const KORMathInterval& iV, KORMathInterval& oX, KORMathInterval& oY) const;

  KORMathNonLinearTransfoType _type = KORMathNonLinearTransfoIdentity;
  std::vector<double> _coefficients;
  std::unique_ptr<KORMathTransformation2D> _right;
  std::unique_ptr<KORMathTransformation2D> _left;
};

// A new transformation of iType with the coefficients of its type read from iCoefficients, and copies
// of the affine maps given (null: none); owned by the caller. Null when the coefficients do not
// define the type (missing, not finite, or a bending of radius 0). Other types take no coefficient.
KORMathNonLinearTransformation2D* CreateMathNonLinearTransformation2D(KORMathNonLinearTransfoType iType,
                                                                      const double* iCoefficients,
                                                                      const KORMathTransformation2D* iRight,
                                                                      const KORMathTransformation2D* iLeft);

#endif
