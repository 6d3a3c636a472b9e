#include "KORInclusionPtSurImp.h"

#include "KORGeoOpeThrow.h"
#include "KORPoint.h"
#include "KORPtSur.h"
#include "Distances/KORAnalysisPtSurGen.h"

KORInclusionPtSurImp::KORInclusionPtSurImp(KORGeoFactory* iFactory, const KORMathPoint& iPoint, KORSurface* iSurface,
                                           const double& iTolerance)
  : KORInclusionPtSur(iFactory), _engine(KORCreatePtSur(iFactory, iPoint, iSurface))
{
  _engine->SetMaximumValue(iTolerance);
}

KORInclusionPtSurImp::~KORInclusionPtSurImp() = default;

int KORInclusionPtSurImp::Run()
{
  _engine->CheckFiniteInput("KORInclusionPtSur");
  _engine->ClearSolutions();
  _engine->Run();
  if (_engine->GetNumberOfPoints() > 1)
    _engine->SortPointSolution();
  _engine->BeginningPoint();
  _current = false;
  return 1;
}

long KORInclusionPtSurImp::GetNumberOfPoints() const { return _engine->GetNumberOfPoints(); }
void KORInclusionPtSurImp::BeginningPoint()
{
  _engine->BeginningPoint();
  _current = false;
}
bool KORInclusionPtSurImp::NextPoint() { return _current = _engine->NextPoint(); }

KORPointOnSurface* KORInclusionPtSurImp::GetPointOnSurface() const
{
  CheckCurrent("GetPointOnSurface");
  return _engine->GetPointOnSurface();
}

void KORInclusionPtSurImp::GetSurParam(KORSurParam& oParam) const
{
  CheckCurrent("GetSurParam");
  _engine->GetSurParam(oParam);
}

double KORInclusionPtSurImp::GetDistance() const
{
  CheckCurrent("GetDistance");
  return _engine->GetDistance();
}

long KORInclusionPtSurImp::GetSignature() const
{
  CheckCurrent("GetSignature");
  return _engine->GetSignature();
}

void KORInclusionPtSurImp::SetPoint(const KORMathPoint& iPoint)
{
  _current = false;
  _engine->SetPoint(iPoint);
}

void KORInclusionPtSurImp::SetPoint(KORPoint* iPoint)
{
  _current = false;
  _engine->SetPoint(iPoint);
}

void KORInclusionPtSurImp::SetLimits(const KORSurLimits& iLimits)
{
  _current = false;
  _engine->SetLimits(iLimits);
}

double KORInclusionPtSurImp::GetTolerance() const { return 0.; }

void KORInclusionPtSurImp::SetSearchOnBoundary(unsigned char iOnBoundary)
{
  _engine->SetInteriorSolutions(iOnBoundary == 0);
}

bool KORInclusionPtSurImp::IsASolution() const { return _engine->IsAnInteriorSolution(); }
void KORInclusionPtSurImp::SetBox(KORMathBox& iBox) { _engine->SetBox(iBox); }
void KORInclusionPtSurImp::SetFastInclusion(unsigned char iFast) { _engine->SetFastMode(iFast != 0); }
void KORInclusionPtSurImp::SetMaximumValue(long iMaximum) { _engine->SetMaximumValue(static_cast<double>(iMaximum)); }

void KORInclusionPtSurImp::SetPointAndInit(KORMathPoint& iPoint, KORSurParam iStart)
{
  _engine->SetPointAndInit(iPoint, iStart);
}

void KORInclusionPtSurImp::SetPointAndInit(KORPoint* iPoint, KORSurParam iStart)
{
  KORMathPoint point;
  iPoint->GetMathPoint(point);
  _engine->SetPointAndInit(point, iStart);
}

void KORInclusionPtSurImp::CheckCurrent(const char* iAccessor) const
{
  if (!_current)
    KORGeoOpeThrowInputError(0x20005, "NextPoint", iAccessor);
}
