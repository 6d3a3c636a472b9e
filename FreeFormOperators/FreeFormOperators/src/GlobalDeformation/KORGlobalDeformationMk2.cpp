#include "KORGlobalDeformationMk2.h"

#include "KORFrFOpeInputError.h"
#include "KORGSDBase.h"
#include "KORGSDOneObj.h"

KORGlobalDeformationMk2::~KORGlobalDeformationMk2() = default;

void KORGlobalDeformationMk2::CheckInputs(const char* iWho, bool iFactoryMissing, long iGuideCount,
                                          KORNurbsSurface** iGuides, long iCount, KORGeometry** iObjects)
{
  if (iFactoryMissing)
    KORFrFRaise(0x20003, __FILE__, __LINE__, iWho, "KORGeoFactory");
  if (iCount < 0 || (iCount > 0 && iObjects == nullptr))
    KORFrFRaise(0x20003, __FILE__, __LINE__, iWho, "KORGeometry");
  for (long i = 0; i < iCount; ++i)
    if (iObjects[i] == nullptr)
      KORFrFRaise(0x20003, __FILE__, __LINE__, iWho, "KORGeometry");
  if (iGuideCount != 1 && iGuideCount != 2)
    return;
  if (iGuides == nullptr)
    KORFrFRaise(0x20003, __FILE__, __LINE__, iWho, "KORNurbsSurface");
  for (long i = 0; i < iGuideCount; ++i)
    if (iGuides[i] == nullptr)
      KORFrFRaise(0x20003, __FILE__, __LINE__, iWho, "KORNurbsSurface");
}

void KORGlobalDeformationMk2::Assemble(KORGSDBase* iAnalysis, KORGSDBase* iSynthesis, long iGuideCount,
                                       KORNurbsSurface** iGuides, long iCount, KORGeometry** iObjects, long iKeep)
{
  _analysis.reset(iAnalysis);
  _synthesis.reset(iSynthesis);
  _synthesisArray[0] = iSynthesis;
  _analysis->SetStore(1);
  if (iGuideCount == 1 && iKeep != 0)
  {
    // The reference's own base surface plays the second guide; the geometry on the first stays.
    _analysis->SetTwoGuideSurfButUseKuv0ForSurII(iGuides[0]);
    _synthesis->SetTwoGuideSurfButUseKuv0ForSurII(iGuides[0]);
    _synthesis->SetKeepAtSurI(1);
  }
  else if (iGuideCount == 1)
  {
    _analysis->SetOneGuideSurf(iGuides[0]);
    _synthesis->SetOneGuideSurf(iGuides[0]);
  }
  else if (iGuideCount == 2)
  {
    _analysis->SetTwoGuideSurf(iGuides[0], iGuides[1]);
    _synthesis->SetTwoGuideSurf(iGuides[0], iGuides[1]);
    if (iKeep != 0)
      _synthesis->SetKeepAtSurI(1);
  }
  _objects.assign(iObjects, iObjects + iCount);
  _deformers.reserve(static_cast<std::size_t>(iCount));
  for (long i = 0; i < iCount; ++i)
    _deformers.push_back(std::make_unique<KORGSDOneObj>(_analysis.get(), 1, _synthesisArray, iObjects[i], 0));
}

void KORGlobalDeformationMk2::RunDeformers()
{
  _diagnostic = 1;
  for (const std::unique_ptr<KORGSDOneObj>& deformer : _deformers)
  {
    const long rebuilt = deformer->Run();
    double error = 0.;
    long analysisFailures = 0;
    long synthesisFailures = 0;
    deformer->Diagnosis(error, analysisFailures, synthesisFailures);
    if (rebuilt == 0 || synthesisFailures != 0)
      _diagnostic = 0;
  }
}
