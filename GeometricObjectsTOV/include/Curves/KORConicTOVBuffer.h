#ifndef KORConicTOVBuffer_h
#define KORConicTOVBuffer_h

#include "KORCurve.h"
#include "KORMathEllipseForm.h"
#include "KORMathVector.h"

class KORCrvEvalCommand;
class KORMathDirection;
class KORMathFunctionX;
class KORMathPoint;
class KORMathTransformation;
class KORMathTransformation1D;
class KORPCurve;
class KORPlane;
class KORSetOfCrvParams;

// The derived values of a circle or an ellipse of centre O: at parameter w the angle is k w and the
// point O + cos(k w) A + sin(k w) B, A and B the semi-axis vectors along U and V (the closed form).
struct KORConicTOVBuffer
{
  void Set(double iK, const KORMathVector& iA, const KORMathVector& iB);

  // New x, y, z functions of the parameter, owned by the caller.
  void CreateEquations(const KORMathPoint& iCentre, const KORMathFunctionX*& oX, const KORMathFunctionX*& oY,
                       const KORMathFunctionX*& oZ) const;
  // The projection of the arc [iStart, iEnd] (parameters) onto a plane; with both sets, the parameters
  // of iParams are converted into oImageParams.
  KORCurve::KORProjectionDiagnostic CreateProjection(const KORMathPoint& iCentre, double iStart, double iEnd,
                                                     KORPlane* iPlane, KORPCurve*& oPCurve, KORSetOfCrvParams* iParams,
                                                     KORSetOfCrvParams* oImageParams) const;
  // 1 for an isometry that keeps the centre and the plane (U, V) and, with iKeepU, maps the direction
  // of U onto itself; oParamMapping then gets the map of the parameters.
  unsigned char IsInvariant(const KORMathPoint& iCentre, const KORMathDirection& iU, const KORMathDirection& iV,
                            bool iKeepU, const KORMathTransformation& iTransformation,
                            KORMathTransformation1D* oParamMapping) const;

  // The parameter of a point of the plane (U, V) seen from the centre, its angle in (-pi, pi] over k.
  double ParamOf(const KORMathVector& iFromCentre) const { return form.ParamOf(iFromCentre); }

  // The angle per parameter unit, the parameters of one turn (2 pi / k, kept: every parameter made
  // from a global value asks for it), and the closed form (A, B, k).
  double k = 0.0;
  double period = 0.0;
  KORMathEllipseForm<KORMathVector> form;
};

#endif
