#ifndef KORFilletSurfaceTOV_h
#define KORFilletSurfaceTOV_h

#include "KORFilletSurfaceTOVData.h"
#include "KORConstructionDataSurfaceTOV.h"
#include "KORSurParamRefKnotVector.h"

class KORCrvParam;
class KORCurve;
class KORFilletSections;
class KORLaw;
class KORMathPoint;
class KORMathSetOfPointsND;
class KORMathSetOfPointsNDWithVectors;
class KORMathVector;
class KORPCurve;

inline constexpr KORTOVClassConstants KORFilletSurfaceTOVConstants{"KORFilletSurfaceTOV", 241, 0x06060004u, 30};

// The surface of a rolling-ball fillet between two supports, or three for a tri-tangent fillet
// (persistent type 241). The sections give the contacts on the supports and the ball centre; the
// fillet is represented by a sphere when the ball turns about a fixed centre, by a cylinder when the
// sections translate along a straight line, by a torus when they turn about an axis, and otherwise by
// a generic fillet built from the sections. The tool that made it (constant radius, variable radius
// with its spine and laws, tri-tangent) is kept with it.
// The represented surface, the supports, the contacts and the spine are held by a use count only; each
// law by a reference.
class KORFilletSurfaceTOV : public KORSpecSurfaceTOV
{
  KORDeclareTOVClass

public:
  KORFilletSurfaceTOV();
  ~KORFilletSurfaceTOV() override;
  KORFilletSurfaceTOV(const KORFilletSurfaceTOV&) = delete;
  KORFilletSurfaceTOV& operator=(const KORFilletSurfaceTOV&) = delete;

  // Takes the inputs and chooses the represented surface from the sections: iPoints holds the contact
  // on support 1 at iIndex1..iIndex1+2, on support 2 at iIndex2..iIndex2+2 and the ball centre at
  // iIndexCenter..iIndexCenter+2. Input error 0x20008 "SetOfPointsND NumberOfPoints", before anything
  // is read or changed, for fewer than 2 sections, sets of unequal counts or dimensions, or an index
  // whose three components do not fit in the dimension. iMode non-zero signals the modification.
  void Set(const KORMathSetOfPointsND* iParams, const KORMathSetOfPointsND* iPoints,
           const KORMathSetOfPointsND* iFirstDerivs, const KORMathSetOfPointsND* iSecondDerivs, long iIndex1,
           long iIndex2, long iIndexCenter, long iIndex4, short iConfiguration, KORGeometry* iSupport1,
           KORGeometry* iSupport2, int iOrientation1, int iOrientation2, KORGeometry* iContact1,
           KORGeometry* iContact2, long& oOrientation, short iMode);
  // The same for a ball tangent to three supports; component iIndex4 + 1 of the first derivatives
  // must vanish for a cylinder or a torus (the same error when it does not fit in the dimension).
  void SetTriTangent(const KORMathSetOfPointsND* iParams, const KORMathSetOfPointsND* iPoints,
                     const KORMathSetOfPointsND* iFirstDerivs, const KORMathSetOfPointsND* iSecondDerivs,
                     long iIndex1, long iIndex2, long iIndexCenter, long iIndex4, short iConfiguration,
                     KORGeometry* iSupport1, KORGeometry* iSupport2, KORGeometry* iSupport3, int iOrientation1,
                     int iOrientation2, int iOrientation3, KORGeometry* iContact1, KORGeometry* iContact2,
                     KORGeometry* iContact3, long& oOrientation, short iMode);

  // Replace the tool data (none of them signals a modification).
  void SetConstantFilletData(double iRadius);
  void SetVariableFilletData(KORCurve* iSpine, KORLaw* iRadiusLaw, KORLaw* iMappingLaw);
  void SetTriTangentFilletData();

  // Internal error 0x20008 when the tool data is not of that kind.
  void GetConstantFilletData(double& oRadius) const;
  void GetVariableFilletData(KORCurve*& oSpine, KORLaw*& oRadiusLaw, KORLaw*& oMappingLaw) const;
  unsigned char HasAConstantRadius() const;
  void GetNumberOfSupports(long& oNb) const;
  // Index 0, 1 or 2: that support (or contact); internal error 0x20008 otherwise.
  void GetSupport(long iIndex, KORGeometry*& oSupport, int& oOrientation) const;
  void GetSurface(long iIndex, KORSurface*& oSurface, int& oOrientation) const;
  void GetContact(long iIndex, KORGeometry*& oContact) const;
  double GetRadius() const { return _data.radius; }

  // The ball radius at a parameter: the radius of the cylinder or sphere, the minor radius of the
  // torus, else the constant radius of the tool or the generic fillet's; internal error 0x20008 for a
  // circular sweep read back without constant tool data.
  double GetRadiusAtPoint(const KORSurParam& iParam) const;
  // 1 when the normal points towards the ball centre, else -1.
  long GetSurfaceOrientation() const;
  // The axis and the end sections of a cylinder (or the circular sweep's points); null otherwise.
  KORMathSetOfPointsNDWithVectors* GetCreationPoints() const;
  // Inserts a section into a generic fillet; 0 for the other representations.
  unsigned char AddOnePoint(long iPosition, double iParameter, const double* iPoint, const double* iFirstDerivative,
                            const double* iSecondDerivative, long iFirstContactIndex, long iSecondContactIndex,
                            long iCenterIndex, long iFourthIndex);
  // The borders selected by the bits of iWhich (1, 2, 4, 8 for borders 1 to 4), made in iFactory on
  // this surface: 1 and 2 along the contacts, 3 and 4 across the fillet at its ends. iStart1 and iEnd1
  // bound borders 1 and 2, iStart2 and iEnd2 move borders 3 and 4; for a cylinder, torus or sphere
  // they are parameters of contact iContact. Input error 0x20006 "iContact" for a contact other than
  // 0 or 1; internal error 0x20008 for a sphere read back from a record (its contacts in the parameter
  // plane are not kept there).
  void CreateBorders(KORGeoFactory* iFactory, long iWhich, KORGeometry*& oBorder1, KORGeometry*& oBorder2,
                     KORGeometry*& oBorder3, KORGeometry*& oBorder4, const KORCrvParam* iStart1,
                     const KORCrvParam* iEnd1, const KORCrvParam* iStart2, const KORCrvParam* iEnd2,
                     long iContact) const;
  // The represented surface's offset, or, for a generic fillet of variable radius, the procedural
  // offset of it.
  KORSurface* CreateOffset(KORGeoFactory* iFactory, const double& iOffset, const KORSurLimits& iLimits,
                           KORMathTransformation2D*& oMapping) const override;

  const KORFilletSurfaceTOVData& GetData() const { return _data; }

  // --- Object operations ------------------------------------------------------------------------
  void Clear() override;
  KORITOVObject* Clone(KORCloneManager& iManager) const override;
  // Internal error 0x20008 "KORFilletSurfaceTOV::Move3D" for a transformation that is no similitude.
  void Move3D(KORTransfoManager& iManager) override;
  KORGeometry* CloneAndMove3D(KORTransfoManager& iManager) override;
  // The represented surfaces confused; against another fillet, its supports and contacts are paired
  // crosswise with these.
  unsigned char IsDeepConfused(KORTransfoManager& iManager, const KORGeometry* iOther) const override;
  // The represented surface; with tool data the supports, the contacts and the tool's own links (the
  // spine; the laws are no modeler objects of this list and travel in the record only).
  void GetLinksTOV(KORListPtrKORITOVObject& oLinks, KORTOVLinkType iLinkType, KORRawCollint* oTypes,
                   KORListValKORString* oNames) const override;
  const KORSurParamReference* GetParamReference() const override;

  // --- Persistence ------------------------------------------------------------------------------
  void Dump(KORTOVOutput& oOutput) const override;
  long GetSize() const override;
  int GetType() const override;
  void Stream(KORTOVStream& ioStream) const override;
  // Refuses ("GeoObIntInvalidParameterValue") a record without links, or whose link count is not that
  // of its tool (1, 5, 8, 7 for tool codes 0 to 3), before any link is taken.
  void UnStream(KORTOVStream& ioStream) override;

private:
  // The inputs that copies and moves carry.
  struct Inputs
  {
    KORGeometry* support1 = nullptr;
    KORGeometry* support2 = nullptr;
    KORGeometry* support3 = nullptr;
    KORGeometry* contact1 = nullptr;
    KORGeometry* contact2 = nullptr;
    KORGeometry* contact3 = nullptr;
    KORCurve* spine = nullptr;
    KORLaw* radiusLaw = nullptr;
    KORLaw* mappingLaw = nullptr;
  };

  // Set and SetTriTangent.
  void SetSections(const KORFilletSections& iSections, short iConfiguration, bool iTriTangent, bool iPointSupport,
                   long& oOrientation);
  KORSurface* MakeCylinder(KORGeoFactory& iFactory, const KORFilletSections& iSections);
  KORSurface* MakeTorus(KORGeoFactory& iFactory, const KORFilletSections& iSections, const KORMathPoint& iOrigin,
                        const KORMathVector& iA, const KORMathVector& iB, double iRadius);
  KORSurface* MakeSphere(KORGeoFactory& iFactory, const KORFilletSections& iSections, short iConfiguration);
  KORSurface* MakeGreatCircleSphere(KORGeoFactory& iFactory, const KORFilletSections& iSections);
  KORSurface* MakePoleSphere(KORGeoFactory& iFactory, const KORFilletSections& iSections, short iConfiguration);
  // The latitude law of the great circle of normal iNormal (sphere frame) over the sphere's u range.
  void SetGreatCircleContact(const KORSurface& iSphere, double iRadius, const KORMathVector& iNormal, double iC0,
                             double iC1, KORFilletSphereContact& oContact) const;
  void ExtendTriTangentLimits(KORSurface& ioSurface) const;
  void TakeInputs(const Inputs& iInputs);
  void ReleaseToolData();

  // CreateBorders by representation.
  void CreateSweepBorders(KORGeoFactory& iFactory, long iWhich, KORGeometry* oBorders[4],
                          const KORCrvParam* const iParams[4]) const;
  void CreateCylinderBorders(KORGeoFactory& iFactory, long iWhich, KORGeometry* oBorders[4],
                             const KORCrvParam* const iParams[4], long iContact) const;
  void CreateGreatCircleBorders(KORGeoFactory& iFactory, long iWhich, KORGeometry* oBorders[4],
                                const KORCrvParam* const iParams[4], long iContact) const;
  void CreatePoleBorders(KORGeoFactory& iFactory, long iWhich, KORGeometry* oBorders[4],
                         const KORCrvParam* const iParams[4]) const;
  // The surface parameter of the point of a contact at a curve parameter.
  KORSurParam ParamOnContact(const KORGeometry* iContact, const KORCrvParam& iParam) const;
  KORPCurve* MakeSphereContact(KORGeoFactory& iFactory, const KORFilletSphereContact& iContact) const;
  // A p-line on this surface, or a point on it when iPointWhenConfused and the ends are confused.
  KORGeometry* MakeSegment(KORGeoFactory& iFactory, const KORSurParam& iFrom, const KORSurParam& iTo,
                           bool iPointWhenConfused) const;
  KORGeometry* MakeSegment(KORGeoFactory& iFactory, double iU0, double iV0, double iU1, double iV1,
                           bool iPointWhenConfused) const;

  // Copies and moves.
  Inputs GetInputs() const;
  Inputs ClonedInputs(KORCloneManager& iManager) const;
  Inputs MovedInputs(KORTransfoManager& iManager, long oOrientations[3]) const;
  KORFilletSurfaceTOV* NewCopy(KORGeoFactory* iTarget, KORSurface* iSurface, const Inputs& iInputs) const;
  void SetToolOf(const KORFilletSurfaceTOV& iSource, const Inputs& iInputs, double iRatio);

  KORSurParamRefKnotVector _paramReference;
  KORFilletSurfaceTOVData _data;
};

#endif
