#ifndef KORCldCloudGeoTOV_h
#define KORCldCloudGeoTOV_h

#include "KORCldUniCellGeoTOV.h"

inline constexpr KORTOVClassConstants KORCldCloudGeoTOVConstants{"KORCldCloudGeoTOV", 411, 0x0D210004u, 75};

// The geometry of an unorganised cloud cell (persistent type 411): a list of points, no more.
class KORCldCloudGeoTOV : public KORCldUniCellGeoTOV
{
  KORDeclareTOVClass

public:
  KORCldCloudGeoTOV();
  ~KORCldCloudGeoTOV() override;
  KORCldCloudGeoTOV(const KORCldCloudGeoTOV&) = delete;
  KORCldCloudGeoTOV& operator=(const KORCldCloudGeoTOV&) = delete;

  // iOther must be a cloud geometry ("GeoObIntShouldBeA" otherwise).
  void DuplicateInside(const KORCldUniCellGeo* iOther) override;

  int GetType() const override;
  long GetSize() const override;
  KORITOVObject* Clone(KORCloneManager& iManager) const override;
  void Dump(KORTOVOutput& oOutput) const override;
  void Stream(KORTOVStream& ioStream) const override;
  void UnStream(KORTOVStream& ioStream) override;
};

#endif
