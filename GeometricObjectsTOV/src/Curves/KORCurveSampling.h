#ifndef KORCurveSampling_h
#define KORCurveSampling_h

#include "KORCrvEvalCommand.h"
#include "KORCrvEvalLocal.h"
#include "KORCrvEvalResult.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPoints.h"
#include "KORMathSetOfVectors.h"
#include "KORMathVector.h"

#include <vector>

// The evaluations over limits of the curves with a knot vector, built on their single evaluation
// Eval(param, command, point, d1, d2, d3): samples at the ratios i / (count - 1) of the limits (one
// sample: the low end).
class KORCurveSampling
{
public:
  // Sizes the result for iCount samples, records the command and fills the ordered sets.
  template <class Evaluate>
  static void IntoResult(const KORCrvLimits& iLimits, long iCount, const KORCrvEvalCommand& iCommand,
                         KORCrvEvalResult& oResult, const Evaluate& iEvaluate)
  {
    oResult.SetNumberOfPoints(iCount);
    oResult.SetCommand(iCommand);
    KORMathSetOfPoints* points = iCommand.IsSetToEvalPoint() ? &oResult.GetPoints() : nullptr;
    KORMathSetOfVectors* derivs[3] = {
      iCommand.IsSetToEvalFirstDeriv() ? &oResult.GetFirstDeriv() : nullptr,
      iCommand.IsSetToEvalSecondDeriv() ? &oResult.GetSecondDeriv() : nullptr,
      iCommand.IsSetToEvalThirdDeriv() ? &oResult.GetThirdDeriv() : nullptr};
    for (long i = 0; i < iCount; ++i)
    {
      KORMathPoint point;
      KORMathVector values[3];
      iEvaluate(SampleAt(iLimits, i, iCount), iCommand, &point, &values[0], &values[1], &values[2]);
      if (points)
        points->SetPoint(point, i);
      for (int order = 0; order < 3; ++order)
        if (derivs[order])
          derivs[order]->SetVector(values[order], i);
    }
  }

  // Records the command, then stores the ordered results of one evaluation.
  template <class Evaluate>
  static void IntoLocal(const KORCrvParam& iParam, const KORCrvEvalCommand& iCommand, KORCrvEvalLocal& oResult,
                        const Evaluate& iEvaluate)
  {
    oResult.SetCommand(iCommand);
    KORMathPoint point;
    KORMathVector values[3];
    iEvaluate(iParam, iCommand, &point, &values[0], &values[1], &values[2]);
    if (iCommand.IsSetToEvalPoint())
      oResult.SetPoint(point);
    if (iCommand.IsSetToEvalFirstDeriv())
      oResult.SetFirstDeriv(values[0]);
    if (iCommand.IsSetToEvalSecondDeriv())
      oResult.SetSecondDeriv(values[1]);
    if (iCommand.IsSetToEvalThirdDeriv())
      oResult.SetThirdDeriv(values[2]);
  }

  // The deprecated form into sets, iCount (from CheckEvalPointsCount) samples evaluated together by
  // iEvalXYZ (command, count, parameters, values).
  template <class EvalXYZ>
  static void IntoSets(const KORCrvLimits& iLimits, long iCommand, long iCount, KORMathSetOfPoints* oPoints,
                       KORMathSetOfVectors* oFirstDerivs, KORMathSetOfVectors* oSecondDerivs,
                       const EvalXYZ& iEvalXYZ)
  {
    if (iCount <= 0)
      return;
    KORMathSetOfPoints* points = (iCommand & KORCrvEvalCommand::PointFlag) ? oPoints : nullptr;
    KORMathSetOfVectors* first = (iCommand & KORCrvEvalCommand::FirstDerivFlag) ? oFirstDerivs : nullptr;
    KORMathSetOfVectors* second = (iCommand & KORCrvEvalCommand::SecondDerivFlag) ? oSecondDerivs : nullptr;
    const long command = (points ? 1 : 0) | (first ? 2 : 0) | (second ? 4 : 0);
    if (!command)
      return;
    std::vector<KORCrvParam> params;
    params.reserve(static_cast<std::size_t>(iCount));
    for (long i = 0; i < iCount; ++i)
      params.push_back(SampleAt(iLimits, i, iCount));
    const int orders = (points ? 1 : 0) + (first ? 1 : 0) + (second ? 1 : 0);
    std::vector<double> values(static_cast<std::size_t>(3 * orders * iCount));
    iEvalXYZ(command, static_cast<int>(iCount), params.data(), values.data());
    const double* value = values.data();
    for (long i = 0; i < iCount; ++i)
    {
      if (points)
        Store(*points, i, value);
      if (first)
        Store(*first, i, value);
      if (second)
        Store(*second, i, value);
    }
  }

  // The single evaluation of a curve, as the samplers call it.
  template <class Curve>
  static auto SingleEvalOf(const Curve& iCurve)
  {
    return [&iCurve](const KORCrvParam& iParam, const KORCrvEvalCommand& iCommand, KORMathPoint* oPoint,
                     KORMathVector* oFirst, KORMathVector* oSecond, KORMathVector* oThird) {
      iCurve.Eval(iParam, iCommand, oPoint, oFirst, oSecond, oThird);
    };
  }

  // EvalXYZ through the single evaluation of the curve, one parameter after the other; nothing when
  // the command orders nothing.
  template <class Curve>
  static void EvalXYZOneByOne(const Curve& iCurve, long iCommand, int iCount, const KORCrvParam* iParams,
                              double* oValues)
  {
    const KORCrvEvalCommand command(iCommand);
    if (!command.GetMask())
      return;
    double* out = oValues;
    for (int i = 0; i < iCount; ++i)
    {
      KORMathPoint point;
      KORMathVector derivs[3];
      iCurve.Eval(iParams[i], command, &point, &derivs[0], &derivs[1], &derivs[2]);
      AppendXYZ(command, point, derivs, out);
    }
  }

  // The point and the derivatives that iMask orders (and the pointers ask for), from
  // iValues[coordinate][order].
  static void StoreValues(long iMask, const double iValues[3][4], KORMathPoint* oPoint, KORMathVector* oFirstDeriv,
                          KORMathVector* oSecondDeriv, KORMathVector* oThirdDeriv)
  {
    if (oPoint && (iMask & KORCrvEvalCommand::PointFlag))
      *oPoint = KORMathPoint(iValues[0][0], iValues[1][0], iValues[2][0]);
    KORMathVector* derivs[3] = {oFirstDeriv, oSecondDeriv, oThirdDeriv};
    for (int order = 1; order <= 3; ++order)
      if (derivs[order - 1] && (iMask & (1L << order)))
        *derivs[order - 1] = KORMathVector(iValues[0][order], iValues[1][order], iValues[2][order]);
  }

  // Appends the ordered results, three doubles each, in the order point, first, second, third
  // derivative.
  static void AppendXYZ(const KORCrvEvalCommand& iCommand, const KORMathPoint& iPoint, const KORMathVector* iDerivs,
                        double*& ioValues);

  // The local values [oLow, oHigh] that limits cover on their arc iArc, of max limits iArcLimits: the
  // limits' own ends on their first and last arcs, the whole arc between. Limits on one arc given high
  // end first still cover the piece between them. Answers whether the piece is the whole arc.
  static bool ArcPiece(const KORCrvLimits& iLimits, long iArc, const KORCrvLimits& iArcLimits, double& oLow,
                       double& oHigh);

  // Sample i of iCount over the limits.
  static KORCrvParam SampleAt(const KORCrvLimits& iLimits, long i, long iCount);

private:
  static void Store(KORMathSetOfPoints& ioSet, long i, const double*& ioValue);
  static void Store(KORMathSetOfVectors& ioSet, long i, const double*& ioValue);
};

#endif
