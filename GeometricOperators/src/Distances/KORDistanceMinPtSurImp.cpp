#include "Distances/KORDistanceMinPtSurImp.h"

#include "Distances/KORAnalysisPtSurGen.h"
#include "KORPoint.h"
#include "KORPtSur.h"


KORDistanceMinPtSurImp::KORDistanceMinPtSurImp(KORGeoFactory* iFactory, const KORMathPoint& iPoint,
                                               KORSurface* iSurface)
  : KORDistanceMinPtSur(iFactory), _engine(KORCreatePtSur(iFactory, iPoint, iSurface))
{
  _engine->SetBestSolution(true);
}

KORDistanceMinPtSurImp::~KORDistanceMinPtSurImp() = default;

int KORDistanceMinPtSurImp::Run()
{
  _engine->CheckFiniteInput("KORDistanceMinPtSur");
  _engine->Run();
  if (_engine->GetNumberOfPoints() != 0 || _engine->IsInteriorMode())
    return 1;
  _engine->SetFastMode(true);
  _engine->Run();
  return 1;
}

KORSurParam KORDistanceMinPtSurImp::GetSurParam()
{
  KORSurParam param;
  _engine->GetSurParam(param);
  return param;
}

KORPointOnSurface* KORDistanceMinPtSurImp::GetPointOnSurface() { return _engine->GetPointOnSurface(); }
double KORDistanceMinPtSurImp::GetDistance() { return _engine->GetDistance(); }
void KORDistanceMinPtSurImp::SetLimits(KORSurLimits iLimits) { _engine->SetLimits(iLimits); }
void KORDistanceMinPtSurImp::SetPoint(const KORMathPoint& iPoint) { _engine->SetPoint(iPoint); }
void KORDistanceMinPtSurImp::SetPoint(KORPoint* iPoint) { _engine->SetPoint(iPoint); }

void KORDistanceMinPtSurImp::SetPointAndInit(const KORMathPoint& iPoint, KORSurParam iInit)
{
  _engine->SetPointAndInit(iPoint, iInit);
}

void KORDistanceMinPtSurImp::SetPointAndInit(KORPoint* iPoint, KORSurParam iInit)
{
  KORMathPoint point(0.0, 0.0, 0.0);
  if (iPoint)
    iPoint->GetMathPoint(point);
  SetPointAndInit(point, iInit);
}

void KORDistanceMinPtSurImp::SetSearchOnBoundary(unsigned char iOnBoundary)
{
  _engine->SetInteriorSolutions(iOnBoundary == 0);
}

void KORDistanceMinPtSurImp::SetDistanceType(KORDistanceType iType)
{
  if (iType == KORAbsoluteMinDist)
    _engine->SetBestSolution(true);
  else if (iType == KORLocalMinDist)
    _engine->SetBestSolution(false);
}

void KORDistanceMinPtSurImp::SetMaximumValue(double iDistance) { _engine->SetMaximumValue(iDistance); }
double KORDistanceMinPtSurImp::GetAbsoluteMinDistance() { return _engine->GetAbsoluteMinDistance(); }
void KORDistanceMinPtSurImp::BeginningPoint() { _engine->BeginningPoint(); }
unsigned char KORDistanceMinPtSurImp::NextPoint() { return _engine->NextPoint() ? 1 : 0; }
unsigned char KORDistanceMinPtSurImp::IsASolution() { return _engine->IsAnInteriorSolution() ? 1 : 0; }
void KORDistanceMinPtSurImp::SetFastDistance(unsigned char iFast) { _engine->SetFastMode(iFast != 0); }
