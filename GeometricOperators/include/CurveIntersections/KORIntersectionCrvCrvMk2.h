#ifndef KORIntersectionCrvCrvMk2_h
#define KORIntersectionCrvCrvMk2_h

#include "KORArrayManagement.h"
#include "KORIntersectionCrvCrv.h"
#include "KORMathBox.h"

#include <memory>
#include <vector>

class KORIntersectionPCrvPCrv;
class KORMathCurve;
class KORPCurve;
class KORTryConfusionCrvCrv;

// The curve/curve intersection. Run: a box test; two p-curves of one surface go to the parameter-plane
// intersection; otherwise the ends are searched first (a confusion found there ends the run), then
// the points by the closed forms of lines and circles, a one-variable search along the other curve
// when one is a line or a circle, else a two-variable search arc by arc; consecutive points that are
// confused become curve results; on request the pair where the curves come closest is found on each.
// Points are stored as global parameters on both curves.
class KORIntersectionCrvCrvMk2 : public KORIntersectionCrvCrv
{
public:
  // Takes a reference on both curves. iLocked: the caller locked both (OpenEquation), and the operator
  // is to unlock them when it goes; built without, it releases no lock.
  KORIntersectionCrvCrvMk2(KORGeoFactory* iFactory, KORCurve* iCurve1, KORCurve* iCurve2, bool iLocked = false);
  ~KORIntersectionCrvCrvMk2() override;

  int Run() override;

  long GetNumberOfPoints() override { return _nbPoints; }
  long GetNumberOfPointSolutions() override { return _nbPoints; }
  void BeginningPoint() override { _currentPoint = -1; }
  unsigned char NextPoint() override;
  KORCartesianPoint* GetCartesianPoint() override;
  KORPointOnCurve* GetPointOnCurve(const KORCurve* iCurve, long iSide = 0) override;
  void GetCurveParam(const KORCurve* iCurve, KORCrvParam& oParam, long iSide = 0) const override;
  KORCrvParam GetCurveParam(const KORCurve* iCurve, long iSide = 0) const override;

  long GetNumberOfCurves() override { return _nbCurves; }
  long GetNumberOfCurveSolutions() override;
  void BeginningCurve() override;
  unsigned char NextCurve() override;
  KORCrvLimits GetCurveLimits(const KORCurve* iCurve) override;
  void GetCurveLimits(const KORCurve* iCurve, KORCrvLimits& oLimits) override;
  KOREdgeCurve* GetEdgeCurve(KORPointOnEdgeCurve*& oStart, KORPointOnEdgeCurve*& oEnd) override;

  void SetCurve(KORCurve* iCurve2) override;
  void SetTolerance(double iTolerance) override { _tolerance = iTolerance; }
  void UseLimits(const KORCrvLimits* iLimits1, const KORCrvLimits* iLimits2) override;

  void SetReconvergence(int iOn) { _reconvergence = iOn; }
  // Start, end and best pair of the current curve result on curve 1 and curve 2. The best pair is the
  // reconvergence's, else the middle of the limits on each curve. 0x20005 with no current curve result.
  void GetFirstConfusionParam(KORCrvParam& oParam1, KORCrvParam& oParam2);
  void GetSecondConfusionParam(KORCrvParam& oParam1, KORCrvParam& oParam2);
  void GetBestConfusionParam(KORCrvParam& oParam1, KORCrvParam& oParam2);

  // Options of the searches, for the operators that build this one directly.
  void SetConfusionSearch(int iOn) { _confusionSearch = iOn; }
  void SetExtremitiesSearch(int iOn) { _extremitiesSearch = iOn; }
  // Fast mode: a 10 x 10 grid per pair of arcs, solutions on an arc's border dropped.
  void SetFastIntersection(int iOn) { _fastIntersection = iOn; }
  // A box of a curve within its limits, in place of the one Run computes; other curves are ignored.
  void SetBox(const KORCurve* iCurve, const KORMathBox& iBox);
  // A closed form of a curve, kept by the caller.
  void SetMathCurve(const KORCurve* iCurve, KORMathCurve* iForm);

protected:
  // The parameter-plane intersection of two p-curves of one surface, run by the caller; each may be
  // the single curve of an edge curve.
  virtual KORIntersectionPCrvPCrv* CreatePCurveIntersection(const KOREdgeCurve* iEdge1, const KORPCurve* iPCurve1,
                                                            const KORCrvLimits& iLimits1, const KOREdgeCurve* iEdge2,
                                                            const KORPCurve* iPCurve2, const KORCrvLimits& iLimits2);

private:
  enum class Form
  {
    Other,
    Line,
    Circle
  };

  // Stages of Run.
  void Reset();
  void TakeFormsAndBoxes();
  bool RunOnParameterPlane();
  void ReadPCurveIntersection(const KORPCurve* iPCurve1, const KORPCurve* iPCurve2);
  void RunGeneralRoad(KORGeoFactory* iImplicitFactory);
  void RunPointSearch(KORGeoFactory* iImplicitFactory);

  // Point searches.
  void RunLineLine();
  void RunLineCircle(int iLineSide);
  void RunCircleCircle();
  void RunLineCurve(int iLineSide);
  void RunCircleCurve(KORGeoFactory* iImplicitFactory, int iCircleSide);
  void RunCircleOnPlane(KORGeoFactory* iImplicitFactory, int iCircleSide);
  void RunCurveCurve();
  // Appends the pair found on a canonical curve of side iSide at s, the other curve at t.
  void AppendCanonical(int iSide, double iS, double iT);
  // Whether a candidate is new against the stored points on side iSide: in length along the curve,
  // or in parameter on a line or a circle; a closed curve's end stands for its start.
  bool KeepSolutionOnCurve(int iSide, const KORCrvParam& iParam) const;
  bool KeepSolutionOnLineOrCircle(int iSide, double iParam) const;
  bool IsNew(int iSide, double iParam, double iScale) const;
  // |C'| of the curve of side iSide at a parameter.
  double SpeedAt(int iSide, const KORCrvParam& iParam) const;
  // Whether a parameter lies inside the local interval of its arc by more than the tolerance.
  bool IsInsideArc(int iSide, const KORCrvParam& iParam, double iLow, double iHigh) const;
  void AppendPoint(double iT1, double iT2);
  void RemovePoints(long iFirst, long iLast);

  // Ends, confusions, reconvergence.
  bool TestExtremitiesAndConfusions();
  void SearchConfusionsBetweenSolutions();
  bool IsConfusedBetween(long iFrom, long iTo, std::unique_ptr<KORTryConfusionCrvCrv>& oTest) const;
  void RunReconvergence();
  // The start (or end) of the current curve result on both curves; 0x20005 (iAccessor) with none.
  void ReadConfusionEnd(bool iStart, KORCrvParam& oParam1, KORCrvParam& oParam2, const char* iAccessor);
  void ClearConfusions();

  // Accessor helpers.
  int SideOf(const KORCurve* iCurve, long iSide, const char* iAccessor) const;
  void CheckPoint(const char* iAccessor) const;
  void CheckCurve(const char* iAccessor) const;
  KORCrvParam ParamAt(int iSide, double iGlobal) const;
  KORTryConfusionCrvCrv* CurrentTest() const;
  // The curve of an operand that the p-curve intersection knows: the p-curve itself or an edge
  // curve's single p-curve.
  const KORPCurve* PCurveOf(int iSide) const { return _pcurve[iSide]; }

  KORCurve* _curve[2];
  KORMathCurve* _form[2] = {nullptr, nullptr};
  int _formGiven[2] = {0, 0};
  bool _formAsked[2] = {false, false};
  Form _kind[2] = {Form::Other, Form::Other};
  bool _locked[2];

  long _currentPoint = -1;
  double* _params[2];
  std::vector<double> _best[2];

  std::vector<std::unique_ptr<KORTryConfusionCrvCrv>> _tests;
  std::unique_ptr<KORIntersectionPCrvPCrv> _pcurveIntersection;
  const KORPCurve* _pcurve[2] = {nullptr, nullptr};

  long _currentCurve = -1;
  long _nbPoints = 0;
  long _nbCurves = 0;
  int _capacity;
  KORArrayManagement _grower;
  static constexpr int kInlinePoints = 8;
  double _inline[2][kInlinePoints];

  int _confusionSearch = 1;
  int _extremitiesSearch = 1;
  int _reconvergence = 0;
  int _fastIntersection = 0;
  int _boxGiven[2] = {0, 0};
  KORMathBox _box[2];

  long _currentTest = 0;
  double _tolerance;
  std::unique_ptr<KORCrvLimits> _givenLimits[2];

  // The arcs of curve 2 that the general search meets, kept between runs.
  struct ArcBox
  {
    long arc;
    double low;
    double high;
    KORMathBox box;
  };
  std::vector<ArcBox> _arcs2;

  // The limits of the run in progress and their ends.
  KORCrvLimits _limits[2];
  KORCrvParam _start[2];
  KORCrvParam _end[2];
};

#endif
