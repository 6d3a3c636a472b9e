#include "KORExtruderByMatrix.h"

#include "Extruders/KORExtruderGeometry.h"
#include "KORCrvLimits.h"
#include "KOREdgeCurve.h"
#include "KORGeoFactory.h"
#include "KORGeoThrow.h"
#include "KORMacroPoint.h"
#include "KORMathTransformation.h"
#include "KORMathTransformation1D.h"
#include "KORMathTransformation2D.h"
#include "KORPCurve.h"
#include "KORPlane.h"
#include "KORPoint.h"
#include "KORPointOnEdgeCurve.h"
#include "KORSetOfCrvParams.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurface.h"
#include "KORTransfoManager.h"

KORExtruderByMatrix::KORExtruderByMatrix(KORGeoFactory* iFactory) : KORExtruder(iFactory) {}

KORExtruderByMatrix::~KORExtruderByMatrix() = default;

void KORExtruderByMatrix::KeepExistingSurfaces(
  KORIsoParameter (KORSurface::*iDirections)() const,
  const std::function<bool(const KORSurface*, KORIsoParameter, const KORSurParam&)>& iKeeps)
{
  KORListPtrKORSurface* existing = GetExistingSurfaces();
  for (int i = existing ? existing->Size() : 0; i >= 1; --i)
  {
    KORSurface* surface = (*existing)[i];
    if (!surface || surface->IsATypeOf(KORSurfaceTypeCode::Plane))
      continue;
    KORSurLimits limits;
    surface->GetLimits(limits);
    const KORSurParam middle(0.5, 0.5, limits);
    const KORIsoParameter directions = (surface->*iDirections)();
    bool kept = false;
    for (KORIsoParameter iso : {KORIsoParameterU, KORIsoParameterV})
      kept = kept || ((directions & iso) && surface->HasMathCurve(iso, middle) && iKeeps(surface, iso, middle));
    if (!kept)
      existing->RemovePosition(i);
  }
}

void KORExtruderByMatrix::WriteBackParallelSurface(int iColumn, int iRow, KORSurface* iSurface, short iLinear,
                                                   short iProfileSense, short iCenterSense, short iSwap)
{
  SetResult(iColumn, iRow, iSurface);
  if (iLinear)
  {
    SetParametrizationToLinear(iColumn, iRow, iProfileSense, iCenterSense, static_cast<unsigned char>(iSwap));
    return;
  }
  SetParametrizationToNotRegular(iColumn, iRow);
  if ((iProfileSense * iCenterSense < 0) != (iSwap != 0))
    SetOrientationToChanged(iColumn, iRow);
}

KORTransfoManager* KORExtruderByMatrix::GetTransfoManager(KORPoint* iCenterPoint,
                                                          KORMathTransformation& oTransformation)
{
  for (const auto& [point, manager] : _transformed)
  {
    if (point != iCenterPoint)
      continue;
    KORMathTransformation* kept = nullptr;
    manager->GetMathTransformation(kept);
    if (kept)
      oTransformation = *kept;
    return manager;
  }
  GetTransformation(iCenterPoint, oTransformation);
  _managers.push_back(
    std::make_unique<KORTransfoManager>(oTransformation, GetFactory(), KORTransfoManager::KORTransfoShareInvariant));
  KORTransfoManager* manager = _managers.back().get();
  _transformed.emplace_back(iCenterPoint, manager);
  // The points of a macro point share its manager.
  if (auto* macro = KORGeometryAs<KORMacroPoint>(iCenterPoint, KORCurveTypeCode::MacroPoint))
  {
    for (KORPoint* point = macro->Next(nullptr); point; point = macro->Next(point))
      _transformed.emplace_back(point, manager);
  }
  return manager;
}

void KORExtruderByMatrix::CreateTopSurfaces(KORListPtrKORSurface& iProfileSurfaces,
                                            KORListPtrKORMacroPoint& iCenterPoints)
{
  KORListPtrKORSurface* existing = GetExistingSurfaces();
  for (int i = 1; i <= iCenterPoints.Size(); ++i)
  {
    KORMathTransformation transformation;
    KORTransfoManager* manager = GetTransfoManager(iCenterPoints[i], transformation);
    for (KORSurface* face : iProfileSurfaces)
    {
      KORSurface* image = nullptr;
      for (int k = 1; existing && !image && k <= existing->Size(); ++k)
      {
        if ((*existing)[k] && face->IsConfused(transformation, (*existing)[k], nullptr))
          image = (*existing)[k];
      }
      if (!image && face->IsConfused(transformation, face, nullptr))
        image = face;
      manager->Add(face, image);
    }
    manager->Run();
    for (int j = 1; j <= iProfileSurfaces.Size(); ++j)
    {
      KORSurface* image = nullptr;
      KORMathTransformation2D* mapping = nullptr;
      manager->ComputeUV(iProfileSurfaces[j], image, mapping);
      SetResult(j, i, image);
      if (mapping && mapping->Determinant() < 0.)
        SetOrientationToChanged(j, i);
    }
  }
}

void KORExtruderByMatrix::CreatePCurvesOnTop(KORListPtrKORPCurve& iProfilePCurves, KORListPtrKORCrvLimits& iLimits,
                                             KORListPtrKORSurface& iTopSurfaces,
                                             KORListPtrKORMacroPoint& iCenterPoints)
{
  const int count = iProfilePCurves.Size();
  for (int i = 1; i <= iCenterPoints.Size(); ++i)
  {
    KORMathTransformation transformation;
    KORTransfoManager* manager = GetTransfoManager(iCenterPoints[i], transformation);
    for (int j = 1; j <= count; ++j)
    {
      KORPCurve* pcurve = iProfilePCurves[j];
      KORCurve* image = nullptr;
      KORMathTransformation1D mapping;
      // A p-curve on a face left in place by the move is its own image when it is.
      if (pcurve->GetSurface() == iTopSurfaces[(i - 1) * count + j] &&
          pcurve->IsConfused(transformation, pcurve, &mapping) && iLimits[j])
      {
        KORCrvLimits mapped;
        iLimits[j]->ApplyTransformation1D(mapping, mapped);
        KORCrvLimits maximal;
        pcurve->GetMaxLimits(maximal);
        if (maximal.IsContaining(mapped))
          image = pcurve;
      }
      manager->Add(pcurve, image);
    }
    manager->Run();
    for (int j = 1; j <= count; ++j)
    {
      KORCurve* image = nullptr;
      KORMathTransformation1D* mapping = nullptr;
      manager->ComputeW(iProfilePCurves[j], image, mapping);
      SetResult(j, i, image);
      SetParametrization(j, i,
                         std::make_unique<KORMathTransformation1D>(mapping ? *mapping : KORMathTransformation1D(1., 0.)));
    }
  }
}

void KORExtruderByMatrix::CreateMeridianPCurves(KOREdgeCurve* iProfile, KORCrvLimits*,
                                                KORListPtrKORPointOnEdgeCurve& iCenterPoints, KORSurface* iPlane)
{
  KORGeoFactory* factory = GetFactory();
  for (int i = 1; i <= iCenterPoints.Size(); ++i)
  {
    KORMathTransformation transformation;
    KORTransfoManager* manager = GetTransfoManager(iCenterPoints[i], transformation);
    manager->Add(iProfile, iProfile->IsConfused(transformation, iProfile, nullptr) ? iProfile : nullptr);
    manager->Run();
    KORCurve* image = nullptr;
    KORMathTransformation1D* mapping = nullptr;
    manager->ComputeW(iProfile, image, mapping);
    if (!image)
      continue;
    // The image is a temporary: it leaves the factory on every exit unless it is the profile itself.
    struct Temporary
    {
      KORGeoFactory* factory;
      KORCurve* curve;
      ~Temporary()
      {
        if (curve)
          factory->Remove(curve, KORITOVContainer::KORRemoveObjectOnly);
      }
    } temporary{factory, image != iProfile ? image : nullptr};
    KORCrvLimits limits;
    image->GetLimits(limits);
    KORCrvParam low;
    KORCrvParam high;
    limits.GetExtremities(low, high);
    KORSetOfCrvParams ends(2, low);
    ends.SetPoint(1, high);
    KORSetOfCrvParams projected;
    const KORSurface* representative = iPlane ? iPlane->GetGeometricRep() : nullptr;
    auto* plane = representative ? KORGeometryAs<KORPlane>(const_cast<KORSurface*>(representative),
                                                           KORSurfaceTypeCode::Plane)
                                 : nullptr;
    if (!plane)
      KORGeoThrowInternalError(0x20002, "Extruded Plane");
    KORPCurve* pcurve = nullptr;
    if (image->CreateProjection(plane, pcurve, &ends, &projected) != KORCurve::KORProjectionDone || !pcurve)
      continue;
    pcurve->SetSurface(iPlane);
    SetResult(1, i, pcurve);
    KORCrvParam q0;
    KORCrvParam q1;
    projected.GetPoint(0, q0);
    projected.GetPoint(1, q1);
    const KORMathTransformation1D onPlane(low.GetParam(), q0.GetParam(), high.GetParam(), q1.GetParam());
    SetParametrization(1, i, std::make_unique<KORMathTransformation1D>(mapping ? onPlane * *mapping : onPlane));
  }
}
