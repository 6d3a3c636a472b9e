#include "KORRuledEvaluationTOV.h"

#include "KORGenericRuledSurfaceTOV.h"
#include "KORMathDirection.h"
#include "KORMathFunctionXY.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "KORRuledSurfaceServices.h"
#include "KORRuledSurfaceTOV.h"
#include "KORSurEvalCommand.h"
#include "KORSurEvalLocal.h"
#include "KORSurParam.h"
#include "KORWriteUneSeuleFois.h"

#include <atomic>
#include <string>

template <class Derived>
void KORRuledEvaluationTOV<Derived>::Values(const KORSurParam& iParam, KORRuledSurfaceValues& oValues) const
{
  const Derived& surface = static_cast<const Derived&>(*this);
  const long arc = iParam.GetPatchNumberU();
  const double u = iParam.GetLocalParamU();
  const double v = iParam.GetLocalParamV();
  if (IsEquationComputed(arc, 1))
  {
    EquationLock lock(*this);
    const KORMathFunctionXY* x = nullptr;
    const KORMathFunctionXY* y = nullptr;
    const KORMathFunctionXY* z = nullptr;
    GetEquation(arc, 1, x, y, z);
    KORRuledSurfaceServices::FromEquations(x, y, z, u, v, oValues);
    return;
  }
  KORRuledArcCurves curves;
  surface.ArcCurves(arc, curves);
  KORRuledSurfaceServices::FromCurves(curves, u, v, surface._data.v1, surface._data.v2, oValues);
}

template <class Derived>
KORMathPoint KORRuledEvaluationTOV<Derived>::EvalPoint(const KORSurParam& iParam) const
{
  static const std::string warning = std::string("Warning. Ne plus utiliser KORMathPoint ") + Derived::kEvaluationName +
                                     "::EvalPoint(...). Remplacer par void " + Derived::kEvaluationName +
                                     "::EvalPoint(...).";
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, warning.c_str());
  KORMathPoint point;
  EvalPoint(iParam, point);
  return point;
}

template <class Derived>
void KORRuledEvaluationTOV<Derived>::EvalPoint(const KORSurParam& iParam, KORMathPoint& oPoint) const
{
  KORRuledSurfaceValues values;
  Values(iParam, values);
  oPoint = values.point;
}

template <class Derived>
void KORRuledEvaluationTOV<Derived>::EvalFirstDeriv(const KORSurParam& iParam, KORMathVector& oDu,
                                                    KORMathVector& oDv) const
{
  KORRuledSurfaceValues values;
  Values(iParam, values);
  oDu = values.du;
  oDv = values.dv;
}

template <class Derived>
void KORRuledEvaluationTOV<Derived>::EvalSecondDeriv(const KORSurParam& iParam, KORMathVector& oDuu,
                                                     KORMathVector& oDuv, KORMathVector& oDvv) const
{
  KORRuledSurfaceValues values;
  Values(iParam, values);
  oDuu = values.duu;
  oDuv = values.duv;
  oDvv = values.dvv;
}

template <class Derived>
void KORRuledEvaluationTOV<Derived>::EvalThirdDeriv(const KORSurParam& iParam, KORMathVector& oDuuu,
                                                    KORMathVector& oDuuv, KORMathVector& oDuvv,
                                                    KORMathVector& oDvvv) const
{
  KORRuledSurfaceValues values;
  Values(iParam, values);
  oDuuu = values.duuu;
  oDuuv = values.duuv;
  oDuvv = values.duvv;
  oDvvv = values.dvvv;
}

template <class Derived>
KORMathDirection KORRuledEvaluationTOV<Derived>::EvalNormal(const KORSurParam& iParam) const
{
  static const std::string warning = std::string("Warning. Ne plus utiliser KORMathDirection ") +
                                     Derived::kEvaluationName + "::EvalNormal(...) . Remplacer par void " +
                                     Derived::kEvaluationName + "::EvalNormal(...) .";
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, warning.c_str());
  KORMathDirection normal;
  EvalNormal(iParam, normal);
  return normal;
}

template <class Derived>
void KORRuledEvaluationTOV<Derived>::EvalNormal(const KORSurParam& iParam, KORMathDirection& oNormal) const
{
  KORRuledSurfaceValues values;
  Values(iParam, values);
  oNormal = KORRuledSurfaceServices::Normal(values.du, values.dv);
}

template <class Derived>
void KORRuledEvaluationTOV<Derived>::EvalLocal(const KORSurParam& iParam, const KORSurEvalCommand& iCommand,
                                               KORSurEvalLocal& oResult) const
{
  KORRuledSurfaceValues values;
  Values(iParam, values);
  KORRuledSurfaceServices::StoreLocal(values, iCommand, oResult);
}

template class KORRuledEvaluationTOV<KORRuledSurfaceTOV>;
template class KORRuledEvaluationTOV<KORGenericRuledSurfaceTOV>;
