#include "KORFrFDistanceMinPtCcv.h"

#include "KORCreateDistance.h"
#include "KORDistanceMinPtCrv.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFOpeInputError.h"
#include "Support/KORFrFRunAtCreation.h"
#include "KORMathConstants.h"

namespace
{
constexpr double kFrFNoDistance = 1.0 / KOREpsg;
}

KORFrFDistanceMinPtCcv::KORFrFDistanceMinPtCcv(KORGeoFactory* iFactory, KORFrFCompositeCurve* iCcv,
                                               const KORMathPoint& iPoint)
  : _factory(iFactory), _ccv(iCcv), _n(iCcv ? iCcv->GetNumberOfCurves() : 0), _point(iPoint),
    _distance(kFrFNoDistance)
{
}

KORFrFDistanceMinPtCcv::~KORFrFDistanceMinPtCcv()
{
  for (KORDistanceMinPtCrv* op : _operators)
    Remove(op);
}

void KORFrFDistanceMinPtCcv::SetPoint(const KORMathPoint& iPoint)
{
  _point = iPoint;
  _distance = kFrFNoDistance;
  for (KORDistanceMinPtCrv* op : _operators)
    op->SetPoint(iPoint);
}

void KORFrFDistanceMinPtCcv::Run()
{
  if (_operators.empty())
  {
    _operators.reserve(_n);
    for (long i = 0; i < _n; ++i)
    {
      KORDistanceMinPtCrv* op = CreateDistanceMin(_factory, _point, _ccv->GetOneCurve(i), ADVANCED);
      _operators.push_back(op);
      op->SetLimits(_ccv->GetOneCrvLimits(i));
    }
  }
  for (long i = 0; i < _n; ++i)
  {
    _operators[i]->Run();
    const double distance = _operators[i]->GetDistance();
    if (distance < _distance)
    {
      _distance = distance;
      _result = KORFrFCCvParam(i, _operators[i]->GetCrvParam(), 0.0);
    }
  }
}

KORFrFDistanceMinPtCcv* CreateDistanceMin(KORGeoFactory* iFactory, const KORMathPoint& iPoint,
                                          KORFrFCompositeCurve* iCcv, KORSkillValue iSkill)
{
  if (!iCcv)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORFrFDistanceMinPtCcv", "KORFrFCompositeCurve");
  return KORFrFRunAtCreation(new KORFrFDistanceMinPtCcv(iFactory, iCcv, iPoint), iSkill);
}

void Remove(KORFrFDistanceMinPtCcv*& ioOperator)
{
  delete ioOperator;
  ioOperator = nullptr;
}

void ComputeDistanceMinPtCcv(KORGeoFactory* iFactory, KORFrFCompositeCurve* iCcv, KORMathPoint& iPoint,
                             long& oIndex, KORCrvParam& oParam)
{
  if (!iCcv)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "ComputeDistanceMin", "KORFrFCompositeCurve");
  oIndex = -1;
  double best = kFrFNoDistance;
  for (long i = 0; i < iCcv->GetNumberOfCurves(); ++i)
  {
    KORDistanceMinPtCrv* op = CreateDistanceMin(iFactory, iPoint, iCcv->GetOneCurve(i), ADVANCED);
    try
    {
      op->SetLimits(iCcv->GetOneCrvLimits(i));
      op->Run();
    }
    catch (...)
    {
      Remove(op);
      throw;
    }
    if (op->GetDistance() < best)
    {
      best = op->GetDistance();
      oIndex = i;
      oParam = op->GetCrvParam();
    }
    Remove(op);
  }
  if (oIndex < 0)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "ComputeDistanceMin", "No Solution");
}
