#ifndef KORMathTransformation_h
#define KORMathTransformation_h

#include "KORMathConstants.h"

class KORMath3x3Matrix;
class KORMathAxis;
class KORMathBox;
class KORMathDirection;
class KORMathLine;
class KORMathPlane;
class KORMathPoint;
class KORMathVector;

// An affine map of space, x' = M x + t, stored as 12 coefficients: c0..c8 the matrix M by columns
// (c0..c2 the image of x, c3..c5 of y, c6..c8 of z), c9..c11 the translation t, so that
// x' = c0 x + c3 y + c6 z + c9. The product T1 * T2 applies T2 first. Predicates compare the linear
// part relative to its size, and the translation as a length, with one tolerance (KORSqrtEpsg by
// default).
class KORMathTransformation
{
public:
  // The identity.
  KORMathTransformation();
  KORMathTransformation(double iC0, double iC1, double iC2, double iC3, double iC4, double iC5, double iC6, double iC7,
                        double iC8, double iC9, double iC10, double iC11);
  // The 12 coefficients in the order of GetCoef: the linear part by columns, then the translation.
  explicit KORMathTransformation(const double iCoefficients[12]);
  KORMathTransformation(const KORMath3x3Matrix& iMatrix, const KORMathVector& iTranslation);
  // The translation by iTranslation.
  explicit KORMathTransformation(const KORMathVector& iTranslation);
  // The rotation by iAngle (radians, counterclockwise seen from the tip of the line's vector) about
  // the line; the identity about a line without direction.
  KORMathTransformation(double iAngle, const KORMathLine& iAxis);
  // The homothety of centre iCenter and ratio iRatio.
  KORMathTransformation(const KORMathPoint& iCenter, double iRatio);
  // Carries the point of coordinates (x, y, z) in iFrom to the point of the same coordinates in iTo;
  // from KORMathOIJK it places the canonical frame on iTo. Dependent directions of iFrom give a
  // singular transformation (null linear part, translation to the origin of iTo).
  KORMathTransformation(const KORMathAxis& iFrom, const KORMathAxis& iTo);
  // A 4 x 4 placement stored by columns (translation in places 12 to 14, places 3, 7, 11 and 15
  // being the projective row 0, 0, 0, 1).
  explicit KORMathTransformation(const float iPlacement[16]);

  const char* IsA() const;
  int IsAKindOf(const char* iName) const;

  void GetCoef(double oCoef[12]) const;
  void SetCoef(const double iCoef[12]);
  KORMath3x3Matrix GetMatrix() const;
  void GetMatrix(KORMath3x3Matrix& oMatrix) const;
  KORMathVector GetVector() const;
  void GetVector(KORMathVector& oTranslation) const;

  // False (oInverse untouched) when the linear part is singular.
  bool Inverse(KORMathTransformation& oInverse) const;

  bool IsIdentity(double iTolerance = KORSqrtEpsg) const;
  bool IsIsometry(double iTolerance = KORSqrtEpsg) const;
  // A scaling about the origin (no translation): oRatio its ratio, 1 for the identity; oRatio = 1
  // when false.
  bool IsScaling(double& oRatio, double iTolerance = KORSqrtEpsg) const;
  // A scaling about some centre: the centre and the ratio; the identity answers true with ratio 1
  // and the origin as centre, a pure translation false. oRatio = 1 when false.
  bool IsScaling(KORMathPoint& oCenter, double& oRatio, double iTolerance = KORSqrtEpsg) const;
  // Signed ratio: negative when the transformation reverses orientation; oRatio = 1 when false.
  bool IsSimilitude(double& oRatio, double iTolerance = KORSqrtEpsg) const;
  // A rotation by an angle in (0, pi] about oAxis (unit vector, origin the point of the axis nearest
  // KORMathO); false for the identity, reflections and screw motions.
  bool IsRotation(KORMathLine& oAxis, double& oAngle, double iTolerance = KORSqrtEpsg) const;

  KORMathPoint Apply(const KORMathPoint& iPoint) const;
  // Apply on a point given as three values, written to oXYZ: the same operations, without point
  // objects, for callers that move many values at once.
  void Apply(const double* iXYZ, double* oXYZ) const;
  // The linear part alone.
  KORMathVector Apply(const KORMathVector& iVector) const;

  bool operator==(const KORMathTransformation& iOther) const = default;

private:
  // Coefficients in the order of GetCoef.
  double _c[12];
};

KORMathTransformation operator*(const KORMathTransformation& iFirst, const KORMathTransformation& iSecond);
KORMathPoint operator*(const KORMathTransformation& iT, const KORMathPoint& iPoint);
KORMathVector operator*(const KORMathTransformation& iT, const KORMathVector& iVector);
KORMathDirection operator*(const KORMathTransformation& iT, const KORMathDirection& iDirection);
// Frames: the image origin and the images of the directions (re-orthonormalised for a plane).
KORMathPlane operator*(const KORMathTransformation& iT, const KORMathPlane& iPlane);
KORMathAxis operator*(const KORMathTransformation& iT, const KORMathAxis& iAxis);
// The line keeps its parameterisation: the image of the point of parameter t has parameter t.
KORMathLine operator*(const KORMathTransformation& iT, const KORMathLine& iLine);
// The smallest box holding the images of the eight corners.
KORMathBox operator*(const KORMathTransformation& iT, const KORMathBox& iBox);

#endif
