#ifndef KORFreePCurves_h
#define KORFreePCurves_h

#include "CurveEquations/KORStrictEquations.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvParam.h"
#include "KORMathFunctionX.h"
#include "KORMathVector2D.h"
#include "KORSurParam.h"
#include "KORSurface.h"

class KORCurveTOV;

// What the NURBS, spline, equation and transformed curves of a parameter plane share.
class KORFreePCurves
{
public:
  // A change of shape is refused on a curve locked in the strict equation mode, before anything is
  // changed ("GeoObInOpenEquation").
  static void CheckChangeable(const KORCurveTOV& iCurve);

  // Values and derivatives up to the third order of u and v at iT, as the mask orders them:
  // oValues[coordinate][order].
  static void FunctionValues(const KORMathFunctionX& iU, const KORMathFunctionX& iV, long iMask, double iT,
                             double oValues[2][4]);
  // Writes what the mask orders and the outputs ask for: the point as global (u, v) on the support's
  // parameter reference (a mono-patch one without support), the derivatives as 2-D vectors.
  static void Store(long iMask, const double iValues[2][4], const KORSurface* iSupport, KORSurParam* oPoint,
                    KORMathVector2D* oFirstDeriv, KORMathVector2D* oSecondDeriv, KORMathVector2D* oThirdDeriv);

  // The several-parameter evaluation through the one-parameter one: iCount parameters, three vectors
  // per parameter in oVectors (first, second, third derivative), slots not ordered left alone.
  template <class Curve>
  static void EvalSeveral(const Curve& iCurve, const KORCrvEvalCommand& iCommand, int iCount,
                          const KORCrvParam* iParams, KORSurParam* oPoints, KORMathVector2D* oVectors)
  {
    const long mask = iCommand.GetMask();
    for (int i = 0; i < iCount; ++i)
    {
      KORMathVector2D* vectors = oVectors ? oVectors + 3 * i : nullptr;
      iCurve.EvalUV(iParams[i], iCommand, oPoints && (mask & 1) ? oPoints + i : nullptr,
                    vectors && (mask & 2) ? vectors : nullptr, vectors && (mask & 4) ? vectors + 1 : nullptr,
                    vectors && (mask & 8) ? vectors + 2 : nullptr);
    }
  }

  // The surface parameter of global (u, v) on the support's reference.
  static KORSurParam UVParam(const KORSurface* iSupport, double iU, double iV);
};

#endif
