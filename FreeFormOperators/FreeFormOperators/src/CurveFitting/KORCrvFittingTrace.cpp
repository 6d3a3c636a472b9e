#include "KORCrvFittingTrace.h"

#include "KORFrFNurbsMultiForm.h"
#include "KORGetEnv.h"
#include "KORKnotVector.h"
#include "KORTOVOutput.h"

#include <atomic>

namespace
{
const int kCrvFittingKindAtLoad = KORGetEnvInteger("KindOfFitt");
// Switched on without a lock by any Run; atomic so that two threads doing so do not race.
std::atomic<bool> gCrvFittingTraces{KORGetEnv("MySpy") != nullptr};
} // namespace

bool CrvFittingTraceOn()
{
  return gCrvFittingTraces.load(std::memory_order_relaxed);
}

bool CrvFittingTestOfSmoothing(long iOutputDimension)
{
  if (!KORGetEnv("KindOfFitt"))
    return false;
  KORTOVOutput& out = KORTOVOutput::_std_out;
  out << "\n *********************\nTest de lissage\n *********************\n";
  gCrvFittingTraces.store(true, std::memory_order_relaxed);
  if (kCrvFittingKindAtLoad == 3 && iOutputDimension == 2)
    out << "+++++++++++++++++++++++++++++++\nImposible d'appeler le lissage Globdef avec l'option 2D->2D\n"
           "+++++++++++++++++++++++++++++++\n";
  return true;
}

void CrvFittingTraceSmoothingStart()
{
  if (CrvFittingTraceOn())
    KORTOVOutput::_std_out << "\n *********************\n Lissage Nuv\n *********************\n";
}

void CrvFittingTraceSmoothingEnd(const KORFrFNurbsMultiForm& iForm, double iMaxDeviation, double iObtained)
{
  if (!CrvFittingTraceOn())
    return;
  KORTOVOutput& out = KORTOVOutput::_std_out;
  out << " ++++++++++++++++ \n Erreur G0 Lissage Nuv:" << iObtained << "\n ++++++++++++++++ \n";
  const KORKnotVector* knots = iForm.GetKnotVector();
  const long count = knots->GetNumberOfKnots();
  const double* values = nullptr;
  knots->GetKnots(values);
  out << "===> Vecteur nodal :  \n" << "****>NbOfKnots : " << count << "\n";
  for (long i = 1; i <= count; ++i)
    out << "----->Knot : " << i << "=" << values[i - 1] << "\n"
        << "      Mult : " << knots->GetKnotMultiplicity(i) << "\n";
  out << "-------------------------------------------------------\n";
  out << "===>Degre                      :  " << knots->GetDegree() << "\n";
  out << "\n===>iTol  :  " << iMaxDeviation << "  et erreur en sortie : " << iObtained << "\n";
}
