#include "KORSplineCurveTOV.h"

#include "Curves/KORCurveSampling.h"
#include "Curves/KORSplineFormTOVMembers.h"
#include "Curves/KORSplineCurveTOVSets.h"
#include "KORGeoThrow.h"
#include "KORMathPolynomX.h"
#include "KORMathSetOfPointsND.h"

#include <memory>
#include <utility>
#include <vector>

// Equations, evaluation and extension of the spline curve.

// --- Equations ---------------------------------------------------------------------------------

void KORSplineCurveTOV::GetEquationsSize(int& oOffsetIndex, int& oMaxCount, int& oFunctionsSize) const
{
  oOffsetIndex = _data.knots.GetIndexOffset();
  oMaxCount = _data.knots.GetNumberOfArcs();
  oFunctionsSize = 0;
}

void KORSplineCurveTOV::CreateLocalEquation(long iArc, const KORMathFunctionX*& oX, const KORMathFunctionX*& oY,
                                            const KORMathFunctionX*& oZ) const
{
  const KORMathFunctionX* functions[3] = {};
  NewArcPolynomials(iArc, functions);
  oX = functions[0];
  oY = functions[1];
  oZ = functions[2];
}

// --- Evaluation --------------------------------------------------------------------------------

void KORSplineCurveTOV::EvalValues(const KORCrvParam& iParam, long iMask, ArcCoefficients& ioArc,
                                   double oValues[3][4]) const
{
  const long arc = iParam.GetArcNumber();
  const double t = iParam.GetLocalParam();
  if (IsEquationComputed(arc))
  {
    const KORMathFunctionX* functions[3] = {};
    {
      EquationLock lock(*this);
      GetEquation(arc, functions[0], functions[1], functions[2]);
    }
    for (int c = 0; c < 3; ++c)
    {
      functions[c]->Eval(t, iMask & 7, &oValues[c][0], &oValues[c][1], &oValues[c][2]);
      if (iMask & KORCrvEvalCommand::ThirdDerivFlag)
        oValues[c][3] = functions[c]->EvalThirdDeriv(t);
    }
    return;
  }
  CoefficientValues(arc, t, ioArc, oValues);
}

void KORSplineCurveTOV::Eval(const KORCrvParam& iParam, const KORCrvEvalCommand& iCommand, KORMathPoint* oPoint,
                             KORMathVector* oFirstDeriv, KORMathVector* oSecondDeriv, KORMathVector* oThirdDeriv) const
{
  const long mask = iCommand.GetMask();
  if (!mask)
    return;
  ArcCoefficients arc;
  double values[3][4] = {};
  EvalValues(iParam, mask, arc, values);
  KORCurveSampling::StoreValues(mask, values, oPoint, oFirstDeriv, oSecondDeriv, oThirdDeriv);
}

void KORSplineCurveTOV::Eval(const KORCrvLimits& iLimits, long iNbPoints, const KORCrvEvalCommand& iCommand,
                             KORCrvEvalResult& oResult) const
{
  KORCurveSampling::IntoResult(iLimits, iNbPoints, iCommand, oResult, KORCurveSampling::SingleEvalOf(*this));
}

void KORSplineCurveTOV::Eval(const KORCrvParam& iParam, const KORCrvEvalCommand& iCommand,
                             KORCrvEvalLocal& oResult) const
{
  KORCurveSampling::IntoLocal(iParam, iCommand, oResult, KORCurveSampling::SingleEvalOf(*this));
}

void KORSplineCurveTOV::Eval(const KORCrvLimits& iLimits, long iCommand, KORMathSetOfPoints*& oPoints,
                             KORMathSetOfVectors*& oFirstDerivs, KORMathSetOfVectors*& oSecondDerivs) const
{
  const long count = CheckEvalPointsCount(iCommand, oPoints, oFirstDerivs, oSecondDerivs);
  KORCurveSampling::IntoSets(iLimits, iCommand, count, oPoints, oFirstDerivs, oSecondDerivs,
                             [this](long iOrder, int iCount, const KORCrvParam* iParams, double* oValues) {
                               EvalXYZ(iOrder, iCount, iParams, oValues);
                             });
}

void KORSplineCurveTOV::EvalXYZ(const long& iCommand, const int& iCount, const KORCrvParam* iParams,
                                double* oValues) const
{
  const KORCrvEvalCommand command(iCommand);
  if (!command.GetMask())
    return;
  ArcCoefficients arc;
  double* out = oValues;
  for (int i = 0; i < iCount; ++i)
  {
    double values[3][4] = {};
    EvalValues(iParams[i], command.GetMask(), arc, values);
    const KORMathPoint point(values[0][0], values[1][0], values[2][0]);
    const KORMathVector derivs[3] = {KORMathVector(values[0][1], values[1][1], values[2][1]),
                                     KORMathVector(values[0][2], values[1][2], values[2][2]),
                                     KORMathVector(values[0][3], values[1][3], values[2][3])};
    KORCurveSampling::AppendXYZ(command, point, derivs, out);
  }
}

// --- Extension ---------------------------------------------------------------------------------

void KORSplineCurveTOV::TransformIntoQuintic()
{
  if (_data.IsQuintic())
    return;
  const long n = _data.pointCount;
  const double* knots = nullptr;
  _data.knots.GetKnots(knots);
  std::vector<double> second(static_cast<std::size_t>(3 * n));
  for (long i = 0; i < n; ++i)
  {
    KORCrvParam param;
    CreateParam(knots[i], param);
    const KORMathVector derivative = EvalSecondDeriv(param);
    const double values[3] = {derivative.GetX(), derivative.GetY(), derivative.GetZ()};
    for (long c = 0; c < 3; ++c)
      second[static_cast<std::size_t>(c * n + i)] = values[c];
  }
  KORKnotVector quintic(_data.knots);
  quintic.SetDegree(5);
  // At inner points the cubic's second derivative jumps: the quintic arcs differ from the cubic ones,
  // whose cached equations and boxes go.
  ClearStaleCaches();
  _data.secondDerivatives.swap(second);
  _data.knots = quintic;
}

void KORSplineCurveTOV::Extrapol(const KORMathSetOfPointsND* iParameters, const KORMathSetOfPointsND* iPoints,
                                 const KORMathSetOfPointsND* iFirstDerivs, const KORMathSetOfPointsND* iSecondDerivs,
                                 long iX, long iY, long iZ)
{
  const KORSplineCurveTOVSets sets(iParameters, iPoints, iFirstDerivs, iSecondDerivs, iX, iY, iZ);
  const long m = sets.Count();
  if (m < 2)
    KORGeoThrowInputError(0x20005, "NbOfParameters in KORSplineCurveTOV::Extrapol", 1);
  const long n = _data.pointCount;
  const double* knots = nullptr;
  _data.knots.GetKnots(knots);
  const std::vector<double> parameters = sets.Parameters();
  const bool before = parameters.back() == knots[0];
  // Refused before any change: the quintic form may move the arcs.
  if (!before && parameters.front() != knots[n - 1])
    KORGeoThrowInternalError(0x20008, "KORPSpline::Extrapol");
  if (!KeepsCubicForm(sets, m, before))
    TransformIntoQuintic();

  const std::vector<double> added(before ? parameters.begin() : parameters.begin() + 1,
                                  before ? parameters.end() - 1 : parameters.end());
  const std::vector<long> continuities(added.size(), 2);
  KORKnotVector extended(_data.knots);
  extended.Extrapol(m - 1, added.data(), continuities.data());
  AppendPoints(sets, m, before, extended, _data.pointOffset);
}
