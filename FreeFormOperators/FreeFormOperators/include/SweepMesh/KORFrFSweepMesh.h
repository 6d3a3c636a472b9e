#ifndef KORFrFSweepMesh_h
#define KORFrFSweepMesh_h

#include "KORFrFCCvParam.h"
#include "KORMathPoint.h"

#include <vector>

class KORFrFCompositeCurve;
class KORGeoFactory;
class KORSweepOrdering;

// The points where the guides of a sweep meet its profiles: on the master profile, the vertex (junction or
// end) each guide passes through, checked against the matching vertex of every other profile.
class KORFrFSweepMesh
{
public:
  KORFrFSweepMesh(KORGeoFactory* iFactory, KORFrFCompositeCurve** iProfiles, long iNbProfiles,
                  KORFrFCompositeCurve** iGuides, long iNbGuides, long* iProfileOrientations);
  virtual ~KORFrFSweepMesh();
  KORFrFSweepMesh(const KORFrFSweepMesh&) = delete;
  KORFrFSweepMesh& operator=(const KORFrFSweepMesh&) = delete;

  void SetTolerance(double iTolerance) { _tolerance = iTolerance; }
  void SetMasterGuideIndex(long iIndex) { _masterGuide = iIndex; }
  void SetMasterProfileIndex(long iIndex) { _masterProfile = iIndex; }
  void SetSweepOrdering(const KORSweepOrdering* iOrdering) { _ordering = iOrdering; }

  // Raises GeoOpInLoftNoIntersection_ERR_3008 when a guide meets no vertex of the master profile or
  // another profile's vertex lies off its guide.
  void Run();

  // iEnd: 0 the start of the piece, 1 its end. The guide number (from 1) through that vertex, or 0.
  long GetGuideIndex(long iProfile, long iPiece, long iEnd);
  // Nothing is written when the vertex has no answer.
  void GetGuidePoint(long iProfile, long iPiece, long iEnd, KORFrFCCvParam& oParam);
  void GetProfilePoint(long iProfile, long iPiece, long iEnd, KORMathPoint& oPoint);

private:
  bool IsProfile(long iProfile) const { return iProfile >= 0 && iProfile < _nbProfiles && _profiles[iProfile]; }
  long Orientation(long iProfile) const;
  long VertexOf(long iProfile, long iPiece, long iEnd) const;
  KORMathPoint VertexPoint(long iProfile, long iVertex) const;
  double DistanceToGuide(long iGuide, const KORMathPoint& iPoint, KORFrFCCvParam* oParam) const;
  void CheckInputs() const;
  void EnsureRun();

  std::vector<long> _guideOfVertex;
  std::vector<KORFrFCCvParam> _paramOfVertex;
  KORGeoFactory* _factory;
  KORFrFCompositeCurve** _profiles;
  long _nbProfiles;
  KORFrFCompositeCurve** _guides;
  long _nbGuides;
  long* _orientations;
  double _tolerance;
  long _n;
  long _masterGuide = 0;
  long _masterProfile = 0;
  const KORSweepOrdering* _ordering = nullptr;
  bool _hasRun = false;
};

#endif
