#include "KORFrFHomogenizationTools.h"

#include "KORFrFFormTools.h"
#include "KORKnotVector.h"
#include "KORMathNurbsBipar.h"
#include "KORMathNurbsMultiForm.h"

#include <algorithm>
#include <cmath>

namespace KORFrFHomogenizationTools
{
namespace
{
long DirectionOf(const Form& iForm) { return iForm.alongV ? 2 : 1; }

// Maps the form's parameter range onto [iStart, iEnd]; the poles stay.
void MapRange(const Form& iForm, double iStart, double iEnd)
{
  const KORKnotVector& knotVector = KnotVectorOf(iForm);
  const double* knots = nullptr;
  knotVector.GetKnots(knots);
  if (knots[0] == iStart && knots[knotVector.GetNumberOfKnots() - 1] == iEnd)
    return;
  if (iForm.multiForm)
  {
    iForm.multiForm->ChangeParametricSpace(iStart, iEnd);
    return;
  }
  KORMathNurbsMultiForm multiForm(iForm.bipar, DirectionOf(iForm));
  multiForm.ChangeParametricSpace(iStart, iEnd);
  iForm.bipar->SetGlobal(&multiForm, DirectionOf(iForm));
}

void Insert(const Form& iForm, double iValue, long iMultiplicity)
{
  if (iForm.multiForm)
    iForm.multiForm->KnotInsertion(iValue, iMultiplicity);
  else
    iForm.bipar->KnotInsertion(iValue, iMultiplicity, DirectionOf(iForm));
}
} // namespace

const KORKnotVector& KnotVectorOf(const Form& iForm)
{
  if (iForm.multiForm)
    return *iForm.multiForm->GetKnotVector();
  return iForm.alongV ? *iForm.bipar->GetKnotVectorV() : *iForm.bipar->GetKnotVectorU();
}

long HighestDegree(const std::vector<Form>& iForms)
{
  long degree = 0;
  for (const Form& form : iForms)
    degree = std::max(degree, static_cast<long>(KnotVectorOf(form).GetDegree()));
  return degree;
}

void HomogenizeDegrees(const std::vector<Form>& iForms, long iDegree)
{
  for (const Form& form : iForms)
  {
    if (KnotVectorOf(form).GetDegree() == iDegree)
      continue;
    if (form.multiForm)
      form.multiForm->SetDegree(iDegree, 0, 0);
    else if (form.alongV)
      form.bipar->SetDegreeV(iDegree, 0, 0);
    else
      form.bipar->SetDegreeU(iDegree, 0, 0);
  }
}

void HomogenizeKnots(const std::vector<Form>& iForms, double iTolerance, long iReference)
{
  if (iForms.empty())
    return;
  if (iReference >= 0 && iReference < static_cast<long>(iForms.size()))
  {
    const KORFrFFormTools::Knots reference = KORFrFFormTools::KnotsOf(KnotVectorOf(iForms[static_cast<size_t>(iReference)]));
    for (const Form& form : iForms)
      MapRange(form, reference.values.front(), reference.values.back());
  }
  double start = 0.0;
  double end = 0.0;
  for (size_t k = 0; k < iForms.size(); ++k)
  {
    const KORFrFFormTools::Knots knots = KORFrFFormTools::KnotsOf(KnotVectorOf(iForms[k]));
    start = k == 0 ? knots.values.front() : std::min(start, knots.values.front());
    end = k == 0 ? knots.values.back() : std::max(end, knots.values.back());
  }
  for (const Form& form : iForms)
    MapRange(form, start, end);

  // Each vector has a cursor on its first inner knot. A pass takes the lowest current knot (the one of
  // largest multiplicity among those within the tolerance) and brings every other vector to it.
  const size_t nbForms = iForms.size();
  std::vector<long> cursors(nbForms, 1);
  long remaining = 0;
  for (const Form& form : iForms)
    remaining += KnotVectorOf(form).GetNumberOfKnots() - 2;
  while (remaining >= 1)
  {
    std::vector<KORFrFFormTools::Knots> knots;
    for (const Form& form : iForms)
      knots.push_back(KORFrFFormTools::KnotsOf(KnotVectorOf(form)));
    auto exhausted = [&](size_t iForm) {
      return cursors[iForm] >= static_cast<long>(knots[iForm].values.size()) - 1;
    };
    long candidate = -1;
    double value = 0.0;
    long multiplicity = 0;
    for (size_t k = 0; k < nbForms; ++k)
    {
      // A vector whose inner knots are all taken has no candidate to offer.
      if (exhausted(k))
        continue;
      const double current = knots[k].values[static_cast<size_t>(cursors[k])];
      const long currentMultiplicity = knots[k].multiplicities[static_cast<size_t>(cursors[k])];
      if (candidate < 0 || current < value - iTolerance)
      {
        candidate = static_cast<long>(k);
        value = current;
        multiplicity = currentMultiplicity;
      }
      else if (std::fabs(current - value) <= iTolerance && currentMultiplicity > multiplicity)
      {
        candidate = static_cast<long>(k);
        multiplicity = currentMultiplicity;
      }
    }
    if (candidate < 0)
      return;
    ++cursors[static_cast<size_t>(candidate)];
    --remaining;

    for (size_t k = 0; k < nbForms; ++k)
    {
      if (static_cast<long>(k) == candidate)
        continue;
      const size_t cursor = static_cast<size_t>(cursors[k]);
      const double current = knots[k].values[cursor];
      if (!exhausted(k) && current - value <= iTolerance)
      {
        // The same knot: raised at its own value, so that no second knot appears beside it.
        if (knots[k].multiplicities[cursor] < multiplicity)
          Insert(iForms[k], current, multiplicity);
        ++cursors[k];
        --remaining;
      }
      else
      {
        Insert(iForms[k], value, multiplicity);
        ++cursors[k];
      }
    }
  }
}
} // namespace KORFrFHomogenizationTools
