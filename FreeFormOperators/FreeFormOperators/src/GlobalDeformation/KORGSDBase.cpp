#include "KORGSDBase.h"

#include "KORFrFOpeInputError.h"
#include "KORGSDSurProjections.h"

#include <cmath>

namespace
{
// A determinant of the analysis frame below this is singular.
constexpr double kGSDSingularFrame = 1e-15;
// Below this the guide surface's normal is degenerate.
constexpr double kGSDDegenerateNormal = 1e-15;
// Below this the first fundamental form of guide surface I is degenerate.
constexpr double kGSDDegenerateForm = 1e-10;
// Unit direction against unit normal: below this the direction runs along the guide surface, where
// the carried tangents would blow up instead of failing cleanly.
constexpr double kGSDParallel = 1e-12;

// Projection of a surface-independent vector onto the plane orthogonal to a unit vector.
KORMathVector GSDWithout(const KORMathVector& iV, const KORMathVector& iUnit) { return iV - (iV * iUnit) * iUnit; }

// A one-point projection: Run, then the point on success.
long GSDProject(KORGSDSurProjections* iProjection, KORMathPoint* oPoint)
{
  iProjection->Run();
  if (!iProjection->ResultIsOK())
    return 0;
  iProjection->GetLocalSurData(oPoint);
  return 1;
}

// A new projection on the surface (null surface: none); raised errors leave the caller unchanged.
KORGSDSurProjections* GSDNewProjection(KORGeoFactory* iFactory, const KORNurbsSurface* iSurface)
{
  return iSurface ? CreateKORGSDSurProjections(iFactory, iSurface) : nullptr;
}
} // namespace

KORGSDBase::KORGSDBase(KORGeoFactory* iFactory) : _factory(iFactory), _inputPoint(&_ownInputPoint) {}

KORGSDBase::~KORGSDBase()
{
  Remove(_projI);
  Remove(_projII);
  ReleaseStencil();
  _linkedAnalysis = nullptr;
  _synthesisOps = nullptr;
  _localCoord = nullptr;
  _localFrame = nullptr;
  _W = _N = _directionVector = nullptr;
  _Wu = _Wv = _Nu = _Nv = nullptr;
  _distance = _distanceDu = _distanceDv = nullptr;
}

void KORGSDBase::ReleaseStencil()
{
  delete[] _stencilSteps;
  _stencilSteps = nullptr;
  for (KORMathVector*& column : _stencilColumns)
  {
    delete[] column;
    column = nullptr;
  }
}

// ---------------------------------------------------------------------------------------------
// Link and storage

void KORGSDBase::LinkThisAnalysisTo(long iCount, KORGSDBase** iOps)
{
  if (!iOps || iCount < 0)
    iCount = 0;
  // A change of role re-derives the flags and buffers at the next Update.
  if (!_isAnalysis || _isSynthesis)
    _upToDate = 0;
  _isAnalysis = 1;
  _isSynthesis = 0;
  _linkedAnalysis = nullptr;
  _synthesisOps = iOps;
  _synthesisCount = iCount;
  for (long i = 0; i < iCount; ++i)
  {
    KORGSDBase* synthesis = iOps[i];
    if (!synthesis)
      continue;
    if (synthesis->_isAnalysis || !synthesis->_isSynthesis)
      synthesis->_upToDate = 0;
    synthesis->_linkedAnalysis = this;
    synthesis->_isAnalysis = 0;
    synthesis->_isSynthesis = 1;
  }
}

void KORGSDBase::SetStore(long iStore)
{
  if ((iStore != 0) != (_store != 0))
    _upToDate = 0;
  _store = iStore;
}

void KORGSDBase::SetPoint(KORMathPoint* iPoint)
{
  _inputPoint = &_ownInputPoint;
  if (iPoint)
    _ownInputPoint = *iPoint;
}

void KORGSDBase::GetPoint(KORMathPoint* oPoint) const
{
  if (oPoint)
    *oPoint = _resultPoint;
}

// ---------------------------------------------------------------------------------------------
// Guide surfaces

void KORGSDBase::SetNoGuideSurf()
{
  _guideSurfI = nullptr;
  _twoGuides = 0;
}

void KORGSDBase::SetOneGuideSurf(KORNurbsSurface* iSurface)
{
  KORGSDSurProjections* projection = GSDNewProjection(_factory, iSurface);
  _twoGuides = 0;
  _guideSurfI = iSurface;
  Remove(_projI);
  _projI = projection;
}

void KORGSDBase::SetOneGuideScaling(double iOffset, double iFactor)
{
  if (!std::isfinite(iOffset) || !std::isfinite(iFactor))
    KORFrFRaise(0x20008, __FILE__, __LINE__, "KORGSDBase one-guide scaling");
  _oneGuideOffset = iOffset;
  _oneGuideFactor = iFactor;
}

void KORGSDBase::SetTwoGuideSurf(KORNurbsSurface* iSurfaceI, KORNurbsSurface* iSurfaceII)
{
  if (!iSurfaceI || !iSurfaceII)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORGSDBase::SetTwoGuideSurf", "KORNurbsSurface");
  KORGSDSurProjections* projectionI = CreateKORGSDSurProjections(_factory, iSurfaceI);
  KORGSDSurProjections* projectionII = nullptr;
  try
  {
    projectionII = CreateKORGSDSurProjections(_factory, iSurfaceII);
  }
  catch (...)
  {
    Remove(projectionI);
    throw;
  }
  _useKuv0ForSurII = 0;
  _guideSurfI = iSurfaceI;
  _twoGuides = 1;
  _guideSurfII = iSurfaceII;
  Remove(_projI);
  Remove(_projII);
  _projI = projectionI;
  _projII = projectionII;
  _upToDate = 0;
}

void KORGSDBase::SetTwoGuideSurfButUseKuv0ForSurI(KORNurbsSurface* iSurfaceII)
{
  if (!iSurfaceII)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORGSDBase::SetTwoGuideSurfButUseKuv0ForSurI", "KORNurbsSurface");
  KORGSDSurProjections* projection = CreateKORGSDSurProjections(_factory, iSurfaceII);
  _guideSurfI = nullptr;
  _useKuv0ForSurII = 0;
  _guideSurfII = iSurfaceII;
  _twoGuides = 1;
  Remove(_projII);
  _projII = projection;
  _upToDate = 0;
}

void KORGSDBase::SetTwoGuideSurfButUseKuv0ForSurII(KORNurbsSurface* iSurfaceI)
{
  if (!iSurfaceI)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORGSDBase::SetTwoGuideSurfButUseKuv0ForSurII", "KORNurbsSurface");
  KORGSDSurProjections* projection = CreateKORGSDSurProjections(_factory, iSurfaceI);
  _guideSurfII = nullptr;
  _guideSurfI = iSurfaceI;
  _twoGuides = 1;
  _useKuv0ForSurII = 1;
  Remove(_projI);
  _projI = projection;
  _upToDate = 0;
}

void KORGSDBase::SetTwoGuideScalings(double iS1, long iM1, double iS2, long iM2)
{
  // Both checked before the law changes.
  KORGSDModParam::CheckScales(iS1, iS2);
  KORGSDModParam::CheckMagnitudes(iM1, iM2);
  _guideScalingsLaw.SetScales(iS1, iS2);
  _guideScalingsLaw.SetMagnitudes(iM1, iM2);
  _upToDate = 0;
}

void KORGSDBase::SetKeepAtSurI(long iKeep)
{
  _keepAtSurII = 0;
  _keepAtSurI = iKeep;
  SetTwoGuideScalings(1., 0, 1., 2);
}

void KORGSDBase::SetKeepAtSurII(long iKeep)
{
  _keepAtSurI = 0;
  _keepAtSurII = iKeep;
  SetTwoGuideScalings(1., 2, 1., 0);
}

// ---------------------------------------------------------------------------------------------
// Modification direction

void KORGSDBase::SetDefaultModificationDirection()
{
  _defaultDirection = 1;
  _vectorDirection = 0;
  _normalDirection = 0;
  _upToDate = 0;
}

void KORGSDBase::SetVectorAsModificationDirection(KORMathDirection* iDirection)
{
  if (!iDirection)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORGSDBase::SetVectorAsModificationDirection", "KORMathDirection");
  const double norm = iDirection->Norm();
  if (!std::isfinite(norm) || norm < 0.5)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "KORGSDBase modification direction");
  _vectorDirection = 1;
  _directionVector = iDirection;
  _defaultDirection = 0;
  _normalDirection = 0;
  _upToDate = 0;
}

void KORGSDBase::SetNormalAsModificationDirection()
{
  _normalDirection = 1;
  _defaultDirection = 0;
  _vectorDirection = 0;
  _upToDate = 0;
}

void KORGSDBase::SetReuseWAtSynt(long iReuse)
{
  _storeW = iReuse;
  _upToDate = 0;
}

void KORGSDBase::SetReuseNAtSynt(long iReuse)
{
  _reuseNAtSynt = iReuse;
  if (iReuse)
    SetDefaultModificationDirection();
  _upToDate = 0;
}

// ---------------------------------------------------------------------------------------------
// Update

void KORGSDBase::Update()
{
  if (_isAnalysis)
  {
    for (long i = 0; i < _synthesisCount; ++i)
    {
      KORGSDBase* synthesis = _synthesisOps[i];
      if (!synthesis || synthesis->_upToDate)
        continue;
      _upToDate = 0;
      synthesis->Update();
      if (!_store)
        continue;
      _storeDistance = _storeDistance || synthesis->_storeDistance;
      _storeW = _storeW || synthesis->_storeW;
      _storeN = _storeN || synthesis->_storeN;
    }
  }
  if (_upToDate)
    return;
  _upToDate = 1;
  InitializeK();
  if (_isAnalysis)
  {
    _externalLocalData = _store;
    if (!_store)
      _storeDistance = _storeW = _storeN = 0;
  }
  else
  {
    _externalLocalData = 1;
    _storeDistance = _twoGuides;
    _keepActive = _twoGuides && (_keepAtSurI || _keepAtSurII);
    _keepLawActive = 0;
    if (_keepActive)
    {
      long m1 = 0, m2 = 0;
      double s1 = 0., s2 = 0.;
      _guideScalingsLaw.GetMagnitudes(m1, m2);
      _guideScalingsLaw.GetScales(s1, s2);
      _keepLawActive = (m1 != 0 && s1 != 1.) || (m2 != 0 && s2 != 1.);
      if (_keepLawActive)
      {
        _keepLaw.SetMagnitudes(m1, m2);
        _keepLaw.SetScales(s1, s2);
        _keepLaw.SetModPolynomials(1., 1.);
      }
    }
    _storeN = _reuseNAtSynt || _keepLawActive;
  }
  UpdateBuffers();
  if (_vectorDirection && _ownsN)
  {
    *_N = *_directionVector;
    *_Nu = *_Nv = KORMathVector();
  }
}

// A kind in outside storage gives up its own buffer (pointers into it are cleared); a kind not in
// outside storage gets its own buffer.
void KORGSDBase::UpdateBuffers()
{
  const long externalLocal = _externalLocalData;
  const long externalDistance = _storeDistance;
  const long externalW = _storeW;
  // A synthesis takes N from its analysis only when it reuses it; with the keep law alone it keeps its
  // own N and reads the analysis's derivatives of N directly.
  const long externalN = _isAnalysis ? _storeN : _reuseNAtSynt;

  if (externalLocal && _ownsLocalData)
  {
    _ownsLocalData = 0;
    if (_localCoord == _ownLocalCoord)
      _localCoord = nullptr;
    if (_localFrame == _ownLocalFrame)
      _localFrame = nullptr;
  }
  else if (!externalLocal)
    _ownsLocalData = 1;

  if (externalDistance && _ownsDistance)
  {
    _ownsDistance = 0;
    if (_distance == _ownDistance[0])
      _distance = _distanceDu = _distanceDv = nullptr;
  }
  else if (!externalDistance)
    _ownsDistance = 1;

  if (externalW && _ownsW)
  {
    _ownsW = 0;
    if (_W == _ownW)
    {
      _W = nullptr;
      _Wu = _Wv = nullptr;
    }
  }
  else if (!externalW)
    _ownsW = 1;

  if (externalN && _ownsN)
  {
    _ownsN = 0;
    if (_N == _ownN)
    {
      _N = nullptr;
      _Nu = _Nv = nullptr;
    }
  }
  else if (!externalN)
    _ownsN = 1;

  PointAtOwnBuffers();
}

void KORGSDBase::PointAtOwnBuffers()
{
  if (_ownsLocalData)
  {
    _localCoord = _ownLocalCoord;
    _localFrame = _ownLocalFrame;
  }
  if (_ownsDistance)
  {
    _distance = _ownDistance[0];
    _distanceDu = _ownDistance[1];
    _distanceDv = _ownDistance[2];
  }
  if (_ownsW)
  {
    _W = _ownW;
    _Wu = _ownWu;
    _Wv = _ownWv;
  }
  if (_ownsN)
  {
    _N = _ownN;
    _Nu = _ownNu;
    _Nv = _ownNv;
  }
}

// ---------------------------------------------------------------------------------------------
// Running

long KORGSDBase::Run()
{
  PointAtOwnBuffers();
  if (_isAnalysis)
  {
    if (!RunAnalysis())
      return 0;
    return _secondDeriv ? RunAnalysisII() : 1;
  }
  if (!RunSynthesis(&_resultPoint, &_derivTransform))
    return 0;
  return _secondDeriv ? RunSynthesisII() : 1;
}

void KORGSDBase::TransformDeriv(KORMathVector* iIn, KORMathVector* oOut) const
{
  if (iIn && oOut)
    *oOut = _derivTransform * *iIn;
}

void KORGSDBase::TransformNormal(KORMathDirection* iNormal, KORMathDirection* oOut) const
{
  if (!iNormal || !oOut)
    return;
  KORMathVector auxiliary(1., 0., 1.);
  if (std::fabs(iNormal->GetX()) > 0.57)
    auxiliary = KORMathVector(0., 1., 1.);
  else if (std::fabs(iNormal->GetY()) <= 0.57)
    auxiliary = KORMathVector(1., 1., 0.);
  const KORMathVector t1 = *iNormal ^ auxiliary;
  const KORMathVector t2 = *iNormal ^ t1;
  *oOut = KORMathDirection((_derivTransform * t1) ^ (_derivTransform * t2));
}

void KORGSDBase::NFromW()
{
  *_N = *_W;
  *_Nu = *_Wu;
  *_Nv = *_Wv;
}

long KORGSDBase::EvalNor(KORGSDSurProjections* iProjection, KORMathDirection* oNormal)
{
  KORMathVector su, sv;
  iProjection->GetLocalSurData(&su, &sv);
  const KORMathVector normal = su ^ sv;
  _lastNormalNorm = normal.Norm();
  if (!(_lastNormalNorm >= kGSDDegenerateNormal))
    return 0;
  *oNormal = KORMathDirection(normal / _lastNormalNorm);
  return 1;
}

// The tangents of K(u, v, wT) carried along W onto guide surface I (the trace point stays on it).
long KORGSDBase::CarryTangentsOntoSurfI(double iWT)
{
  const KORMathVector a = _firstTangent + iWT * *_Wu;
  const KORMathVector b = _secondTangent + iWT * *_Wv;
  if (!EvalNor(_projI, &_normalI))
    return 0;
  const double den = *_W * _normalI;
  if (!(std::fabs(den) >= kGSDParallel))
    return 0;
  _firstTangent = a - ((a * _normalI) / den) * *_W;
  _secondTangent = b - ((b * _normalI) / den) * *_W;
  return 1;
}

long KORGSDBase::DerivativesOfNor(KORMathDirection* iN, KORMathVector* oNu, KORMathVector* oNv)
{
  KORMathVector ss, st, sss, sst, stt;
  _projI->GetLocalSurData(&ss, &st);
  _projI->GetLocalSurData(&sss, &sst, &stt);
  const double norm = _lastNormalNorm;
  const KORMathVector ns = GSDWithout(((sss ^ st) + (ss ^ sst)) / norm, *iN);
  const KORMathVector nt = GSDWithout(((sst ^ st) + (ss ^ stt)) / norm, *iN);
  const double e = ss * ss;
  const double f = ss * st;
  const double g = st * st;
  const double det = e * g - f * f;
  if (!(std::fabs(det) >= kGSDDegenerateForm))
    return 0;
  const KORMathVector& tu = _firstTangent;
  const KORMathVector& tv = _secondTangent;
  const double su = (g * (ss * tu) - f * (st * tu)) / det;
  const double tuParam = (e * (st * tu) - f * (ss * tu)) / det;
  const double sv = (g * (ss * tv) - f * (st * tv)) / det;
  const double tvParam = (e * (st * tv) - f * (ss * tv)) / det;
  *oNu = su * ns + tuParam * nt;
  *oNv = sv * ns + tvParam * nt;
  return 1;
}

// Trace II and normal II on the line T1 + lambda N: on guide surface II, as written by EvaluateKuvw
// (K(u, v, 0) playing surface II), or by ProjOnKuv0.
long KORGSDBase::TraceOnSurfII(long iUseProjOnKuv0)
{
  if (_guideSurfII)
  {
    _projII->SetPointAndDirection(&_traceI, _N);
    if (!GSDProject(_projII, &_traceII))
      return 0;
    return EvalNor(_projII, &_normalII);
  }
  return iUseProjOnKuv0 ? ProjOnKuv0() : 1;
}

// Derivatives of the guide distance d = (T2 - T1).N along the surface parameters.
long KORGSDBase::DistanceDerivatives(double iD, double& oDu, double& oDv) const
{
  const KORMathVector a = _firstTangent + iD * *_Nu;
  const KORMathVector b = _secondTangent + iD * *_Nv;
  const double den = *_N * _normalII;
  if (!(std::fabs(den) >= kGSDParallel))
    return 0;
  oDu = -(a * _normalII) / den;
  oDv = -(b * _normalII) / den;
  return 1;
}

long KORGSDBase::RunAnalysis()
{
  if (!_localCoord || !_localFrame || !_W || !_Wu || !_Wv || !_N || !_Nu || !_Nv)
    return 0;
  if (_vectorDirection)
  {
    // Every stored entry holds the fixed direction with zero derivatives.
    *_N = *_directionVector;
    *_Nu = *_Nv = KORMathVector();
  }
  const KORMathPoint& point = *_inputPoint;
  double w = 0.;
  if (!_guideSurfI)
  {
    if (!EvaluateKuvw())
      return 0;
    w = _localCoord->GetZ();
    // No guide surface defines the normal direction: N := W keeps the frame defined.
    if (_normalDirection && !_referenceWritesN)
      NFromW();
  }
  else if (_defaultDirection)
  {
    if (!EvaluateKuvw())
      return 0;
    _projI->SetPointAndDirection(_inputPoint, _W);
    if (!GSDProject(_projI, &_traceI))
      return 0;
    const double along = (point - _traceI) * *_W;
    const double wT = _localCoord->GetZ() - along;
    w = along;
    if (!CarryTangentsOntoSurfI(wT))
      return 0;
  }
  else
  {
    if (_vectorDirection)
      _projI->SetPointAndDirection(_inputPoint, _directionVector);
    else
      _projI->SetPoint(_inputPoint);
    if (!GSDProject(_projI, &_traceI))
      return 0;
    if (!EvaluateKuvw())
      return 0;
    if (!CarryTangentsOntoSurfI(_localCoord->GetZ()))
      return 0;
    if (_normalDirection)
    {
      *_N = _normalI;
      if (!DerivativesOfNor(_N, _Nu, _Nv))
        return 0;
    }
    w = (point - _traceI) * *_N;
  }
  if (_defaultDirection)
    NFromW();

  const KORMathVector& n = *_N;
  if (!_twoGuides)
  {
    *_localFrame = KORMath3x3Matrix(_firstTangent + w * *_Nu, _secondTangent + w * *_Nv, n);
    _localCoord->SetZ(w);
    return 1;
  }
  if (!_distance || !_distanceDu || !_distanceDv)
    return 0;
  if (!TraceOnSurfII(!_defaultDirection))
    return 0;
  const double d = (_traceII - _traceI) * n;
  *_distance = d;
  if (!(d != 0.) || !std::isfinite(d))
    return 0;
  if (!DistanceDerivatives(d, *_distanceDu, *_distanceDv))
    return 0;
  const double ratio = w / d;
  *_localFrame = KORMath3x3Matrix(_firstTangent + w * *_Nu + (ratio * *_distanceDu) * n,
                                  _secondTangent + w * *_Nv + (ratio * *_distanceDv) * n, d * n);
  _localCoord->SetZ(w);
  return 1;
}

long KORGSDBase::RunSynthesis(KORMathPoint* oPoint, KORMath3x3Matrix* oTransform)
{
  KORGSDBase* analysis = _linkedAnalysis;
  if (analysis)
  {
    _localCoord = analysis->_localCoord;
    _localFrame = analysis->_localFrame;
    if (_storeW)
    {
      _W = analysis->_W;
      _Wu = analysis->_Wu;
      _Wv = analysis->_Wv;
    }
    if (_reuseNAtSynt)
    {
      _N = analysis->_N;
      _Nu = analysis->_Nu;
      _Nv = analysis->_Nv;
    }
  }
  if (!_localCoord || !_localFrame || !_W || !_Wu || !_Wv || !_N || !_Nu || !_Nv)
    return 0;
  if (!EvaluateKuvw())
    return 0;
  // A reused N is the analysis's and stays as it is.
  if (_vectorDirection && !_reuseNAtSynt)
  {
    *_N = *_directionVector;
    *_Nu = *_Nv = KORMathVector();
  }
  if (_guideSurfI)
  {
    _projI->SetPointAndDirection(&_basePoint, _W);
    if (!GSDProject(_projI, &_traceI))
      return 0;
    if (!CarryTangentsOntoSurfI((_traceI - _basePoint) * *_W))
      return 0;
    if (_normalDirection)
    {
      *_N = _normalI;
      if (!DerivativesOfNor(_N, _Nu, _Nv))
        return 0;
    }
  }
  else if (_normalDirection && !_referenceWritesN)
    NFromW();
  if (_defaultDirection && !_reuseNAtSynt)
    NFromW();

  const KORMathVector& n = *_N;
  const double w = _localCoord->GetZ();
  double wMoved = 0.;
  double t = 0.;
  KORMath3x3Matrix movedFrame;
  if (!_twoGuides)
  {
    wMoved = w * _oneGuideFactor + _oneGuideOffset;
    movedFrame = KORMath3x3Matrix(_firstTangent + wMoved * *_Nu, _secondTangent + wMoved * *_Nv, _oneGuideFactor * n);
  }
  else
  {
    if (analysis)
    {
      _distance = analysis->_distance;
      _distanceDu = analysis->_distanceDu;
      _distanceDv = analysis->_distanceDv;
    }
    if (!_distance || !_distanceDu || !_distanceDv)
      return 0;
    const double dA = *_distance;
    if (!(dA != 0.))
      return 0;
    t = w / dA;
    if (!TraceOnSurfII(_storeN || !_defaultDirection))
      return 0;
    const double dS = (_traceII - _traceI) * n;
    double dSu = 0., dSv = 0.;
    if (!DistanceDerivatives(dS, dSu, dSv))
      return 0;
    double dAu = *_distanceDu, dAv = *_distanceDv;
    _guideScalingsLaw.SetModPolynomials(dA, dS, &dAu, &dSu, &dAv, &dSv);
    double y = 0., yt = 0., yu = 0., yv = 0.;
    _guideScalingsLaw.evalModParam(t, y, yt, &yu, &yv);
    wMoved = y * dS;
    const double cu = y * dSu + yu * dS;
    const double cv = y * dSv + yv * dS;
    movedFrame = KORMath3x3Matrix(_firstTangent + wMoved * *_Nu + cu * n, _secondTangent + wMoved * *_Nv + cv * n,
                                  (yt * dS) * n);
  }
  KORMath3x3Matrix inverse;
  if (!(std::fabs(_localFrame->Determinant()) >= kGSDSingularFrame) || !_localFrame->Inverse(inverse))
    return 0;
  *oTransform = movedFrame * inverse;
  *oPoint = _traceI + wMoved * n;
  // Guides dropped after the last Update leave no fraction to blend on.
  if (_keepActive && _twoGuides)
    KeepBlend(inverse, t, oPoint, oTransform);
  return 1;
}

// Blends the move out towards the kept guide surface: s(t) = 6t^5 - 15t^4 + 10t^3 weighs the moved
// point against the unmoved one (or its keep-law image); J is the derivative of that blend.
void KORGSDBase::KeepBlend(const KORMath3x3Matrix& iInverseF, double iT, KORMathPoint* oPoint,
                           KORMath3x3Matrix* oTransform)
{
  KORGSDBase* analysis = _linkedAnalysis;
  if (analysis)
    _inputPoint = analysis->_inputPoint;
  const KORMathPoint unmoved = *_inputPoint;
  if (iT >= 1. || iT <= 0.)
  {
    const long stands = iT >= 1. ? _keepAtSurI : _keepAtSurII;
    if (stands)
      return;
    *oTransform = KORMath3x3Matrix(1.);
    *oPoint = unmoved;
    return;
  }
  const double t2 = iT * iT;
  double s = t2 * iT * (10. + iT * (-15. + 6. * iT));
  double sPrime = 30. * t2 * (1. - 2. * iT + t2);
  if (_keepAtSurII)
  {
    s = 1. - s;
    sPrime = -sPrime;
  }
  const KORMathVector gradient = sPrime * iInverseF.GetRow(2);
  KORMathPoint base = unmoved;
  KORMath3x3Matrix baseMatrix(1. - s);
  if (_keepLawActive)
  {
    double y = 0., yt = 0.;
    _keepLaw.evalModParam(iT, y, yt);
    const double delta = y - iT;
    KORMathVector c1, c2, c3;
    _localFrame->GetColumns(c1, c2, c3);
    const KORMathVector& nu = analysis ? *analysis->_Nu : *_Nu;
    const KORMathVector& nv = analysis ? *analysis->_Nv : *_Nv;
    // B = T1 + y(t) dA N, so dB/du = c1 + delta (dA Nu + dAu N) with c3 = dA N.
    const double dA = *_distance;
    const KORMathVector nA = c3 / dA;
    const KORMath3x3Matrix baseFrame(c1 + delta * (dA * nu + *_distanceDu * nA),
                                     c2 + delta * (dA * nv + *_distanceDv * nA), yt * c3);
    baseMatrix = (1. - s) * (baseFrame * iInverseF);
    base = unmoved + delta * c3;
  }
  const KORMathVector offset = base - *oPoint;
  *oTransform = baseMatrix + s * *oTransform - KORMath3x3Matrix::OuterProduct(offset, gradient);
  *oPoint = *oPoint + (1. - s) * offset;
}
