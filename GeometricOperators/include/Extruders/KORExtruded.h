#ifndef KORExtruded_h
#define KORExtruded_h

#include "KORCrvLimits.h"
#include "KORExtruder.h"
#include "KORListPtrKORCrvLimits.h"
#include "KORListPtrKORExtruded.h"
#include "KORListPtrKORExtrudedInstance.h"
#include "KORListPtrKORGeometry.h"
#include "KORListPtrKORPointOnEdgeCurve.h"
#include "KORRawCollint.h"

#include <memory>
#include <vector>

class KORGeometry;
class KORSetOfCrvParams;

// The product of one profile element and one center element (a macro point, an edge curve or a surface
// of each body). It makes its pieces from the two elements and from the neighbouring products on whose
// geometry they lie, and assembles its result from theirs: a macro point, an edge curve or a surface.
// At a corner of the center, the product of a profile vertex with the corner computes the corner points,
// and the products of the profile edges there their meridian curves. Owned by the caller.
class KORExtruded
{
public:
  KORExtruded(KORGeometry* iProfile, KORCrvLimits* iProfileLimits, KORGeometry* iCenter, KORCrvLimits* iCenterLimits,
              KORListPtrKORExtruded& iNeighbours, KORListPtrKORGeometry& iSupportGeometries, KORRawCollint& iIntegers,
              KORExtruder* iExtruder, KORExtruder::Continuity iContinuity);
  virtual ~KORExtruded();
  KORExtruded(const KORExtruded&) = delete;
  KORExtruded& operator=(const KORExtruded&) = delete;

  long GetInstancesCount() const { return _instances.Size(); }
  // The reference instance of the i-th piece (0-based).
  KORExtrudedInstance* GetInstance(long iIndex) const;
  KORExtruder* GetExtruder() const { return _extruder; }
  KORGeometry* GetProfile() const { return _profile; }
  KORGeometry* GetCenter() const { return _center; }
  short GetDimension() const { return _dimension; }

  // The assembled result.
  KORGeometry* GetResult();
  // The result of the first piece matching the arguments (null arguments match anything but at least one
  // of the first three is set).
  KORGeometry* GetResult(KORGeometry* iProfile, KORGeometry* iCenter, KORExtruded* iSupport,
                         KORGeometry* iSupportGeometry);
  void GetCuttingParams(const KORSetOfCrvParams*& oParams);
  unsigned char IsOrientationChanged();

  const KORCrvLimits& GetInitialProfileLimits() const { return _initialProfileLimits; }
  const KORCrvLimits& GetInitialCenterLimits() const { return _initialCenterLimits; }
  long GetCornerPointsCount() const { return _cornerPoints.Size(); }

private:
  struct CornerCandidate
  {
    KOREdgeCurve* curve;
    KORExtrudedPoint* piece;
  };

  void MakeCurveOnCenterPieces(KORListPtrKORExtruded& iNeighbours, KORListPtrKORGeometry& iSupportGeometries);
  void MakeCurveOnProfilePieces(KORListPtrKORExtruded& iNeighbours, KORListPtrKORGeometry& iSupportGeometries,
                                KORExtruder::Continuity iContinuity);
  void MakePointPieces(KORListPtrKORExtruded& iNeighbours, KORListPtrKORGeometry& iSupportGeometries,
                       KORRawCollint& iIntegers, KORExtruder::Continuity iContinuity);
  void RecordCorner(const CornerCandidate& iFirst, const CornerCandidate& iSecond, KORListPtrKORExtruded& iNeighbours,
                    KORRawCollint& iIntegers);
  void AddCornerEntry(KORExtruded* iPartner, KORGeometry* iPoint1, KORExtrudedInstance* iInstance1,
                      KORGeometry* iPoint2, KORExtrudedInstance* iInstance2, int iInteger);
  KORGeometry* AssembleCurve();
  KORGeometry* AssembleMeridian();
  KORGeometry* AssemblePoints();
  bool AreAffinelyConfused(KORCurve* iCurve1, const KORCrvLimits& iLimits1, KORCurve* iCurve2,
                           const KORCrvLimits& iLimits2);
  void OrientMeridianPiece(KORExtrudedInstance* iPiece, KORPCurve* iPCurve, KORPointOnEdgeCurve* const iPoints[2]);
  void GiveMeridianPoints(KORPointOnEdgeCurve* const* iPoints, long iCount);

  KORExtruder* _extruder;
  KORGeometry* _profile;
  KORGeometry* _center;
  KORGeometry* _result = nullptr;
  KORExtruder::Continuity _continuity;
  short _profileDimension = -1;
  short _centerDimension = -1;
  short _dimension = -1;
  KORCrvLimits _profileLimits;
  KORCrvLimits _centerLimits;
  std::vector<std::unique_ptr<KORCrvLimits>> _ownedLimits;
  KORCrvLimits _initialProfileLimits;
  KORCrvLimits _initialCenterLimits;
  KORListPtrKORExtrudedInstance _instances;
  KORListPtrKORExtruded _cornerPartners;
  KORListPtrKORPointOnEdgeCurve _cornerPoints;
  KORListPtrKORExtrudedInstance _cornerInstances;
  KORRawCollint _cornerIntegers;
  std::unique_ptr<KORSetOfCrvParams> _cuttingParams;
};

#endif
