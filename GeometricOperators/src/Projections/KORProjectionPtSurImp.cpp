#include "KORProjectionPtSurImp.h"

#include "KORCartesianPoint.h"
#include "KORGeoFactory.h"
#include "KORGeoOpeThrow.h"
#include "KORPoint.h"
#include "KORProjPtSurGen.h"
#include "KORProjPtSurInDir.h"
#include "KORPtSur.h"
#include "KORSurface.h"
#include "PointSurface/KORPtSurChoice.h"

namespace
{
std::unique_ptr<KORPtSur> EngineFor(KORGeoFactory* iFactory, const KORPoint* iPoint, const KORSurface* iSurface,
                                    const KORMathDirection* iDirection)
{
  KORMathPoint point;
  iPoint->GetMathPoint(point);
  // The engines read the surface only; they take it as the factory hands it out.
  auto* surface = const_cast<KORSurface*>(iSurface);
  // The engine keeps the direction as given and only reads it.
  if (iDirection)
    return std::make_unique<KORProjPtSurInDir>(iFactory, point, surface, const_cast<KORMathDirection*>(iDirection));
  std::unique_ptr<KORPtSur> engine = KORCreatePtSurForKind(iFactory, point, surface);
  if (!engine)
    engine = std::make_unique<KORProjPtSurGen>(iFactory, point, surface);
  engine->SetProjMode(true);
  return engine;
}
} // namespace

KORProjectionPtSurImp::KORProjectionPtSurImp(KORGeoFactory* iFactory, const KORPoint* iPoint,
                                             const KORSurface* iSurface, const KORMathDirection* iDirection)
  : KORProjectionPtSur(iFactory), _engine(EngineFor(iFactory, iPoint, iSurface, iDirection)), _surface(iSurface)
{
}

KORProjectionPtSurImp::~KORProjectionPtSurImp() = default;

int KORProjectionPtSurImp::Run()
{
  _engine->CheckFiniteInput("KORProjectionPtSur");
  _engine->ClearSolutions();
  _engine->Run();
  _engine->BeginningPoint();
  _current = false;
  _engine->BeginningCurve();
  _engine->BeginningSurface();
  return 0;
}

double KORProjectionPtSurImp::GetDistance() const
{
  CheckCurrent("GetDistance");
  return _engine->GetDistance();
}

long KORProjectionPtSurImp::GetNumberOfPoints() const { return _engine->GetNumberOfPoints(); }
void KORProjectionPtSurImp::BeginningPoint()
{
  _engine->BeginningPoint();
  _current = false;
}
unsigned char KORProjectionPtSurImp::NextPoint() { return _current = _engine->NextPoint(); }

KORCartesianPoint* KORProjectionPtSurImp::GetCartesianPoint() const
{
  CheckCurrent("GetCartesianPoint");
  KORMathPoint point;
  _surface->EvalPoint(GetParam(), point);
  return GetFactory()->CreateCartesianPoint(point);
}

KORPointOnSurface* KORProjectionPtSurImp::GetPointOnSurface() const
{
  CheckCurrent("GetPointOnSurface");
  return _engine->GetPointOnSurface();
}

KORSurParam KORProjectionPtSurImp::GetParam() const
{
  CheckCurrent("GetParam");
  KORSurParam param;
  _engine->GetSurParam(param);
  return param;
}

long KORProjectionPtSurImp::GetNumberOfCurves() const { return _engine->GetNumberOfCurves(); }
void KORProjectionPtSurImp::BeginningCurve() { _engine->BeginningCurve(); }
unsigned char KORProjectionPtSurImp::NextCurve() { return _engine->NextCurve(); }
long KORProjectionPtSurImp::GetNumberOfSurfaces() const { return _engine->GetNumberOfSurfaces(); }
void KORProjectionPtSurImp::BeginningSurface() { _engine->BeginningSurface(); }
unsigned char KORProjectionPtSurImp::NextSurface() { return _engine->NextSurface(); }

KORSurLimits KORProjectionPtSurImp::GetSurfaceLimits() const
{
  KORSurLimits limits;
  _surface->GetLimits(limits);
  return limits;
}

void KORProjectionPtSurImp::UseLimits(KORSurLimits* iLimits)
{
  _current = false;
  if (iLimits)
    _engine->SetLimits(*iLimits);
}

void KORProjectionPtSurImp::SetInteriorSolutions(unsigned char iInteriorOnly)
{
  _engine->SetInteriorSolutions(iInteriorOnly != 0);
}

void KORProjectionPtSurImp::CheckCurrent(const char* iAccessor) const
{
  if (!_current)
    KORGeoOpeThrowInputError(0x20005, "NextPoint", iAccessor);
}
