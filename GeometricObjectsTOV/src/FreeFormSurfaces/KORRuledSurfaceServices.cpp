#include "KORRuledSurfaceServices.h"

#include "KORMathFunctionXY.h"
#include "KORMathGridOfVectors.h"
#include "KORMathPolynomXY.h"
#include "KORSurEvalCommand.h"
#include "KORSurEvalLocal.h"
#include "KORTOVRecordValues.h"

#include <vector>

void KORRuledSurfaceServices::CurvesAt(const KORRuledArcCurves& iCurves, double iU, KORMathVector oC1[4],
                                       KORMathVector oC2[4])
{
  double values[6][4];
  for (int c = 0; c < 6; ++c)
  {
    const KORMathPolynomX& polynom = iCurves.coordinates[c];
    values[c][0] = polynom.Eval(iU);
    values[c][1] = polynom.EvalFirstDeriv(iU);
    values[c][2] = polynom.EvalSecondDeriv(iU);
    values[c][3] = polynom.EvalThirdDeriv(iU);
  }
  for (int k = 0; k < 4; ++k)
  {
    oC1[k] = KORMathVector(values[0][k], values[1][k], values[2][k]);
    oC2[k] = KORMathVector(values[3][k], values[4][k], values[5][k]);
  }
}

void KORRuledSurfaceServices::Combine(const KORMathVector iC1[4], const KORMathVector iC2[4], double iV, double iV1,
                                      double iV2, KORRuledSurfaceValues& oValues)
{
  const double span = iV2 - iV1;
  const double w = (iV - iV1) / span;
  const KORMathVector zero;
  oValues.point = KORMathO + (iC1[0] + w * (iC2[0] - iC1[0]));
  oValues.du = iC1[1] + w * (iC2[1] - iC1[1]);
  oValues.dv = (iC2[0] - iC1[0]) / span;
  oValues.duu = iC1[2] + w * (iC2[2] - iC1[2]);
  oValues.duv = (iC2[1] - iC1[1]) / span;
  oValues.dvv = zero;
  oValues.duuu = iC1[3] + w * (iC2[3] - iC1[3]);
  oValues.duuv = (iC2[2] - iC1[2]) / span;
  oValues.duvv = zero;
  oValues.dvvv = zero;
}

void KORRuledSurfaceServices::FromCurves(const KORRuledArcCurves& iCurves, double iU, double iV, double iV1,
                                         double iV2, KORRuledSurfaceValues& oValues)
{
  KORMathVector c1[4];
  KORMathVector c2[4];
  CurvesAt(iCurves, iU, c1, c2);
  Combine(c1, c2, iV, iV1, iV2, oValues);
}

void KORRuledSurfaceServices::FromEquations(const KORMathFunctionXY* iX, const KORMathFunctionXY* iY,
                                            const KORMathFunctionXY* iZ, double iU, double iV,
                                            KORRuledSurfaceValues& oValues)
{
  const KORMathFunctionXY* f[3] = {iX, iY, iZ};
  double value[10][3];
  for (int c = 0; c < 3; ++c)
  {
    value[0][c] = f[c]->Eval(iU, iV);
    value[1][c] = f[c]->EvalFirstDerivX(iU, iV);
    value[2][c] = f[c]->EvalFirstDerivY(iU, iV);
    value[3][c] = f[c]->EvalSecondDerivX2(iU, iV);
    value[4][c] = f[c]->EvalSecondDerivXY(iU, iV);
    value[5][c] = f[c]->EvalThirdDerivX3(iU, iV);
    value[6][c] = f[c]->EvalThirdDerivX2Y(iU, iV);
  }
  const auto vector = [&value](int iRow) { return KORMathVector(value[iRow][0], value[iRow][1], value[iRow][2]); };
  const KORMathVector zero;
  oValues.point = KORMathO + vector(0);
  oValues.du = vector(1);
  oValues.dv = vector(2);
  oValues.duu = vector(3);
  oValues.duv = vector(4);
  oValues.dvv = zero;
  oValues.duuu = vector(5);
  oValues.duuv = vector(6);
  oValues.duvv = zero;
  oValues.dvvv = zero;
}

KORMathPolynomXY* KORRuledSurfaceServices::RulingPolynom(const KORMathPolynomX& iC1, const KORMathPolynomX& iC2,
                                                         double iV1, double iV2)
{
  const int degree = iC1.GetDegree() > iC2.GetDegree() ? iC1.GetDegree() : iC2.GetDegree();
  const auto coefficient = [](const KORMathPolynomX& iPolynom, int iPower) {
    return iPower <= iPolynom.GetDegree() ? iPolynom.GetCoefficients()[iPower] : 0.0;
  };
  // Rows by power of u: (constant in v, coefficient of v).
  std::vector<double> coefficients(static_cast<std::size_t>(2 * (degree + 1)));
  for (int k = 0; k <= degree; ++k)
  {
    const double c1 = coefficient(iC1, k);
    const double c2 = coefficient(iC2, k);
    coefficients[static_cast<std::size_t>(2 * k)] = (iV2 * c1 - iV1 * c2) / (iV2 - iV1);
    coefficients[static_cast<std::size_t>(2 * k + 1)] = (c2 - c1) / (iV2 - iV1);
  }
  return new KORMathPolynomXY(degree, 1, coefficients.data());
}

KORMathDirection KORRuledSurfaceServices::Normal(const KORMathVector& iDu, const KORMathVector& iDv)
{
  return KORMathDirection(iDu ^ iDv);
}

void KORRuledSurfaceServices::StoreLocal(const KORRuledSurfaceValues& iValues, const KORSurEvalCommand& iCommand,
                                         KORSurEvalLocal& oResult)
{
  oResult.SetCommand(iCommand);
  if (iCommand.IsSetToEvalPoint())
    oResult.SetPoint(iValues.point);
  if (iCommand.IsSetToEvalFirstDeriv())
  {
    oResult.SetFirstDerivU(iValues.du);
    oResult.SetFirstDerivV(iValues.dv);
  }
  if (iCommand.IsSetToEvalNormal())
    oResult.SetNormal(Normal(iValues.du, iValues.dv));
  if (iCommand.IsSetToEvalSecondDeriv())
  {
    oResult.SetSecondDerivU2(iValues.duu);
    oResult.SetSecondDerivUV(iValues.duv);
    oResult.SetSecondDerivV2(iValues.dvv);
  }
  if (iCommand.IsSetToEvalThirdDeriv())
  {
    oResult.SetThirdDerivU3(iValues.duuu);
    oResult.SetThirdDerivU2V(iValues.duuv);
    oResult.SetThirdDerivUV2(iValues.duvv);
    oResult.SetThirdDerivV3(iValues.dvvv);
  }
}


void KORRuledSurfaceServices::RequireRecord(std::initializer_list<const std::vector<double>*> iSamples,
                                            std::initializer_list<double> iLimits, double iV1, double iV2)
{
  for (const std::vector<double>* samples : iSamples)
    KORTOVRecordValues::RequireWithinModel(samples->data(), samples->size());
  KORTOVRecordValues::RequireWithinModel(iLimits);
  KORTOVRecordValues::RequireWithinModel({iV1, iV2});
  KORTOVRecordValues::Require(iV1 < iV2);
}
