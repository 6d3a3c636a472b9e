#ifndef KORRollingEdgeEquation_h
#define KORRollingEdgeEquation_h

#include "Connect/ConstantFillet/KORFilletCurveEquation.h"
#include "Connect/Geometry/KORFilletSupportEquation.h"
#include "KORMathImplicitSystem.h"
#include "KORMathVector.h"

#include <memory>

class KORCurve;
class KOREdgeCurve;
class KORPCurve;
class KORSurface;

// The ball of radius R rolling on a surface S (on the side of its orientation e) and touching a
// curve C, in the unknowns x = (t, u, v): with P = S(u, v) + e R N(u, v) and D = P - C(t),
//   f0 = |D|^2 - R^2,  f1 = D.C'(t).
// The curve's and the surface's equations are held open for the life of the system.
//
// The constraint (for "KORMathConstraintOption") has two modes: 0 stops the march where the ball's
// contact on an edge reaches the boundary of one of the edge's two faces (given by SetEdgePCurves;
// without them it never stops), 1 vanishes where the contact on the curve turns back (the
// determinant of the (u, v) columns of the Jacobian). Its sign is set at the start of each march so
// that the march starts where it is non-negative.
class KORRollingEdgeEquation : public KORMathImplicitSystem
{
public:
  // The contact on the surface, the normal, the centre and, from order 1, the centre's partials.
  struct Centre
  {
    KORMathVector contact;
    KORMathVector su;
    KORMathVector sv;
    KORMathVector normal;
    KORMathVector p;
    KORMathVector pu;
    KORMathVector pv;
  };
  // The curve point and its first two derivatives.
  struct CurvePoint
  {
    KORMathVector c;
    KORMathVector d1;
    KORMathVector d2;
  };

  KORRollingEdgeEquation(KORCurve* iCurve, KORSurface* iSurface, long iOrientation, double iRadius);
  ~KORRollingEdgeEquation() override;
  KORRollingEdgeEquation(const KORRollingEdgeEquation&) = delete;
  KORRollingEdgeEquation& operator=(const KORRollingEdgeEquation&) = delete;

  // A system of the same kind on the same supports, without edge data.
  virtual std::unique_ptr<KORRollingEdgeEquation> CreateFresh() const;

  using KORMathImplicitSystem::Eval;
  void Eval(const double* iX, double* oF, KORMathMxNFullMatrix* oJacobian) const override;
  void Eval(const double* iX, double* oF) const override;
  void EvalJacobian(const double* iX, KORMathMxNFullMatrix* oJacobian) const override;
  void EvalConstraint(const double* iX, double& oValue) const override;
  KORMathDiagnostic Solve(const KORMathIntervalND& iBox, const double* iStart, const double* iTangent,
                          KORMathSetOfPointsNDWithVectors& ioTrack, const KORMathAttrList* iOptions = nullptr) override;
  KORMathDiagnostic Run(const KORMathIntervalND& iBox, const double* iStart, const double* iTangent,
                        KORMathSetOfPointsNDWithVectors& oTrack) override;
  int SolveOnConstraint(const KORMathIntervalND& iBox, double* ioX) override;
  const char* IsA() const override { return "KORRollingEdgeEquation"; }

  // The faces of the edge iEdge: each p-curve (its surface) with its two integers (a: the sign of
  // the face normal, b: the sign of the curve tangent against the face). Taken until destruction or
  // the next call; a null p-curve drops them.
  void SetEdgePCurves(KORPCurve* iPCurve1, long iA1, long iB1, KORPCurve* iPCurve2, long iA2, long iB2,
                      KOREdgeCurve* iEdge);
  bool HasEdgeData() const { return _faces[0] && _faces[1]; }

  // +1 or -1: the sense of iTangent against the edge (the summed contact velocities turning about
  // the centre against the faces' normals); 0 without edge data or when undecided.
  long GetTangentOrientation(const double* iX, const double* iTangent) const;
  // At an end the face-limit constraint stopped: ioSide 1 at the boundary of face 2, 0 at face 1
  // (face 1 wins); unchanged otherwise.
  void ClassifyTrackEnd(const double* iX, long& ioSide) const;
  // oAccept -1 when the contact triangle turns against the curve tangent on face 1's side (b1 not 0),
  // else 1.
  void CheckStartSide(const double* iX, long& oAccept) const;
  // Negates the sign factor when the constraint is below -sqrt(KOREpsg) at iX (with edge data, one
  // step along iDirection).
  void NormalizeConstraintSign(const double* iX, const double* iDirection);
  // The mode (0 face limits, 1 turning points), sign factor back to 1.
  void SetConstraintMode(long iMode);

  // The pieces of the evaluation; false where the surface normal is undefined (the plane variant
  // never). iOrder 1 adds the centre's partials.
  virtual bool EvalCentre(double iU, double iV, int iOrder, Centre& oCentre) const;
  void EvalCurve(double iT, int iOrder, CurvePoint& oPoint) const;
  // The values and Jacobian without the warning; false where the normal is undefined.
  bool EvalQuietly(const double* iX, double* oF, KORMathMxNFullMatrix* oJacobian) const;

  KORCurve* GetCurve() const { return _curve.GetCurve(); }
  KORSurface* GetSurface() const { return _surface; }
  long GetOrientation() const { return _orientation; }
  double GetRadius() const { return _radius; }
  virtual bool IsPlane() const { return false; }
  // The support equation of the surface (null for the plane variant).
  const KORFilletSupportEquation* GetSupport() const { return _support.get(); }

protected:
  // For the plane variant: the surface's equation is read once, not held.
  KORRollingEdgeEquation(KORCurve* iCurve, KORSurface* iSurface, long iOrientation, double iRadius, bool iPlane);

private:
  struct Face;
  // The oriented face normal (a times the unit normal) of face i at the edge parameter t.
  KORMathVector FaceNormal(int iFace, double iT) const;
  double ConstraintValue(const double* iX) const;
  void Warn(const char* iWhere) const;

  KORFilletCurveEquation _curve;
  KORSurface* _surface;
  std::unique_ptr<KORFilletSupportEquation> _support;
  long _orientation;
  double _radius;
  std::unique_ptr<Face> _faces[2];
  long _sign = 1;
  long _mode = 0;
};

#endif
