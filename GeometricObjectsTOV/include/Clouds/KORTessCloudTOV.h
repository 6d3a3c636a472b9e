#ifndef KORTessCloudTOV_h
#define KORTessCloudTOV_h

#include "KORTessClayTOV.h"

class KORCloud;

inline constexpr KORTOVClassConstants KORTessCloudTOVConstants{"KORTessCloudTOV", 40, 0x0C100003u, 75};

// A tessellation over an older cloud (persistent type 40).
class KORTessCloudTOV : public KORTessClayTOV
{
  KORDeclareTOVClass

public:
  KORTessCloudTOV();
  ~KORTessCloudTOV() override;
  KORTessCloudTOV(const KORTessCloudTOV&) = delete;
  KORTessCloudTOV& operator=(const KORTessCloudTOV&) = delete;

  void Set(KORCloud* iReference, long iNbPrimitives, const long* iPrimitives, const long* iNeighbours,
           const unsigned long* iActivity, short iModified);
  // No primitive is sorted by box: always null.
  long* GetPrimitivesInABox(long iBox) const override;

  int GetType() const override;
  long GetSize() const override;
  KORITOVObject* Clone(KORCloneManager& iManager) const override;
  void Move3D(KORTransfoManager& iManager) override;
  void Dump(KORTOVOutput& oOutput) const override;
  void Stream(KORTOVStream& ioStream) const override;
  void UnStream(KORTOVStream& ioStream) override;
};

#endif
