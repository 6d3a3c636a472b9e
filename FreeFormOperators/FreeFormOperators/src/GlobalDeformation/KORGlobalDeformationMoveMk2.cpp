#include "KORGlobalDeformationMoveMk2.h"

#include "KORFrFOpeInputError.h"
#include "KORGSDAxis.h"

namespace
{
constexpr const char* kGSDMoveName = "KORGlobalDeformationMoveMk2";

void GSDCheckAxes(const KORMathAxis* iSource, const KORMathAxis* iTarget)
{
  if (iSource == nullptr || iTarget == nullptr)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kGSDMoveName, "KORMathAxis");
}
} // namespace

KORGlobalDeformationMoveMk2::KORGlobalDeformationMoveMk2(KORGeoFactory* iFactory, KORMathAxis* iSource,
                                                         KORMathAxis* iTarget, long iCount, KORGeometry** iObjects)
    : KORGlobalDeformationMoveMk2(iFactory, iSource, iTarget, 0, nullptr, iCount, iObjects, 0)
{
}

KORGlobalDeformationMoveMk2::KORGlobalDeformationMoveMk2(KORGeoFactory* iFactory, KORMathAxis* iSource,
                                                         KORMathAxis* iTarget, long iGuideCount,
                                                         KORNurbsSurface** iGuides, long iCount,
                                                         KORGeometry** iObjects, long iKeep)
    : _target(iTarget)
{
  CheckInputs(kGSDMoveName, iFactory == nullptr, iGuideCount, iGuides, iCount, iObjects);
  GSDCheckAxes(iSource, iTarget);
  auto analysis = std::make_unique<KORGSDAxis>(iFactory, iSource);
  auto synthesis = std::make_unique<KORGSDAxis>(iFactory, iTarget);
  Assemble(analysis.release(), synthesis.release(), iGuideCount, iGuides, iCount, iObjects, iKeep);
}

void KORGlobalDeformationMoveMk2::Run()
{
  static_cast<KORGSDAxis*>(_synthesis.get())->SetOtherAxis(_target);
  RunDeformers();
}
