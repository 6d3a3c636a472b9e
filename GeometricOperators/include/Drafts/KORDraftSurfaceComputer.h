#ifndef KORDraftSurfaceComputer_h
#define KORDraftSurfaceComputer_h

class KORCrvLimits;
class KORCrvParam;
class KORDraftSurface;
class KORListPtrKORCrvParam;
class KORMathPoint;
class KORMathSetOfPointsND;
class KORMathVector;
class KORSurParam;
class KORSurface;

// One draft surface on a neutral curve: where the draft exists (the draft curve), the surface that
// represents it (a plane for a line, a cone for a circle about D, a generic ruled surface between two
// sampled rails otherwise), and the junctions with the drafts of the neighbouring curves (diagnostics 0
// met, 1 and 2 extended within or beyond the curve's maximal limits, 3 frozen and agreeing, 4 failed).
// Made by CreateDraftSurfaceComputer, freed by Remove.
class KORDraftSurfaceComputer
{
public:
  virtual ~KORDraftSurfaceComputer() = default;
  virtual int GetLengthRange(double* oMin, double* oMax) = 0;
  virtual int GetNumberOfDomains() = 0;
  virtual void GetDomain(int iIndex, KORCrvParam& oStart, KORCrvParam& oEnd, unsigned char* oJoinedBefore,
                         unsigned char* oJoinedAfter, double* oLengthMin, double* oLengthMax) = 0;
  virtual void EvalRule(const KORCrvParam& iParam, KORMathPoint& oPoint, KORMathVector& oFirstDeriv,
                        KORMathVector& oRule) = 0;
  // How far the limits of iSupport must grow (u low, v low, u high, v high) to hold iPoint.
  virtual void ComputeExtension(const KORCrvParam& iParam, const KORMathPoint& iPoint, KORSurface* iSupport,
                                const KORMathSetOfPointsND* iMapping, double oGrowth[4], double* ioBounds) = 0;
  virtual void SetPreviousDraftSurfaceComputer(KORDraftSurfaceComputer* iPrevious, const KORCrvParam& iPreviousParam,
                                               const KORCrvParam& iThisParam) = 0;
  virtual void SetLimits(const KORCrvLimits& iLimits) = 0;
  virtual void SetBreakParameters(const KORListPtrKORCrvParam* iBreakParameters) = 0;
  virtual void SetLengths(double iStart, double iEnd) = 0;
  virtual void GetLengths(double* oStart, double* oEnd) = 0;
  virtual void Run() = 0;
  // The draft surface; oMapping (curve parameter, surface first parameter) then belongs to the caller.
  virtual KORDraftSurface* GetDraftSurface(KORMathSetOfPointsND*& oMapping) = 0;
  virtual void GetLimits(KORCrvLimits& oLimits) = 0;
  virtual int GetJunctionDiagnostic(int iSide) = 0;
  virtual void SetTolerance(double iTolerance) = 0;
  virtual void SetAngularTolerance(double iTolerance) = 0;
  virtual void Freeze() = 0;
  virtual void SetKeepCanonical(int iKeep) = 0;
  virtual void SetExtensionAllowed(int iAllowed) = 0;
  virtual void SetExtrapolationAllowed(int iAllowed) = 0;
  virtual void ConvertLengths() = 0;
  virtual void GetSurfaceParam(const KORCrvParam& iParam, KORSurParam& oParam, KORSurface* iSurface) = 0;
};

#endif
