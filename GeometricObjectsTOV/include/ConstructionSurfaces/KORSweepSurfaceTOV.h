#ifndef KORSweepSurfaceTOV_h
#define KORSweepSurfaceTOV_h

#include "KORConstructionDataSurfaceTOV.h"
#include "KORSurParamRefKnotVector.h"

class KORNurbsSurface;

inline constexpr KORTOVClassConstants KORSweepSurfaceTOVConstants{"KORSweepSurfaceTOV", 212, 0x060C0004u, 30};

// A sweep result whose shape is a NURBS surface (persistent type 212). Set copies the given surface
// into this object's factory; the copy is the represented surface, and this surface subscribes to it
// (it is told of the copy's modifications). The surface given to Set stays its caller's.
class KORSweepSurfaceTOV : public KORSpecSurfaceTOV
{
  KORDeclareTOVClass

public:
  KORSweepSurfaceTOV();
  ~KORSweepSurfaceTOV() override;
  KORSweepSurfaceTOV(const KORSweepSurfaceTOV&) = delete;
  KORSweepSurfaceTOV& operator=(const KORSweepSurfaceTOV&) = delete;

  // Represents a copy of iSurface; errors of the copy leave the previous represented surface. A
  // non-zero iModification ends with IsModified.
  void Set(KORNurbsSurface* iSurface, short iModification = 1);
  // The represented NURBS surface.
  KORNurbsSurface* GetSweepSurface() const;

  // --- Object operations ------------------------------------------------------------------------
  // Gives back the subscription to the represented surface, then the surface base's caches.
  void Clear() override;
  KORITOVObject* Clone(KORCloneManager& iManager) const override;
  void Move3D(KORTransfoManager& iManager) override;
  KORGeometry* CloneAndMove3D(KORTransfoManager& iManager) override;
  // The represented surface, kind 2, "SweepSurface".
  void GetLinksTOV(KORListPtrKORITOVObject& oLinks, KORTOVLinkType iLinkType, KORRawCollint* oTypes,
                   KORListValKORString* oNames) const override;
  const KORSurParamReference* GetParamReference() const override;

  // --- Persistence ------------------------------------------------------------------------------
  void Dump(KORTOVOutput& oOutput) const override;
  long GetSize() const override;
  int GetType() const override;
  void Stream(KORTOVStream& ioStream) const override;
  // Refuses ("GeoObIntInvalidParameterValue") a record whose first link is no NURBS surface.
  void UnStream(KORTOVStream& ioStream) override;

private:
  // A new sweep surface in iTarget representing iSurface.
  KORSweepSurfaceTOV* NewCopy(KORGeoFactory* iTarget, KORSurface* iSurface) const;

  KORSurParamRefKnotVector _paramReference;
};

#endif
