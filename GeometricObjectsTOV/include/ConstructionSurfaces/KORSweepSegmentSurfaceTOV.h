#ifndef KORSweepSegmentSurfaceTOV_h
#define KORSweepSegmentSurfaceTOV_h

#include "KORConstructionDataSurfaceTOV.h"
#include "KORSurParamRefKnotVector.h"
#include "KORSweepSegmentSurfaceTOVData.h"

class KORCrvParam;
class KORSweepSegmentSurfaceCreationData;

inline constexpr KORTOVClassConstants KORSweepSegmentSurfaceTOVConstants{"KORSweepSegmentSurfaceTOV", 247, 0x06150004u, 30};

// The ruled surface swept by segments joining a contact on a support surface to a contact on a guide
// curve (persistent type 247). It is represented by a plane when the segments sweep one, by a cone
// when both ends run on coaxial circles of different radii, and otherwise by a generic ruled surface
// built from the sections. The represented surface and the inputs (support, guide and the two
// contacts, all set or all null) are held by a use count only.
class KORSweepSegmentSurfaceTOV : public KORSpecSurfaceTOV
{
  KORDeclareTOVClass

public:
  KORSweepSegmentSurfaceTOV();
  ~KORSweepSegmentSurfaceTOV() override;
  KORSweepSegmentSurfaceTOV(const KORSweepSegmentSurfaceTOV&) = delete;
  KORSweepSegmentSurfaceTOV& operator=(const KORSweepSegmentSurfaceTOV&) = delete;

  // Takes the inputs and chooses the represented surface from the sections (nothing for null data).
  // Input error 0x20005 "Sweep segment sections" for section points that are missing or empty, 0x20006
  // "Sweep segment contact index" for a contact that does not fit in their dimension. A non-zero
  // iModification ends with IsModified.
  void Set(const KORSweepSegmentSurfaceCreationData* iData, short iModification = 1);

  long GetSurfaceOrientation() const { return 0; }
  // Index 0: the support, orientation 0; internal error 0x20008 otherwise.
  void GetSurface(long iIndex, KORSurface*& oSurface, int& oOrientation) const;
  // Index 0: the contact on the support, 1: on the guide; internal error 0x20008 otherwise.
  void GetContact(long iIndex, KORGeometry*& oContact) const;
  // The borders selected by the bits of iWhich (1, 2, 4, 8 for borders 1 to 4) as p-lines (or, for a
  // degenerate first or second border of a generic ruled representation, points) on this surface.
  // iStart1/iEnd1 fix the u range of borders 1 and 2, iStart2/iEnd2 the u of borders 3 and 4; for a
  // plane or a cone they are parameters of the contact iContact (0 support, 1 guide).
  void CreateBorders(KORGeoFactory* iFactory, long iWhich, KORGeometry*& oBorder1, KORGeometry*& oBorder2,
                     KORGeometry*& oBorder3, KORGeometry*& oBorder4, const KORCrvParam* iStart1,
                     const KORCrvParam* iEnd1, const KORCrvParam* iStart2, const KORCrvParam* iEnd2,
                     long iContact) const;

  const KORSweepSegmentSurfaceTOVData& GetData() const { return _data; }
  KORGeometry* GetSupport() const { return _support; }
  KORGeometry* GetGuide() const { return _guide; }

  // --- Object operations ------------------------------------------------------------------------
  // The represented surface, then the inputs when there are some.
  void Clear() override;
  KORITOVObject* Clone(KORCloneManager& iManager) const override;
  void Move3D(KORTransfoManager& iManager) override;
  KORGeometry* CloneAndMove3D(KORTransfoManager& iManager) override;
  // The represented surface (kind 2), then support, guide and contacts (kind 0).
  void GetLinksTOV(KORListPtrKORITOVObject& oLinks, KORTOVLinkType iLinkType, KORRawCollint* oTypes,
                   KORListValKORString* oNames) const override;
  const KORSurParamReference* GetParamReference() const override;

  // --- Persistence ------------------------------------------------------------------------------
  void Dump(KORTOVOutput& oOutput) const override;
  long GetSize() const override;
  int GetType() const override;
  // The links (the represented surface, then the four inputs when set), the kind and the swap flag.
  void Stream(KORTOVStream& ioStream) const override;
  // Refuses ("GeoObIntInvalidParameterValue") a record without the represented surface.
  void UnStream(KORTOVStream& ioStream) override;

private:
  // The inputs of a surface, in record order.
  struct Inputs
  {
    KORGeometry* support = nullptr;
    KORGeometry* guide = nullptr;
    KORGeometry* supportContact = nullptr;
    KORGeometry* guideContact = nullptr;
  };

  // Each link moves from its old object to the new one (use count only).
  void Represent(KORSurface* iSurface);
  void TakeInputs(const Inputs& iInputs);
  Inputs GetInputs() const;
  void ReleaseInputs();
  // The represented surface chosen from the sections.
  void Represent(const KORSweepSegmentSurfaceCreationData& iData);
  // The images of the inputs (none when there are no inputs).
  Inputs MovedInputs(KORTransfoManager& iManager) const;
  // A new sweep segment surface in iTarget with this one's data, representing iSurface with iInputs.
  KORSweepSegmentSurfaceTOV* NewCopy(KORGeoFactory* iTarget, KORSurface* iSurface, const Inputs& iInputs) const;

  KORSurParamRefKnotVector _paramReference;
  KORSweepSegmentSurfaceTOVData _data;
  KORGeometry* _support;
  KORGeometry* _guide;
  KORGeometry* _supportContact;
  KORGeometry* _guideContact;
};

#endif
