// The second-derivative estimate of the deformation: J at four stencil points around P, combined
// into the six second derivatives of the map by central differences.
#include "KORGSDBase.h"

#include "KORGSDSurProjections.h"

#include <new>

namespace
{
constexpr double GSDSecondStep = 2.5e-6;
// 1/(4h) and 1/(8h) for h = 2.5e-6, as stored.
constexpr double GSDSecondInverseStep4 = 99999.99999999999;
constexpr double GSDSecondInverseStep8 = 49999.99999999999;
constexpr int GSDStencilCount = 4;

// The storage pointers that a stencil walks through, saved to put back the ones that address the
// object's own buffers (the own buffers hold the point and its four stencil points only).
struct GSDStencilCursor
{
  KORMathPoint* localCoord;
  KORMath3x3Matrix* localFrame;
  KORMathDirection* w;
  KORMathVector* wu;
  KORMathVector* wv;
  KORMathDirection* n;
  KORMathVector* nu;
  KORMathVector* nv;
  double* distance;
  double* distanceDu;
  double* distanceDv;
};

template <class T>
void GSDAdvance(T*& ioPointer)
{
  if (ioPointer)
    ++ioPointer;
}
} // namespace

void KORGSDBase::AlsoSecondDeriv(long iFlag)
{
  _secondDeriv = (iFlag && _synthesisCount == 0) ? 1 : 0;
  if (!_secondDeriv)
    return;
  _inverseStep4 = GSDSecondInverseStep4;
  _inverseStep8 = GSDSecondInverseStep8;
  if (!_stencilSteps)
  {
    _stencilSteps = new KORMathVector[GSDStencilCount];
    const double h = GSDSecondStep, h2 = 2 * GSDSecondStep;
    _stencilSteps[0] = KORMathVector(h, h, h);
    _stencilSteps[1] = KORMathVector(0, -h2, -h2);
    _stencilSteps[2] = KORMathVector(-h2, h2, 0);
    _stencilSteps[3] = KORMathVector(0, -h2, h2);
  }
  for (KORMathVector*& columns : _stencilColumns)
    if (!columns)
      columns = new KORMathVector[GSDStencilCount];
}

void KORGSDBase::VeryClosePoint(long iFlag)
{
  if (_projI)
    _projI->VeryCloseToPrevious(iFlag);
  if (_projII)
    _projII->VeryCloseToPrevious(iFlag);
  VeryCloseAtK(iFlag);
}

long KORGSDBase::RunAnalysisII()
{
  const GSDStencilCursor start{_localCoord, _localFrame, _W,        _Wu,         _Wv,        _N,
                               _Nu,         _Nv,         _distance, _distanceDu, _distanceDv};
  VeryClosePoint(1);
  long ok = 1;
  for (int k = 0; k < GSDStencilCount && ok; ++k)
  {
    *_inputPoint += _stencilSteps[k];
    GSDAdvance(_localCoord);
    GSDAdvance(_localFrame);
    if (_storeW)
    {
      GSDAdvance(_W);
      GSDAdvance(_Wu);
      GSDAdvance(_Wv);
    }
    if (_storeN)
    {
      GSDAdvance(_N);
      GSDAdvance(_Nu);
      GSDAdvance(_Nv);
    }
    if (_twoGuides)
    {
      GSDAdvance(_distance);
      GSDAdvance(_distanceDu);
      GSDAdvance(_distanceDv);
    }
    ok = RunAnalysis();
  }
  VeryClosePoint(0);
  // Outside storage stays at the fifth entry for the caller; own buffers go back to the point's.
  if (_ownsLocalData)
  {
    _localCoord = start.localCoord;
    _localFrame = start.localFrame;
  }
  if (_ownsW)
  {
    _W = start.w;
    _Wu = start.wu;
    _Wv = start.wv;
  }
  if (_ownsN)
  {
    _N = start.n;
    _Nu = start.nu;
    _Nv = start.nv;
  }
  if (_ownsDistance)
  {
    _distance = start.distance;
    _distanceDu = start.distanceDu;
    _distanceDv = start.distanceDv;
  }
  return ok;
}

long KORGSDBase::RunSynthesisII()
{
  const GSDStencilCursor start{_localCoord, _localFrame, _W,        _Wu,         _Wv,        _N,
                               _Nu,         _Nv,         _distance, _distanceDu, _distanceDv};
  VeryClosePoint(1);
  long ok = 1;
  KORMathPoint scratch;
  for (int k = 0; k < GSDStencilCount && ok; ++k)
  {
    if (_linkedAnalysis)
    {
      *_linkedAnalysis->_inputPoint += _stencilSteps[k];
      ok = _linkedAnalysis->RunAnalysis();
      if (!ok)
        break;
    }
    else
    {
      GSDAdvance(_localFrame);
      GSDAdvance(_localCoord);
      if (_storeN)
      {
        GSDAdvance(_N);
        GSDAdvance(_Nu);
        GSDAdvance(_Nv);
      }
      if (_storeW)
      {
        GSDAdvance(_W);
        GSDAdvance(_Wu);
        GSDAdvance(_Wv);
      }
      if (_storeDistance)
      {
        GSDAdvance(_distance);
        GSDAdvance(_distanceDu);
        GSDAdvance(_distanceDv);
      }
    }
    ok = RunSynthesis(&scratch, &_stencilTransform);
    if (!ok)
      break;
    _stencilColumns[0][k] = _stencilTransform.GetFirstColumn();
    _stencilColumns[1][k] = _stencilTransform.GetSecondColumn();
    _stencilColumns[2][k] = _stencilTransform.GetThirdColumn();
  }
  VeryClosePoint(0);
  if (!_linkedAnalysis && _ownsLocalData)
  {
    _localCoord = start.localCoord;
    _localFrame = start.localFrame;
  }
  if (!_linkedAnalysis && _ownsW)
  {
    _W = start.w;
    _Wu = start.wu;
    _Wv = start.wv;
  }
  if (!_linkedAnalysis && _ownsN)
  {
    _N = start.n;
    _Nu = start.nu;
    _Nv = start.nv;
  }
  if (!_linkedAnalysis && _ownsDistance)
  {
    _distance = start.distance;
    _distanceDu = start.distanceDu;
    _distanceDv = start.distanceDv;
  }
  if (!ok)
    return 0;
  const KORMathVector* c1 = _stencilColumns[0];
  const KORMathVector* c2 = _stencilColumns[1];
  const KORMathVector* c3 = _stencilColumns[2];
  const double q4 = _inverseStep4, q8 = _inverseStep8;
  _Hxx = q4 * (c1[0] + c1[1] - c1[2] - c1[3]);
  _Hyy = q4 * (c2[0] - c2[1] + c2[2] - c2[3]);
  _Hzz = q4 * (c3[0] - c3[1] - c3[2] + c3[3]);
  _Hxy = q8 * (c1[0] - c1[1] + c1[2] - c1[3] + c2[0] + c2[1] - c2[2] - c2[3]);
  _Hxz = q8 * (c1[0] - c1[1] - c1[2] + c1[3] + c3[0] + c3[1] - c3[2] - c3[3]);
  _Hyz = q8 * (c2[0] - c2[1] - c2[2] + c2[3] + c3[0] - c3[1] + c3[2] - c3[3]);
  return 1;
}

void KORGSDBase::TransformSecondDeriv(KORMathVector* iA, KORMathVector* iC, KORMathVector* oOut) const
{
  TransformCrossDeriv(iA, iA, iC, oOut);
}

void KORGSDBase::TransformCrossDeriv(KORMathVector* iA, KORMathVector* iB, KORMathVector* iC,
                                     KORMathVector* oOut) const
{
  if (!iA || !iB || !iC || !oOut)
    return;
  const double ax = iA->GetX(), ay = iA->GetY(), az = iA->GetZ();
  const double bx = iB->GetX(), by = iB->GetY(), bz = iB->GetZ();
  *oOut = _derivTransform * *iC + (ax * bx) * _Hxx + (ay * by) * _Hyy + (az * bz) * _Hzz +
          (ax * by + ay * bx) * _Hxy + (ax * bz + az * bx) * _Hxz + (ay * bz + az * by) * _Hyz;
}
