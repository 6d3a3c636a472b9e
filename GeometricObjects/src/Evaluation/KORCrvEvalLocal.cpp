#include "KORCrvEvalLocal.h"

#include "KORGeoThrow.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"

namespace
{
// The source position that the guards of this record report.
constexpr const char* kCrvEvalLocalSource = "GeometricObjects\\GeometricImpl.m\\src\\KORCrvEvalLocal";
} // namespace

void KORCrvEvalLocal::CheckOrdered(Evaluations iEvaluation, const char* iOperation) const
{
  if ((_mask & KORCrvEvalCommand::FlagOf(iEvaluation)) != 0)
    return;
  KORGeoThrowAt(KORGeometricObjectsInputError(0x2000d), kCrvEvalLocalSource, __LINE__, iOperation, "KORCrvEvalLocal");
}

void KORCrvEvalLocal::Store(Evaluations iEvaluation, const char* iOperation, double iX, double iY, double iZ)
{
  CheckOrdered(iEvaluation, iOperation);
  SetValue(iEvaluation, iX, iY, iZ);
}

const double* KORCrvEvalLocal::Load(Evaluations iEvaluation, const char* iOperation) const
{
  CheckOrdered(iEvaluation, iOperation);
  return _values[iEvaluation];
}

void KORCrvEvalLocal::SetPoint(const KORMathPoint& iPoint)
{
  Store(KORCrvEvalCommand::Point, "EvalPoint", iPoint.GetX(), iPoint.GetY(), iPoint.GetZ());
}

void KORCrvEvalLocal::SetFirstDeriv(const KORMathVector& iVector)
{
  Store(KORCrvEvalCommand::FirstDeriv, "EvalFirstDeriv", iVector.GetX(), iVector.GetY(), iVector.GetZ());
}

void KORCrvEvalLocal::SetSecondDeriv(const KORMathVector& iVector)
{
  Store(KORCrvEvalCommand::SecondDeriv, "EvalSecondDeriv", iVector.GetX(), iVector.GetY(), iVector.GetZ());
}

void KORCrvEvalLocal::SetThirdDeriv(const KORMathVector& iVector)
{
  Store(KORCrvEvalCommand::ThirdDeriv, "EvalThirdDeriv", iVector.GetX(), iVector.GetY(), iVector.GetZ());
}

void KORCrvEvalLocal::GetPoint(KORMathPoint& oPoint) const
{
  oPoint.SetCoord(Load(KORCrvEvalCommand::Point, "GetPoint"));
}

void KORCrvEvalLocal::GetFirstDeriv(KORMathVector& oVector) const
{
  oVector.SetCoord(Load(KORCrvEvalCommand::FirstDeriv, "GetFirstDeriv"));
}

void KORCrvEvalLocal::GetSecondDeriv(KORMathVector& oVector) const
{
  oVector.SetCoord(Load(KORCrvEvalCommand::SecondDeriv, "GetSecondDeriv"));
}

void KORCrvEvalLocal::GetThirdDeriv(KORMathVector& oVector) const
{
  oVector.SetCoord(Load(KORCrvEvalCommand::ThirdDeriv, "GetThirdDeriv"));
}

void KORCrvEvalLocal::SetValue(Evaluations iEvaluation, const double* iXYZ)
{
  SetValue(iEvaluation, iXYZ[0], iXYZ[1], iXYZ[2]);
}

void KORCrvEvalLocal::SetValue(Evaluations iEvaluation, double iX, double iY, double iZ)
{
  double* value = _values[iEvaluation];
  value[0] = iX;
  value[1] = iY;
  value[2] = iZ;
}
