#ifndef KORPlnPlnResultCurve_h
#define KORPlnPlnResultCurve_h

#include "KORSurSurResultCurve.h"

// A straight intersection curve of two planes, known by its two ends on both planes.
class KORPlnPlnResultCurve : public KORSurSurResultCurve
{
public:
  // iCurveType 1: a crossing of the planes, 0: a side of a confused face.
  KORPlnPlnResultCurve(KORGeoFactory* iFactory, KORSurface* iPlane1, KORSurface* iPlane2, const KORSurParam& iStart1,
                       const KORSurParam& iEnd1, const KORSurParam& iStart2, const KORSurParam& iEnd2,
                       unsigned char iCurveType);

  // The line through the two ends, made in the factory on the first call and kept.
  KORCurve* GetCurve();
  using KORSurSurResultCurve::GetCurve;
  void GetDefinitionPoints(KORMathSetOfPointsNDTwoTangents& oPoints) const override;
  using KORSurSurResultCurve::GetDefinitionPoints;
  void GetExtremities(double oFirst[4], double oLast[4]) const override;
  void GetExtremities(KORSurParam oFirst[2], KORSurParam oLast[2]) const override;
  using KORSurSurResultCurve::GetExtremities;
  KORIntersectionCrossing GetCrossingOn(KORSurface*) override { return 1; }
  void SetSignaturesUnknown();
  // From the side of the second plane the line's direction turns the first plane's normal to; tangent
  // or confused planes give 3 (normals alike) or 4.
  void ComputeSignatures() override;

private:
  KORMathPoint EndPoint(int iEnd) const;

  KORCurve* _line = nullptr;
};

#endif
