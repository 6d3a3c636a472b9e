#ifndef KORMathSystemSpecialPoints_h
#define KORMathSystemSpecialPoints_h

#include "KORMathSystemTwoSurfaces.h"

// The special points of the intersection of two surfaces S1(u1, v1) and S2(u2, v2), each given by its
// three coordinate functions (borrowed): the points where they meet with parallel normals (tangency),
// at which the intersection is singular.
//
// Its equations are those of a common normal, (S1 - S2).S2u = (S1 - S2).S2v = 0 and S1u.N2 = S1v.N2 =
// 0 with N2 = S2u x S2v, in (u1, v1, u2, v2): unlike S1 = S2 with a tangency condition, their roots
// at an ordinary contact are simple, so the interval search proves them and Newton's iteration
// converges fast. A root is a special point when the two surface points agree; the other roots
// (surfaces facing each other at a distance) are left out by SolveSpecialPoints and Locate. A contact
// along a curve is a continuum of roots (diagnostic 10 of Solve).
class KORMathSystemSpecialPoints : public KORMathSystemTwoSurfaces
{
public:
  KORMathSystemSpecialPoints(const KORMathFunctionXY* iX1, const KORMathFunctionXY* iY1, const KORMathFunctionXY* iZ1,
                             const KORMathFunctionXY* iX2, const KORMathFunctionXY* iY2, const KORMathFunctionXY* iZ2);

  // The special points in the box appended to ioPoints (dimension 4): the roots of Solve whose
  // surface points are within iTolerance. The diagnostic of Solve.
  KORMathDiagnostic SolveSpecialPoints(const KORMathIntervalND& iBox, double iTolerance, KORMathSetOfPointsND& ioPoints,
                                       const KORMathAttrList* iOptions = nullptr);
  // Newton's iteration from ioX inside the box onto a special point: true, with ioX on it, when it
  // converged to a root whose surface points are within iTolerance; ioX unchanged otherwise.
  bool Locate(const KORMathIntervalND& iBox, double iTolerance, double* ioX);
  // The unit branch tangents (du1, dv1, du2, dv2) of the intersection at the special point iX
  // (oTangents holds 8 values): the directions of the common tangent plane along which the normal
  // curvatures of the surfaces agree. 0 with oCount 2 (crossing branches), 1 (a double branch) or 0
  // (an isolated contact); 1 when the normals are not parallel or a surface is degenerate there.
  int EvalTangents(const double* iX, long& oCount, double* oTangents) const;

  int IsAKindOf(const char* iClassName) const override;
  const char* IsA() const override;

protected:
  void EvalOnJets(const KORSurfaceJet<double>& iFirst, const KORSurfaceJet<double>& iSecond, double* oF,
                  double* oJacobian) const override;
  void EvalOnJets(const KORSurfaceJet<KORMathInterval>& iFirst, const KORSurfaceJet<KORMathInterval>& iSecond,
                  KORMathInterval* oF, KORMathInterval* oJacobian) const override;

private:
  // |S1 - S2| at x.
  double Gap(const double* iX) const;
};

#endif
