#include "KORExtrudeDefFrFSweep.h"

#include "KORBiRailSweep.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCrvUnspecSweep.h"
#include "KORCurve.h"
#include "KORExtrudeParametrization.h"
#include "KORFrFCCvParam.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCreateCompositeCurve.h"
#include "KORFrFOpeInputError.h"
#include "KORGeoFactory.h"
#include "KORGeometry.h"
#include "KORMathAxis.h"
#include "KORMathDirection.h"
#include "KORMathPoint.h"
#include "KORMathTransformation.h"
#include "KORCartesianPoint.h"
#include "KORPoint.h"
#include "KORSurParam.h"
#include "KORSurface.h"
#include "KORSweepSurface.h"

#include <vector>

namespace
{
const char* const kSweepExtrusionName = "KORExtrudeDefFrFSweep";
// The geometric type identifier of every curve.
constexpr unsigned int kSweepExtrusionCurveType = 0x03000002u;

void SweepExtrusionRemoveSweep(KORGeneralizedSweepSurface* iSweep, KORExtrudeDefFrFSweep::Kind iKind)
{
  if (iKind == KORExtrudeDefFrFSweep::BiRailSweepKind)
  {
    KORBiRailSweep* sweep = static_cast<KORBiRailSweep*>(iSweep);
    Remove(sweep);
    return;
  }
  KORCrvUnspecSweep* sweep = static_cast<KORCrvUnspecSweep*>(iSweep);
  Remove(sweep);
}
} // namespace

struct KORExtrudeDefFrFSweep::Impl
{
  struct Level
  {
    KORGeneralizedSweepSurface* sweep = nullptr;
    const KORCurve* center = nullptr;
  };

  KORGeneralizedSweepSurface* input = nullptr;
  KORGeneralizedSweepSurface* current = nullptr;
  const KORCurve* currentCenter = nullptr;
  std::vector<Level> chain;
  std::vector<KORFrFCompositeCurve*> centerComposites;
  std::vector<const KORGeometry*> profiles;
  long calls = 0;
};

KORExtrudeDefFrFSweep::KORExtrudeDefFrFSweep(KORGeoFactory* iFactory, KORCrvUnspecSweep* iSweep)
  : KORExtrudeDefMatrix(iFactory), _kind(UnspecSweepKind), _impl(std::make_unique<Impl>())
{
  if (!iFactory)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kSweepExtrusionName, "KORGeoFactory");
  if (!iSweep)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kSweepExtrusionName, "KORCrvUnspecSweep");
  _impl->input = iSweep;
  _impl->current = iSweep;
}

KORExtrudeDefFrFSweep::KORExtrudeDefFrFSweep(KORGeoFactory* iFactory, KORGeneralizedSweepSurface* iSweep)
  : KORExtrudeDefMatrix(iFactory), _kind(UnspecSweepKind), _impl(std::make_unique<Impl>())
{
  if (!iFactory)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kSweepExtrusionName, "KORGeoFactory");
  if (!iSweep)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kSweepExtrusionName, "KORGeneralizedSweepSurface");
  if (iSweep->IsAKindOf("KORCrvUnspecSweep"))
    _kind = UnspecSweepKind;
  else if (iSweep->IsAKindOf("KORBiRailSweep"))
    _kind = BiRailSweepKind;
  else
    KORFrFRaise(0x20003, __FILE__, __LINE__, kSweepExtrusionName, "Unknown sweep type:");
  _impl->input = iSweep;
  _impl->current = iSweep;
}

KORExtrudeDefFrFSweep::~KORExtrudeDefFrFSweep()
{
  if (_impl->current != _impl->input)
    SweepExtrusionRemoveSweep(_impl->current, _kind);
  for (Impl::Level& level : _impl->chain)
    if (level.sweep != _impl->input)
      SweepExtrusionRemoveSweep(level.sweep, _kind);
  for (KORFrFCompositeCurve*& ccv : _impl->centerComposites)
    ::Remove(ccv);
}

KORSurface* KORExtrudeDefFrFSweep::Multiply(KORCurve* iProfile, KORCurve* iCenter,
                                            KORExtrudeParametrization& oParametrization)
{
  if (!iProfile || !iCenter)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kSweepExtrusionName, "KORCurve");
  long index = -1;
  short orientation = 1;
  GetCenterCurve(iCenter, index, orientation);
  if (index < 0)
    orientation = 1;

  KORListPtrKORGeometry recorded = GetProfileList(iCenter);
  std::vector<KORGeometry*> curves;
  for (int i = 1; i <= recorded.Size(); ++i)
    if (recorded[i] && recorded[i]->IsATypeOf(kSweepExtrusionCurveType))
      curves.push_back(recorded[i]);
  if (_impl->calls == 0)
    _impl->profiles.assign(curves.begin(), curves.end());

  KORCrvLimits limits;
  iCenter->GetLimits(limits);
  long ccvOrientation = orientation;
  KORCurve* centerCurve = iCenter;
  KORFrFCompositeCurve* ccv = CreateCompositeCurve(1, &centerCurve, &limits, &ccvOrientation, nullptr);
  _impl->centerComposites.push_back(ccv);

  KORGeneralizedSweepSurface* sweep = nullptr;
  if (_kind == BiRailSweepKind)
    sweep = CreateBiRailSweep(static_cast<KORBiRailSweep*>(_impl->input), ADVANCED);
  else
  {
    KORCrvUnspecSweep* copy = CreateCrvUnspecSweep(static_cast<KORCrvUnspecSweep*>(_impl->input), ADVANCED);
    // Placed on the frame at the start of the new center: a copy left in place (type 0) is not
    // carried along its new guide.
    copy->SetProfilePositionType(1);
    sweep = copy;
  }
  sweep->SetMasterGuide(ccv);
  if (_kind == UnspecSweepKind)
    if (const KORMathDirection* viewing = _impl->current->GetViewingDirection())
      sweep->SetViewingDirection(*viewing);

  // A center seen before keeps its sweep in the chain for the moves at its vertices.
  if (_impl->currentCenter)
    _impl->chain.push_back(Impl::Level{_impl->current, _impl->currentCenter});
  else if (_impl->current != _impl->input)
    SweepExtrusionRemoveSweep(_impl->current, _kind);
  _impl->current = sweep;
  _impl->currentCenter = iCenter;

  sweep->Run();
  sweep->BeginningSweep();
  sweep->NextSweep();
  const long count = sweep->GetNumberOfSurfaces();
  KORSweepSurface** surfaces = sweep->GetSurfaces();
  for (KORGeometry* curve : curves)
  {
    const long k = NumProfileInSection(curve);
    if (!surfaces || k > count)
      KORFrFRaise(0x20003, __FILE__, __LINE__, kSweepExtrusionName,
                  "profile de la topologie non trouve dans section geometrique");
    KORExtrudeParametrization parametrization = oParametrization;
    parametrization.SwapUV = 1;
    parametrization.ProfileOrientation = 1;
    parametrization.CenterOrientation = orientation < 0 ? -1 : 1;
    SetResult(curve, iCenter, surfaces[k - 1], parametrization);
  }
  ++_impl->calls;
  return nullptr;
}

long KORExtrudeDefFrFSweep::NumProfileInSection(const KORGeometry* iCurve) const
{
  for (size_t i = 0; i < _impl->profiles.size(); ++i)
    if (_impl->profiles[i] == iCurve)
      return static_cast<long>(i) + 1;
  KORFrFRaise(0x20003, __FILE__, __LINE__, kSweepExtrusionName,
              "profile de la topologie non trouve dans section geometrique");
}

KORCurve* KORExtrudeDefFrFSweep::Multiply(KORPoint*, KORCurve*)
{
  return nullptr;
}

KORPCurve* KORExtrudeDefFrFSweep::PMultiply(KORPointOnCurve*, KORCurve*, KORPlane*)
{
  return nullptr;
}

KORPCurve* KORExtrudeDefFrFSweep::PMove(KORCurve*, KORPointOnCurve*, KORPlane*)
{
  return nullptr;
}

double KORExtrudeDefFrFSweep::LevelLambda(const KORGeneralizedSweepSurface* iSweep, const KORMathPoint& iPoint,
                                          int iMode, double& oDistance) const
{
  KORGeneralizedSweepSurface* sweep = const_cast<KORGeneralizedSweepSurface*>(iSweep);
  KORFrFCompositeCurve* guide = sweep->GetMasterGuide();
  if (!guide || guide->GetNumberOfCurves() < 1)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kSweepExtrusionName, "Pas de guide trouve");
  const KORCurve* first = guide->GetOneCurve(0);
  const long guideOrientation = guide->GetOneCrvOrientation(0);
  const KORCrvLimits limits = guide->GetOneCrvLimits(0);
  KORCrvParam low;
  KORCrvParam high;
  limits.GetLow(low);
  limits.GetHigh(high);
  const KORMathPoint g0 = first->EvalPoint(low);
  const KORMathPoint g1 = first->EvalPoint(high);
  double d0 = iPoint.DistanceTo(g0);
  double d1 = iPoint.DistanceTo(g1);
  if (iMode == 1)
  {
    KORMathTransformation t0;
    KORMathTransformation t1;
    KORMathTransformation inverse1;
    if (sweep->GetTransformation(0., t0) && sweep->GetTransformation(1., t1) && t1.Inverse(inverse1))
    {
      d0 = iPoint.DistanceTo(t0 * iPoint);
      d1 = iPoint.DistanceTo(t0 * (inverse1 * iPoint));
    }
  }
  const bool reversed = guideOrientation < 0;
  if (d1 >= d0)
  {
    oDistance = d0;
    return reversed ? 1. : 0.;
  }
  oDistance = d1;
  return reversed ? 0. : 1.;
}

double KORExtrudeDefFrFSweep::GetLambda(const KORPoint* iPoint, int iMode) const
{
  KORGeneralizedSweepSurface* sweep = nullptr;
  return NearestEnd(iPoint, iMode, sweep);
}

double KORExtrudeDefFrFSweep::NearestEnd(const KORPoint* iPoint, int iMode, KORGeneralizedSweepSurface*& oSweep) const
{
  if (!iPoint)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kSweepExtrusionName, "KORPoint");
  KORMathPoint point;
  iPoint->GetMathPoint(point);
  double best = 0.;
  double lambda = LevelLambda(_impl->current, point, iMode, best);
  oSweep = _impl->current;
  // On equal distances the earlier level's answer stands.
  for (const Impl::Level& level : _impl->chain)
  {
    double distance = 0.;
    const double candidate = LevelLambda(level.sweep, point, iMode, distance);
    if (distance < best)
    {
      best = distance;
      lambda = candidate;
      oSweep = level.sweep;
    }
  }
  return lambda;
}

void KORExtrudeDefFrFSweep::GetParams(KORPoint* iCenter, KORMathTransformation& oTransformation)
{
  KORGeneralizedSweepSurface* sweep = nullptr;
  const double lambda = NearestEnd(iCenter, 0, sweep);
  if (!sweep->GetTransformation(lambda, oTransformation))
    KORFrFRaise(0x20003, __FILE__, __LINE__, kSweepExtrusionName, "EchecUnspecSweep->GetTransfo");
}

KORMathDirection KORExtrudeDefFrFSweep::GetDeriv(const KORSurface* iSurface, const KORSurParam& iParam,
                                                 const KORCurve*)
{
  if (!iSurface)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kSweepExtrusionName, "KORSurface");
  KORMathPoint point;
  iSurface->EvalPoint(iParam, point);
  KORPoint* temporary = GetFactory()->CreateCartesianPoint(point);
  KORGeneralizedSweepSurface* sweep = nullptr;
  const double lambda = NearestEnd(temporary, 1, sweep);
  Remove(temporary);
  KORFrFCCvParam start;
  KORFrFCCvParam end;
  sweep->GetMasterGuide()->GetExtremities(start, end);
  KORMathAxis frame;
  sweep->GetLocalFrame(lambda == 0. ? start : end, frame);
  return frame.GetThirdDirection();
}

KORGeometry* KORExtrudeDefFrFSweep::Move(KORGeometry* iProfile, KORPoint* iCenter)
{
  if (!iProfile || !iCenter)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kSweepExtrusionName, "KORGeometry");
  if (!iProfile->IsATypeOf(kSweepExtrusionCurveType))
  {
    KORGeometry* moved = KORExtrudeDefMatrix::Move(iProfile, iCenter);
    if (moved)
      SetResult(iProfile, iCenter, moved, KORExtrudeParametrization{0, 1, 1, 1});
    return nullptr;
  }
  const long k = NumProfileInSection(iProfile);
  KORGeneralizedSweepSurface* sweep = nullptr;
  const double lambda = NearestEnd(iCenter, 0, sweep);
  KORMathTransformation check;
  if (!sweep->GetTransformation(lambda, check))
    KORFrFRaise(0x20003, __FILE__, __LINE__, kSweepExtrusionName, "EchecUnspecSweep->GetTransfo");
  const long count = sweep->GetNumberOfAllProfiles();
  KORCurve** profiles = sweep->GetAllProfiles(lambda, GetFactory());
  if (!profiles || k > count)
  {
    delete[] profiles;
    KORFrFRaise(0x20003, __FILE__, __LINE__, kSweepExtrusionName,
                "profile de la topologie non trouve dans section geometrique");
  }
  KORCurve* moved = profiles[k - 1];
  for (long i = 0; i < count; ++i)
    if (i != k - 1 && profiles[i])
      Remove(profiles[i]);
  delete[] profiles;
  SetResult(iProfile, iCenter, moved, KORExtrudeParametrization{0, 1, 1, 1});
  return nullptr;
}
