#ifndef KORIntersectionSurSurWithInits_h
#define KORIntersectionSurSurWithInits_h

#include "KORIntersectionSurSurGen.h"
#include "KORIsoParameter.h"

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <vector>

class KORIntersectionCrvSurMk2;
class KORMathSetOfLongs;
class KORMathSetOfPointsND;
class KORMathSetOfPointsNDWithVectors;
class KORSurSurResultCurveWithInits;
struct KORInitBranchBundle;
struct KORSurSurStartingPoints;

// The intersection of two surfaces from intersection points the caller knows, the initial points,
// each given on both surfaces, optionally with a sign telling how the curve crosses there and with a
// marching tangent. Until SetStartingPoints (mode 2) it is the generic intersection (mode 0).
//
// In mode 2 result point i is initial point i and its entropy holds its number; its type says how it
// is marched: 0 two branches cross there, 1 ordinary, 2 a deformation point (signs 6, 8, 10, never
// marched from), 3 marched both ways, 4 not marched from (sign 13), 5 added where a point had no tangent.
class KORIntersectionSurSurWithInits : public KORIntersectionSurSurGen
{
public:
  KORIntersectionSurSurWithInits(KORGeoFactory* iFactory, KORSurface* iSurface1, KORSurface* iSurface2);
  ~KORIntersectionSurSurWithInits() override;

  void GetSingularPoints(KORSetOfCrvParams*& oParams) override;
  void GetExitPoints(KORSetOfCrvParams*& oParams) override;
  // Mode 2: the limits are copied and kept apart; the working domains stay those of the surfaces.
  void SetLimits(KORSurLimits* iLimits1, KORSurLimits* iLimits2) override;
  void ReachBoundaryOf(long iSurfaceIndex) override;
  void ReachBoundaryOf(KORSurface* iSurface) override;
  // Does nothing.
  void SetExtrapol(unsigned char iExtrapol) override;
  // The points on the second surface are read at the indexes of the first: raises 0x20003 when the
  // second holds fewer. Signs (one per point) and tangents (4 per point) may be null; iMode is unused.
  void SetStartingPoints(KORSetOfSurParams& iOnSurface1, KORSetOfSurParams& iOnSurface2, KORIntersectionSign* iSigns,
                         double* iTangents, unsigned char iMode) override;
  void SetNonCutting(unsigned char iNonCutting) override;
  void SetOnlyBetweenInits(unsigned char iOnlyBetweenInits) override;
  void SetConvergeInit(unsigned char iConvergeInit) override;
  void Run2() override;
  // Mode 2 keeps the points, the initial points, the options and the reach-boundary requests; the
  // points are brought back to what SetStartingPoints made of them, so that every run starts alike.
  void Reset() override;
  void MultiMarching() override;
  void ComputeIndexes() override;
  void SingleComponentMarching(KORSurSurResultPoint* iStart) override;

  // Reads a debug file written by this operator and starts from what it holds, its options included.
  // A file that does not read whole raises 0x20003 and changes nothing.
  void SetStartingPointsFromStream(std::istream& ioStream);

  // The exit numbers of the current curve (null in mode 0).
  const KORMathSetOfLongs* GetExitNumero();
  // 1 when the current curve met singular points (0 in mode 0).
  long AreThereSingularities();

  // The state, for the steps and tests.
  unsigned char GetStartingPointsMode() const { return _startingPointsMode; }
  long GetNonCutting() const { return _nonCutting; }
  long GetOnlyBetweenInits() const { return _onlyBetweenInits; }
  long GetConvergeInit() const { return _convergeInit; }
  long GetInitialPointCount() const { return _initialPointCount; }
  long GetDeformationCount() const { return _deformationCount; }
  const KORMathSetOfPointsND* GetInitialPoints() const { return _initialPoints.get(); }
  const KORSurLimits* GetLimitCopy(long iIndex) const { return _limitCopies[iIndex].get(); }

protected:
  // The debug file in the directory "KORMK_NTOV" names; empty when none is to be written.
  std::filesystem::path GetOutputNameForDebug() const;
  void SaveStartingPointsForDebug(const KORSurSurStartingPoints& iRecord);
  void SaveOptionsForDebug() const;

private:
  KORSurSurResultCurveWithInits* CurrentBranch();

  // Steps of the intersection from initial points: storage, tangents and their orientation.
  // The generic system, with the initial points as its end points in mode 2.
  void ComputeImplicitSystem();
  void ForgetGlobalEquations();
  void AppendInitialPoint(const double* iPoint);
  void ConvergeOnIntersection(double* ioPoint) const;
  void ComputeTangents();
  void OrientTangent(KORSurSurResultPoint* iPoint, long iIndex, const double* iPoint4, double* ioTangent,
                     bool iSecondBranch);
  void ReverseTangent(KORSurSurResultPoint* iPoint, const double* iPoint4, const double* iTangent);
  long Orientation(const double* iPoint, long iIndex, double* ioTangent) const;
  long IsDeformationNeeded(long iNumber);
  void GetDeformPoints(double* oPoints) const;
  KORIntersectionSign SignOf(long iIndex) const;
  void StoreNumberedPoint(const double* iPoint, long iType, long iNumber);
  long InitialPointType(long iIndex) const;
  void RewindInitialPoints();

  // Steps of the marching from initial points.
  long ComputeConfusion();
  long ComputeConfusionBetweenInits();
  long NewNumber() { return _initialPointCount++; }
  void CleverInitSolve(const double* iPoint, const double* iTangent, KORInitBranchBundle& ioBundle, bool iBothWays);
  void ComputeBranch(const double* iPoint, const double* iTangent, KORInitBranchBundle& ioBundle);
  long IsGoodInit(long iType, const double* iPoint, double* ioTangent);
  long ComputeBorderSolution(long iType, const double* iPoint, const double* iTangent, const int* iFlags);
  void IntersectFrontierSurface(long iSurfaceIndex, KORCurve* iBorder, KORIsoParameter iIso,
                                const KORSurParam& iBorderParam);
  long ExitNumberAt(const double* iPoint);
  void RunConfusionSearch(KORIntersectionCrvSurMk2& ioIntersection, long iSurfaceIndex);
  void TurnTowardsBorderPartner(long iType, const double* iPoint, double* ioTangent);
  long ComputeExitIndex(long iEndIndex) const;
  long ValidNewInit(long iEndIndex) const;
  long ValidExitPoint(const double* iPoint, const double* iTangent, long iLastExit, long iEndIndex) const;
  bool FindExitBorderPointCorrespondingTo(const double* iPoint, long iCoordinate, std::vector<long>& oPartners);
  bool StraightSegment(const double* iPoint, const double* iTangent, KORInitBranchBundle& ioBundle);
  void StoreBranches(KORSurSurResultPoint* iStart, KORInitBranchBundle& ioBundle);

  long _nonCutting = 0;
  long _onlyBetweenInits = 0;
  long _convergeInit = 0;
  std::unique_ptr<KORMathSetOfPointsND> _initialPoints;
  bool _hasSigns = false;
  std::vector<KORIntersectionSign> _signs;
  bool _hasTangents = false;
  std::vector<double> _tangents;
  long _initialPointCount = 0;
  // The number of points the caller gave.
  long _givenCount = 0;
  long _deformationCount = 0;
  std::vector<double> _deformationPoints;
  long _deformationBranch = -2;
  double _deformationPoint[4] = {0., 0., 0., 0.};
  long _currentNumber = 0;
  long _pointCountAtTangents = 0;
  // Curves the border step's cleaning dropped while the current point was marched: its own curves
  // follow the survivors.
  long _curvesDroppedByBorderStep = 0;
  std::unique_ptr<KORSurLimits> _limitCopies[2];
};

#endif
