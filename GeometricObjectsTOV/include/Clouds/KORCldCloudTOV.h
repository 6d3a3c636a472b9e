#ifndef KORCldCloudTOV_h
#define KORCldCloudTOV_h

#include "KORCldUniCellTOV.h"

inline constexpr KORTOVClassConstants KORCldCloudTOVConstants{"KORCldCloudTOV", 402, 0x0D121106u, 75};

// An unorganised cloud cell (persistent type 402) on a cloud geometry.
class KORCldCloudTOV : public KORCldUniCellTOV
{
  KORDeclareTOVClass

public:
  KORCldCloudTOV();
  ~KORCldCloudTOV() override;
  KORCldCloudTOV(const KORCldCloudTOV&) = delete;
  KORCldCloudTOV& operator=(const KORCldCloudTOV&) = delete;

  // iGeometry must be a cloud geometry, iOther a cloud cell ("GeoObIntShouldBeA" otherwise).
  void SetGeometry(KORCldUniCellGeo* iGeometry) override;
  void DuplicateInside(const KORCldCell* iOther) override;

  int GetType() const override;
  long GetSize() const override;
  KORITOVObject* Clone(KORCloneManager& iManager) const override;
  void Dump(KORTOVOutput& oOutput) const override;
  void Stream(KORTOVStream& ioStream) const override;
  void UnStream(KORTOVStream& ioStream) override;
};

#endif
