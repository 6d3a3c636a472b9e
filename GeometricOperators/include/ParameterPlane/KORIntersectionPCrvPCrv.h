#ifndef KORIntersectionPCrvPCrv_h
#define KORIntersectionPCrvPCrv_h

#include "KORCrvParam.h"
#include "KORInclusionPtCrv.h"
#include "KORMathSetOfPointsND.h"
#include "KOROperatorResult.h"
#include "KORSkillValue.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

class KORCrvLimits;
class KOREdgeCurve;
class KORGeoFactory;
class KORMathAttrList;
class KORMathFunctionX;
class KORMathInterval2D;
class KORMathVector2D;
class KORPCurve;
class KORPointOnCurve;
class KORPointOnEdgeCurve;
class KORSystemPCrvPCrv;

// How the tangents T1, T2 of p-curve 1 and p-curve 2 meet at a point, seen from p-curve 1:
// 1 transversal with T1 x T2 > 0, 2 transversal with T1 x T2 < 0, 3 tangent in the same direction,
// 4 tangent in opposite directions, 5 undetermined.
using KORIntersectionPCrvPCrvSign = long;
// Seen from p-curve 1: 1 curve 2 crosses it, 2 touches staying on its left, 3 on its right, 5 unknown.
using KORIntersectionPCrvPCrvCrossing = long;

// A point: its parameters on both p-curves, sign and crossing (6 until computed), and its kind:
// 0 ordinary, 1 both ends of one curve meet the other at one place, 2 touching or merged.
class KORIntersectionPCrvPCrvPointResult : public KOROperatorResult
{
public:
  KORIntersectionPCrvPCrvPointResult() = default;
  KORIntersectionPCrvPCrvPointResult(const KORCrvParam& iW1, const KORCrvParam& iW2, long iSign, long iCrossing,
                                     unsigned char iType)
    : w1(iW1), w2(iW2), sign(iSign), crossing(iCrossing), type(iType)
  {
  }
  KORIntersectionPCrvPCrvPointResult* Next() const
  {
    return static_cast<KORIntersectionPCrvPCrvPointResult*>(GetNext());
  }

  KORCrvParam w1;
  KORCrvParam w2;
  long sign = 5;
  long crossing = 5;
  unsigned char type = 0;
};

// A confusion: its ends on both p-curves (on p-curve 2 the start may follow the end) and the owned
// mapping of (parameter on p-curve 1, parameter on p-curve 2) pairs along it.
class KORIntersectionPCrvPCrvConfusionResult : public KOROperatorResult
{
public:
  KORIntersectionPCrvPCrvConfusionResult(const KORCrvParam& iS1, const KORCrvParam& iE1, const KORCrvParam& iS2,
                                         const KORCrvParam& iE2, KORMathSetOfPointsND* iMapping)
    : s1(iS1), e1(iE1), s2(iS2), e2(iE2), mapping(iMapping)
  {
  }
  KORIntersectionPCrvPCrvConfusionResult(const KORIntersectionPCrvPCrvConfusionResult&) = delete;
  KORIntersectionPCrvPCrvConfusionResult& operator=(const KORIntersectionPCrvPCrvConfusionResult&) = delete;
  ~KORIntersectionPCrvPCrvConfusionResult() override { delete mapping; }
  KORIntersectionPCrvPCrvConfusionResult* Next() const
  {
    return static_cast<KORIntersectionPCrvPCrvConfusionResult*>(GetNext());
  }

  KORCrvParam s1, e1, s2, e2;
  KORMathSetOfPointsND* mapping;
};

// Intersection of two curves of one surface's parameter plane within limits: isolated points with
// their parameters, signatures and crossings, and confusions with their limits, parameter mapping and
// merged edge curve.
class KORIntersectionPCrvPCrv
{
public:
  KORIntersectionPCrvPCrv(KORGeoFactory* iFactory, const KORPCurve* iPCurve1, const KORPCurve* iPCurve2);
  KORIntersectionPCrvPCrv(KORGeoFactory* iFactory, const KORPCurve* iPCurve1, const KORCrvLimits& iLimits1,
                          const KORPCurve* iPCurve2, const KORCrvLimits& iLimits2);
  KORIntersectionPCrvPCrv(KORGeoFactory* iFactory, const KOREdgeCurve* iEdge1, const KORPCurve* iPCurve1,
                          const KORCrvLimits& iLimits1, const KOREdgeCurve* iEdge2, const KORPCurve* iPCurve2,
                          const KORCrvLimits& iLimits2, const KORPointOnEdgeCurve* iStart1,
                          const KORPointOnEdgeCurve* iEnd1, const KORPointOnEdgeCurve* iStart2,
                          const KORPointOnEdgeCurve* iEnd2);
  KORIntersectionPCrvPCrv(const KORIntersectionPCrvPCrv&) = delete;
  KORIntersectionPCrvPCrv& operator=(const KORIntersectionPCrvPCrv&) = delete;
  virtual ~KORIntersectionPCrvPCrv();

  void SetExtremityTol(double iTolerance) { _extremityTolerance = iTolerance; }
  // No tangential solution is wanted within the 3D deviations near the two given extremity points.
  void SetNoTangentialExtremitySolution(const KORPointOnEdgeCurve* iPoint1, double iLength1,
                                        const KORPointOnEdgeCurve* iPoint2, double iLength2);

  virtual void Run();

  void BeginningPoint() { _currentPoint = nullptr; }
  long NextPoint();
  long GetNumberOfPoints() const { return _numberOfPoints; }
  void BeginningConfusion() { _currentConfusion = nullptr; }
  long NextConfusion();
  long GetNumberOfConfusions() const { return _numberOfConfusions; }

  void GetCurveParam(const KORPCurve* iPCurve, KORCrvParam& oParam) const;
  KORCrvParam GetCurveParam(const KORPCurve* iPCurve) const;
  KORPointOnCurve* GetPointOnCurve(const KORPCurve* iPCurve) const;
  KORPointPositionOnCurve GetPointPositionOnCurve(const KORPCurve* iPCurve) const;
  KORPointPositionOnCurve GetPointPositionOnCurve(const KOREdgeCurve* iEdge) const;
  KORIntersectionPCrvPCrvSign GetPointSignature(const KORPCurve* iPCurve) const;
  KORIntersectionPCrvPCrvSign GetPointSignature(const KOREdgeCurve* iEdge) const;
  KORIntersectionPCrvPCrvCrossing GetPointCrossing(const KORPCurve* iPCurve) const;
  KORIntersectionPCrvPCrvCrossing GetPointCrossing(const KOREdgeCurve* iEdge) const;
  unsigned char GetPointSolutionType() const;
  KORPointOnEdgeCurve* GetPointOnEdgeCurve(const KOREdgeCurve* iEdge, const KORPCurve* iPCurve, long iIndex) const;

  void GetConfusionLimits(const KORPCurve* iPCurve, KORCrvLimits& oLimits) const;
  KORPointOnCurve* GetConfusionStartPoint(const KORPCurve* iPCurve) const;
  KORPointOnCurve* GetConfusionEndPoint(const KORPCurve* iPCurve) const;
  KORPointPositionOnCurve GetConfusionStartPositionOnCurve(const KORPCurve* iPCurve) const;
  KORPointPositionOnCurve GetConfusionEndPositionOnCurve(const KORPCurve* iPCurve) const;
  KORPointPositionOnCurve GetConfusionStartPositionOnCurve(const KOREdgeCurve* iEdge) const;
  KORPointPositionOnCurve GetConfusionEndPositionOnCurve(const KOREdgeCurve* iEdge) const;
  KORPointOnEdgeCurve* GetConfusionStartPoint(const KOREdgeCurve* iEdge, const KORPCurve* iPCurve, long iIndex) const;
  KORPointOnEdgeCurve* GetConfusionEndPoint(const KOREdgeCurve* iEdge, const KORPCurve* iPCurve, long iIndex) const;
  bool IsConfusionDegenerated(long) const { return false; }
  // The caller owns the mapping from then on; a second call returns null.
  KORMathSetOfPointsND* GetParamMapping();
  // Once per confusion: the merged curve of the confusion's mapping, which is freed here.
  KOREdgeCurve* GetEdgeCurve();

protected:
  void DefaultInitialize();
  void DestroyResults();

  // The run: tolerances, dispatch between the exact cases and the arc-by-arc search. 1, 0 when the
  // exact cases find the curves apart, -1 when a total confusion ended the search.
  long Run2();
  long RunPLinePLine();
  long RunPLinePCircle(int iLineIsFirst);
  long RunPCirclePCircle();
  long RunGeneral(bool iDegenerateMetric);
  virtual long IntersectArcArc(const KORMathInterval2D& iBox, long iArc1, const KORMathFunctionX* iU1,
                               const KORMathFunctionX* iV1, long iArc2, const KORMathFunctionX* iU2,
                               const KORMathFunctionX* iV2, const KORMathAttrList* iAttributes);
  unsigned char IntersectBoundingBoxes(long iFirst1, long iLast1, long iFirst2, long iLast2, double iUMin,
                                       double iUMax, double iVMin, double iVMax, long iSide, long iColumns,
                                       long& ioLow1, long& ioHigh1, long& ioLow2, long& ioHigh2);
  virtual void StorePoint(const KORCrvParam& iW1, const KORCrvParam& iW2, const KORIntersectionPCrvPCrvSign* iSign,
                          unsigned char iSolutionType);
  void StoreConfusion(const KORCrvParam& iS1, const KORCrvParam& iE1, const KORCrvParam& iS2, const KORCrvParam& iE2,
                      KORMathSetOfPointsND* iMapping);
  // The treatment of the four extremities: points and confusions they make. 0 none, -1 a confusion
  // that ends the search, 1 otherwise.
  long ExtremityAndConfusion();
  // The same from the partner of each extremity on the other curve (S1, E1 on p-curve 2, S2, E2 on
  // p-curve 1), null for none.
  long ExtremityAndConfusion(const KORCrvParam* iS1, const KORCrvParam* iE1, const KORCrvParam* iS2,
                             const KORCrvParam* iE2);
  // A pair (parameter on p-curve 1, parameter on p-curve 2).
  struct KORParamPair
  {
    KORCrvParam w1;
    KORCrvParam w2;
  };
  // The partner on the other curve of each end (start and end on p-curve 1, then on p-curve 2) within
  // the other's two ends: an end within the extremity tolerance, else the first inclusion, kept only
  // when the two UV points are one point of the surface.
  std::array<std::optional<KORCrvParam>, 4> FindPartners(const KORCrvParam (&iEnds)[4]) const;
  // The pairs sorted along p-curve 1: consecutive ones that the curves join become confusions, the
  // pairs in none become points. The number of confusions.
  long StoreConfusionsBetween(KORParamPair* ioPairs, long iCount);
  // Two arcs the search found running together (ends as FindPartners takes them): the confusions
  // between the ends that lie on the other arc, as StoreConfusionsBetween makes them. The number of
  // confusions.
  long ConfuseArcs(const KORCrvParam (&iEnds)[4]);
  // Whether the arcs [iA1, iB1] of p-curve 1 and [iA2, iB2] of p-curve 2 run together; their mapping
  // goes to ioMapping.
  bool AreConfused(const KORCrvParam& iA1, const KORCrvParam& iB1, const KORCrvParam& iA2, const KORCrvParam& iB2,
                   KORMathSetOfPointsND* ioMapping) const;
  // Touching points met by the search become points unless one is stored there already.
  void StoreSpecialPoints();
  void MergeCoincidentPoints();
  void DropPointsInConfusions();
  // Whether the pair lies in one confusion's limits on both curves.
  bool IsInConfusion(const KORCrvParam& iW1, const KORCrvParam& iW2) const;
  void TreatNoTangentialExtremitySolution(const KORPointOnEdgeCurve* iPoint, double iLength);
  void ComputeSignatures();
  void ConvertMappingsToEdgeCurves();
  void ComputeSignatureAndCrossing(KORIntersectionPCrvPCrvPointResult& ioPoint) const;
  // One point on both curves within the point tolerance.
  bool AreCoincident(const KORCrvParam& iA1, const KORCrvParam& iA2, const KORCrvParam& iB1,
                     const KORCrvParam& iB2) const;
  // Two parameters of one side (0 or 1) confused within the point tolerance along the curve between
  // them, so that the two ends of a closed curve stay apart.
  bool AreConfusedOn(int iSide, const KORCrvParam& iA, const KORCrvParam& iB) const;
  // The same, or one point through the place where that side's limits close on themselves.
  bool AreOnePointOn(int iSide, const KORCrvParam& iA, const KORCrvParam& iB) const;

  // Which side (1 or 2) a p-curve stands for, 0 for neither; the error names the accessor.
  int SideOf(const KORPCurve* iPCurve, const char* iAccessor) const;
  int SideOf(const KOREdgeCurve* iEdge, const char* iAccessor) const;
  // The side chosen by the index, or with index 0 by the edge curve and the p-curve (any p-curve when
  // iAnyPCurve and none is given).
  int SideOf(const KOREdgeCurve* iEdge, const KORPCurve* iPCurve, long iIndex, bool iAnyPCurve,
             const char* iAccessor) const;
  // Finishing of the results.
  // Called with the four limits of a total confusion just before it is stored; does nothing here.
  virtual void UpdateTotalConfusion(const KORCrvParam&, const KORCrvParam&, const KORCrvParam&, const KORCrvParam&) {}
  // The answer of a confusion test of two arcs, and whether its marching found them together before
  // arcs with confused ends were rejected.
  struct KORArcConfusion
  {
    bool confused;
    bool marched;
  };
  KORArcConfusion TestConfusion(const KORCrvParam& iA1, const KORCrvParam& iB1, const KORCrvParam& iA2,
                                const KORCrvParam& iB2, KORMathSetOfPointsND* ioMapping, double iTolerance) const;
  // Neighbours in the confusion list that overlap or touch become one.
  void MergeAdjacentConfusions();
  // Runs of points between which the curves run together become confusions.
  void MakeConfusionsFromRunsOfPoints();
  const KORIntersectionPCrvPCrvPointResult& CurrentPoint(const char* iAccessor) const;
  const KORIntersectionPCrvPCrvConfusionResult& CurrentConfusion(const char* iAccessor) const;
  KORPointPositionOnCurve PositionOnSide(int iSide, const KORCrvParam& iParam) const;
  KORPointOnEdgeCurve* PointOnEdgeCurveAt(int iSide, const KORCrvParam& iParam) const;
  KORPointOnEdgeCurve* ConfusionEndPoint(const KOREdgeCurve* iEdge, const KORPCurve* iPCurve, long iIndex, bool iStart,
                                         const char* iAccessor) const;

  KORGeoFactory* _factory;
  const KOREdgeCurve* _edge[2] = {nullptr, nullptr};
  const KORPCurve* _pcurve[2];
  // Start and end on p-curve 1, then on p-curve 2.
  KORCrvParam _search[4];
  KORCrvParam _given[4];
  double _extremityTolerance = 0.0;
  double _uvTolerance = 0.0;
  const KORPointOnEdgeCurve* _extremity[4] = {nullptr, nullptr, nullptr, nullptr};
  KORIntersectionPCrvPCrvPointResult* _points = nullptr;
  KORIntersectionPCrvPCrvPointResult* _currentPoint = nullptr;
  long _numberOfPoints = 0;
  KORIntersectionPCrvPCrvConfusionResult* _confusions = nullptr;
  KORIntersectionPCrvPCrvConfusionResult* _currentConfusion = nullptr;
  long _numberOfConfusions = 0;
  // Squared 3D speeds of p-curve 1 at its start and end, then of p-curve 2.
  // Working arrays of the arc search: per arc of each curve its UV box (u min, u max, v min, v max),
  // and the candidate flags of arc pairs, row by row of p-curve 1's arcs.
  std::vector<double> _arcBoxes[2];
  std::vector<unsigned char> _candidates;
  long _columns = 0;
  // The system of the arc pairs and its roots, kept from pair to pair and from run to run.
  std::unique_ptr<KORSystemPCrvPCrv> _arcSystem;
  KORMathSetOfPointsND _arcRoots{2};
  double _squaredSpeed[4] = {1.0, 1.0, 1.0, 1.0};
  KORMathSetOfPointsND _specialPoints{2};
  const KORPointOnEdgeCurve* _noTangentialPoint[2] = {nullptr, nullptr};
  double _noTangentialLength[2] = {0.0, 0.0};
  double _curveTolerance = 0.0;
  double _pointTolerance = 0.0;
  double _fineTolerance = 0.0;
  // Whether the given limits of each side start and end at one point (a loop).
  bool _closesOnItself[2] = {false, false};
};

// The p-curves must lie on one surface; the operator runs at once for the basic skill.
KORIntersectionPCrvPCrv* CreateIntersection(KORGeoFactory* iFactory, const KORPCurve* iPCurve1,
                                            const KORPCurve* iPCurve2, KORSkillValue iSkill);
KORIntersectionPCrvPCrv* CreateIntersection(KORGeoFactory* iFactory, const KORPCurve* iPCurve1,
                                            const KORCrvLimits& iLimits1, const KORPCurve* iPCurve2,
                                            const KORCrvLimits& iLimits2, KORSkillValue iSkill);
KORIntersectionPCrvPCrv* CreateIntersection(KORGeoFactory* iFactory, const KORPointOnEdgeCurve* iStart1,
                                            const KORPointOnEdgeCurve* iEnd1, const KORPCurve* iPCurve1,
                                            const KORPointOnEdgeCurve* iStart2, const KORPointOnEdgeCurve* iEnd2,
                                            const KORPCurve* iPCurve2, KORSkillValue iSkill);
KORIntersectionPCrvPCrv* CreateIntersectionNoCheck(KORGeoFactory* iFactory, const KORPointOnEdgeCurve* iStart1,
                                                   const KORPointOnEdgeCurve* iEnd1, const KORPCurve* iPCurve1,
                                                   const KORPointOnEdgeCurve* iStart2,
                                                   const KORPointOnEdgeCurve* iEnd2, const KORPCurve* iPCurve2,
                                                   KORSkillValue iSkill);
void Remove(KORIntersectionPCrvPCrv* iOperator);

KORIntersectionPCrvPCrvSign KORIntersectionPCrvPCrvSignature(const KORMathVector2D& iT1, const KORMathVector2D& iT2);
KORIntersectionPCrvPCrvSign KORIntersectionPCrvPCrvSignature(const KORPCurve* iPCurve1, const KORCrvParam& iW1,
                                                             const KORPCurve* iPCurve2, const KORCrvParam& iW2);
KORIntersectionPCrvPCrvSign KORIntersectionPCrvPCrvSignature(const KORPointOnEdgeCurve* iPoint1,
                                                             const KORPCurve* iPCurve1,
                                                             const KORPointOnEdgeCurve* iPoint2,
                                                             const KORPCurve* iPCurve2);
KORIntersectionPCrvPCrvSign KORIntersectionPCrvPCrvSignature(const KORPointOnCurve* iPoint1,
                                                             const KORPointOnCurve* iPoint2);

#endif
