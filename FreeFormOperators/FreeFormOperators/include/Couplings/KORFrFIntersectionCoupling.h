#ifndef KORFrFIntersectionCoupling_h
#define KORFrFIntersectionCoupling_h

#include "KORCrvLimits.h"
#include "KORFrFCCvParam.h"
#include "KORFrFCouplingBranchKey.h"
#include "KORFrFCouplingMk2.h"
#include "KORListPtrKORFrFCompositeCurve.h"
#include "KORMathPoint.h"

#include <cstdint>
#include <memory>
#include <vector>

class KORFrFCouplingMapping;
class KORFrFCouplingMappingIso;
class KORFrFIntersectionCcvSur;
class KORFrFMovingFrame;
class KORLaw;
class KORMathAxis;
class KORMathFunctionX;
class KORPlane;

// Couples guides through a moving frame: at coupling parameter x the parameter of guide i is where guide i
// crosses the frame's section plane at frame parameter x; the domain is [0, 1].
//
// Two ways find the crossing. The direct way intersects the guide with the plane at each call and takes
// the crossing nearest to the frame origin, or to the previous crossing. The mapped way, built per working
// domain when crossings are memorised, traces each guide's branch of crossings once as s(t) in the
// (frame parameter, arc offset) plane and then refines a guess from it by Newton's iteration.
//
// Evaluations move the plane and remember crossings although declared constant: one thread at a time.
class KORFrFIntersectionCoupling : public KORFrFCouplingMk2
{
public:
  // The list is copied; the curves are removed at destruction when iOwnsGuides is set. Without a frame an
  // orthogonal frame on the first guide is made and owned.
  KORFrFIntersectionCoupling(KORGeoFactory* iFactory, KORListPtrKORFrFCompositeCurve* iGuides,
                             KORFrFMovingFrame* iFrame, unsigned char iOwnsGuides);
  ~KORFrFIntersectionCoupling() override;

  void GetType(KORCouplingType& oType) const override;
  const KORMathInterval* GetCouplingDomain() const override;
  long GetNumberOfCurve() const override;
  const KORFrFCompositeCurve* GetOneCompositeCurve(long iIndex) const override;

  using KORFrFCouplingMk2::EvalCouplingParameters;
  unsigned char EvalCouplingParameters(const KORFrFCCvParam& iMaster, KORFrFCCvParam* oParams) const override;
  unsigned char EvalCouplingParameters(double iX, long iIndex, KORFrFCCvParam& oParam, KORMathVector* oD1,
                                       KORMathVector* oD2) const override;
  unsigned char EvalCouplingParameters(double iX, KORFrFCCvParam* oParams, KORMathVector* oD1,
                                       KORMathVector* oD2) const override;
  unsigned char EvalCouplingParameters(double iX, long iIndex, KORFrFCCvParam& oParam,
                                       KORMathPoint* iPoint) const override;
  unsigned char EvalCouplingParameters(const KORFrFCCvParam& iMaster, long iIndex,
                                       KORFrFCCvParam& oParam) const override;
  void EvalCouplingParameters(double iX, KORFrFCCvParam* oParams) const override;
  unsigned char EvalCouplingParameters(double iX, long iIndex, long& oArc, KORCrvParam& oParam) const override;
  void EvalCouplingParameters(double iX, long* oArcs, KORCrvParam* oParams) const override;
  unsigned char InvEvalCouplingParameters(long iIndex, long iArc, const KORCrvParam* iParam,
                                          double& oX) const override;
  void SetPreviousPointMemorization(unsigned char iMemorize) override;

  // Per guide, the first and last arc of the working domain (arrays of one entry per guide).
  void SetWorkingDomain(long* iFirst, long* iLast);
  // Builds (1) or drops (0) the mapped way.
  void SetActiveMapping(unsigned char iOn);
  // Between an open and its close (KORFrFCouplingRunScope: one sweep run, whose guides, curves and frame
  // cannot change) setting the same working domain again keeps the branches traced for it.
  void OpenRunScope()
  {
    ++_runScopes;
    _placedInRun = false;
  }
  void CloseRunScope();
  // Between an open and its close (KORFrFCouplingCutReuse: a sweep operator's run that builds its
  // definition, while its guides cannot change) a guide cut again by a plane of the same bits within the
  // same limits, from the plane's origin, gives the crossing found the first time without a new cut.
  void OpenCutReuse() { ++_cutReuse; }
  void CloseCutReuse();
  // The crossing of guide i with the plane in place; 1 when one was found.
  unsigned char EvalCouplingParameters(unsigned char iUsePrevious, long iIndex, KORFrFCCvParam* oParam) const;

  KORFrFMovingFrame* GetMovingFrame() const { return _frame; }
  // Whether the mapped way is built and in use.
  unsigned char IsMappedWayReady() const { return _mappedReady && _memorization; }
  // Whether the last evaluation of guide i found its crossing (operations that answer nothing record it here).
  unsigned char IsCrossingFound(long iIndex) const;

protected:
  void SetCouplingPlane(double iX) const;
  void SetCouplingPlane(const KORFrFCCvParam& iMaster) const;
  unsigned char UsePreviousPoint(double iX) const;
  // 0 done, 1 first order degenerate without second-order frame data, 2 degenerate to second order.
  int EvalDeriv(long iIndex, const KORFrFCCvParam& iParam, KORMathVector* oD1, KORMathVector* oD2, const double* iP,
                const double* iN, const double* iP1, const double* iN1, const double* iP2, const double* iN2) const;

private:
  void Build(KORListPtrKORFrFCompositeCurve* iGuides, KORFrFMovingFrame* iFrame);
  void Release();
  void CheckIndex(long iIndex) const;
  void PlacePlane(const KORMathAxis& iAxis) const;
  // Places the plane of the frame parameter set last, when that is still to do.
  void PlacePendingPlane() const;
  // Intersector i rerun on the plane in place and rewound; the guide's crossing is not found yet.
  KORFrFIntersectionCcvSur& CutGuide(long iIndex) const;
  unsigned char EvalMapped(long iIndex, KORFrFCCvParam* oParam) const;
  // The frame's point and normal at the plane's parameter, evaluated once per plane placed.
  unsigned char FrameNormalOfPlane() const;
  unsigned char EvalDirect(unsigned char iUsePrevious, long iIndex, KORFrFCCvParam* oParam) const;
  // The crossing kept for guide i when the plane in place and the guide's limits are those it was cut
  // with; KeepCrossing keeps one found from the plane's origin.
  bool KeptCrossing(long iIndex, KORFrFCCvParam& oCrossing) const;
  void KeepCrossing(long iIndex, const KORFrFCCvParam& iCrossing) const;
  // Guides iFirst to iFirst + iCount - 1; entry k of the arrays belongs to guide iFirst + k.
  unsigned char EvalDerivatives(double iX, long iFirst, long iCount, const KORFrFCCvParam* iParams, KORMathVector* oD1,
                                KORMathVector* oD2) const;
  void BuildBranch(long iIndex);
  void ClearMappedWay();
  // The branches traced for the same inputs serve again: the state left is the trace's.
  void ReuseBranches();
  void ForgetPrevious() const;

  KORListPtrKORFrFCompositeCurve _guides;
  KORGeoFactory* _factory = nullptr;
  KORFrFMovingFrame* _frame = nullptr;
  unsigned char _ownsGuides = 0;
  unsigned char _ownsFrame = 0;
  std::vector<std::unique_ptr<KORFrFIntersectionCcvSur>> _intersectors;
  KORPlane* _plane = nullptr;
  mutable KORMathPoint _origin;
  mutable std::vector<KORFrFCCvParam> _previous;
  mutable std::vector<unsigned char> _previousKnown;
  unsigned char _memorization = 1;
  mutable double _lastParameter = -999999.0;
  double _workingLength = 1.0;
  std::vector<std::unique_ptr<KORFrFCouplingMapping>> _mappings;
  std::vector<std::shared_ptr<KORLaw>> _laws;
  std::vector<const KORMathFunctionX*> _lawEquations;
  // The frame parameters that each branch law covers.
  std::vector<double> _lawLow;
  std::vector<double> _lawHigh;
  unsigned char _mappedRequested = 0;
  unsigned char _mappedReady = 0;
  std::vector<long> _startArcs;
  // Per branch, the function of its start arc (its limits read once) and the length of that arc's range.
  std::vector<std::unique_ptr<KORFrFCouplingMappingIso>> _arcFunctions;
  std::vector<double> _arcRanges;
  mutable std::vector<unsigned char> _found;
  // Open run scopes; the branches, and the plane placed at a frame parameter, are kept only while one is open.
  int _runScopes = 0;
  mutable bool _placedInRun = false;
  mutable std::uint64_t _placedBits = 0;
  mutable long _placedDomain = 0;
  // The inputs the branches in place were traced from (empty when none are), the key read last, and the
  // crossings at the domain's start that the trace left behind.
  KORFrFCouplingBranchKey _branchKey;
  KORFrFCouplingBranchKey _readKey;
  std::vector<KORFrFCCvParam> _startCrossings;
  std::vector<unsigned char> _startFound;
  // The frame parameter of the plane in place; NaN when the plane came from a master parameter.
  mutable double _planeParameter = 0.0;
  // Whether the plane at _planeParameter is still to be placed (the origin too).
  mutable unsigned char _planePending = 0;
  // The frame's point and normal there, shared by the guides of one evaluation.
  mutable unsigned char _frameNormalKnown = 0;
  mutable double _framePoint[3] = {0.0, 0.0, 0.0};
  mutable double _frameNormal[3] = {0.0, 0.0, 0.0};
  // The axis the plane in place was set from (origin, first and second directions), once one was.
  mutable bool _placedAxisKnown = false;
  mutable double _placedAxis[9] = {};
  // Open cut reuses, and per guide the last crossings kept, each with the plane's axis and the limits of
  // its cut (a definition cuts at the domain's start, then inside it, before the run cuts at the start).
  struct KeptCut
  {
    bool known = false;
    double axis[9] = {};
    std::vector<KORCrvLimits> limits;
    KORFrFCCvParam crossing;
  };
  static constexpr std::size_t KeptCutsPerGuide = 4;
  struct KeptCuts
  {
    KeptCut cuts[KeptCutsPerGuide];
    std::size_t next = 0;
  };
  bool IsKeptCutOfPlane(const KeptCut& iKept, long iIndex) const;
  int _cutReuse = 0;
  mutable std::vector<KeptCuts> _keptCuts;
};

#endif
