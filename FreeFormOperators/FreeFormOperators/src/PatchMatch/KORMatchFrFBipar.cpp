#include "KORMatchFrFBipar.h"

#include "KORBasicMatchFrFBipar.h"
#include "KORExtractTool.h"
#include "KORFrFCombMF.h"
#include "KORFrFCoons.h"
#include "KORFrFHomogenization.h"
#include "KORFrFNurbsBipar.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"

#include <algorithm>
#include <memory>

namespace
{
constexpr const char* PatchMatchName = "KORMatchFrFBipar";

long PatchMatchPositive(long iContinuity) { return iContinuity > 0 ? iContinuity : 0; }

// Turns the comb of a side against the loop for the time of a basic match, and back on every exit.
class PatchMatchOrientation
{
public:
  PatchMatchOrientation(KORFrFCombMF* ioComb, long iSide) : _comb(iSide == 0 || iSide == 3 ? ioComb : nullptr)
  {
    if (_comb)
      _comb->SetTransitionSideOrientation(-1);
  }
  ~PatchMatchOrientation()
  {
    if (_comb)
      _comb->SetTransitionSideOrientation(1);
  }
  PatchMatchOrientation(const PatchMatchOrientation&) = delete;
  PatchMatchOrientation& operator=(const PatchMatchOrientation&) = delete;

private:
  KORFrFCombMF* _comb;
};
} // namespace

KORMatchFrFBipar::KORMatchFrFBipar(KORGeoFactory* iFactory, KORFrFNurbsBipar* iPatch, KORFrFCombMF* const iCombs[4])
  : _factory(iFactory), _patch(iPatch)
{
  if (!iPatch)
    KORFrFRaise(0x20003, __FILE__, __LINE__, PatchMatchName, "KORFrFNurbsBipar");
  for (int side = 0; side < 4; ++side)
  {
    KORFrFCombMF* comb = iCombs ? iCombs[side] : nullptr;
    _givenCombs[side] = comb;
    if (!comb)
      continue;
    _sideCombs[side] = new KORFrFCombMF(*comb);
    _hasComb[side] = 1;
    ++_combCount;
  }
}

KORMatchFrFBipar::KORMatchFrFBipar(const KORMatchFrFBipar& iOther)
{
  CopyFrom(iOther);
}

KORMatchFrFBipar& KORMatchFrFBipar::operator=(const KORMatchFrFBipar& iOther)
{
  if (this != &iOther)
    CopyFrom(iOther);
  return *this;
}

KORMatchFrFBipar::~KORMatchFrFBipar()
{
  Clean();
}

void KORMatchFrFBipar::CopyFrom(const KORMatchFrFBipar& iOther)
{
  // Owned combs and borders are copied, never shared.
  std::unique_ptr<KORFrFCombMF> combs[4];
  std::unique_ptr<KORFrFNurbsMultiForm> borders[4];
  for (int side = 0; side < 4; ++side)
  {
    if (iOther._sideCombs[side])
      combs[side] = std::make_unique<KORFrFCombMF>(*iOther._sideCombs[side]);
    if (iOther._compatibleBorders[side])
      borders[side] = std::make_unique<KORFrFNurbsMultiForm>(*iOther._compatibleBorders[side]);
  }
  Clean();
  _factory = iOther._factory;
  _patch = iOther._patch;
  for (int side = 0; side < 4; ++side)
  {
    _givenCombs[side] = iOther._givenCombs[side];
    _continuities[side] = iOther._continuities[side];
    _oppositeMinimum[side] = iOther._oppositeMinimum[side];
    _hasComb[side] = iOther._hasComb[side];
    _sideCombs[side] = combs[side].release();
    _compatibleBorders[side] = borders[side].release();
  }
  _diffusion = iOther._diffusion;
  _optimization = iOther._optimization;
  _degreeModification = iOther._degreeModification;
  _combCount = iOther._combCount;
}

void KORMatchFrFBipar::Clean()
{
  CleanRunData();
  for (int side = 0; side < 4; ++side)
  {
    delete _sideCombs[side];
    _sideCombs[side] = nullptr;
    delete _compatibleBorders[side];
    _compatibleBorders[side] = nullptr;
  }
}

void KORMatchFrFBipar::CleanRunData()
{
  delete _workingPatch;
  _workingPatch = nullptr;
  delete _referencePatch;
  _referencePatch = nullptr;
  delete _coonsPatch;
  _coonsPatch = nullptr;
}

void KORMatchFrFBipar::SetTransitionContinuity(long iSide, long iContinuity)
{
  if (iSide >= 0 && iSide <= 3)
    _continuities[iSide] = iContinuity;
}

void KORMatchFrFBipar::SetDegreeModification(long iDegreeModification)
{
  if (iDegreeModification == 0 || iDegreeModification == 1)
    _degreeModification = iDegreeModification;
}

void KORMatchFrFBipar::Run()
{
  for (int side = 0; side < 4; ++side)
    if (!_hasComb[side])
    {
      delete _sideCombs[side];
      _sideCombs[side] = nullptr;
    }
  if (_combCount == 1)
  {
    const long side = std::find(_hasComb, _hasComb + 4, 1L) - _hasComb;
    ComputeBasicMatchedSurface(_patch, side);
    return;
  }
  try
  {
    ComputeTargetCombMF();
    ComputeCoonsSurface();
    ComputeMatchedSurface();
  }
  catch (...)
  {
    CleanRunData();
    throw;
  }
  CleanRunData();
}

void KORMatchFrFBipar::ComputeBasicMatchedSurface(KORFrFNurbsBipar* ioForm, long iSide)
{
  KORFrFCombMF* comb = _sideCombs[iSide];
  const PatchMatchOrientation orientation(comb, iSide);
  KORBasicMatchFrFBipar match(_factory, ioForm, comb);
  match.SetMatchedSide(iSide);
  match.SetConnectionContinuity(PatchMatchPositive(_continuities[iSide]));
  match.SetOppositeSideContinuity(std::max(_oppositeMinimum[iSide], _continuities[(iSide + 2) % 4]));
  match.SetDiffusion(_diffusion);
  match.Run();
}

void KORMatchFrFBipar::ComputeTargetCombMF()
{
  for (long side = 0; side < 4; ++side)
  {
    if (_sideCombs[side])
      continue;
    KORFrFNurbsBipar copy(*_patch);
    for (const long neighbour : {(side + 3) % 4, (side + 1) % 4})
      if (_sideCombs[neighbour])
        ComputeBasicMatchedSurface(&copy, neighbour);
    if (side == 0)
      copy.InvertU();
    else if (side == 3)
      copy.InvertV();
    _sideCombs[side] = new KORFrFCombMF(&copy, side);
  }
  G1Compatibility();
  G2Compatibility();
}

void KORMatchFrFBipar::G1Compatibility()
{
  std::unique_ptr<KORFrFNurbsMultiForm> forms[4];
  KORFrFNurbsMultiForm* loop[4];
  long flags[4];
  for (int side = 0; side < 4; ++side)
  {
    forms[side].reset(_sideCombs[side]->GetMultiForm(1));
    forms[side]->ChangeParametricSpace(0.0, 1.0);
    loop[side] = forms[side].get();
    // A side without constraint is free at its corners, as a G0 one.
    flags[side] = std::clamp(_continuities[side], 0L, 1L);
  }
  KORExtractTool::NBordersCase(loop, 4, 0.3333333333333333, 1, 1, 1, flags);
  for (int side = 0; side < 4; ++side)
  {
    delete _compatibleBorders[side];
    _compatibleBorders[side] = forms[side].release();
  }
}

void KORMatchFrFBipar::ComputeCoonsSurface()
{
  for (KORFrFNurbsMultiForm* border : _compatibleBorders)
    border->Invert();
  delete _coonsPatch;
  _coonsPatch = ComputeCoonsBipar(_compatibleBorders[0], _compatibleBorders[3], _compatibleBorders[2],
                                  _compatibleBorders[1]);
  if (_degreeModification != 0)
    return;
  _coonsPatch->SetDegreeU(_patch->GetDegreeU(), _continuities[1], _continuities[3]);
  _coonsPatch->SetDegreeV(_patch->GetDegreeV(), _continuities[0], _continuities[2]);
}

void KORMatchFrFBipar::ComputeMatchedSurface()
{
  auto working = std::make_unique<KORFrFNurbsBipar>(*_patch);
  for (const long direction : {1L, 2L})
  {
    const long directions[2] = {direction, direction};
    // The patch gives the parameter range, so that the result keeps the caller's.
    KORFrFHomogenization homogenization(*working, *_coonsPatch, directions, ADVANCED);
    homogenization.SetReferenceBipar(0);
    homogenization.Compute(1);
  }
  delete _workingPatch;
  _workingPatch = working.release();
  delete _referencePatch;
  _referencePatch = new KORMathNurbsBipar(*_workingPatch);

  const long nU = _workingPatch->GetNumberOfCPsU();
  const long nV = _workingPatch->GetNumberOfCPsV();
  const long c0 = PatchMatchPositive(_continuities[0]);
  const long c1 = PatchMatchPositive(_continuities[1]);
  const long c2 = PatchMatchPositive(_continuities[2]);
  const long c3 = PatchMatchPositive(_continuities[3]);
  for (long u = 1; u <= nU; ++u)
    for (long v = 1; v <= nV; ++v)
      if (v <= c0 + 1 || u <= c1 + 1 || v >= nV - c2 || u >= nU - c3)
        _workingPatch->SetOneControlPoint(u, v, _coonsPatch->GetOneControlPoint(u, v));

  if (_diffusion)
    RunDiffusion();
  const long highest = *std::max_element(_continuities, _continuities + 4);
  if (_optimization && highest > 0)
  {
    RunOptimization(1);
    if (highest > 1)
      RunOptimization(2);
  }
  *_patch = *static_cast<KORFrFNurbsBipar*>(_workingPatch);
}

void KORMatchFrFBipar::RunDiffusion()
{
  const long nU = _workingPatch->GetNumberOfCPsU();
  const long nV = _workingPatch->GetNumberOfCPsV();
  const long s = PatchMatchPositive(_continuities[1]) + 2;
  const long e = nU - PatchMatchPositive(_continuities[3]) - 1;
  const long t = PatchMatchPositive(_continuities[0]) + 2;
  const long f = nV - PatchMatchPositive(_continuities[2]) - 1;
  const long a = e - s + 1;
  const long b = f - t + 1;
  if (a <= 0 || b <= 0)
    return;
  auto displacement = [this](long u, long v) {
    return *_coonsPatch->GetOneControlPoint(u, v) - *_referencePatch->GetOneControlPoint(u, v);
  };
  const double spanA = static_cast<double>(a + 1);
  const double spanB = static_cast<double>(b + 1);
  // Across u: the displacements of the two constrained columns next to the block, blended linearly.
  auto acrossU = [&](long u, long v) {
    const double h = static_cast<double>(u - s + 1);
    return (h / spanA) * displacement(e + 1, v) + ((spanA - h) / spanA) * displacement(s - 1, v);
  };
  for (long v = t; v <= f; ++v)
    for (long u = s; u <= e; ++u)
    {
      const KORMathPoint moved = *_referencePatch->GetOneControlPoint(u, v) + acrossU(u, v);
      _workingPatch->SetOneControlPoint(u, v, &moved);
    }
  // Along v: what the rows next to the block still miss after the first blend.
  for (long u = s; u <= e; ++u)
  {
    const KORMathVector low = displacement(u, t - 1) - acrossU(u, t - 1);
    const KORMathVector high = displacement(u, f + 1) - acrossU(u, f + 1);
    for (long v = t; v <= f; ++v)
    {
      const double g = static_cast<double>(v - t + 1);
      const KORMathPoint moved =
        *_workingPatch->GetOneControlPoint(u, v) + (g / spanB) * high + ((spanB - g) / spanB) * low;
      _workingPatch->SetOneControlPoint(u, v, &moved);
    }
  }
}
