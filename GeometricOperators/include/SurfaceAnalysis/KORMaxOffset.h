#ifndef KORMaxOffset_h
#define KORMaxOffset_h

#include "KORSkillValue.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"

#include <vector>

class KORGeoFactory;
class KORMathPoint;
class KORMaxOffsetProfile;
class KORSurface;

// The sides Run computes: bit 2 the positive side (along the normal), bit 1 the negative side.
enum KORMaxOffsetRunOption : long
{
  KORMaxOffsetNegative = 1,
  KORMaxOffsetPositive = 2,
  KORMaxOffsetBoth = 3
};

// What Run found on a side.
enum KORThresholdType : long
{
  KORThresholdNotComputed = 0,
  KORThresholdNoOffset = 1,
  KORThresholdLimited = 2,
  KORThresholdUnlimited = 3
};

// The parameter a profile search runs along (the other one held at the middle of the domain).
enum KORProfileType : long
{
  KORProfileAlongU = 1,
  KORProfileAlongV = 2
};

// How far a surface can be offset along its normal, on each side, before the offset degenerates (the
// distance reaches a radius of curvature): closed forms for the canonical surfaces, the base of a
// procedural offset with the offsets summed, a curvature search for the others. The factory and the
// surface are borrowed. Copies own copies of the regions.
class KORMaxOffset
{
public:
  // BASIC runs both sides at once.
  KORMaxOffset(KORGeoFactory* iFactory, KORSurface* iSurface, KORSkillValue iSkill = BASIC);

  // The domain of the next Run, inside the surface's maximal limits; both sides are to be run again.
  void HoldDomain(const KORSurLimits* iDomain);
  void Run(KORMaxOffsetRunOption iOption = KORMaxOffsetBoth);
  // Whether the offset by ioDistance (negative against the normal) stays regular on the domain.
  bool CheckOffset(double& ioDistance);
  // The limit at one point on the side of iDistance: 2 with oLimit, or 3 (unlimited, oLimit = iDistance).
  KORThresholdType LocalMaxOffset(const KORSurParam& iParam, double iDistance, double& oLimit);
  // The isoparametric regions of the domain where the offset by iDistance is regular; their count.
  long IsoparametricPatches(double iDistance);
  long GetNumberIsoparamRegions() const { return static_cast<long>(_regions.size()); }
  void Beginning() { _region = -1; }
  // The next region (owned by this object) while regions remain.
  bool GetNextRegion(KORSurLimits** oRegion);

  KORGeoFactory* GetFactoryPtr() const { return _factory; }
  KORSurface* GetSurfacePtr() const { return _surface; }
  KORSurLimits GetUVLimits() const { return _domain; }
  KORThresholdType GetPositiveFlag() const { return _positiveFlag; }
  KORThresholdType GetNegativeFlag() const { return _negativeFlag; }
  double GetPositiveThreshold() const { return _positiveThreshold; }
  double GetNegativeThreshold() const { return _negativeThreshold; }

private:
  enum Kind : long
  {
    PlaneKind,
    SphereKind,
    CylinderKind,
    ConeKind,
    TorusKind,
    ProcOffsetKind,
    TabulatedCylinderKind,
    RevolutionKind,
    GenericFilletKind,
    OtherKind
  };

  void RunCone();
  void RunTorus();
  void RunProcOffset(KORMaxOffsetRunOption iOption);
  void RunConstantFillet(KORMaxOffsetRunOption iOption);
  // The curvature search on the inset domain for the sides of the option.
  void SearchCurvature(KORMaxOffsetRunOption iOption);
  // The same along one parameter, the other at the middle of the domain.
  void ProfileDataCalc(KORProfileType iProfile, KORMaxOffsetRunOption iOption);
  void SetSideFromCurvature(bool iPositive, double iCurvature);
  // The curvature along the profile on the inset domain, the surface's equations held; owned by the caller.
  KORMaxOffsetProfile* OpenProfile(KORProfileType iProfile) const;
  void ProfileRegions(double iDistance);
  void SwapSidesOfLeftHandedFrame();
  bool IsConstantRadiusFillet() const;
  // The base of a chain of procedural offsets and the summed offsets down to it.
  const KORSurface* OffsetBase(double& oTotal) const;
  // A maximal offset of that base on this domain, run with the option (both sides when the summed
  // offset may cross to the other side).
  KORMaxOffset RunOnBase(KORMaxOffsetRunOption iOption, double& oTotal) const;
  // The domain with each degenerate side moved inwards.
  void InsetDomain(double& ioU0, double& ioV0, double& ioU1, double& ioV1) const;
  // The parameter moved off each degenerate side its image lies at.
  KORSurParam OffDegenerateSides(const KORSurParam& iParam) const;
  // Whether the side between the two parameters collapses to a point (oCorner, the first one's image).
  bool SideCollapsed(double iUa, double iVa, double iUb, double iVb, KORMathPoint& oCorner) const;
  double Resolution() const;
  double Radius() const;
  void ConeRegions(double iDistance);
  void TorusRegions(double iDistance);
  void ProcOffsetRegions(double iDistance);

  KORGeoFactory* _factory;
  KORSurface* _surface;
  const KORSurface* _rep;
  Kind _kind;
  KORSurLimits _domain;
  KORThresholdType _positiveFlag = KORThresholdNotComputed;
  KORThresholdType _negativeFlag = KORThresholdNotComputed;
  double _positiveThreshold = 0.;
  double _negativeThreshold = 0.;
  std::vector<KORSurLimits> _regions;
  long _region = -1;
  double _inset;
  long _maximumDiagnostic = 0;
  long _minimumDiagnostic = 0;
};

#endif
