#ifndef KORCurveServices_h
#define KORCurveServices_h

#include "KORCrvEvalCommand.h"
#include "KORCurve.h"
#include "KORCurvePointAt.h"
#include "KORMathDirection.h"
#include "KORMathPoint.h"
#include "KORString.h"

class KORGeoFactory;
class KORMathVector;
class KORPCurve;
class KORPlane;
class KORSetOfCrvParams;
class KORSurParam;
class KORTransfoManager;

// What the canonical curves share beyond their base classes.
class KORCurveServices
{
public:
  // A value as the check-up reports write it ("%g").
  static KORString Number(double iValue);
  // The plane parameters of a point; internal error 0x2000b (the point's coordinates) when the plane
  // gives none.
  static void PlaneParamOf(const KORPlane& iPlane, const KORMathPoint& iPoint, KORSurParam& oParam);

  // Copies: a new object of the class put into the target factory (internal error 0x20002 when the
  // class pool has no block left). Discard takes a copy back out when its checks fail.
  template <class Curve>
  static Curve* NewInFactory(KORGeoFactory* iTarget)
  {
    Curve* copy = new Curve;
    if (!copy)
      RaiseCreationFailed(Curve::ClassName());
    if (iTarget)
      DropInto(*iTarget, copy->GetInterface());
    return copy;
  }
  static void Discard(KORGeoFactory* iTarget, KORBaseUnknown* iCopy) noexcept;
  // A new object as NewInFactory, taken back out when iCheck (called on it) raises.
  template <class Curve, class Check>
  static Curve* NewCheckedInFactory(KORGeoFactory* iTarget, const Check& iCheck)
  {
    Curve* copy = NewInFactory<Curve>(iTarget);
    try
    {
      iCheck(*copy);
    }
    catch (...)
    {
      Discard(iTarget, copy->GetInterface());
      throw;
    }
    return copy;
  }

  // The point (iCentre plus the offset) and the derivatives that iCommand orders, where a pointer
  // is given, of a closed form of circle or ellipse (KORMathEllipseForm) at iParam.
  template <class Form, class Point, class Vector>
  static void EvalEllipseForm(const Form& iForm, const Point& iCentre, double iParam, const KORCrvEvalCommand& iCommand,
                              Point* oPoint, Vector* oFirstDeriv, Vector* oSecondDeriv, Vector* oThirdDeriv)
  {
    if (iCommand.GetMask() == KORCrvEvalCommand::PointFlag)
    {
      if (oPoint)
        *oPoint = iCentre + iForm.Eval(iParam);
      return;
    }
    EvalEllipseFormJet(iForm, iCentre, iParam, iCommand, oPoint, oFirstDeriv, oSecondDeriv, oThirdDeriv);
  }

  // EvalEllipseForm with derivatives, out of line so that the point alone keeps a light call frame.
  template <class Form, class Point, class Vector>
  [[gnu::noinline]] static void EvalEllipseFormJet(const Form& iForm, const Point& iCentre, double iParam,
                                                   const KORCrvEvalCommand& iCommand, Point* oPoint,
                                                   Vector* oFirstDeriv, Vector* oSecondDeriv, Vector* oThirdDeriv)
  {
    Vector* const derivatives[4] = {nullptr, oFirstDeriv, oSecondDeriv, oThirdDeriv};
    unsigned orders = oPoint && iCommand.IsSetToEvalPoint() ? 1u : 0u;
    for (unsigned order = 1; order < 4; ++order)
      if (derivatives[order] && (iCommand.GetMask() >> order) & 1)
        orders |= 1u << order;
    Vector values[4];
    iForm.Eval(iParam, orders, values);
    if (orders & 1u)
      *oPoint = iCentre + values[0];
    for (unsigned order = 1; order < 4; ++order)
      if ((orders >> order) & 1u)
        *derivatives[order] = values[order];
  }

  // Conics given as O + cos(x) A + sin(x) B over the angles [iStart, iEnd] (A, B any independent
  // vectors: the affine image of a circle or an ellipse).
  // - Their circle or ellipse in iTarget; oReversed is 1 when the image runs from iEnd to iStart.
  //   Internal error 0x20008 with iMethod for a degenerate map.
  static KORCurve* CreateConicImage(KORGeoFactory& iTarget, const KORMathPoint& iCentre, const KORMathVector& iA,
                                    const KORMathVector& iB, double iStart, double iEnd, const char* iMethod,
                                    int& oReversed);
  // - The image of such a conic of parameters [iStart, iEnd] (iK radians per parameter unit) under the
  //   affine transformation of the manager, in its target factory; the map from the conic's
  //   parameters to the image's is recorded in the manager for iCurve when it is not the identity.
  static KORGeometry* CloneAndMoveConic(KORTransfoManager& iManager, const KORCurve* iCurve,
                                        const KORMathPoint& iCentre, const KORMathVector& iA,
                                        const KORMathVector& iB, double iStart, double iEnd, double iK,
                                        const char* iMethod);
  // - Their projection onto a plane, as a circle or an ellipse of the plane's parameter plane; the
  //   iCount angles of ioAngles are converted and, with oImageParams, become its parameters. Answers
  //   0, or 3 for a degenerate projection (nothing created).
  static KORCurve::KORProjectionDiagnostic ProjectConic(KORPlane& iPlane, const KORMathPoint& iCentre,
                                                        const KORMathVector& iA, const KORMathVector& iB,
                                                        double iStart, double iEnd, long iCount, double* ioAngles,
                                                        KORPCurve*& oPCurve, KORSetOfCrvParams* oImageParams);

private:
  [[noreturn]] static void RaiseCreationFailed(const char* iClassName);
  static void DropInto(KORGeoFactory& iTarget, KORBaseUnknown* iCopy);
};

#endif
