#ifndef KORAnalyticMatchSurfaceMk2_h
#define KORAnalyticMatchSurfaceMk2_h

#include "KORAnalyticMatchSurface.h"
#include "KORMathDirection.h"

#include <memory>
#include <vector>

class KORAnalyticComputerMk2;
class KORFrFNurbsBipar;
class KORFrFNurbsMultiForm;
class KORKnotVector;
class KORLaw;
class KORMathNurbsBipar;
class KORMathPoint;
class KORNurbsSurface;
class KORSurface;

class KORAnalyticMatchSurfaceMk2 : public KORAnalyticMatchSurface
{
public:
  KORAnalyticMatchSurfaceMk2(KORGeoFactory* iFactory, const KORPLine* iBorder, const KORCurve* iCurve,
                             KORCrvLimits iLimits);
  ~KORAnalyticMatchSurfaceMk2() override;
  KORAnalyticMatchSurfaceMk2(const KORAnalyticMatchSurfaceMk2&) = delete;
  KORAnalyticMatchSurfaceMk2& operator=(const KORAnalyticMatchSurfaceMk2&) = delete;

  void Run() override;
  void SetCurveToBeMatched(const KORPLine* iBorder) override;
  void SetOppositeConstraint(long iContinuity) override;
  long GetOppositeConstraint() const override;
  void SetOppositeSideRefSurface() override;
  void SetDefaultSideRefSurface() override;
  void SetOppositeOrientation() override;
  void SetDefaultOrientation() override;
  void UseTheLastRunResult() override;
  void SetDefaultReferenceOrientation() override;
  void ReverseReferenceOrientation() override;
  void SetDefaultReferenceSide() override;
  void ReverseReferenceSide() override;
  void SetConnectionContinuity(long iContinuity) override;
  long GetConnectionContinuity() const override;
  void SetOppositeSideContinuity(long iContinuity) override;
  long GetOppositeSideContinuity() const override;
  void SetTangentParameter(const KORLaw* iLaw) override;
  void GetTangentParameter(KORLaw*& oLaw) const override;
  void SetTangentDirection(long iBeginFlag, long iEndFlag, const KORLaw* iLaw) override;
  void GetTangentDirection(long& oBeginFlag, long& oEndFlag, KORLaw* oLaw) const override;
  void SetDiffusion(long iDiffusion) override;
  long GetDiffusion() const override;
  void SetHomogenization(long iHomogenization) override;
  long GetHomogenization() const override;
  void SetLongitudinalDegree(long iDegree) override;
  void SetTransversalDegree(long iDegree) override;
  void GetDegrees(long& oLongitudinal, long& oTransversal) const override;
  void GetExtremitiesDirections(KORMathDirection* oBegin, KORMathDirection* oEnd, double* oAngles) override;
  void SetPlanarOption(long iMode, KORMathDirection* iDirection) override;
  void GetMaxDeviation(long iOrder, KORTransitionDeviationResult& oResult) override;

  void SetCurveReference(const KORCurve* iCurve) override;
  void SetCurveLimits(KORCrvLimits iLimits) override;
  void SetTangentContinuity(long iMode) override;
  long GetTangentContinuity() const override;
  void SetCrossTangentRatio(long iMode) override;
  long GetCrossTangentRatio() const override;
  void SetTransitionContinuity(long iContinuity) override;
  long GetTransitionContinuity() const override;
  void SetBeginNormalAngle(double iAngle) override;
  void SetEndNormalAngle(double iAngle) override;
  void GetNormalAngle(double& oBegin, double& oEnd) const override;
  void SetTangencyRatio(double iRatio) override;
  void GetTangencyRatio(double& oBegin, double& oEnd) const override;
  double GetTangencyRatio() const override;
  void SetBeginTangencyRatio(double iRatio) override;
  void SetEndTangencyRatio(double iRatio) override;
  void SetPropagation(long iDiffusion) override;
  long GetPropagation() const override;
  void SetHomogeneization(long iHomogenization) override;
  long GetHomogeneization() const override;
  void GetDegree(long& oLongitudinal, long& oTransversal) const override;
  void SetDegreeLongi(long iDegree) override;
  void SetDegreeTrans(long iDegree) override;

  long GetMatchedSide() const { return _side; }
  long GetDefaultSide() const { return _defaultSide; }
  void GetTangentTensions(double& oBegin, double& oEnd) const;
  void GetCurvatureTensions(double& oBegin, double& oEnd) const;

protected:
  void CleanData1();
  void CleanData2();
  void ComputeData1(const KORPLine* iBorder, const KORCurve* iCurve, KORCrvLimits iLimits);
  void ComputeData2();
  void ManageMatchSurfaces(KORSurface* iSurface);
  void ComputeDefaultOrientations();
  void ComputeFreeAngles();
  void ComputeTangentRatios();
  void ComputeCurveRatios();
  void EvalCrossTangentAngles();
  void EvalCrossTangentRatios();
  void RunProportional();
  void RunDiffusion();
  void RunDegreesBack();
  // Row r (0 the border) at index i (from 1) along the border, on the result bipar.
  void SetControlPoint(long iAlong, long iRow, const KORMathPoint& iPoint);
  void SetWeight(long iAlong, long iRow, double iWeight);
  KORMathPoint GetControlPoint(long iAlong, long iRow) const;
  double GetWeight(long iAlong, long iRow) const;

private:
  // Every data setter: the match data and the degree data again.
  void Rebuild(const KORPLine* iBorder, const KORCurve* iCurve, KORCrvLimits iLimits);
  long CombOrientation() const;
  KORMathPoint WorkingRow(long iAlong, long iRow) const;

  KORGeoFactory* _factory = nullptr;
  KORGeoFactory* _implicit = nullptr;
  const KORPLine* _border = nullptr;
  const KORCurve* _curve = nullptr;
  KORCrvLimits _limits;
  KORNurbsSurface* _snapshot = nullptr;
  KORNurbsSurface* _live = nullptr;
  long _relativeOrientation = 1;
  long _defaultSide = 1;
  long _userOrientation = 1;
  long _userSide = 1;
  long _isoSign = 1;
  long _connection = 0;
  long _opposite = 0;
  long _tangentContinuity = 0;
  long _ratioMode = 0;
  double _tangentTensions[2] = {1.0, 1.0};
  double _tangentAngles[2] = {0.0, 0.0};
  double _curvatureTensions[2] = {0.0, 0.0};
  const KORLaw* _tangentLaw = nullptr;
  KORLaw* _ratioLaw = nullptr;
  long _directionFlags[2] = {1, 1};
  const KORLaw* _directionLaw = nullptr;
  long _diffusion = 0;
  long _homogenization = 0;
  long _nT = 0;
  long _nL = 0;
  long _initialLongitudinal = 0;
  long _initialTransversal = 0;
  long _requestedLongitudinal = 0;
  long _requestedTransversal = 0;
  long _longitudinalDegree = 0;
  long _transversalDegree = 0;
  long _transversalArcs = 0;
  long _longitudinalArcs = 0;
  std::unique_ptr<KORFrFNurbsBipar> _reference;
  std::unique_ptr<KORFrFNurbsBipar> _working;
  std::unique_ptr<KORMathNurbsBipar> _result;
  std::unique_ptr<KORMathNurbsBipar> _start;
  long _rational = 0;
  double _knotRange[2] = {0.0, 1.0};
  long _side = 0;
  KORSurface* _referenceSurface = nullptr;
  std::unique_ptr<KORFrFNurbsMultiForm> _comb;
  std::unique_ptr<KORFrFNurbsMultiForm> _workingComb;
  std::unique_ptr<KORKnotVector> _combKnots;
  long _isoCode = 0;
  long _longitudinalDirection = 1;
  bool _onSurface = false;
  long _combRational = 0;
  long _nU = 0;
  long _nV = 0;
  long _workingLongitudinal = 0;
  long _workingTransversal = 0;
  long _finalDegrees[2] = {0, 0};
  double _normalAngles[2] = {0.0, 0.0};
  std::unique_ptr<KORAnalyticComputerMk2> _computer;
  double _meanRatio = 1.0;
  double _curveRatios[2] = {1.0, 1.0};
  double _endRatios[2] = {1.0, 1.0};
  KORMathDirection _planarDirection{1.0, 0.0, 0.0};
  long _planarMode = 0;
  std::unique_ptr<KORKnotVector> _longitudinalKnots;
};

#endif
