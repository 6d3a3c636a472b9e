#ifndef KORPConicArc_h
#define KORPConicArc_h

#include "KORCurve.h"
#include "KORMathEllipseForm.h"
#include "KORMathVector2D.h"

class KORCrvEvalCommand;
class KORGeoFactory;
class KORMathFunctionX;
class KORMathTransformation1D;
class KORMathTransformation2D;
class KORPCurve;
class KORSurface;
class KORSurLimits;
class KORSurParam;

// An arc of ellipse of a parameter plane about the centre C, at the eccentric angle a = k t of the
// curve parameter t: (u, v)(t) = C + (A cos a - D sin a, G cos a + H sin a). A p-ellipse of semi-axes
// p >= q along the angle theta has A = p cos theta, G = p sin theta, H = q cos theta, D = q sin theta;
// a p-circle of radius R has A = H = R and D = G = 0.
class KORPConicArc
{
public:
  double A = 0.0;
  double D = 0.0;
  double G = 0.0;
  double H = 0.0;
  double k = 1.0;

  // The point (with the reference of iCentre) and the derivatives that the command asks.
  void EvalUV(const KORSurParam& iCentre, double iT, const KORCrvEvalCommand& iCommand, KORSurParam* oPoint,
              KORMathVector2D* oFirstDeriv, KORMathVector2D* oSecondDeriv, KORMathVector2D* oThirdDeriv) const;
  // New u and v functions of the parameter, C = (iU, iV).
  void CreateEquations(double iU, double iV, const KORMathFunctionX*& oU, const KORMathFunctionX*& oV) const;
  // The closed form of the arc about its centre: A = (A, G), B = (-D, H), angle k t.
  KORMathEllipseForm<KORMathVector2D> Form() const;
  // The eccentric angle of a point of the plane, seen from the centre.
  double AngleOf(const KORMathVector2D& iFromCentre) const;
  // The parameter of the eccentric angle in the window of one turn about [iLow, iHigh]: 1, or 2 within
  // KOREpsg / k of the window's ends (the seam).
  KORCurve::KORSolutionDiagnostic ParamOfAngle(double iAngle, double iLow, double iHigh, double& oParam) const;
  // The parameters of one turn that hold [iLow, iHigh] and stay inside the support's maximum limits
  // (one turn when the whole curve is inside, or when no arc holds the limits).
  void MaxLimits(const KORSurLimits& iSupportMax, double iU, double iV, double iLow, double iHigh, double& oLow,
                 double& oHigh) const;
  // 1 when the isometry keeps the arc's ellipse (C = (iU, iV); with iAxisMatters, its major axis
  // along the angle iAxisAngle); oParamMapping then maps the parameters.
  unsigned char IsInvariantUV(const KORMathTransformation2D& iTransformation, double iU, double iV,
                              bool iAxisMatters, double iAxisAngle, KORMathTransformation1D* oParamMapping) const;
  // The image of the arc [iLow, iHigh] under a map that is no similitude: a new p-circle or p-ellipse
  // on iSupport made by iFactory (iSupport's container without one; internal error 0x20001 with
  // iMethod when there is none). False, with nothing made, for a degenerate map. oParamMapping takes
  // the arc's parameters to the image's.
  bool AffineImage(const KORMathTransformation2D& iTransformation, double iU, double iV, double iLow, double iHigh,
                   KORSurface* iSupport, KORGeoFactory* iFactory, const char* iMethod, KORPCurve*& oImage,
                   KORMathTransformation1D* oParamMapping) const;

  // An angle brought into [0, 2 pi) by whole turns (input error for a value that is not finite).
  static double TurnResidue(double iAngle);
};

#endif
