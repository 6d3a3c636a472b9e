#ifndef KORIntersectionSurSurKORVA_h
#define KORIntersectionSurSurKORVA_h

#include "KORIntersectionSurSur.h"

#include <memory>

class KORLegacyBoundResults;

// The intersection curves of two surfaces of the legacy model, computed by the legacy kernel by the
// kinds of the surfaces (two planes, a plane and another surface, two other surfaces). Inputs that are
// not legacy elements give no curve. No point or surface solution is given.
class KORIntersectionSurSurKORVA : public KORIntersectionSurSur
{
public:
  KORIntersectionSurSurKORVA(KORGeoFactory* iFactory, KORSurface* iSurface1, KORSurface* iSurface2);
  ~KORIntersectionSurSurKORVA() override;

  int Run() override;
  long GetNumberOfPoints() const override;
  long GetNumberOfCurves() const override;
  long GetNumberOfCurveSolutions() const override;
  long GetNumberOfSurfaces() const override;
  void GetDefinitionPoints(KORMathSetOfPointsNDTwoTangents& oPoints) const override;
  void GetSingularPoints(KORSetOfCrvParams*& oParams) override;
  void GetExitPoints(KORSetOfCrvParams*& oParams) override;

  void BeginningPoint() override;
  unsigned char NextPoint() override;
  void GetSurParam(KORSurParam& oOnSurface1, KORSurParam& oOnSurface2) override;
  KORPointOnSurface* GetPointOnSurface(KORSurface* iSurface) override;
  KORCartesianPoint* GetCartesianPoint() override;

  void BeginningCurve() override { _curveIndex = -1; }
  unsigned char NextCurve() override;
  KORPCurve* GetPCurve(long iSurfaceIndex) override;
  // The current curve laid on one of the surfaces, found among the legacy edges of the curve (held by
  // the operator); null when none is.
  KORPCurve* GetPCurve(KORSurface* iSurface) override;
  // The current curve (held by the operator), null outside the curves or for a curve of a kind not
  // served.
  KORCurve* GetCurve() override;
  KOREdgeCurve* GetEdgeCurve(KORPointOnEdgeCurve*& ioStart, KORPointOnEdgeCurve*& ioEnd) override;
  KOREdgeCurve* GetEdgeCurve() override;
  KORIntersectionSign GetSignatureOn(KORSurface* iSurface) override;
  KORIntersectionCrossing GetCrossingOn(KORSurface* iSurface) override;
  void GetStartingPointsIndex(long& oFirst, long& oLast) override;

  void BeginningSurface() override { _surfaceIndex = -1; }
  unsigned char NextSurface() override;
  KORListPtrKOREdgeCurve GetSurfaceBoundaries(short** oOrientations, short* oLoopOrientation1,
                                              short* oLoopOrientation2) override;
  KORListPtrKORPCurve GetSurfaceBoundaries(KORSurface* iSurface, short** oOrientations,
                                           short* oLoopOrientation) override;

  void SetSurface(KORSurface* iSurface) override;
  void SearchInBox(const KORMathBox& iBox) override;
  void SetLimits(KORSurLimits* iLimits1, KORSurLimits* iLimits2) override;
  void HoldDomain(KORSurLimits* iLimits1, KORSurLimits* iLimits2) override;
  void ReachBoundaryOf(long iSurfaceIndex) override;
  void ReachBoundaryOf(KORSurface* iSurface) override;
  void SetExtrapol(unsigned char iExtrapol) override;
  void SetStartingPoints(KORSetOfSurParams& iOnSurface1, KORSetOfSurParams& iOnSurface2,
                         KORIntersectionSign* iSigns, double* iTangents, unsigned char iMode) override;
  void SetCanonicalPCurveOnPlane() override;
  void SetNonCutting(unsigned char iNonCutting) override;
  void SetOnlyBetweenInits(unsigned char iOnlyBetweenInits) override;
  void SetConvergeInit(unsigned char iConvergeInit) override;

private:
  void Compute();
  void Clear();
  int IntersectWithPlane(int iModel, int iPlane, const KORSurface* iOther, int iOtherElement);

  KORSurface* _surface1;
  KORSurface* _surface2;
  std::unique_ptr<KORLegacyBoundResults> _curves;
  std::unique_ptr<KORLegacyBoundResults> _pcurves;
  long _curveIndex = -1;
  long _surfaceIndex = -1;
};

#endif
