#ifndef KORExtrapolSurfaceAtt_h
#define KORExtrapolSurfaceAtt_h

#include "KORExtrapolSurface.h"

#include <cstdint>

class KORGeoFactory;
class KORSurface;

// What an extension of a surface across a side produced. It keeps the persistent tags of both
// surfaces, not their addresses, so that a record outliving either surface, or read back in another
// container, never reaches freed memory. Held as plain bytes in the original surface's attribute.
class KORExtrapolSurfaceAtt
{
public:
  KORExtrapolSurfaceAtt() = default;
  KORExtrapolSurfaceAtt(const KORSurface* iOriginal, const KORSurface* iExtrapolated,
                        KORExtrapolSurface::KORSurfaceSide iSide);

  std::uint64_t GetOriginalTag() const { return _originalTag; }
  std::uint64_t GetExtrapolatedTag() const { return _extrapolatedTag; }
  KORExtrapolSurface::KORSurfaceSide GetSurfaceSide() const
  {
    return static_cast<KORExtrapolSurface::KORSurfaceSide>(_side);
  }
  // The surfaces of the tags in iContainer; null when a surface is no longer there.
  KORSurface* GetOriginalSurface(KORGeoFactory* iContainer) const;
  KORSurface* GetExtrapolatedSurface(KORGeoFactory* iContainer) const;

private:
  std::uint64_t _originalTag = 0;
  std::uint64_t _extrapolatedTag = 0;
  std::int32_t _side = 0;
  std::int32_t _unused = 0;
};

#endif
