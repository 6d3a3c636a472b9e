#include "KORBreakNurbsSurface2Mk2.h"
#include "KORBreakNurbsSurface4Mk2.h"
#include "KORSegmentSurfaceMk2.h"

#include "KORFrFOpeInputError.h"
#include "KORNurbsSurface.h"
#include "KORPCurve.h"
#include "KORPLine.h"
#include "KORPointOnSurface.h"
#include "Support/KORFrFRunAtCreation.h"

#include <new>

namespace
{
constexpr const char* kBreakSurfaceName = "KORBreakSurface";

// The input first, then the factory.
void BreakSurfaceRequireInputs(const void* iInput, const char* iInputType, const KORGeoFactory* iFactory)
{
  if (!iInput)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kBreakSurfaceName, iInputType);
  if (!iFactory)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kBreakSurfaceName, "KORGeoFactory");
}

void BreakSurfaceRequireNurbs(const KORSurface* iSupport)
{
  const auto* nurbs = dynamic_cast<const KORNurbsSurface*>(iSupport);
  if (!nurbs || !nurbs->GetKnotVectorU() || !nurbs->GetKnotVectorV())
    KORFrFRaise(0x20003, __FILE__, __LINE__, kBreakSurfaceName, "KORNurbsSurface");
}

template <class Make>
KORBreakSurface* BreakSurfaceMake(Make&& iMake, KORSkillValue iSkill)
{
  KORBreakSurface* created = nullptr;
  try
  {
    created = iMake();
  }
  catch (const std::bad_alloc&)
  {
    KORFrFRaise(0x20002, __FILE__, __LINE__, kBreakSurfaceName);
  }
  return KORFrFRunAtCreation(created, iSkill);
}

// The iso-line break for an iso p-line, null for another p-line, else the segmentation along the chain.
KORBreakSurface* BreakSurfaceAlong(KORGeoFactory* iFactory, const std::vector<KORPCurve*>& iCurves,
                                   KORSkillValue iSkill)
{
  if (iCurves.size() == 1)
    if (auto* line = dynamic_cast<KORPLine*>(iCurves.front()))
    {
      const KORIsoParameter kind = line->IsIsoParametric();
      if (kind != KORIsoParameterU && kind != KORIsoParameterV)
        return nullptr;
      return BreakSurfaceMake([&] { return new KORBreakNurbsSurface2Mk2(iFactory, line); }, iSkill);
    }
  return BreakSurfaceMake([&] { return new KORSegmentSurfaceMk2(iFactory, iCurves); }, iSkill);
}
} // namespace

KORBreakSurface* CreateBreakSurface(KORGeoFactory* iFactory, KORPCurve* iCurve, KORSkillValue iSkill)
{
  BreakSurfaceRequireInputs(iCurve, "KORPCurve", iFactory);
  BreakSurfaceRequireNurbs(iCurve->GetSurface());
  return BreakSurfaceAlong(iFactory, {iCurve}, iSkill);
}

KORBreakSurface* CreateBreakSurface(KORGeoFactory* iFactory, KORListPtrKORPCurve& iCurves, KORSkillValue iSkill)
{
  if (!iFactory)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kBreakSurfaceName, "KORGeoFactory");
  if (iCurves.Size() == 0)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kBreakSurfaceName, "Pas de Pcurves!!");
  std::vector<KORPCurve*> curves;
  for (int rank = 1; rank <= iCurves.Size(); ++rank)
  {
    if (!iCurves[rank])
      KORFrFRaise(0x20003, __FILE__, __LINE__, kBreakSurfaceName, "KORPCurve");
    curves.push_back(iCurves[rank]);
  }
  BreakSurfaceRequireNurbs(curves.front()->GetSurface());
  // A chain is cut on one surface.
  for (const KORPCurve* curve : curves)
    if (curve->GetSurface() != curves.front()->GetSurface())
      KORFrFRaise(0x20003, __FILE__, __LINE__, kBreakSurfaceName, "KORNurbsSurface");
  return BreakSurfaceAlong(iFactory, curves, iSkill);
}

KORBreakSurface* CreateBreakSurface(KORGeoFactory* iFactory, KORPointOnSurface* iPoint, KORSkillValue iSkill)
{
  BreakSurfaceRequireInputs(iPoint, "KORPointOnSurface", iFactory);
  BreakSurfaceRequireNurbs(iPoint->GetSurface());
  return BreakSurfaceMake([&] { return new KORBreakNurbsSurface4Mk2(iFactory, iPoint); }, iSkill);
}

void Remove(KORBreakSurface*& ioOperator)
{
  delete ioOperator;
  ioOperator = nullptr;
}
