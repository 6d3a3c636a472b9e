#ifndef KORRuledSurfaceServices_h
#define KORRuledSurfaceServices_h

#include "KORMathDirection.h"
#include "KORMathPoint.h"
#include "KORMathPolynomX.h"
#include "KORMathVector.h"

#include <initializer_list>
#include <vector>

class KORMathFunctionXY;
class KORMathGridOfVectors;
class KORMathPolynomXY;
class KORSurEvalCommand;
class KORSurEvalLocal;

// What the ruled surfaces share: a surface whose rulings join two curves C1 (at v = V1) and C2 (at
// v = V2) linearly, S(u, v) = C1(u) + w (C2(u) - C1(u)), w = (v - V1) / (V2 - V1).

// The derivatives of a ruled surface at one parameter, orders 0 to 3.
struct KORRuledSurfaceValues
{
  KORMathPoint point;
  KORMathVector du, dv;
  KORMathVector duu, duv, dvv;
  KORMathVector duuu, duuv, duvv, dvvv;
};

// The two curves of one arc: six polynomials in the arc's local parameter, x, y, z of the first
// curve then x, y, z of the second.
struct KORRuledArcCurves
{
  KORMathPolynomX coordinates[6];
};

class KORRuledSurfaceServices
{
public:
  // The surface from the curves of the arc at local u and global v.
  static void FromCurves(const KORRuledArcCurves& iCurves, double iU, double iV, double iV1, double iV2,
                         KORRuledSurfaceValues& oValues);
  // The curves' points and derivatives (orders 0 to 3) at u: oC1[k], oC2[k] the k-th derivatives.
  static void CurvesAt(const KORRuledArcCurves& iCurves, double iU, KORMathVector oC1[4], KORMathVector oC2[4]);
  // The surface from two curves' derivatives at one u.
  static void Combine(const KORMathVector iC1[4], const KORMathVector iC2[4], double iV, double iV1, double iV2,
                      KORRuledSurfaceValues& oValues);
  // The surface from patch equations at local (u, v); the derivatives twice in v are zero.
  static void FromEquations(const KORMathFunctionXY* iX, const KORMathFunctionXY* iY, const KORMathFunctionXY* iZ,
                            double iU, double iV, KORRuledSurfaceValues& oValues);
  // The coordinate (1 - w(v)) c1(u) + w(v) c2(u) as a polynomial of degrees (degree of the curves, 1).
  static KORMathPolynomXY* RulingPolynom(const KORMathPolynomX& iC1, const KORMathPolynomX& iC2, double iV1,
                                         double iV2);
  // The local evaluation of a surface's values by the command's bits (1 point, 2 first derivatives,
  // 4 normal with no fallback, 8 second, 16 third derivatives).
  static void StoreLocal(const KORRuledSurfaceValues& iValues, const KORSurEvalCommand& iCommand,
                         KORSurEvalLocal& oResult);
  // The normalised Su ^ Sv, with no fallback for a degenerate point.
  static KORMathDirection Normal(const KORMathVector& iDu, const KORMathVector& iDv);
  // What a surface's record must hold, made or read, for its evaluation to be finite: samples and
  // limits within the model, and rulings parameterised between V1 < V2, which w divides by (internal
  // error "GeoObIntInvalidParameterValue" otherwise).
  static void RequireRecord(std::initializer_list<const std::vector<double>*> iSamples,
                            std::initializer_list<double> iLimits, double iV1, double iV2);
};

#endif
