#include "KORGlobalDeformationSurSurMk2.h"

#include "KORFrFOpeInputError.h"
#include "KORGSDPatch.h"

namespace
{
constexpr const char* kGSDSurSurName = "KORGlobalDeformationSurSurMk2";
} // namespace

KORGlobalDeformationSurSurMk2::KORGlobalDeformationSurSurMk2(KORGeoFactory* iFactory, KORNurbsSurface* iSource,
                                                             KORNurbsSurface* iTarget, long iCount,
                                                             KORGeometry** iObjects)
    : KORGlobalDeformationSurSurMk2(iFactory, iSource, iTarget, 0, nullptr, iCount, iObjects, 0)
{
}

KORGlobalDeformationSurSurMk2::KORGlobalDeformationSurSurMk2(KORGeoFactory* iFactory, KORNurbsSurface* iSource,
                                                             KORNurbsSurface* iTarget, long iGuideCount,
                                                             KORNurbsSurface** iGuides, long iCount,
                                                             KORGeometry** iObjects, long iKeep)
    : _target(iTarget)
{
  CheckInputs(kGSDSurSurName, iFactory == nullptr, iGuideCount, iGuides, iCount, iObjects);
  if (iSource == nullptr || iTarget == nullptr)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kGSDSurSurName, "KORNurbsSurface");
  auto analysis = std::make_unique<KORGSDPatch>(iFactory, iSource);
  auto synthesis = std::make_unique<KORGSDPatch>(iFactory, iTarget);
  Assemble(analysis.release(), synthesis.release(), iGuideCount, iGuides, iCount, iObjects, iKeep);
}

void KORGlobalDeformationSurSurMk2::Run()
{
  static_cast<KORGSDPatch*>(_synthesis.get())->SetOtherSurface(_target);
  RunDeformers();
}
