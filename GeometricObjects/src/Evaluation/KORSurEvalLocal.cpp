#include "KORSurEvalLocal.h"

#include "KORGeoThrow.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"

namespace
{
// The source position that the guards of this record report.
constexpr const char* kSurEvalLocalSource = "GeometricObjects\\GeometricImpl.m\\src\\KORSurEvalLocal";

// The operation names the guards report, in the order of the results. Three setters report the
// result they evaluate rather than their own name.
constexpr const char* kSetterNames[KORSurEvalCommand::NumberOfEvaluations] = {
  "EvalPoint",        "EvalFirstDerivU", "SetFirstDerivV",   "EvalNormal",
  "SetSecondDerivU2", "SetSecondDerivUV", "SetSecondDerivV2", "SetThirdDerivU3",
  "SetThirdDerivU2V", "SetThirdDerivUV2", "SetThirdDerivV3"};
constexpr const char* kGetterNames[KORSurEvalCommand::NumberOfEvaluations] = {
  "GetPoint",         "GetFirstDerivU",   "GetFirstDerivV",   "GetNormal",
  "GetSecondDerivU2", "GetSecondDerivUV", "GetSecondDerivV2", "GetThirdDerivU3",
  "GetThirdDerivU2V", "GetThirdDerivUV2", "GetThirdDerivV3"};
} // namespace

void KORSurEvalLocal::CheckOrdered(Evaluations iEvaluation, const char* iOperation) const
{
  if ((_mask & KORSurEvalCommand::FlagOf(iEvaluation)) != 0)
    return;
  KORGeoThrowAt(KORGeometricObjectsInputError(0x2000d), kSurEvalLocalSource, __LINE__, iOperation, "KORSurEvalLocal");
}

void KORSurEvalLocal::SetVector(Evaluations iEvaluation, const KORMathVector& iVector)
{
  CheckOrdered(iEvaluation, kSetterNames[iEvaluation]);
  iVector.GetCoord(_values[iEvaluation]);
}

void KORSurEvalLocal::GetVector(Evaluations iEvaluation, KORMathVector& oVector) const
{
  CheckOrdered(iEvaluation, kGetterNames[iEvaluation]);
  oVector.SetCoord(_values[iEvaluation]);
}

void KORSurEvalLocal::SetPoint(const KORMathPoint& iPoint)
{
  CheckOrdered(KORSurEvalCommand::Point, kSetterNames[KORSurEvalCommand::Point]);
  iPoint.GetCoord(_values[KORSurEvalCommand::Point]);
}

void KORSurEvalLocal::GetPoint(KORMathPoint& oPoint) const
{
  CheckOrdered(KORSurEvalCommand::Point, kGetterNames[KORSurEvalCommand::Point]);
  oPoint.SetCoord(_values[KORSurEvalCommand::Point]);
}

void KORSurEvalLocal::SetFirstDerivU(const KORMathVector& iVector)
{
  SetVector(KORSurEvalCommand::FirstDerivU, iVector);
}

void KORSurEvalLocal::SetFirstDerivV(const KORMathVector& iVector)
{
  SetVector(KORSurEvalCommand::FirstDerivV, iVector);
}

void KORSurEvalLocal::SetNormal(const KORMathVector& iVector)
{
  SetVector(KORSurEvalCommand::Normal, iVector);
}

void KORSurEvalLocal::SetSecondDerivU2(const KORMathVector& iVector)
{
  SetVector(KORSurEvalCommand::SecondDerivU2, iVector);
}

void KORSurEvalLocal::SetSecondDerivUV(const KORMathVector& iVector)
{
  SetVector(KORSurEvalCommand::SecondDerivUV, iVector);
}

void KORSurEvalLocal::SetSecondDerivV2(const KORMathVector& iVector)
{
  SetVector(KORSurEvalCommand::SecondDerivV2, iVector);
}

void KORSurEvalLocal::SetThirdDerivU3(const KORMathVector& iVector)
{
  SetVector(KORSurEvalCommand::ThirdDerivU3, iVector);
}

void KORSurEvalLocal::SetThirdDerivU2V(const KORMathVector& iVector)
{
  SetVector(KORSurEvalCommand::ThirdDerivU2V, iVector);
}

void KORSurEvalLocal::SetThirdDerivUV2(const KORMathVector& iVector)
{
  SetVector(KORSurEvalCommand::ThirdDerivUV2, iVector);
}

void KORSurEvalLocal::SetThirdDerivV3(const KORMathVector& iVector)
{
  SetVector(KORSurEvalCommand::ThirdDerivV3, iVector);
}

void KORSurEvalLocal::GetFirstDerivU(KORMathVector& oVector) const
{
  GetVector(KORSurEvalCommand::FirstDerivU, oVector);
}

void KORSurEvalLocal::GetFirstDerivV(KORMathVector& oVector) const
{
  GetVector(KORSurEvalCommand::FirstDerivV, oVector);
}

void KORSurEvalLocal::GetNormal(KORMathVector& oVector) const
{
  GetVector(KORSurEvalCommand::Normal, oVector);
}

void KORSurEvalLocal::GetSecondDerivU2(KORMathVector& oVector) const
{
  GetVector(KORSurEvalCommand::SecondDerivU2, oVector);
}

void KORSurEvalLocal::GetSecondDerivUV(KORMathVector& oVector) const
{
  GetVector(KORSurEvalCommand::SecondDerivUV, oVector);
}

void KORSurEvalLocal::GetSecondDerivV2(KORMathVector& oVector) const
{
  GetVector(KORSurEvalCommand::SecondDerivV2, oVector);
}

void KORSurEvalLocal::GetThirdDerivU3(KORMathVector& oVector) const
{
  GetVector(KORSurEvalCommand::ThirdDerivU3, oVector);
}

void KORSurEvalLocal::GetThirdDerivU2V(KORMathVector& oVector) const
{
  GetVector(KORSurEvalCommand::ThirdDerivU2V, oVector);
}

void KORSurEvalLocal::GetThirdDerivUV2(KORMathVector& oVector) const
{
  GetVector(KORSurEvalCommand::ThirdDerivUV2, oVector);
}

void KORSurEvalLocal::GetThirdDerivV3(KORMathVector& oVector) const
{
  GetVector(KORSurEvalCommand::ThirdDerivV3, oVector);
}

void KORSurEvalLocal::SetValue(Evaluations iEvaluation, const double* iXYZ)
{
  double* value = _values[iEvaluation];
  value[0] = iXYZ[0];
  value[1] = iXYZ[1];
  value[2] = iXYZ[2];
}
