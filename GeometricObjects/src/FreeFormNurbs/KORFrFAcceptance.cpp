#include "KORFrFAcceptance.h"

#include "KORError.h"
#include "KORKnotVector.h"
#include "KORMathNurbsBipar.h"
#include "KORMathNurbsMultiForm.h"

#include <algorithm>

namespace KORFrFAcceptance
{
namespace
{
// Inserts the samples at the form's degree (at most the starting one) and raises the form back to
// the starting degree.
void RefineInPlace(KORMathNurbsMultiForm& ioForm, const std::vector<double>& iSamples, long iStartDegree)
{
  const long degree = ioForm.GetKnotVector()->GetDegree();
  if (!iSamples.empty())
  {
    // A multiplicity above degree + 1 is no knot vector: a trial more than one degree lower could
    // never be compared.
    const std::vector<long> multiplicities(iSamples.size(), std::min(degree, iStartDegree));
    ioForm.MultipleKnotInsertion(iSamples.data(), multiplicities.data(), static_cast<long>(iSamples.size()));
  }
  if (degree < iStartDegree)
    ioForm.IncreaseDegree(iStartDegree - degree);
}

double LargestDistance(const KORMathPoint* iFirst, const KORMathPoint* iSecond, size_t iCount)
{
  double largest = 0.0;
  for (size_t k = 0; k < iCount; ++k)
    largest = std::max(largest, iFirst[k].DistanceTo(iSecond[k]));
  return largest;
}
} // namespace

std::unique_ptr<KORMathNurbsMultiForm> Refined(const KORMathNurbsMultiForm& iForm, const std::vector<double>& iSamples,
                                               long iStartDegree)
{
  auto refined = std::make_unique<KORMathNurbsMultiForm>(iForm);
  RefineInPlace(*refined, iSamples, iStartDegree);
  return refined;
}

std::unique_ptr<KORMathNurbsBipar> Refined(const KORMathNurbsBipar& iForm, const std::vector<double>& iSamplesU,
                                           const std::vector<double>& iSamplesV, long iStartDegreeU,
                                           long iStartDegreeV)
{
  auto refined = std::make_unique<KORMathNurbsBipar>(iForm);
  KORMathNurbsMultiForm alongU(refined.get(), 1);
  RefineInPlace(alongU, iSamplesU, iStartDegreeU);
  refined->SetGlobal(&alongU, 1);
  KORMathNurbsMultiForm alongV(refined.get(), 2);
  RefineInPlace(alongV, iSamplesV, iStartDegreeV);
  refined->SetGlobal(&alongV, 2);
  return refined;
}

double Deviation(const KORMathNurbsMultiForm& iTrial, const KORMathNurbsMultiForm& iReference,
                 const std::vector<double>& iSamples, long iStartDegree)
{
  try
  {
    const std::unique_ptr<KORMathNurbsMultiForm> refined = Refined(iTrial, iSamples, iStartDegree);
    if (refined->GetNumberOfCPs() != iReference.GetNumberOfCPs() ||
        refined->GetNumberOfForms() != iReference.GetNumberOfForms())
      return Refused;
    return LargestDistance(refined->GetControlPoints(), iReference.GetControlPoints(),
                           static_cast<size_t>(iReference.GetNumberOfCPs()));
  }
  catch (KORError&)
  {
    return Refused;
  }
}

double Deviation(const KORMathNurbsBipar& iTrial, const KORMathNurbsBipar& iReference,
                 const std::vector<double>& iSamplesU, const std::vector<double>& iSamplesV, long iStartDegreeU,
                 long iStartDegreeV)
{
  try
  {
    const std::unique_ptr<KORMathNurbsBipar> refined =
      Refined(iTrial, iSamplesU, iSamplesV, iStartDegreeU, iStartDegreeV);
    if (refined->GetNumberOfCPsU() != iReference.GetNumberOfCPsU() ||
        refined->GetNumberOfCPsV() != iReference.GetNumberOfCPsV())
      return Refused;
    return LargestDistance(refined->GetControlPoints(), iReference.GetControlPoints(),
                           static_cast<size_t>(iReference.GetNumberOfCPsU() * iReference.GetNumberOfCPsV()));
  }
  catch (KORError&)
  {
    return Refused;
  }
}
} // namespace KORFrFAcceptance
