#ifndef KORDirectionalSurfaceTOV_h
#define KORDirectionalSurfaceTOV_h

#include "KORConstructionDataSurfaceTOV.h"
#include "KORSurParamRefKnotVector.h"

class KORCrvLimits;
class KORMathSetOfPointsND;
class KORPCurve;

// The data of a directional surface, copied as one block.
struct KORDirectionalSurfaceTOVData
{
  KORPCurve* profile = nullptr;
  double low = 0.0;
  double high = 0.0;
  // Degrees; 0 puts the rule along the support's unit normal.
  double angle = 0.0;
  double length = 0.0;
};

inline constexpr KORTOVClassConstants KORDirectionalSurfaceTOVConstants{"KORDirectionalSurfaceTOV", 239, 0x06130004u, 30};

// The ruled surface swept by a segment of given length erected from a profile p-curve along the
// support's unit normal (persistent type 239). It keeps the profile (subscribed to), its limits, the
// angle and the length; its shape is a generic ruled surface interpolated from the sampled rule. The
// subscriber ring takes one support: the profile is subscribed to, the represented surface held by a
// counted use. Only the angle 0 has a rule: any other angle makes Set and Extrapolation fail.
class KORDirectionalSurfaceTOV : public KORSpecSurfaceTOV
{
  KORDeclareTOVClass

public:
  KORDirectionalSurfaceTOV();
  ~KORDirectionalSurfaceTOV() override;
  KORDirectionalSurfaceTOV(const KORDirectionalSurfaceTOV&) = delete;
  KORDirectionalSurfaceTOV& operator=(const KORDirectionalSurfaceTOV&) = delete;

  // Stores the profile and the data, then builds the represented surface; oCorrespondence receives
  // (profile parameter, U parameter) for each node. Null iLimits: the profile's maximal limits. A
  // failure of the interpolation leaves the profile and the data stored and the former represented
  // surface. A non-zero iMode ends with IsModified.
  void Set(KORPCurve* iProfile, KORCrvLimits* iLimits, double iAngle, double iLength,
           KORMathSetOfPointsND& oCorrespondence, short iMode);

  KORPCurve* GetProfile() const { return _data.profile; }
  double GetAngle() const { return _data.angle; }
  double GetLength() const { return _data.length; }
  // The stored limits with the profile's parameter reference.
  void GetLimitsForProfileCurve(KORCrvLimits& oLimits) const;
  // Extends the represented surface at one end (the start first) to wider profile limits; nothing
  // for limits inside the stored ones.
  void Extrapolation(const KORCrvLimits& iLimits);

  // --- Object operations ------------------------------------------------------------------------
  // Gives back the profile, then the represented surface.
  void Clear() override;
  KORITOVObject* Clone(KORCloneManager& iManager) const override;
  void Move3D(KORTransfoManager& iManager) override;
  KORGeometry* CloneAndMove3D(KORTransfoManager& iManager) override;
  // The represented surface (kind 2, "DirectionalSurface"), then the profile (kind 0, "Contact").
  void GetLinksTOV(KORListPtrKORITOVObject& oLinks, KORTOVLinkType iLinkType, KORRawCollint* oTypes,
                   KORListValKORString* oNames) const override;
  const KORSurParamReference* GetParamReference() const override;

  // --- Persistence ------------------------------------------------------------------------------
  void Dump(KORTOVOutput& oOutput) const override;
  long GetSize() const override;
  int GetType() const override;
  void Stream(KORTOVStream& ioStream) const override;
  // Refuses ("GeoObIntInvalidParameterValue") a link count other than 2, a record without its
  // represented surface or whose profile is no p-curve.
  void UnStream(KORTOVStream& ioStream) override;

private:
  void LinkProfile(KORPCurve* iProfile);
  // A new directional surface in iTarget with this data, iProfile and iRepresented.
  KORDirectionalSurfaceTOV* NewCopy(KORGeoFactory* iTarget, KORPCurve* iProfile, KORSurface* iRepresented) const;

  KORSurParamRefKnotVector _paramReference;
  KORDirectionalSurfaceTOVData _data;
  bool _profileHeld = false;
};

#endif
