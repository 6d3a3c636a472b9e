#include "KORFrFCombMF.h"

#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORKnotVector.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace
{
constexpr const char* CombClassName = "KORFrFCombMF";

void CheckCombSide(long iSide)
{
  if (iSide < 0 || iSide > 3)
    KORFrFRaise(0x20008, __FILE__, __LINE__, CombClassName);
}

// Sides 0 and 1 lie at the low end of their transverse direction.
bool CombSideAtLowEnd(long iSide) { return iSide == 0 || iSide == 1; }
} // namespace

KORKnotVector KORFrFMirrorKnotVector(const KORKnotVector& iKnots)
{
  const long count = iKnots.GetNumberOfKnots();
  const double* knots = nullptr;
  iKnots.GetKnots(knots);
  std::vector<double> values(static_cast<size_t>(count));
  std::vector<long> multiplicities(static_cast<size_t>(count));
  for (long m = 0; m < count; ++m)
  {
    const size_t at = static_cast<size_t>(m);
    values[at] = m == 0 ? knots[0] : values[at - 1] + (knots[count - m] - knots[count - m - 1]);
    multiplicities[at] = iKnots.GetKnotMultiplicity(count - m);
  }
  return KORKnotVector(iKnots.GetDegree(), iKnots.IsPeriodic(), count, values.data(), multiplicities.data(), 0);
}

KORFrFCombMF::KORFrFCombMF(KORFrFNurbsBipar* iPatch, long iTransitionSide)
{
  if (!iPatch)
    KORFrFRaise(0x20008, __FILE__, __LINE__, CombClassName);
  CheckCombSide(iTransitionSide);
  KORFrFNurbsBipar::operator=(*iPatch);
  _transitionSide = iTransitionSide;
}

KORFrFCombMF::KORFrFCombMF(const KORFrFCombMF& iOther)
  : KORFrFNurbsBipar(iOther), _transitionSide(iOther._transitionSide), _orientation(iOther._orientation)
{
}

KORFrFCombMF& KORFrFCombMF::operator=(const KORFrFCombMF& iOther)
{
  if (this == &iOther)
    return *this;
  KORFrFNurbsBipar::operator=(iOther);
  _transitionSide = iOther._transitionSide;
  _orientation = iOther._orientation;
  return *this;
}

KORFrFCombMF::~KORFrFCombMF() = default;

void KORFrFCombMF::SetTransitionSide(long iSide)
{
  CheckCombSide(iSide);
  _transitionSide = iSide;
}

void KORFrFCombMF::SetTransitionSideOrientation(long iOrientation)
{
  if (iOrientation != 1 && iOrientation != -1)
    KORFrFRaise(0x20008, __FILE__, __LINE__, CombClassName);
  _orientation = iOrientation;
}

void KORFrFCombMF::MapIndices(long i, long j, long& oU, long& oV) const
{
  const long along = BorderAlongU() ? _nbPolesU : _nbPolesV;
  const long position = _orientation == 1 ? i : along + 1 - i;
  switch (_transitionSide)
  {
  case 0: oU = position; oV = j; break;
  case 1: oU = j; oV = position; break;
  case 2: oU = position; oV = _nbPolesV + 1 - j; break;
  default: oU = _nbPolesU + 1 - j; oV = position; break;
  }
}

const KORMathPoint* KORFrFCombMF::GetOneControlPointMF(long i, long j) const
{
  long u = 0, v = 0;
  MapIndices(i, j, u, v);
  return GetOneControlPoint(u, v);
}

void KORFrFCombMF::SetOneControlPointMF(long i, long j, const KORMathPoint* iPoint)
{
  long u = 0, v = 0;
  MapIndices(i, j, u, v);
  SetOneControlPoint(u, v, iPoint);
}

double KORFrFCombMF::GetOneWeightMF(long i, long j) const
{
  long u = 0, v = 0;
  MapIndices(i, j, u, v);
  return GetOneWeight(u, v);
}

void KORFrFCombMF::SetOneWeightMF(long i, long j, double iWeight)
{
  long u = 0, v = 0;
  MapIndices(i, j, u, v);
  SetOneWeight(u, v, iWeight);
}

KORFrFNurbsMultiForm* KORFrFCombMF::GetMultiForm(long iRowCount) const
{
  // Rows run along the border: direction 1 when it runs in u.
  const KORFrFNurbsMultiForm rows(this, BorderAlongU() ? 1 : 2);
  auto selection = std::make_unique<KORFrFNurbsMultiForm>(rows, CombSideAtLowEnd(_transitionSide) ? 1 : 2, 1, iRowCount);
  if (_orientation == -1)
    selection->Invert();
  return selection.release();
}

KORKnotVector* KORFrFCombMF::GetTransverseKnotVector() const
{
  const KORKnotVector* across = BorderAlongU() ? GetKnotVectorV() : GetKnotVectorU();
  if (!across)
    KORFrFRaise(0x20008, __FILE__, __LINE__, CombClassName);
  if (CombSideAtLowEnd(_transitionSide))
    return new KORKnotVector(*across);
  return new KORKnotVector(KORFrFMirrorKnotVector(*across));
}

KORKnotVector* KORFrFCombMF::GetLongitudinalKnotVector() const
{
  const KORKnotVector* along = BorderAlongU() ? GetKnotVectorU() : GetKnotVectorV();
  if (!along)
    KORFrFRaise(0x20008, __FILE__, __LINE__, CombClassName);
  if (_orientation == 1)
    return new KORKnotVector(*along);
  return new KORKnotVector(KORFrFMirrorKnotVector(*along));
}

KORFrFCombMF* KORFrFCombMF::ComputeOppositeCombMF() const
{
  auto opposite = std::make_unique<KORFrFCombMF>(*this);
  // Forms across the border: columns (direction 2) when the border runs in u.
  const long direction = BorderAlongU() ? 2 : 1;
  KORFrFNurbsMultiForm across(opposite.get(), direction);
  const KORKnotVector* knots = across.GetKnotVector();
  const long count = knots ? knots->GetNumberOfKnots() : 0;
  if (count < 2)
    KORFrFRaise(0x20008, __FILE__, __LINE__, CombClassName);
  const double* values = nullptr;
  knots->GetKnots(values);
  double strip[2] = {0., 0.};
  if (CombSideAtLowEnd(_transitionSide))
  {
    strip[0] = 2. * values[0] - values[1];
    strip[1] = values[0];
    across.ParametricExtend(1, strip[0]);
  }
  else
  {
    strip[0] = values[count - 1];
    strip[1] = 2. * values[count - 1] - values[count - 2];
    across.ParametricExtend(count, strip[1]);
  }
  across.ActiveSplit(strip);
  opposite->SetGlobal(&across, direction);
  opposite->SetTransitionSide((_transitionSide + 2) % 4);
  return opposite.release();
}
