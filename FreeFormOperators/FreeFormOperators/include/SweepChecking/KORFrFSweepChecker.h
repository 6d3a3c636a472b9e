#ifndef KORFrFSweepChecker_h
#define KORFrFSweepChecker_h

#include "KORTransitionDeviationResult.h"
#include "KORTransitionPositionResult.h"

#include <memory>
#include <vector>

class KORFrFCompositeCurve;
class KORGeoFactory;
class KORMathPoint;
class KORMathVector;
class KORPointOnSurface;
class KORSurface;

// Measures how well a produced sweep follows its guides and profiles: guides against the borders of
// the surfaces beside the master profile, each profile against the surfaces of its row, and at the
// end profiles the departure from an imposed tangency. Every measure is printed to the standard
// output; nothing is raised by the checker itself.
// The grid: entry j + columns * i is the surface of column j (profile curve j) and row i.
class KORFrFSweepChecker
{
public:
  KORFrFSweepChecker(KORGeoFactory* iFactory, long iNbGuides, KORFrFCompositeCurve** iGuides, long iNbProfiles,
                     KORFrFCompositeCurve** iProfiles, const long* iProfileOrientations, long iOrnMG,
                     long iMasterProfile, long iMasterGuide, const long* iProfileRows, long iColumns, long iRows,
                     KORSurface** iGrid);
  virtual ~KORFrFSweepChecker();
  KORFrFSweepChecker(const KORFrFSweepChecker&) = delete;
  KORFrFSweepChecker& operator=(const KORFrFSweepChecker&) = delete;

  void SetSurfaces(long iColumns, long iRows, KORSurface** iGrid);
  void SetOrnMG(long iOrientation);
  void SetNbOfDiscretizedPointsForGuide(long iCount);
  void SetNbOfDiscretizedPointsForProfile(long iCount);
  void ActivateMaxDeviation(unsigned char iOn);
  void ActivateChecker(unsigned char iOn);
  // 0: both end profiles, 1: the first, 2: the last. A vector with 1 (2) becomes the start (end)
  // reference of the tangent-plane measure.
  void ActivateTangencyDeviation(long iCase, const KORMathVector* iVector = nullptr);
  void Run();

  void GetMaxDevOnGuide(long iGuide, long iUnused, KORTransitionDeviationResult& oValues,
                        KORTransitionPositionResult& oPoints) const;
  void GetMaxDevOnProfile(long iProfile, long iUnused, KORTransitionDeviationResult& oValues,
                          KORTransitionPositionResult& oPoints) const;

  // The points on surfaces of profile iProfile's measures, which the position record cannot hold:
  // iWhich 0 the surface point of the largest deviation, 1 the worst point of the tangent-plane
  // measure; null when not measured.
  KORPointOnSurface* GetProfileSurfacePoint(long iProfile, int iWhich) const;

  long GetNbOfDiscretizedPointsForGuide() const { return _guideSamples; }
  long GetNbOfDiscretizedPointsForProfile() const { return _profileSamples; }
  long GetOrnMG() const { return _ornMG; }
  long GetMasterGuideIndex() const { return _masterGuide; }

private:
  struct Borders;
  void MeasureGuide(long iGuide);
  void MeasureProfileDeviation(long iProfile);
  void MeasureProfileTangency(long iProfile, int iEnd);
  long RowOfProfile(long iProfile) const;
  KORSurface* SurfaceAt(long iColumn, long iRow) const;
  void ComputeTwoBorderCcvs(long iColumnA, long iColumnB, long iRow, const KORMathPoint& iPoint, Borders& oBorders);
  void Compare(bool iGuide, long iIndex, KORFrFCompositeCurve* iReference, Borders& ioBorders, long iOrder);
  void ReleaseBorders(Borders& ioBorders);
  void MeasureTangentPlane(KORFrFCompositeCurve* iBorder, const KORMathVector& iVector, long iProfile);

  KORGeoFactory* _factory = nullptr;
  long _nbGuides = 0;
  KORFrFCompositeCurve** _guides = nullptr;
  long _nbProfiles = 0;
  KORFrFCompositeCurve** _profiles = nullptr;
  long _ornMG = 1;
  long _masterGuide = 0;
  std::vector<long> _profileOrientations;
  long _masterProfile = 0;
  std::vector<long> _profileRows;
  long _columns = 0;
  long _rows = 0;
  std::vector<KORSurface*> _grid;
  long _guideSamples = 20;
  long _profileSamples = 20;
  bool _startTangency = false;
  bool _endTangency = false;
  std::unique_ptr<KORMathVector> _startVector;
  std::unique_ptr<KORMathVector> _endVector;
  bool _checkerActive = false;
  bool _maxDeviation = true;
  std::vector<KORTransitionDeviationResult> _guideValues;
  std::vector<KORTransitionPositionResult> _guidePoints;
  std::vector<KORTransitionDeviationResult> _profileValues;
  std::vector<KORTransitionPositionResult> _profilePoints;
  std::vector<KORPointOnSurface*> _profileSurfacePoints;
};

#endif
