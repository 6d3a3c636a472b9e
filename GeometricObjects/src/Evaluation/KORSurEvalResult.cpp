#include "KORSurEvalResult.h"

#include "KORGeoThrow.h"
#include "KORMathGridOfPoints.h"
#include "KORMathGridOfVectors.h"
#include "KORSurEvalLocal.h"

namespace
{
// The source position that the guards of this record report.
constexpr const char* kSurEvalResultSource = "GeometricObjects\\GeometricImpl.m\\src\\KORSurEvalResult";

KORSurEvalCommand::Evaluations EvaluationOfGrid(int iGrid)
{
  return static_cast<KORSurEvalCommand::Evaluations>(iGrid + 1);
}
} // namespace

KORSurEvalResult::KORSurEvalResult() { _command.Reset(); }

KORSurEvalResult::~KORSurEvalResult() = default;

bool KORSurEvalResult::IsOrdered(KORSurEvalCommand::Evaluations iEvaluation) const
{
  return _command.IsSetToEval(iEvaluation) != 0;
}

void KORSurEvalResult::CheckOrdered(KORSurEvalCommand::Evaluations iEvaluation, const char* iOperation) const
{
  if (IsOrdered(iEvaluation))
    return;
  KORGeoThrowAt(KORGeometricObjectsInputError(0x2000d), kSurEvalResultSource, __LINE__, iOperation, "KORSurEvalResult");
}

void KORSurEvalResult::SetCommand(const KORSurEvalCommand& iCommand)
{
  _command = iCommand;
  if (IsOrdered(KORSurEvalCommand::Point) && !_points)
    _points = std::make_unique<KORMathGridOfPoints>();
  for (int k = 0; k < NumberOfVectorGrids; ++k)
  {
    if (IsOrdered(EvaluationOfGrid(k)) && !_vectors[k])
      _vectors[k] = std::make_unique<KORMathGridOfVectors>();
  }
}

void KORSurEvalResult::SetNumberOfPoints(long iNbU, long iNbV)
{
  if (_points && IsOrdered(KORSurEvalCommand::Point))
    _points->SetNumberOfElements(iNbU, iNbV);
  for (int k = 0; k < NumberOfVectorGrids; ++k)
  {
    if (_vectors[k] && IsOrdered(EvaluationOfGrid(k)))
      _vectors[k]->SetNumberOfElements(iNbU, iNbV);
  }
}

void KORSurEvalResult::Compress()
{
  if (_points && IsOrdered(KORSurEvalCommand::Point))
    _points->Compress();
  else
    _points.reset();
  for (int k = 0; k < NumberOfVectorGrids; ++k)
  {
    if (_vectors[k] && IsOrdered(EvaluationOfGrid(k)))
      _vectors[k]->Compress();
    else
      _vectors[k].reset();
  }
}

KORMathGridOfPoints& KORSurEvalResult::GetPoints()
{
  CheckOrdered(KORSurEvalCommand::Point, "GetPoints");
  return *_points;
}

KORMathGridOfVectors& KORSurEvalResult::GetVectors(KORSurEvalCommand::Evaluations iEvaluation,
                                                   const char* iOperation)
{
  CheckOrdered(iEvaluation, iOperation);
  return *_vectors[iEvaluation - 1];
}

KORMathGridOfVectors& KORSurEvalResult::GetFirstDerivU()
{
  return GetVectors(KORSurEvalCommand::FirstDerivU, "GetFirstDerivU");
}

KORMathGridOfVectors& KORSurEvalResult::GetFirstDerivV()
{
  return GetVectors(KORSurEvalCommand::FirstDerivV, "GetFirstDerivV");
}

KORMathGridOfVectors& KORSurEvalResult::GetNormals() { return GetVectors(KORSurEvalCommand::Normal, "GetNormals"); }

KORMathGridOfVectors& KORSurEvalResult::GetSecondDerivU2()
{
  return GetVectors(KORSurEvalCommand::SecondDerivU2, "GetSecondDerivU2");
}

KORMathGridOfVectors& KORSurEvalResult::GetSecondDerivUV()
{
  return GetVectors(KORSurEvalCommand::SecondDerivUV, "GetSecondDerivUV");
}

KORMathGridOfVectors& KORSurEvalResult::GetSecondDerivV2()
{
  return GetVectors(KORSurEvalCommand::SecondDerivV2, "GetSecondDerivV2");
}

KORMathGridOfVectors& KORSurEvalResult::GetThirdDerivU3()
{
  return GetVectors(KORSurEvalCommand::ThirdDerivU3, "GetThirdDerivU3");
}

KORMathGridOfVectors& KORSurEvalResult::GetThirdDerivU2V()
{
  return GetVectors(KORSurEvalCommand::ThirdDerivU2V, "GetThirdDerivU2V");
}

KORMathGridOfVectors& KORSurEvalResult::GetThirdDerivUV2()
{
  return GetVectors(KORSurEvalCommand::ThirdDerivUV2, "GetThirdDerivUV2");
}

KORMathGridOfVectors& KORSurEvalResult::GetThirdDerivV3()
{
  return GetVectors(KORSurEvalCommand::ThirdDerivV3, "GetThirdDerivV3");
}

void KORSurEvalResult::SetLocalResult(long iU, long iV, const KORSurEvalLocal& iLocal)
{
  if (IsOrdered(KORSurEvalCommand::Point))
    _points->SetPoint(KORMathPoint(iLocal.GetValue(KORSurEvalCommand::Point)), iU, iV);
  for (int k = 0; k < NumberOfVectorGrids; ++k)
  {
    if (IsOrdered(EvaluationOfGrid(k)))
      _vectors[k]->SetPoint(KORMathVector(iLocal.GetValue(EvaluationOfGrid(k))), iU, iV);
  }
}

void KORSurEvalResult::GetLocalResult(long iU, long iV, KORSurEvalLocal& oLocal) const
{
  oLocal.SetCommand(_command);
  double xyz[3];
  if (IsOrdered(KORSurEvalCommand::Point))
  {
    _points->GetPoint(iU, iV).GetCoord(xyz);
    oLocal.SetValue(KORSurEvalCommand::Point, xyz);
  }
  for (int k = 0; k < NumberOfVectorGrids; ++k)
  {
    if (!IsOrdered(EvaluationOfGrid(k)))
      continue;
    _vectors[k]->GetPoint(iU, iV).GetCoord(xyz);
    oLocal.SetValue(EvaluationOfGrid(k), xyz);
  }
}
