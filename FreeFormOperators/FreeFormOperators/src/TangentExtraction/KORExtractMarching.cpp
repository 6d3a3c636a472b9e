#include "KORExtractMarching.h"

#include "KORCrvEvalCommand.h"
#include "KORCrvParam.h"

#include "KORFrFExtractTangentMultiForm.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORMathFunctionX.h"
#include "KORMathPoint.h"
#include "KORPCurve.h"

KORExtractMarching::KORExtractMarching(const KORFrFExtractTangentMultiForm* iExtractor)
  : KORMathVectorialFunctionX(6), _extractor(iExtractor)
{
  if (const KORPCurve* pcurve = _extractor->GetInputPCurve())
  {
    const_cast<KORPCurve*>(pcurve)->Lock();
    pcurve->GetGlobalEquation(_coordinates[0], _coordinates[1], _coordinates[2]);
    return;
  }
  KORMathFunctionX* xyz[3] = {nullptr, nullptr, nullptr};
  _extractor->GetInputMult()->GetGlobalEquation(0, xyz[0], xyz[1], xyz[2]);
  for (int k = 0; k < 3; ++k)
  {
    _owned[k].reset(xyz[k]);
    _coordinates[k] = xyz[k];
  }
}

KORExtractMarching::~KORExtractMarching()
{
  if (const KORPCurve* pcurve = _extractor->GetInputPCurve())
    const_cast<KORPCurve*>(pcurve)->Unlock();
}

int KORExtractMarching::IsOption(long iMask) const { return iMask == 0 || iMask == 1; }

void KORExtractMarching::Eval(const double& iX, double* oValues) const
{
  const double t = iX / _extractor->GetRatio();
  const KORPCurve* pcurve = _extractor->GetInputPCurve();
  KORMathVector target;
  if (_extractor->IsTriangularModeOn())
  {
    // The curve is a single point there: x runs over the law range, not over the curve.
    KORMathPoint point;
    pcurve->Eval(_extractor->_startParam, KORCrvEvalCommand::EvalPoint, &point, nullptr, nullptr, nullptr);
    point.GetCoord(oValues);
    _extractor->EvalTargetTangent(t, target);
  }
  else
  {
    for (int k = 0; k < 3; ++k)
      oValues[k] = _coordinates[k] ? _coordinates[k]->Eval(t) : 0.0;
    if (pcurve)
    {
      KORCrvParam param;
      pcurve->CreateParam(t, param);
      _extractor->EvalTargetTangent(param, target);
    }
    else
      _extractor->EvalTargetTangent(t, target);
  }
  oValues[3] = oValues[0] + target.GetX();
  oValues[4] = oValues[1] + target.GetY();
  oValues[5] = oValues[2] + target.GetZ();
}
