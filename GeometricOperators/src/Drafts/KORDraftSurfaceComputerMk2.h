#ifndef KORDraftSurfaceComputerMk2_h
#define KORDraftSurfaceComputerMk2_h

#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORDraftSurfaceComputer.h"
#include "KORDraftSurfaceCreationData.h"
#include "KORMathSetOfPointsND.h"

#include <memory>

class KORCurve;
class KORDraftCrv;
class KORGeoFactory;
class KORMathSetOfPointsND;

class KORDraftSurfaceComputerMk2 : public KORDraftSurfaceComputer
{
public:
  // iAngle in degrees; an orientation other than 1 or -1 raises internal error 0x20002.
  KORDraftSurfaceComputerMk2(KORGeoFactory* iFactory, KORCurve* iCurve, long iOrientation,
                             const KORMathDirection& iDirection, double iAngle, double iStart, double iEnd,
                             const KORCrvLimits* iLimits, const KORListPtrKORCrvParam* iBreakParameters);
  ~KORDraftSurfaceComputerMk2() override;
  KORDraftSurfaceComputerMk2(const KORDraftSurfaceComputerMk2&) = delete;
  KORDraftSurfaceComputerMk2& operator=(const KORDraftSurfaceComputerMk2&) = delete;

  int GetLengthRange(double* oMin, double* oMax) override;
  int GetNumberOfDomains() override;
  void GetDomain(int iIndex, KORCrvParam& oStart, KORCrvParam& oEnd, unsigned char* oJoinedBefore,
                 unsigned char* oJoinedAfter, double* oLengthMin, double* oLengthMax) override;
  void EvalRule(const KORCrvParam& iParam, KORMathPoint& oPoint, KORMathVector& oFirstDeriv,
                KORMathVector& oRule) override;
  void ComputeExtension(const KORCrvParam& iParam, const KORMathPoint& iPoint, KORSurface* iSupport,
                        const KORMathSetOfPointsND* iMapping, double oGrowth[4], double* ioBounds) override;
  void SetPreviousDraftSurfaceComputer(KORDraftSurfaceComputer* iPrevious, const KORCrvParam& iPreviousParam,
                                       const KORCrvParam& iThisParam) override;
  void SetLimits(const KORCrvLimits& iLimits) override;
  void SetBreakParameters(const KORListPtrKORCrvParam* iBreakParameters) override;
  void SetLengths(double iStart, double iEnd) override;
  void GetLengths(double* oStart, double* oEnd) override;
  void Run() override;
  KORDraftSurface* GetDraftSurface(KORMathSetOfPointsND*& oMapping) override;
  void GetLimits(KORCrvLimits& oLimits) override;
  int GetJunctionDiagnostic(int iSide) override;
  void SetTolerance(double iTolerance) override;
  void SetAngularTolerance(double iTolerance) override;
  void Freeze() override { _frozen = 1; }
  void SetKeepCanonical(int iKeep) override { _keepCanonical = iKeep > 0 ? 1 : 0; }
  void SetExtensionAllowed(int iAllowed) override { _extendWithinMax = iAllowed > 0 ? 1 : 0; }
  void SetExtrapolationAllowed(int iAllowed) override;
  void ConvertLengths() override;
  void GetSurfaceParam(const KORCrvParam& iParam, KORSurParam& oParam, KORSurface* iSurface) override;

private:
  friend class KORDraftJunction;
  void RunDraftCurveOnce();
  KORSurface* BuildRuled();

  KORGeoFactory* _factory;
  KORCrvLimits _limits;
  KORDraftSurfaceCreationData _creationData;
  const KORListPtrKORCrvParam* _breakParameters;
  long _orientation;
  int _curveType = 0;
  int _frozen = 0;
  int _extendWithinMax = 1;
  int _extendBeyondMax = 1;
  KORDraftCrv* _draftCurve = nullptr;
  int _draftCurveRun = 0;
  double _tolerance;
  double _angularTolerance;
  KORDraftSurfaceComputerMk2* _previous = nullptr;
  KORDraftSurfaceComputerMk2* _next = nullptr;
  KORCrvParam _junctionParamPrevious;
  KORCrvParam _junctionParamNext;
  int _pendingPrevious = -1;
  int _pendingNext = -1;
  int _previousDiagnostic = 0;
  int _nextDiagnostic = 0;
  std::unique_ptr<KORMathSetOfPointsND> _mapping;
  // The parameters of the last rails sampled (those of the replaced curve once its end was changed).
  KORMathSetOfPointsND _railParameters{1};
  KORCurve* _workingCurve;
  int _keepCanonical = 1;
  // True once a draft surface stands on the represented surface.
  bool _surfaceHandedOut = false;
};

#endif
