#ifndef KORLawObjectFace_h
#define KORLawObjectFace_h

#include "KORLawTOV.h"
#include "TIE_KORITOVObject.h"

// The face a law shows as a modeler object (KORITOVObject), which its own interface (KORLaw) is not:
// what the clone manager and links to a law hold. The law owns the face (its count of 1) and the face
// holds no reference on the law, so that neither keeps the other alive; what holders take on the face
// goes to the law, as on any interface.
class KORLawObjectFace final : public TIEKORITOVObject<KORLawTOV>
{
public:
  explicit KORLawObjectFace(KORLawTOV* iLaw) : TIEKORITOVObject<KORLawTOV>(iLaw) { iLaw->Release(); }
  ~KORLawObjectFace() override { _typedImpl = nullptr; }
  KORLawObjectFace(const KORLawObjectFace&) = delete;
  KORLawObjectFace& operator=(const KORLawObjectFace&) = delete;

  ULONG Release() override
  {
    if (_count <= 1)
      return BaseRelease();
    // The law may end with this release, and the face with it: nothing of the face is read after.
    const ULONG left = --_count;
    _impl->Release();
    return left;
  }
};

#endif
