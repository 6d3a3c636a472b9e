#ifndef KORFilletSurfaceTOV_h
#define KORFilletSurfaceTOV_h

#include "KORFilletSurfaceTOVData.h"
#include "KORSpecSurfaceTOV.h"
#include "KORSurParamRefKnotVector.h"

class KORCrvParam;
class KORCurve;
class KORLaw;
class KORMathSetOfPointsND;
class KORMathSetOfPointsNDWithVectors;
class KORMathPoint;
class KORMathVector;

// The surface of a rolling-ball fillet between two supports (persistent type 241). The sections give
// the contacts on both supports and the ball centre; the fillet is represented by a cylinder when the
// sections translate along a straight line, by a torus when they turn about an axis, otherwise by a
// generic fillet built from the sections.
// The represented surface, the supports and the contacts are held by a use count only.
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
  // iIndexCenter..iIndexCenter+2. Input error 0x20005 "Fillet sections" for sections that are missing,
  // empty or of unequal counts, 0x20006 "Fillet contact index" for an index outside their dimension.
  void Set(const KORMathSetOfPointsND* iParams, const KORMathSetOfPointsND* iPoints,
           const KORMathSetOfPointsND* iFirstDerivs, const KORMathSetOfPointsND* iSecondDerivs, long iIndex1,
           long iIndex2, long iIndexCenter, long iIndex4, short iConfiguration, KORGeometry* iSupport1,
           KORGeometry* iSupport2, int iOrientation1, int iOrientation2, KORGeometry* iContact1,
           KORGeometry* iContact2, long& oOrientation, short iMode);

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
  long GetSurfaceOrientation() const;

  // Not available yet on this class: internal error 0x20008 with the method's name.
  KORMathSetOfPointsNDWithVectors* GetCreationPoints() const;
  double GetRadiusAtPoint(const KORSurParam& iParam) const;
  void CreateBorders(KORGeoFactory* iFactory, long iWhich, KORGeometry*& oBorder1, KORGeometry*& oBorder2,
                     KORGeometry*& oBorder3, KORGeometry*& oBorder4, const KORCrvParam* iStart1,
                     const KORCrvParam* iEnd1, const KORCrvParam* iStart2, const KORCrvParam* iEnd2,
                     long iContact) const;
  unsigned char AddOnePoint(long iPosition, double iParameter, const double* iPoint, const double* iFirstDerivative,
                            const double* iSecondDerivative, long iFirstContactIndex, long iSecondContactIndex,
                            long iCenterIndex, long iFourthIndex);

  const KORFilletSurfaceTOVData& GetData() const { return _data; }

  // --- Object operations ------------------------------------------------------------------------
  void Clear() override;
  // The represented surface; with tool data the supports, the contacts and the tool's own links.
  void GetLinksTOV(KORListPtrKORITOVObject& oLinks, KORTOVLinkType iLinkType, KORRawCollint* oTypes,
                   KORListValKORString* oNames) const override;
  void Dump(KORTOVOutput& oOutput) const override;
  const KORSurParamReference* GetParamReference() const override;
  long GetSize() const override;
  int GetType() const override;
  void Stream(KORTOVStream& ioStream) const override;
  // Refuses ("GeoObIntInvalidParameterValue") a record without links or without the links of its tool.
  void UnStream(KORTOVStream& ioStream) override;

private:
  KORSurface* MakeCylinder(KORGeoFactory& iFactory, const KORMathSetOfPointsND& iPoints, long iIndex1,
                           long iIndex2, long iIndexCenter);
  KORSurface* MakeTorus(KORGeoFactory& iFactory, const KORMathSetOfPointsND& iPoints, long iIndex1, long iIndex2,
                        long iIndexCenter, const KORMathPoint& iOrigin, const KORMathVector& iA,
                        const KORMathVector& iB, double iRadius);
  void ReleaseToolData();
  void ReleaseInputs();

  KORSurParamRefKnotVector _paramReference;
  KORFilletSurfaceTOVData _data;
};

#endif
