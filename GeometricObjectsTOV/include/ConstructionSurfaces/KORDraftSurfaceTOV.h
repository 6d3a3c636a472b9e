#ifndef KORDraftSurfaceTOV_h
#define KORDraftSurfaceTOV_h

#include "KORDraftSurfaceTOVData.h"
#include "KORListPtrKORCrvParam.h"
#include "KORConstructionDataSurfaceTOV.h"
#include "KORSurParamRefKnotVector.h"

class KORCrvLimits;
class KORDraftSurfaceCreationData;
class KORMathDirection;
class KORMathCircle;
class KORMathPlane;
class KORMathSetOfPointsND;
class KORPCurve;

inline constexpr KORTOVClassConstants KORDraftSurfaceTOVConstants{"KORDraftSurfaceTOV", 242, 0x06040004u, 30};

// The surface swept by a straight rule leaving a neutral curve at a fixed draft angle to a pulling
// direction, between two signed lengths along the rule (persistent type 242). A straight neutral
// curve gives a plane, a circle coaxial with the direction a cone, any other curve a generic ruled
// surface; every query is answered by that represented surface.
class KORDraftSurfaceTOV : public KORSpecSurfaceTOV
{
  KORDeclareTOVClass

public:
  KORDraftSurfaceTOV();
  ~KORDraftSurfaceTOV() override;
  KORDraftSurfaceTOV(const KORDraftSurfaceTOV&) = delete;
  KORDraftSurfaceTOV& operator=(const KORDraftSurfaceTOV&) = delete;

  // Defines the draft from its neutral curve (limits null: the curve's own), angle in degrees and
  // lengths along the rule; oCorrespondence receives (neutral-curve parameter, represented U) pairs.
  // Internal error 0x20002 "KORDraftSurface" for iStart >= iEnd or where no rule exists; the length
  // errors of CheckCurveLength. A non-zero iMode ends with IsModified.
  void Set(const KORCurve* iNeutral, const KORMathDirection& iDirection, const double& iAngle, const double& iStart,
           const double& iEnd, KORMathSetOfPointsND& oCorrespondence, const KORCrvLimits* iLimits,
           const KORListPtrKORCrvParam* iBreaks, short iMode);
  // Defines the draft from a record whose represented surface exists (a cone, a plane, or a generic
  // ruled surface); internal error 0x20002 "KORDraftSurface" otherwise.
  void Set(KORDraftSurfaceCreationData* iData, short iMode);
  // Replaces the represented surface by a copy of iSurface; the definition is kept.
  void Set(const KORSurface* iSurface, short iMode);

  KORPCurve* CreateNeutralPCurve(KORGeoFactory* iFactory) const;
  void Extrapolation(KORDraftSurfaceCreationData* iData);
  // A new record, owned by the caller.
  KORDraftSurfaceCreationData* GetCreationData() const;
  KORPCurve* CreateStartRuleLine(KORGeoFactory* iFactory) const;
  KORPCurve* CreateEndRuleLine(KORGeoFactory* iFactory) const;
  void SetLengthsOnRule(double iStart, double iEnd);
  void GetLengthsOnRule(double& oStart, double& oEnd) const;
  void SetLimitsOnProfile(double iLow, double iHigh);
  void GetLimitsOnProfile(double& oLow, double& oHigh) const;
  void GetParameterOrientations(short& oOrientationU, short& oOrientationV) const;

  const KORDraftSurfaceTOVData& GetData() const { return _data; }

  // --- Object operations ------------------------------------------------------------------------
  void Clear() override;
  KORITOVObject* Clone(KORCloneManager& iManager) const override;
  void Move3D(KORTransfoManager& iManager) override;
  KORGeometry* CloneAndMove3D(KORTransfoManager& iManager) override;
  // The represented surface (kind 2), then the neutral curve (kind 0) when there is one.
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
  void Represent(KORSurface* iSurface);
  void TakeNeutral(KORCurve* iCurve);
  // The rule line at the start or end of the neutral curve, limited to the draft.
  KORPCurve* CreateRuleLine(KORGeoFactory* iFactory, bool iAtStart) const;
  // The generic ruled surface interpolating the sampled rule, V the signed length along the rule.
  void BuildGenericRuled(KORCurve* iNeutral, const KORListPtrKORCrvParam* iBreaks,
                         KORMathSetOfPointsND& oCorrespondence);
  // The cone of a circle coaxial with the direction: angles, orientation flag and the cone itself.
  void ComputeCone(const KORCurve& iCurve, const KORMathCircle& iCircle);
  // The plane through the neutral line at its parameter 0; fills the plane data of _data.
  void ComputePlaneData(const KORCurve& iCurve, KORMathPlane* oPlane);
  // The plane's limits: the bounding rectangle of the drafted parallelogram.
  void ComputeLimitsForPlane();
  KORCurve* MovedNeutral(KORTransfoManager& iManager) const;
  KORDraftSurfaceTOV* NewCopy(KORGeoFactory* iTarget, KORSurface* iSurface, KORCurve* iNeutral) const;

  KORSurParamRefKnotVector _paramReference;
  KORDraftSurfaceTOVData _data;
};

#endif
