#ifndef KORConvertCrvToNurbsCrvMk2_h
#define KORConvertCrvToNurbsCrvMk2_h

#include "KORConvertCrvToNurbsCrv.h"
#include "KORConvertedForm.h"
#include "KORCrvParam.h"
#include "KORMathPlane.h"

#include <vector>

class KORCircle;
class KORCrvLimits;
class KOREdgeCurve;
class KOREllipse;
class KORLine;
class KORMathNurbsMultiForm;
class KORMathPoint;
class KORMathVector;
class KORPCircle;
class KORPCurve;
class KORPCurveEquation;
class KORPEllipse;
class KORPLine;
class KORSurface;

// The conversion of every supported curve kind into one NURBS form. Every curve it makes in the
// factory is recorded: a failed Run removes them all, and a result it replaces is removed only when
// it made it (never the input nor a curve that an input edge curve holds).
class KORConvertCrvToNurbsCrvMk2 : public KORConvertCrvToNurbsCrv
{
public:
  KORConvertCrvToNurbsCrvMk2(KORGeoFactory* iFactory, const KORCurve& iCurve);
  ~KORConvertCrvToNurbsCrvMk2() override;
  KORConvertCrvToNurbsCrvMk2(const KORConvertCrvToNurbsCrvMk2&) = delete;
  KORConvertCrvToNurbsCrvMk2& operator=(const KORConvertCrvToNurbsCrvMk2&) = delete;

  void Run() override;
  long RunWithSameParametrisation() override;
  void SetOutputDimension(const long& iDimension) override;
  KORPNurbs* GetPNurbs() override { return _pnurbs; }
  KORListPtrKORCurve* GetListOfPNurbs() override;
  KORNurbsCurve* GetNurbsCurve() override { return _nurbs; }
  KORListPtrKORCurve* GetListOfNurbsCurves() override;
  KORFrFNurbsMultiForm* GetNurbsMultiForm() override;
  KORListPtrKORFrFNurbsMultiForm* GetListOfNurbsMultiForm() override;
  KORCrvParam ComputeNewParameter(const KORCrvParam& iParam) override;
  void ForbidPeriodicity() override { _noPeriodicity = 1; }
  void ImposeQuinticConversion() override { _quintic = 1; }

  // The form a Run with the default options gives a circle as a multiform, without the operator and
  // its copies (the exact forms of the meridians and circles of revolved surfaces).
  static KORConvertedForm ExactCircleForm(const KORCircle& iCircle);

private:
  // The inner conversion: the first matching kind decides.
  void Convert(const KORCurve& iCurve);
  void ConvertNurbs(const KORNurbsCurve& iCurve);
  void ConvertCircle(const KORCircle& iCircle);
  void ConvertEllipse(const KOREllipse& iEllipse);
  void ConvertLine(const KORLine& iLine);
  void ConvertEdgeCurve(const KOREdgeCurve& iEdge);

  // Parameter-plane curves.
  void ConvertPCurve(const KORPCurve& iCurve);
  void ConvertIsoParametricLine(const KORPLine& iLine, int iIso);
  void ConvertPCircle(const KORPCircle& iCircle);
  void ConvertPEllipse(const KORPEllipse& iEllipse);
  void ConvertPLine(const KORPLine& iLine);
  void ConvertPNurbs(const KORPNurbs& iCurve);
  void ConvertPCurveEquation(const KORPCurveEquation& iCurve);

  // The circle's single Bezier arc between its limits, on a frame (centre, X, Y).
  KORConvertedForm CircleForm(double iRadius, const KORMathPoint& iCentre, const KORMathVector& iX,
                              const KORMathVector& iY, double iStartAngle, double iEndAngle, double iLow,
                              double iHigh) const;
  static KORConvertedForm CircleFormOf(long iQuintic, double iRadius, const KORMathPoint& iCentre,
                                       const KORMathVector& iX, const KORMathVector& iY, double iStartAngle,
                                       double iEndAngle, double iLow, double iHigh);
  // The form of a circle on its own plane, between its limits.
  static KORConvertedForm CircleOf(const KORCircle& iCircle, long iQuintic);
  // 0x20008 for a pole that is not finite or a weight that is not positive.
  static void RequireFinite(const KORConvertedForm& iForm);
  // The circle of radius A on the frame, scaled by B / A across its first direction.
  KORConvertedForm EllipseForm(double iMajor, double iMinor, const KORMathPoint& iCentre, const KORMathVector& iX,
                               const KORMathVector& iY, double iStartAngle, double iEndAngle, double iLow,
                               double iHigh) const;
  // A spline (dimension 3) or a p-spline (2), limited like the input.
  void ConvertSplineOf(const KORCurve& iSpline, long iDimension);
  // The form of a spline (dimension 3) or of a p-spline (2) from its arc equations.
  KORConvertedForm SplineForm(const KORCurve& iCurve, long iDimension) const;
  // Poles of the curve on a knot vector of degree 3 or 5 by Hermite interpolation of its values.
  std::vector<KORMathPoint> PolesByEvaluations(const KORCurve& iCurve, const KORKnotVector& iKnots,
                                               long iDimension) const;
  // The result of the output dimension: a NURBS curve, a p-NURBS or a multiform; a plane form
  // asked for in 3D is mapped through the support.
  void Emit(const KORConvertedForm& iForm, const KORCrvLimits* iLimits);
  KORConvertedForm OnSupport(const KORConvertedForm& iForm) const;
  // The frame of a planar support; 0x2000b otherwise.
  KORMathPlane SupportPlane() const;

  // The parameter on the result of a parameter of a source curve (the input, or the p-line of an
  // iso-parametric conversion).
  KORCrvParam MapParameter(const KORCurve& iSource, const KORCrvParam& iParam);

  void RemovePeriodicity();
  KORFrFNurbsMultiForm* Rebuilt(const KORMathNurbsMultiForm& iForm) const;

  // Factory bookkeeping.
  template <class T> T* Made(T* iCurve)
  {
    _made.push_back(iCurve);
    return iCurve;
  }
  bool IsMine(const KORCurve* iCurve) const;
  void Discard(KORCurve* iCurve);
  void DiscardEverything();
  void SetMultiForm(KORFrFNurbsMultiForm* iForm);

  KORGeoFactory* _factory;
  const KORCurve* _input;
  long _outputDimension = 3;
  KORSurface* _support = nullptr;
  long _noPeriodicity = 0;
  long _sameParametrisation = 0;
  long _quintic = 0;
  KORNurbsCurve* _nurbs = nullptr;
  KORPNurbs* _pnurbs = nullptr;
  KORFrFNurbsMultiForm* _multiForm = nullptr;
  bool _multiFormHandedOver = false;
  std::vector<KORCurve*> _made;
};

#endif
