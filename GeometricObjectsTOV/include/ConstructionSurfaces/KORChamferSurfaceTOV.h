#ifndef KORChamferSurfaceTOV_h
#define KORChamferSurfaceTOV_h

#include "KORChamferSurfaceTOVData.h"
#include "KORConstructionDataSurfaceTOV.h"
#include "KORSurParamRefKnotVector.h"

class KORCrvParam;
class KORMathSetOfPointsND;

inline constexpr KORTOVClassConstants KORChamferSurfaceTOVConstants{"KORChamferSurfaceTOV", 244, 0x06010004u, 30};

// The ruled surface of a chamfer between two supports (persistent type 244): each section is the
// segment from the contact on support 1 to the contact on support 2. It is represented by a plane when
// the sections sweep one, by a cone when both contacts run on coaxial circles of different radii (or one
// stays at a point of the other's axis), and otherwise by a generic ruled surface built from the
// sections. The represented surface, the supports and the contacts are held by a use count only.
class KORChamferSurfaceTOV : public KORSpecSurfaceTOV
{
  KORDeclareTOVClass

public:
  KORChamferSurfaceTOV();
  ~KORChamferSurfaceTOV() override;
  KORChamferSurfaceTOV(const KORChamferSurfaceTOV&) = delete;
  KORChamferSurfaceTOV& operator=(const KORChamferSurfaceTOV&) = delete;

  // Takes the inputs and chooses the represented surface from the sections: iPoints holds the contact
  // on support 1 at iIndex1..iIndex1+2 and on support 2 at iIndex2..iIndex2+2. A null iSupport1 keeps
  // the supports and contacts. Input error 0x20005 "Chamfer sections" for sections that are missing,
  // empty or of unequal counts, 0x20006 "Chamfer contact index" for an index that does not fit in their
  // dimension.
  void Set(const KORMathSetOfPointsND* iParams, const KORMathSetOfPointsND* iPoints,
           const KORMathSetOfPointsND* iFirstDerivs, const KORMathSetOfPointsND* iSecondDerivs, long iIndex1,
           long iIndex2, short iShortOption, long iLongOption, double iValue1, double iValue2, KORSurface* iSupport1,
           KORSurface* iSupport2, int iOrientation1, int iOrientation2, KORGeometry* iContact1,
           KORGeometry* iContact2, short iMode);

  long GetSurfaceOrientation() const { return 0; }
  // Index 0 or 1: that support and its orientation; internal error 0x20008 otherwise.
  void GetSurface(long iIndex, KORSurface*& oSurface, int& oOrientation) const;
  // Index 0 or 1: that contact; internal error 0x20008 otherwise.
  void GetContact(long iIndex, KORGeometry*& oContact) const;
  // The borders selected by the bits of iWhich (1, 2, 4, 8 for borders 1 to 4): 1 and 2 along the
  // contacts, 3 and 4 across the chamfer. For a plane or a cone the parameters are those of the contact
  // iContact (0 or 1).
  void CreateBorders(KORGeoFactory* iFactory, long iWhich, KORGeometry*& oBorder1, KORGeometry*& oBorder2,
                     KORGeometry*& oBorder3, KORGeometry*& oBorder4, const KORCrvParam* iStart1,
                     const KORCrvParam* iEnd1, const KORCrvParam* iStart2, const KORCrvParam* iEnd2,
                     long iContact) const;

  const KORChamferSurfaceTOVData& GetData() const { return _data; }

  // --- Object operations ------------------------------------------------------------------------
  void Clear() override;
  KORITOVObject* Clone(KORCloneManager& iManager) const override;
  void Move3D(KORTransfoManager& iManager) override;
  KORGeometry* CloneAndMove3D(KORTransfoManager& iManager) override;
  // The represented surface (kind 2), then supports and contacts (kind 0).
  void GetLinksTOV(KORListPtrKORITOVObject& oLinks, KORTOVLinkType iLinkType, KORRawCollint* oTypes,
                   KORListValKORString* oNames) const override;
  const KORSurParamReference* GetParamReference() const override;

  // --- Persistence ------------------------------------------------------------------------------
  void Dump(KORTOVOutput& oOutput) const override;
  long GetSize() const override;
  int GetType() const override;
  void Stream(KORTOVStream& ioStream) const override;
  // Refuses ("GeoObIntInvalidParameterValue") a record without the represented surface.
  void UnStream(KORTOVStream& ioStream) override;

private:
  struct Inputs
  {
    KORSurface* support1 = nullptr;
    KORSurface* support2 = nullptr;
    KORGeometry* contact1 = nullptr;
    KORGeometry* contact2 = nullptr;
  };

  void Represent(KORSurface* iSurface);
  void TakeInputs(const Inputs& iInputs);
  Inputs GetInputs() const;
  void ReleaseInputs();
  // The images of the inputs with the orientations they take (none when there are no inputs).
  Inputs MovedInputs(KORTransfoManager& iManager, long& oOrientation1, long& oOrientation2) const;
  KORChamferSurfaceTOV* NewCopy(KORGeoFactory* iTarget, KORSurface* iSurface, const Inputs& iInputs) const;

  KORSurParamRefKnotVector _paramReference;
  KORChamferSurfaceTOVData _data;
};

#endif
