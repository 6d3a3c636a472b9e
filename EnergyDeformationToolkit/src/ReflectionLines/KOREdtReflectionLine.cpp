#include "KOREdtReflectionLine.h"

#include "ConstrainedSetOfSurParams.h"
#include "GeometricSupport/KOREdtBorderPNurbs.h"
#include "KORCartesianPoint.h"
#include "KORCloneManager.h"
#include "KORCreateIntersection.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KOREdtCstrnCrvSur.h"
#include "KOREdtLoadSurVectSpr.h"
#include "KOREdtTrace.h"
#include "KOREdtTypes.h"
#include "KOREnergyDeformableSurface.h"
#include "KORGeoFactory.h"
#include "KORLine.h"
#include "KORListPtrConstrainedSetOfSurParams.h"
#include "KORMathDirection.h"
#include "KORMathPoint.h"
#include "KORNurbsSurface.h"
#include "KORPCurve.h"
#include "KORPNurbs.h"
#include "KORPlane.h"
#include "KORSetOfSurParams.h"
#include "KORSurParam.h"
#include "KORTrace.h"

#include <algorithm>
#include <cmath>

// What the copies of one reflection line share; the last copy to go frees it.
struct KOREdtReflectionLine::Shared
{
  Shared() = default;
  Shared(const Shared&) = delete;
  Shared& operator=(const Shared&) = delete;
  ~Shared()
  {
    for (ConstrainedSetOfSurParams* set : csets)
      delete set;
    csets.RemoveAll();
    if (owns_model)
      delete model;
    KORGeoFactory* cloneFactory = reference_surface ? reference_surface->GetContainer() : nullptr;
    if (cloneFactory)
      cloneFactory->Remove(reference_surface, KORITOVContainer::KORRemoveObjectOnly);
  }

  KORNurbsSurface* reference_surface = nullptr;
  KOREnergyDeformableSurface* model = nullptr;
  int owns_model = 0;
  KORListPtrConstrainedSetOfSurParams csets;
};

namespace
{
// Samples along a constrained curve, both ends included.
constexpr int kReflectionSampleCount = 100;
// Below this sine between the normal and the direction to the eye the plane of incidence is noise.
constexpr double kReflectionSineTolerance = 1e-10;

void reflectionTraceLine(const char* text)
{
  const KORTrace* trace = KOREdtTrace();
  if (trace)
    trace->TraPutLN(text);
}

bool reflectionIsFinite(const KORMathVector& v)
{
  return std::isfinite(v.GetX()) && std::isfinite(v.GetY()) && std::isfinite(v.GetZ());
}

// The unit vector from a to b; false when the two points coincide or are not finite.
bool reflectionUnitTowards(const KORMathPoint& a, const KORMathPoint& b, KORMathVector& oUnit)
{
  oUnit = b - a;
  const double norm = oUnit.Norm();
  if (!(norm > 0.0) || !std::isfinite(norm))
    return false;
  oUnit *= 1.0 / norm;
  return true;
}
} // namespace

KOREdtReflectionLine::KOREdtReflectionLine(KORNurbsSurface* iSurface, KORMathPoint& iEye)
  : surface(iSurface), shared(std::make_shared<Shared>())
{
  iEye.GetCoord(eye);
  if (iSurface)
    CreateModel();
  shared->reference_surface = Duplicate(iSurface);
}

KOREdtReflectionLine::KOREdtReflectionLine(KOREnergyDeformableSurface* iModel, KORMathPoint& iEye)
  : shared(std::make_shared<Shared>())
{
  iEye.GetCoord(eye);
  shared->model = iModel;
  surface = iModel ? static_cast<KORNurbsSurface*>(iModel->GetGeometry()) : nullptr;
  shared->reference_surface = Duplicate(surface);
}

KOREdtReflectionLine::KOREdtReflectionLine(const KOREdtReflectionLine& iOther) = default;
KOREdtReflectionLine& KOREdtReflectionLine::operator=(const KOREdtReflectionLine& iOther) = default;
KOREdtReflectionLine::~KOREdtReflectionLine() = default;

KOREnergyDeformableSurface* KOREdtReflectionLine::GetModel() const { return shared->model; }

void KOREdtReflectionLine::SetReferenceShape(int iFlag) { use_reference_shape = iFlag; }

int KOREdtReflectionLine::Solve() { return shared->model ? shared->model->Solve() : 1; }

void KOREdtReflectionLine::CreateModel()
{
  shared->owns_model = 1;
  shared->model = new KOREnergyDeformableSurface(surface);
  KORGeoFactory* geoFactory = surface->GetContainer();
  const int isos[4][2] = {{1, 0}, {1, 1}, {2, 0}, {2, 1}};
  for (const auto& edge : isos)
  {
    KORPNurbs* curve = CreatePNurbs(edge[0], edge[1]);
    auto* cstrn = static_cast<KOREdtCstrnCrvSur*>(shared->model->CreateConstraint(KOREdtCstrnCrvSurType));
    if (!curve || !cstrn)
      continue;
    cstrn->SetCurve(curve);
    cstrn->ConstrainPosition();
    cstrn->SetActivity(1);
    // The constraint keeps its own copy of the curve.
    geoFactory->Remove(curve, KORITOVContainer::KORRemoveObjectOnly);
  }
}

KORPNurbs* KOREdtReflectionLine::CreatePNurbs(int iIso, int iSide)
{
  return KOREdtCreateBorderPNurbs(surface, iIso, iSide);
}

KORNurbsSurface* KOREdtReflectionLine::Duplicate(KORNurbsSurface* iSurface)
{
  KORGeoFactory* geoFactory = iSurface ? iSurface->GetContainer() : nullptr;
  if (!geoFactory)
    return nullptr;
  KORCloneManager manager(geoFactory, KORCloneManager::KORCloneDuplicateAll);
  manager.Add(iSurface, nullptr);
  manager.Run();
  return static_cast<KORNurbsSurface*>(manager.ReadImage(iSurface));
}

ConstrainedSetOfSurParams* KOREdtReflectionLine::GetCSSP(KORPCurve* iCurve) const
{
  for (ConstrainedSetOfSurParams* set : shared->csets)
  {
    if (set->pcurve && set->pcurve == iCurve)
      return set;
  }
  return nullptr;
}

ConstrainedSetOfSurParams* KOREdtReflectionLine::GetCSSP(KORSetOfSurParams* iPoints) const
{
  for (ConstrainedSetOfSurParams* set : shared->csets)
  {
    if (!set->pcurve && set->params == iPoints)
      return set;
  }
  return nullptr;
}

ConstrainedSetOfSurParams* KOREdtReflectionLine::AddSet(KORPCurve* iCurve, KORSetOfSurParams* iPoints, double iGain,
                                                        KORLine* iNeon)
{
  if (!iNeon)
  {
    reflectionTraceLine("ERROR ERROR ERROR in KOREdtReflectionLine::Constrain(), iNeon must be valued for a new "
                        "KORSetOfSurParams");
    return nullptr;
  }
  if (!std::isfinite(iGain))
    return nullptr;
  if (!factory)
    factory = iNeon->GetContainer();
  auto* set = new ConstrainedSetOfSurParams(iCurve, iPoints, iCurve ? 1 : 0, shared->model, iNeon, iGain);
  shared->csets.Append(set);
  return set;
}

void KOREdtReflectionLine::Refresh(ConstrainedSetOfSurParams* ioSet, double iGain, KORLine* iNeon)
{
  if (iNeon)
    ioSet->neon = iNeon;
  if (iGain > 0.0 && std::isfinite(iGain))
    ioSet->gain = iGain;
  RemoveSprings(ioSet);
}

int KOREdtReflectionLine::Constrain(KORPCurve* iCurve, KORCrvLimits& iLimits, double iGain, KORLine* iNeon)
{
  if (!iCurve || !shared->model)
    return 1;
  ConstrainedSetOfSurParams* set = GetCSSP(iCurve);
  if (set)
    Refresh(set, iGain, iNeon);
  else if (!(set = AddSet(iCurve, nullptr, iGain, iNeon)))
    return 1;
  Discretize(set, iLimits);
  return ConstrainNormals(set);
}

int KOREdtReflectionLine::Constrain(KORSetOfSurParams* iPoints, double iGain, KORLine* iNeon)
{
  if (!iPoints || !shared->model)
    return 1;
  ConstrainedSetOfSurParams* set = GetCSSP(iPoints);
  if (set)
    Refresh(set, iGain, iNeon);
  else if (!(set = AddSet(nullptr, iPoints, iGain, iNeon)))
    return 1;
  return ConstrainNormals(set);
}

void KOREdtReflectionLine::Discretize(ConstrainedSetOfSurParams* ioSet, KORCrvLimits& iLimits)
{
  if (!ioSet->params)
    ioSet->params = new KORSetOfSurParams(surface->GetParamReference(), kReflectionSampleCount);
  ioSet->params->SetNumberOfPoints(kReflectionSampleCount);
  const double step = 1.0 / (kReflectionSampleCount - 1);
  for (int i = 0; i < kReflectionSampleCount; ++i)
  {
    const double ratio = std::min(i * step, 1.0);
    const KORCrvParam param(ratio, iLimits);
    KORSurParam uv;
    ioSet->pcurve->EvalUV(param, KORCrvEvalCommand::EvalPoint, &uv, nullptr, nullptr, nullptr);
    ioSet->params->SetPoint(i, uv);
  }
}

int KOREdtReflectionLine::ConstrainNormals(ConstrainedSetOfSurParams* ioSet)
{
  const long count = ioSet->params->GetNumberOfPoints();
  for (long i = 0; i < count; ++i)
  {
    KORSurParam param;
    ioSet->params->GetPoint(i, param);
    const int result = AttractNormal(param, ioSet);
    if (result != 0)
      return result;
  }
  return 0;
}

int KOREdtReflectionLine::AttractNormal(KORSurParam& iParam, ConstrainedSetOfSurParams* ioSet)
{
  KORMathDirection normal;
  const int result = ComputeNewNormal(iParam, ioSet->neon, normal);
  if (result != 0)
    return result;
  auto* spring = static_cast<KOREdtLoadSurVectSpr*>(shared->model->CreateLoad(KOREdtLoadSurVectSprType));
  if (!spring)
    return 1;
  ioSet->components.Append(spring);
  KORMathVector target(normal);
  spring->SetParamAndTarget(iParam, static_cast<KOREdtLoadSurVectSpr::Behavior>(0), &target);
  spring->SetGain(ioSet->gain);
  spring->SetActivity(1);
  return 0;
}

int KOREdtReflectionLine::ComputeNewNormal(KORSurParam& iParam, KORLine* iNeon, KORMathDirection& oNormal)
{
  const KORNurbsSurface* evaluated = use_reference_shape == 1 && shared->reference_surface
                                       ? shared->reference_surface
                                       : surface;
  KORMathPoint point;
  evaluated->EvalPoint(iParam, point);
  KORMathDirection normal;
  evaluated->EvalNormal(iParam, normal);
  KORMathPoint onNeon;
  if (ComputePointOnNeon(point, normal, iNeon, onNeon) != 0)
    return 1;
  KORMathVector toEye, toNeon;
  const KORMathPoint eyePoint(eye[0], eye[1], eye[2]);
  // An eye or a light on the point itself, or opposite directions, leave no bisector.
  if (!reflectionUnitTowards(point, eyePoint, toEye) || !reflectionUnitTowards(point, onNeon, toNeon))
    return 1;
  KORMathVector bisector = 0.5 * (toEye + toNeon);
  if (!(bisector.Norm() > 0.0))
    return 1;
  oNormal = KORMathDirection(bisector);
  if (oNormal * normal < 0.0)
    oNormal = -oNormal;
  return 0;
}

int KOREdtReflectionLine::ComputePointOnNeon(const KORMathPoint& iPoint, const KORMathDirection& iNormal,
                                             KORLine* iNeon, KORMathPoint& oOnNeon)
{
  const KORMathPoint eyePoint(eye[0], eye[1], eye[2]);
  const KORMathPoint alongNormal = iPoint + iNormal;
  // Three points in a line (the eye on the normal, to rounding) make no plane of incidence.
  const KORMathVector toEye = eyePoint - iPoint;
  const KORMathVector planeNormal = toEye ^ (alongNormal - iPoint);
  const bool flat = !(planeNormal.Norm() > kReflectionSineTolerance * toEye.Norm());
  if (!factory || !iNeon || !reflectionIsFinite(planeNormal) || flat)
  {
    reflectionTraceLine("ERROR in KOREdtReflectionLine::ComputePointOnNeon, no intersection found");
    return 1;
  }
  KORPlane* plane = factory->CreatePlane(iPoint, eyePoint, alongNormal);
  KORIntersectionCrvSur* intersection = CreateIntersection(factory, iNeon, plane);
  int result = 1;
  if (intersection && intersection->NextPoint())
  {
    KORCartesianPoint* found = intersection->GetCartesianPoint();
    found->GetMathPoint(oOnNeon);
    factory->Remove(found, KORITOVContainer::KORRemoveObjectOnly);
    result = 0;
  }
  Remove(intersection);
  factory->Remove(plane, KORITOVContainer::KORRemoveObjectOnly);
  if (result != 0)
    reflectionTraceLine("ERROR in KOREdtReflectionLine::ComputePointOnNeon, no intersection found");
  return result;
}

void KOREdtReflectionLine::RemoveSprings(ConstrainedSetOfSurParams* ioSet)
{
  for (KOREnergyDeformableComponent* spring : ioSet->components)
    shared->model->RemoveComponent(spring);
  ioSet->components.RemoveAll();
}

void KOREdtReflectionLine::ReleaseSet(ConstrainedSetOfSurParams* ioSet)
{
  RemoveSprings(ioSet);
  shared->csets.RemoveValue(ioSet);
  delete ioSet;
}

void KOREdtReflectionLine::ReleaseOrReport(ConstrainedSetOfSurParams* ioSet, const char* iUnknown)
{
  if (!ioSet)
  {
    reflectionTraceLine(iUnknown);
    return;
  }
  ReleaseSet(ioSet);
}

void KOREdtReflectionLine::Release(KORPCurve* iCurve)
{
  ReleaseOrReport(iCurve ? GetCSSP(iCurve) : nullptr,
                  "ERROR ERROR ERROR in KOREdtReflectionLine::Release(), unknown KORPCurve");
}

void KOREdtReflectionLine::Release(KORSetOfSurParams* iPoints)
{
  ReleaseOrReport(iPoints ? GetCSSP(iPoints) : nullptr,
                  "ERROR ERROR ERROR in KOREdtReflectionLine::Release(), unknown KORSetOfSurParams");
}
