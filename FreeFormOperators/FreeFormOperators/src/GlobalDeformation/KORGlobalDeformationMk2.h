#ifndef KORGlobalDeformationMk2_h
#define KORGlobalDeformationMk2_h

#include "KORGSDBase.h"
#include "KORGSDOneObj.h"
#include "KORGlobalDeformation.h"

#include <memory>
#include <vector>

// The common part of the three deformation kinds: the two references, one deformer per object and the
// diagnostic. A kind builds its references, then calls Assemble; its Run aims the synthesis at the
// target and calls RunDeformers.
class KORGlobalDeformationMk2 : public KORGlobalDeformation
{
public:
  ~KORGlobalDeformationMk2() override;
  long GetDiagnostic() override = 0;

protected:
  KORGlobalDeformationMk2() = default;
  KORGlobalDeformationMk2(const KORGlobalDeformationMk2&) = delete;
  KORGlobalDeformationMk2& operator=(const KORGlobalDeformationMk2&) = delete;

  // Raises 0x20003 naming iWho for a null factory (iFactoryMissing), a null object or a guide surface
  // that the guide count asks for and that is missing. Checked before anything is built.
  static void CheckInputs(const char* iWho, bool iFactoryMissing, long iGuideCount, KORNurbsSurface** iGuides,
                          long iCount, KORGeometry** iObjects);
  // Takes the two references over, applies the guide surfaces and the keep flag, and makes one
  // deformer per object.
  void Assemble(KORGSDBase* iAnalysis, KORGSDBase* iSynthesis, long iGuideCount,
                KORNurbsSurface** iGuides, long iCount, KORGeometry** iObjects, long iKeep);
  // Runs every deformer; the diagnostic is 0 when one of them fails or moves a grid point by a failed
  // synthesis.
  void RunDeformers();

  // The objects, copied from the caller's array (the surface forms of the creators pass a converted one).
  std::vector<KORGeometry*> _objects;
  long _diagnostic = 0;
  std::unique_ptr<KORGSDBase> _analysis;
  KORGSDBase* _synthesisArray[1] = {nullptr};
  std::unique_ptr<KORGSDBase> _synthesis;
  std::vector<std::unique_ptr<KORGSDOneObj>> _deformers;
};

#endif
