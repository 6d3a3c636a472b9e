#include "KORGlobalDeformationCrvSurMk2.h"

#include "KORFrFOpeInputError.h"
#include "KORGSDCrvSur.h"

namespace
{
constexpr const char* kGSDCrvSurName = "KORGlobalDeformationCrvSurMk2";
// Samples of the curve's arc-length table.
constexpr long kGSDCrvSurSamples = 1000;
} // namespace

KORGlobalDeformationCrvSurMk2::KORGlobalDeformationCrvSurMk2(KORGeoFactory* iFactory, KORNurbsCurve* iSourceCurve,
                                                             KORNurbsSurface* iSourceSurface,
                                                             KORNurbsCurve* iTargetCurve,
                                                             KORNurbsSurface* iTargetSurface, long iCount,
                                                             KORGeometry** iObjects)
    : KORGlobalDeformationCrvSurMk2(iFactory, iSourceCurve, iSourceSurface, iTargetCurve, iTargetSurface, 0, nullptr,
                                    iCount, iObjects, 0)
{
}

KORGlobalDeformationCrvSurMk2::KORGlobalDeformationCrvSurMk2(KORGeoFactory* iFactory, KORNurbsCurve* iSourceCurve,
                                                             KORNurbsSurface* iSourceSurface,
                                                             KORNurbsCurve* iTargetCurve,
                                                             KORNurbsSurface* iTargetSurface, long iGuideCount,
                                                             KORNurbsSurface** iGuides, long iCount,
                                                             KORGeometry** iObjects, long iKeep)
    : _target(iTargetCurve)
{
  CheckInputs(kGSDCrvSurName, iFactory == nullptr, iGuideCount, iGuides, iCount, iObjects);
  if (iSourceCurve == nullptr || iTargetCurve == nullptr)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kGSDCrvSurName, "KORNurbsCurve");
  if (iSourceSurface == nullptr || iTargetSurface == nullptr)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kGSDCrvSurName, "KORNurbsSurface");
  auto analysis = std::make_unique<KORGSDCrvSur>(iFactory, iSourceCurve, iSourceSurface, kGSDCrvSurSamples, 0.);
  auto synthesis = std::make_unique<KORGSDCrvSur>(iFactory, iTargetCurve, iTargetSurface, kGSDCrvSurSamples, 0.);
  Assemble(analysis.release(), synthesis.release(), iGuideCount, iGuides, iCount, iObjects, iKeep);
}

void KORGlobalDeformationCrvSurMk2::Run()
{
  static_cast<KORGSDCrvSur*>(_synthesis.get())->SetOtherCurve(_target);
  RunDeformers();
}
