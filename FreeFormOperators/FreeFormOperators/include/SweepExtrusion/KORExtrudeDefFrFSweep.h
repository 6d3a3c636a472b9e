#ifndef KORExtrudeDefFrFSweep_h
#define KORExtrudeDefFrFSweep_h

#include "KORExtrudeDefMatrix.h"

#include <memory>
#include <vector>

class KORBiRailSweep;
class KORFrFCompositeCurve;
class KORCrvUnspecSweep;
class KORFrFSection;
class KORGeneralizedSweepSurface;
class KORMathPoint;
class KORMathTransformation;

// The extrusion definition whose products come from a free-form sweep: for each center curve a new section
// or a copy of the given sweep is run along that curve and the surface of each profile curve recorded;
// at a path vertex the profile is the sweep's profile at the nearer end of its center.
class KORExtrudeDefFrFSweep : public KORExtrudeDefMatrix
{
public:
  enum Kind : int
  {
    SectionKind = 0,
    UnspecSweepKind = 1,
    BiRailSweepKind = 2
  };

  // The input is never deleted here; a null input raises the input error.
  KORExtrudeDefFrFSweep(KORGeoFactory* iFactory, KORFrFSection* iSection);
  KORExtrudeDefFrFSweep(KORGeoFactory* iFactory, KORCrvUnspecSweep* iSweep);
  // An unspecified or bi-rail sweep; any other kind raises the input error.
  KORExtrudeDefFrFSweep(KORGeoFactory* iFactory, KORGeneralizedSweepSurface* iSweep);
  ~KORExtrudeDefFrFSweep() override;
  // The base owns its tokens: no copies.
  KORExtrudeDefFrFSweep(const KORExtrudeDefFrFSweep&) = delete;
  KORExtrudeDefFrFSweep& operator=(const KORExtrudeDefFrFSweep&) = delete;

  KORMathDirection GetDeriv(const KORSurface* iSurface, const KORSurParam& iParam, const KORCurve* iCenter) override;
  // Runs the sweep along the center and records the surface of each profile curve; returns null.
  KORSurface* Multiply(KORCurve* iProfile, KORCurve* iCenter, KORExtrudeParametrization& oParametrization) override;
  // Not supported: null.
  KORCurve* Multiply(KORPoint* iProfile, KORCurve* iCenter) override;
  // Records the profile (or moved surface) at the end nearest the point; returns null.
  KORGeometry* Move(KORGeometry* iProfile, KORPoint* iCenter) override;
  // Not supported: null.
  KORPCurve* PMultiply(KORPointOnCurve* iProfile, KORCurve* iCenter, KORPlane* iPlane) override;
  KORPCurve* PMove(KORCurve* iProfile, KORPointOnCurve* iCenter, KORPlane* iPlane) override;
  void GetParams(KORPoint* iCenter, KORMathTransformation& oTransformation) override;

  Kind GetKind() const { return _kind; }
  // The end (0 or 1) of the current sweep, or of a chained one, nearest the point; on equal distances 0
  // (1 on a reversed guide). Mode 1 measures the point against the transformations at both ends.
  double GetLambda(const KORPoint* iPoint, int iMode) const;

private:
  struct Impl;
  struct Carrier;
  // The 1-based position of a topological profile curve met at the first product, in the section's
  // profile when its geometry is there.
  long NumProfileInSection(const KORGeometry* iCurve) const;
  double NearestEnd(const KORPoint* iPoint, int iMode, Carrier& oCarrier) const;
  void FirstProducts(const std::vector<KORGeometry*>& iCurves);
  Carrier MakeCarrier(KORFrFCompositeCurve* iCenter);

  Kind _kind;
  std::unique_ptr<Impl> _impl;
};

#endif
