#ifndef KORMatchSurSurMk2_h
#define KORMatchSurSurMk2_h

#include "KORCrvLimits.h"
#include "KORMatchSurSur.h"
#include "KORMathDirection.h"

#include <memory>

class KORFrFCompositeCurve;
class KORMatchInternalReference;
class KORMatchSurface;
class KORNurbsSurface;

class KORMatchSurSurMk2 : public KORMatchSurSur
{
public:
  KORMatchSurSurMk2(KORGeoFactory* iFactory, const KORPLine* iFirst, const KORPLine* iSecond);
  ~KORMatchSurSurMk2() override;
  KORMatchSurSurMk2(const KORMatchSurSurMk2&) = delete;
  KORMatchSurSurMk2& operator=(const KORMatchSurSurMk2&) = delete;

  void Run() override;
  void TickRun() override;
  void SetCurveToBeMatched(long iIndex, const KORPLine* iBorder) override;
  void UseTheLastRunResult() override;
  void SetConnectionContinuity(long iContinuity) override;
  long GetConnectionContinuity() const override { return _continuity; }
  void SetMatchFactor(long iOrder, double iFactor) override;
  double GetMatchFactor(long iOrder) const override { return _factors[FactorIndex(iOrder)]; }
  void SetUseTheModifiedSurface(long iIndex, long iUse) override;
  long GetUseTheModifiedSurface(long iIndex) const override;
  void SetTangentMode(long iMode) override;
  long GetTangentMode() const override { return _tangentMode; }
  void SetCurvatureMode(long iMode) override;
  long GetCurvatureMode() const override { return _curvatureMode; }
  void SetMatchingMethod(KORMatchMode iMode) override { _method = iMode; }
  KORMatchMode GetMatchingMethod() const override { return _method; }
  void SetOppositeSideContinuity(long iIndex, long iContinuity) override;
  long GetOppositeSideContinuity(long iIndex) const override;
  void SetTangentParameter(long iIndex, const KORLaw* iLaw) override;
  void GetTangentParameter(long iIndex, KORLaw*& oLaw) const override;
  void SetTangentDirection(long iIndex, long iStartDefault, long iEndDefault, const KORLaw* iLaw) override;
  void GetTangentDirection(long iIndex, long& oStartDefault, long& oEndDefault, KORLaw* oLaw) const override;
  void SetDiffusion(long iIndex, long iDiffusion) override;
  long GetDiffusion(long iIndex) const override;
  void SetHomogenization(long iIndex, long iHomogenization) override;
  long GetHomogenization(long iIndex) const override;
  void SetLongitudinalDegree(long iIndex, long iDegree) override;
  void SetTransversalDegree(long iIndex, long iDegree) override;
  void GetDegrees(long iIndex, long& oLongitudinal, long& oTransversal) const override;
  void GetExtremitiesDirections(long iIndex, KORMathDirection* oStart, KORMathDirection* oEnd,
                                double* oAngles) override;
  void SetPlanarOption(long iIndex, long iMode, KORMathDirection* iDirection) override;
  void GetMaxDeviation(long iOrder, KORTransitionDeviationResult& oResult) override;

protected:
  void ManageBoundary(long iIndex, const KORPLine* iBorder);
  void SettingMatchingParameters(long iIndex, KORMatchSurface* ioOperator);
  void RemoveMatchingOperators();
  void InitData();

private:
  static long FactorIndex(long iOrder) { return iOrder == 1 ? 1 : iOrder == 2 ? 2 : 0; }
  // Index 1 or 2 to 0 or 1; -1 for any other.
  static long Slot(long iIndex) { return iIndex == 1 || iIndex == 2 ? iIndex - 1 : -1; }
  long RowCount() const { return _continuity + 1 > 2 ? _continuity + 1 : 2; }
  void BuildReference();
  void TakeReferenceResult();
  void RemoveReferenceResult();
  bool RefreshReference();
  // The operator matching surface iSlot onto iCurve (the reference border or the first border).
  void PointOperator(long iSlot, const KORPLine* iCurve, const KORCrvLimits& iLimits);

  KORGeoFactory* _factory = nullptr;
  const KORPLine* _plines[2] = {nullptr, nullptr};
  KORCrvLimits _plineLimits[2];
  KORNurbsSurface* _surfaces[2] = {nullptr, nullptr};
  long _continuity = 0;
  double _factors[3] = {0.5, 0.5, 0.5};
  long _useModified[2] = {0, 0};
  long _tangentMode = 0;
  long _curvatureMode = 0;
  KORMatchMode _method = KORMatchGeometric;
  long _oppositeContinuity[2] = {0, 0};
  long _diffusion[2] = {0, 0};
  long _homogenization[2] = {0, 0};
  long _longitudinalDegree[2] = {3, 3};
  long _transversalDegree[2] = {3, 3};
  long _requestedLongitudinal[2] = {-1, -1};
  long _requestedTransversal[2] = {-1, -1};
  long _planarMode[2] = {0, 0};
  KORMathDirection _planarDirection[2];
  KORNurbsSurface* _referenceSurface = nullptr;
  KORPLine* _referencePLine = nullptr;
  KORCrvLimits _referenceLimits;
  KORFrFCompositeCurve* _composites[2] = {nullptr, nullptr};
  long _iso[2] = {1, 1};
  long _sides[2] = {0, 0};
  KORMatchSurface* _operators[2] = {nullptr, nullptr};
  // The method each operator was made with.
  KORMatchMode _operatorMethod[2] = {KORMatchGeometric, KORMatchGeometric};
  std::unique_ptr<KORMatchInternalReference> _reference;
  long _dirty = 0;
};

#endif
