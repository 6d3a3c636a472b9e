#ifndef KORGSDBase_h
#define KORGSDBase_h

#include "KORGSDModParam.h"
#include "KORMath3x3Matrix.h"
#include "KORMathDirection.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"

class KORGeoFactory;
class KORNurbsSurface;
class KORGSDSurProjections;

// The base of the global shape deformation references. A reference is a map K(u, v, w); an analysis
// operator computes for a point its local coordinates (u, v, w) and local frame F, each linked synthesis
// operator maps them to the moved point P' and the derivative transform J = F' * F^-1. One or two
// guide surfaces change the meaning of w; a keep option blends the move out towards one guide.
//
// Per-point results live either in one-entry buffers of the object or in storage the caller supplies
// through the Set... pointers (one entry per point; five consecutive entries per point when second
// derivatives are on). The object never frees outside storage. Run allocates nothing.
//
// Second derivatives (AlsoSecondDeriv, RunAnalysisII, RunSynthesisII, VeryClosePoint,
// TransformSecondDeriv, TransformCrossDeriv) are defined in KORGSDBaseSecondDeriv.cpp; the stencil
// arrays are allocated there with new[] and freed by the destructor with delete[].
class KORGSDBase
{
public:
  explicit KORGSDBase(KORGeoFactory* iFactory);
  virtual ~KORGSDBase();
  KORGSDBase(const KORGSDBase&) = delete;
  KORGSDBase& operator=(const KORGSDBase&) = delete;

  // Reference contract.
  // Called by Update each time the object becomes up to date.
  virtual void InitializeK() = 0;
  // 1: the next evaluations are very close to the last one; 0 ends that.
  virtual void VeryCloseAtK(long iFlag) = 0;
  // Analysis: computes (u, v, w) into the local coordinates; synthesis: reads them. Both write the
  // tangents, W (when owned), trace I / base point / trace II as the flags say. 0 on failure.
  virtual long EvaluateKuvw() = 0;
  // Moves from trace I onto K(u, v, 0); writes trace II and normal II. 0 on failure.
  virtual long ProjOnKuv0() = 0;

  // Link and storage.
  void LinkThisAnalysisTo(long iCount, KORGSDBase** iOps);
  void SetStore(long iStore);
  long GetIfStorage() const { return _store; }
  long GetIfStoreH() const { return _storeDistance; }
  long GetIfStoreW() const { return _storeW; }
  long GetIfStoreN() const { return _storeN; }
  void SetPoint(KORMathPoint* iPoint);
  void GetPoint(KORMathPoint* oPoint) const;
  void SetPointInLocalCoord(KORMathPoint* iLocal) { _localCoord = iLocal; }
  void SetLocalAnalysis(KORMath3x3Matrix* iFrame) { _localFrame = iFrame; }
  void SetDistSurISurII(double* iDistance) { _distance = iDistance; }
  void SetDuOfDist(double* iDu) { _distanceDu = iDu; }
  void SetDvOfDist(double* iDv) { _distanceDv = iDv; }
  void SetWDirection(KORMathDirection* iW) { _W = iW; }
  void SetDuOfWDir(KORMathVector* iWu) { _Wu = iWu; }
  void SetDvOfWDir(KORMathVector* iWv) { _Wv = iWv; }
  void SetNDirection(KORMathDirection* iN) { _N = iN; }
  void SetDuOfNDir(KORMathVector* iNu) { _Nu = iNu; }
  void SetDvOfNDir(KORMathVector* iNv) { _Nv = iNv; }

  // Guide surfaces (not owned; they must outlive the object).
  void SetNoGuideSurf();
  void SetOneGuideSurf(KORNurbsSurface* iSurface);
  // At synthesis w' = w * iFactor + iOffset.
  void SetOneGuideScaling(double iOffset, double iFactor);
  void SetTwoGuideSurf(KORNurbsSurface* iSurfaceI, KORNurbsSurface* iSurfaceII);
  void SetTwoGuideSurfButUseKuv0ForSurI(KORNurbsSurface* iSurfaceII);
  void SetTwoGuideSurfButUseKuv0ForSurII(KORNurbsSurface* iSurfaceI);
  void SetTwoGuideScalings(double iS1, long iM1, double iS2, long iM2);
  void SetKeepAtSurI(long iKeep);
  void SetKeepAtSurII(long iKeep);

  // Modification direction (the vector is not owned) and reuse at synthesis.
  void SetDefaultModificationDirection();
  void SetVectorAsModificationDirection(KORMathDirection* iDirection);
  void SetNormalAsModificationDirection();
  void SetReuseWAtSynt(long iReuse);
  void SetReuseNAtSynt(long iReuse);
  void AlsoSecondDeriv(long iFlag);

  // Running.
  void Update();
  long Run();
  void TransformDeriv(KORMathVector* iIn, KORMathVector* oOut) const;
  void TransformNormal(KORMathDirection* iNormal, KORMathDirection* oOut) const;
  void TransformSecondDeriv(KORMathVector* iA, KORMathVector* iC, KORMathVector* oOut) const;
  void TransformCrossDeriv(KORMathVector* iA, KORMathVector* iB, KORMathVector* iC, KORMathVector* oOut) const;

  // Read access for the deformer and the tests.
  long IsUpToDate() const { return _upToDate; }
  long IsAnalysis() const { return _isAnalysis; }
  long IsSynthesis() const { return _isSynthesis; }
  const KORMath3x3Matrix& GetDerivTransform() const { return _derivTransform; }

protected:
  // Entries of the own buffers: one per point and four stencil points.
  static constexpr int OwnEntries = 5;

  long HasGuideSurfI() const { return _guideSurfI != nullptr; }
  // EvaluateKuvw writes W through the W pointers on an analysis (own or outside storage) and into
  // an own buffer; a synthesis that reuses the analysis's W leaves it.
  long MustWriteW() const { return _isAnalysis || _ownsW; }

  KORGeoFactory* _factory;
  KORGSDBase* _linkedAnalysis = nullptr;
  KORGSDBase** _synthesisOps = nullptr;
  long _isAnalysis = 0;
  long _isSynthesis = 0;
  long _secondDeriv = 0;
  long _synthesisCount = 0;
  long _upToDate = 0;
  long _store = 0;
  long _externalLocalData = 0;
  long _storeDistance = 0;
  long _storeW = 0;
  long _storeN = 0;
  long _reuseNAtSynt = 0;
  long _ownsLocalData = 0;
  long _ownsDistance = 0;
  long _ownsW = 0;
  long _ownsN = 0;
  KORMathPoint* _inputPoint;
  KORMathPoint _ownInputPoint;
  KORMathPoint* _localCoord = nullptr; // (u, v, w)
  KORMathPoint _resultPoint;
  KORMath3x3Matrix* _localFrame = nullptr;
  KORMath3x3Matrix _derivTransform{1.};
  KORMath3x3Matrix _stencilTransform{1.};
  KORMathPoint _basePoint;
  KORMathVector _firstTangent;
  KORMathVector _secondTangent;
  KORMathDirection* _W = nullptr;
  KORMathVector* _Wu = nullptr;
  KORMathVector* _Wv = nullptr;
  double _inverseStep4 = 0.;
  double _inverseStep8 = 0.;
  KORMathVector _Hxx, _Hyy, _Hzz, _Hxy, _Hxz, _Hyz;
  KORMathVector* _stencilSteps = nullptr;            // 4, owned
  KORMathVector* _stencilColumns[3] = {nullptr, nullptr, nullptr}; // 3 x 4, owned
  KORNurbsSurface* _guideSurfI = nullptr;
  KORGSDSurProjections* _projI = nullptr;
  KORMathPoint _traceI;
  KORMathDirection* _N = nullptr;
  double _lastNormalNorm = 0.;
  KORMathDirection _normalI;
  double _oneGuideFactor = 1.;
  double _oneGuideOffset = 0.;
  long _twoGuides = 0;
  long _useKuv0ForSurII = 0;
  KORNurbsSurface* _guideSurfII = nullptr;
  KORGSDSurProjections* _projII = nullptr;
  KORMathPoint _traceII;
  KORMathDirection _normalII;
  KORGSDModParam _guideScalingsLaw;
  KORGSDModParam _keepLaw;
  double* _distance = nullptr;
  double* _distanceDu = nullptr;
  double* _distanceDv = nullptr;
  long _defaultDirection = 1;
  long _vectorDirection = 0;
  KORMathDirection* _directionVector = nullptr;
  long _normalDirection = 0;
  KORMathVector* _Nu = nullptr;
  KORMathVector* _Nv = nullptr;
  long _keepAtSurI = 0;
  long _keepAtSurII = 0;
  long _keepLawActive = 0;
  long _keepActive = 0;
  // A reference that writes N itself in EvaluateKuvw (the curve on a surface) sets this; the others
  // get N := W wherever no guide surface I defines N.
  long _referenceWritesN = 0;

private:
  long RunAnalysis();
  long RunSynthesis(KORMathPoint* oPoint, KORMath3x3Matrix* oTransform);
  long EvalNor(KORGSDSurProjections* iProjection, KORMathDirection* oNormal);
  long DerivativesOfNor(KORMathDirection* iN, KORMathVector* oNu, KORMathVector* oNv);
  long RunAnalysisII();
  long RunSynthesisII();
  void VeryClosePoint(long iFlag);

  // Steps shared by analysis and synthesis.
  long CarryTangentsOntoSurfI(double iWT);
  long TraceOnSurfII(long iUseProjOnKuv0);
  long DistanceDerivatives(double iD, double& oDu, double& oDv) const;
  void NFromW();
  void KeepBlend(const KORMath3x3Matrix& iInverseF, double iT, KORMathPoint* oPoint, KORMath3x3Matrix* oTransform);
  void UpdateBuffers();
  void PointAtOwnBuffers();
  void ReleaseStencil();

  // One-entry (times OwnEntries) buffers used when a kind is not in outside storage.
  KORMathPoint _ownLocalCoord[OwnEntries];
  KORMath3x3Matrix _ownLocalFrame[OwnEntries];
  double _ownDistance[3][OwnEntries] = {};
  KORMathDirection _ownW[OwnEntries];
  KORMathVector _ownWu[OwnEntries];
  KORMathVector _ownWv[OwnEntries];
  KORMathDirection _ownN[OwnEntries];
  KORMathVector _ownNu[OwnEntries];
  KORMathVector _ownNv[OwnEntries];
};

#endif
