#include "KORCrvEvalResult.h"

#include "KORGeoThrow.h"
#include "KORMathSetOfPoints.h"
#include "KORMathSetOfVectors.h"

namespace
{
// The source position that the guards of this record report.
constexpr const char* kCrvEvalResultSource = "GeometricObjects\\GeometricImpl.m\\src\\KORCrvEvalResult";
} // namespace

KORCrvEvalResult::KORCrvEvalResult() = default;

KORCrvEvalResult::~KORCrvEvalResult() = default;

bool KORCrvEvalResult::IsOrdered(KORCrvEvalCommand::Evaluations iEvaluation) const
{
  return (_mask & KORCrvEvalCommand::FlagOf(iEvaluation)) != 0;
}

void KORCrvEvalResult::CheckOrdered(KORCrvEvalCommand::Evaluations iEvaluation, const char* iOperation) const
{
  if (IsOrdered(iEvaluation))
    return;
  KORGeoThrowAt(KORGeometricObjectsInputError(0x2000d), kCrvEvalResultSource, __LINE__, iOperation, "KORCrvEvalResult");
}

void KORCrvEvalResult::SetCommand(const KORCrvEvalCommand& iCommand)
{
  _mask = iCommand.GetMask();
  if (IsOrdered(KORCrvEvalCommand::Point) && !_points)
    _points = std::make_unique<KORMathSetOfPoints>(_count);
  for (int k = 0; k < NumberOfDerivatives; ++k)
  {
    if (IsOrdered(static_cast<KORCrvEvalCommand::Evaluations>(k + 1)) && !_derivatives[k])
      _derivatives[k] = std::make_unique<KORMathSetOfVectors>(_count);
  }
}

void KORCrvEvalResult::SetNumberOfPoints(long iCount)
{
  _count = iCount;
  if (_points && IsOrdered(KORCrvEvalCommand::Point))
    _points->SetNumberOfElements(iCount);
  for (int k = 0; k < NumberOfDerivatives; ++k)
  {
    if (_derivatives[k] && IsOrdered(static_cast<KORCrvEvalCommand::Evaluations>(k + 1)))
      _derivatives[k]->SetNumberOfElements(iCount);
  }
}

void KORCrvEvalResult::Compress()
{
  if (_points && IsOrdered(KORCrvEvalCommand::Point))
    _points->Compress();
  else
    _points.reset();
  for (int k = 0; k < NumberOfDerivatives; ++k)
  {
    if (_derivatives[k] && IsOrdered(static_cast<KORCrvEvalCommand::Evaluations>(k + 1)))
      _derivatives[k]->Compress();
    else
      _derivatives[k].reset();
  }
}

KORMathSetOfPoints& KORCrvEvalResult::GetPoints()
{
  CheckOrdered(KORCrvEvalCommand::Point, "GetPoints");
  return *_points;
}

KORMathSetOfVectors& KORCrvEvalResult::GetDerivative(KORCrvEvalCommand::Evaluations iEvaluation,
                                                     const char* iOperation)
{
  CheckOrdered(iEvaluation, iOperation);
  return *_derivatives[iEvaluation - 1];
}

KORMathSetOfVectors& KORCrvEvalResult::GetFirstDeriv()
{
  return GetDerivative(KORCrvEvalCommand::FirstDeriv, "GetFirstDeriv");
}

KORMathSetOfVectors& KORCrvEvalResult::GetSecondDeriv()
{
  return GetDerivative(KORCrvEvalCommand::SecondDeriv, "GetSecondDeriv");
}

KORMathSetOfVectors& KORCrvEvalResult::GetThirdDeriv()
{
  return GetDerivative(KORCrvEvalCommand::ThirdDeriv, "GetThirdDeriv");
}
