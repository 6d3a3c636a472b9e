#include "KORFrFSweepDomainOpe.h"

#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORFrFCCvParam.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCompositeCurveMapping.h"
#include "KORFrFCoupling.h"
#include "KORFrFMovingFrame.h"
#include "KORFrFSweepDomainArrays.h"
#include "KORGeoOpInError.h"
#include "KORGeoOpIntError.h"
#include "KORMathInterval.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace
{
[[noreturn]] void FrFSwDomainInvalid(int iLine)
{
  KORGeoOpIntError("GeoOpIntSweepInvalidError_ERR_3500", "KORGeometricOperators").Throw(__FILE__, iLine);
}

// Previous points are forgotten while the orientations are sampled, and remembered again afterwards,
// whether the run ends well or not.
class FrFSwDomainMemorization
{
public:
  explicit FrFSwDomainMemorization(KORFrFCoupling* iCoupling) : _coupling(iCoupling)
  {
    _coupling->SetPreviousPointMemorization(0);
  }
  ~FrFSwDomainMemorization() { _coupling->SetPreviousPointMemorization(1); }
  FrFSwDomainMemorization(const FrFSwDomainMemorization&) = delete;
  FrFSwDomainMemorization& operator=(const FrFSwDomainMemorization&) = delete;

private:
  KORFrFCoupling* _coupling;
};

KORFrFCCvParam FrFSwDomainCoupled(const KORFrFCoupling& iCoupling, double iX, long iCurve)
{
  long arc = 0;
  KORCrvParam param;
  if (!iCoupling.EvalCouplingParameters(iX, iCurve, arc, param))
    KORGeoOpInError("GeoOpInSweepNoIntersectionWithGuides_ERR_3002", "KORGeometricOperators")
      .Throw(__FILE__, __LINE__);
  return KORFrFCCvParam(arc, param, 0.0);
}
} // namespace

KORFrFSweepDomainOpe::KORFrFSweepDomainOpe(KORFrFMovingFrame* iFrame, KORFrFCoupling* iCoupling,
                                           long iMasterGuideIndex, long iMasterProfileIndex)
  : _frame(iFrame), _coupling(iCoupling), _masterGuideIndex(static_cast<int>(iMasterGuideIndex)),
    _masterProfileIndex(static_cast<int>(iMasterProfileIndex))
{
  if (!_frame)
    FrFSwDomainInvalid(__LINE__);
}

KORFrFSweepDomainOpe::~KORFrFSweepDomainOpe() { Clean(); }

void KORFrFSweepDomainOpe::Clean()
{
  FrFSwFreeDomainArrays(_domains, _startCurveIndices, _endCurveIndices);
  _nbDomains = 0;
}

void KORFrFSweepDomainOpe::Run()
{
  const long curves = _coupling ? _coupling->GetNumberOfCurve() : 0;
  // The master guide index selects one orientation of the coupled curves.
  if (_coupling && (_masterGuideIndex < 0 || _masterGuideIndex >= curves))
    FrFSwDomainInvalid(__LINE__);
  Clean();
  ComputeDomains();
  const long n = _nbDomains;
  const long entries = n * (curves + 1);
  _startCurveIndices = new long[entries];
  _endCurveIndices = new long[entries];
  for (long i = 0; i < entries; ++i)
    _startCurveIndices[i] = _endCurveIndices[i] = i < n ? i : 0;
  if (!_coupling)
    return;

  FrFSwDomainMemorization memorization(_coupling);
  std::vector<long> orientations(static_cast<size_t>(curves), 1);
  for (long k = 0; k < curves; ++k)
  {
    const KORFrFCCvParam early = FrFSwDomainCoupled(*_coupling, 0.1, k);
    const KORFrFCCvParam late = FrFSwDomainCoupled(*_coupling, 0.9, k);
    orientations[k] = (late >= early) ? 1 : -1;
  }
  ComputeCoupledIndices(orientations.data(), curves);
  if (orientations[_masterGuideIndex] == -1)
    ReverseMaster();
}

// One domain per curve of the master guide, read in the global parameter of the frame's mapping.
void KORFrFSweepDomainOpe::ComputeDomains()
{
  const KORFrFCompositeCurve* master = _frame->GetCcvMasterGuide();
  const KORFrFCompositeCurveMapping* mapping = _frame->GetMapping();
  const long n = master ? master->GetNumberOfCurves() : 0;
  if (!mapping || n <= 0)
    FrFSwDomainInvalid(__LINE__);
  auto* domains = new KORMathInterval[n];
  for (long i = 0; i < n; ++i)
  {
    KORCrvParam low, high;
    master->GetOneCrvLimits(i).GetExtremities(low, high);
    const double a = mapping->InvEval(i, &low);
    const double b = mapping->InvEval(i, &high);
    domains[i] = KORMathInterval(std::min(a, b), std::max(a, b));
  }
  _domains = domains;
  _nbDomains = static_cast<int>(n);
}

// A coupled guide running with the master guide pairs its curve j with domain j; against it, curve h - 1 - j.
void KORFrFSweepDomainOpe::ComputeCoupledIndices(const long* iOrientations, long iCurves)
{
  const long n = _nbDomains;
  for (long k = 0; k < iCurves; ++k)
  {
    const KORFrFCompositeCurve* guide = _coupling->GetOneCompositeCurve(k);
    const long h = guide ? guide->GetNumberOfCurves() : 0;
    if (h != n)
      FrFSwDomainInvalid(__LINE__);
    const long step = iOrientations[_masterGuideIndex] * iOrientations[k];
    long curve = step == 1 ? 0 : h - 1;
    for (long j = 0; j < n; ++j, curve += step)
      _startCurveIndices[n + j * iCurves + k] = _endCurveIndices[n + j * iCurves + k] = curve;
  }
}

// A master guide running against the coupling: domains and master curves in reverse order.
void KORFrFSweepDomainOpe::ReverseMaster()
{
  const long n = _nbDomains;
  for (long i = 0; i < n; ++i)
    _startCurveIndices[i] = _endCurveIndices[i] = n - 1 - i;
  std::reverse(_domains, _domains + n);
}

void KORFrFSweepDomainOpe::GetResult(KORMathInterval*& oDomains, long& oCount, long*& oStarts, long*& oEnds) const
{
  oDomains = _domains;
  oCount = _nbDomains;
  oStarts = _startCurveIndices;
  oEnds = _endCurveIndices;
}

void KORFrFSweepDomainOpe::Extrapol(KORGeoFactory*) const {}
