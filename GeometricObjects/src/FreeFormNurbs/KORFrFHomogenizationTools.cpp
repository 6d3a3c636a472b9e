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

// The knots of a form while the merge runs. The insertions into a clamped form are only recorded on
// its knots and made in one refinement at the end (one pass over the poles instead of one per knot);
// a periodic form, whose vector may turn clamped on the way, takes each insertion at once.
struct MergeState
{
  KORFrFFormTools::Knots knots;
  std::vector<double> pendingValues;
  std::vector<long> pendingMultiplicities;
  bool deferred = false;

  void Reserve(long iInsertions)
  {
    const size_t count = static_cast<size_t>(iInsertions);
    knots.values.reserve(knots.values.size() + count);
    knots.multiplicities.reserve(knots.multiplicities.size() + count);
    pendingValues.reserve(count);
    pendingMultiplicities.reserve(count);
  }
};

// The first and last knot of a form.
void RangeOf(const Form& iForm, double& oFirst, double& oLast)
{
  const KORKnotVector& knotVector = KnotVectorOf(iForm);
  const double* knots = nullptr;
  knotVector.GetKnots(knots);
  oFirst = knots[0];
  oLast = knots[knotVector.GetNumberOfKnots() - 1];
}

void Insert(const Form& iForm, MergeState& ioState, double iValue, long iMultiplicity)
{
  if (ioState.deferred)
  {
    if (KORFrFFormTools::RaiseOrInsertKnot(ioState.knots.values, ioState.knots.multiplicities, iValue,
                                           iMultiplicity) < 0)
      return;
    ioState.pendingValues.push_back(iValue);
    ioState.pendingMultiplicities.push_back(iMultiplicity);
    return;
  }
  if (iForm.multiForm)
    iForm.multiForm->KnotInsertion(iValue, iMultiplicity);
  else
    iForm.bipar->KnotInsertion(iValue, iMultiplicity, DirectionOf(iForm));
  ioState.knots = KORFrFFormTools::KnotsOf(KnotVectorOf(iForm));
}

void InsertPending(const Form& iForm, const MergeState& iState)
{
  const long count = static_cast<long>(iState.pendingValues.size());
  if (count == 0)
    return;
  if (iForm.multiForm)
  {
    iForm.multiForm->MultipleKnotInsertion(iState.pendingValues.data(), iState.pendingMultiplicities.data(), count);
    return;
  }
  iForm.bipar->InsertKnotsOnGrid(iState.pendingValues.data(), iState.pendingMultiplicities.data(), count,
                                 DirectionOf(iForm));
}

// The range of form iReference (none when out of the list) given to every form; again, it changes nothing.
void MapToReference(const std::vector<Form>& iForms, long iReference)
{
  if (iReference < 0 || iReference >= static_cast<long>(iForms.size()))
    return;
  double first = 0.0, last = 0.0;
  RangeOf(iForms[static_cast<size_t>(iReference)], first, last);
  for (const Form& form : iForms)
    MapRange(form, first, last);
}

// Every form on the range from the lowest first knot to the highest last one; again, nothing changes.
void MapToCommonRange(const std::vector<Form>& iForms)
{
  double start = 0.0;
  double end = 0.0;
  for (size_t k = 0; k < iForms.size(); ++k)
  {
    double first = 0.0, last = 0.0;
    RangeOf(iForms[k], first, last);
    start = k == 0 ? first : std::min(start, first);
    end = k == 0 ? last : std::max(end, last);
  }
  for (const Form& form : iForms)
    MapRange(form, start, end);
}

void InsertKnots(const Form& iForm, const double* iValues, const long* iMultiplicities, long iCount)
{
  if (iForm.multiForm)
  {
    iForm.multiForm->MultipleKnotInsertion(iValues, iMultiplicities, iCount);
    return;
  }
  iForm.bipar->InsertKnotsOnGrid(iValues, iMultiplicities, iCount, DirectionOf(iForm));
}

// The common case of the lofts, once the ranges are mapped: every vector either has the knots of the
// first one of several arcs (each within the tolerance, same multiplicities) or is one clamped arc.
// The merge then leaves the first kind alone and inserts the first vector's inner knots into each
// single arc, in order: made here at once, without the merge's bookkeeping. False, nothing changed,
// for any other set.
bool InsertIntoSingleArcs(const std::vector<Form>& iForms, double iTolerance)
{
  const KORKnotVector* reference = nullptr;
  for (const Form& form : iForms)
    if (KnotVectorOf(form).GetNumberOfKnots() > 2)
    {
      reference = &KnotVectorOf(form);
      break;
    }
  if (!reference)
    return false;
  const long nbKnots = reference->GetNumberOfKnots();
  const double* referenceKnots = nullptr;
  reference->GetKnots(referenceKnots);
  const long* referenceMultiplicities = nullptr;
  reference->GetMultiplicities(referenceMultiplicities);
  bool anySingleArc = false;
  for (const Form& form : iForms)
  {
    const KORKnotVector& knotVector = KnotVectorOf(form);
    const long count = knotVector.GetNumberOfKnots();
    const double* knots = nullptr;
    knotVector.GetKnots(knots);
    const long* multiplicities = nullptr;
    knotVector.GetMultiplicities(multiplicities);
    if (count < 2 || !(knots[0] == referenceKnots[0]) || !(knots[count - 1] == referenceKnots[nbKnots - 1]))
      return false;
    if (count == 2)
    {
      // A periodic vector takes its insertions one by one in the merge.
      if (knotVector.IsPeriodic())
        return false;
      anySingleArc = true;
      continue;
    }
    if (count != nbKnots)
      return false;
    for (long rank = 2; rank < nbKnots; ++rank)
      if (!(std::fabs(knots[rank - 1] - referenceKnots[rank - 1]) <= iTolerance) ||
          multiplicities[rank - 1] != referenceMultiplicities[rank - 1])
        return false;
  }
  if (!anySingleArc)
    return true;
  for (const Form& form : iForms)
  {
    if (KnotVectorOf(form).GetNumberOfKnots() != 2)
      continue;
    // A grid whose insertion is proven to make the reference's knots takes them, and its sequence, as
    // they are.
    if (form.bipar && form.bipar->InsertKnotsOfOnGrid(*reference, DirectionOf(form)))
      continue;
    InsertKnots(form, referenceKnots + 1, referenceMultiplicities + 1, nbKnots - 2);
  }
  return true;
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
  // The merge maps the ranges first; done here, the merge finds them mapped.
  MapToReference(iForms, iReference);
  MapToCommonRange(iForms);
  if (!InsertIntoSingleArcs(iForms, iTolerance))
    MergeKnots(iForms, iTolerance, iReference);
}

void MergeKnots(const std::vector<Form>& iForms, double iTolerance, long iReference)
{
  if (iForms.empty())
    return;
  MapToReference(iForms, iReference);
  MapToCommonRange(iForms);

  // Each vector has a cursor on its first inner knot. A pass takes the lowest current knot (the one of
  // largest multiplicity among those within the tolerance) and brings every other vector to it.
  const size_t nbForms = iForms.size();
  std::vector<MergeState> states(nbForms);
  std::vector<long> cursors(nbForms, 1);
  long remaining = 0;
  for (size_t k = 0; k < nbForms; ++k)
  {
    const KORKnotVector& knotVector = KnotVectorOf(iForms[k]);
    states[k].knots = KORFrFFormTools::KnotsOf(knotVector);
    states[k].deferred = !knotVector.IsPeriodic();
    remaining += knotVector.GetNumberOfKnots() - 2;
  }
  // A form takes at most one knot per pass: the merge then runs without growing a vector.
  for (MergeState& state : states)
    state.Reserve(std::max(remaining, 0L));
  auto exhausted = [&](size_t iForm) {
    return cursors[iForm] >= static_cast<long>(states[iForm].knots.values.size()) - 1;
  };
  while (remaining >= 1)
  {
    long candidate = -1;
    double value = 0.0;
    long multiplicity = 0;
    for (size_t k = 0; k < nbForms; ++k)
    {
      // A vector whose inner knots are all taken has no candidate to offer.
      if (exhausted(k))
        continue;
      const KORFrFFormTools::Knots& knots = states[k].knots;
      const double current = knots.values[static_cast<size_t>(cursors[k])];
      const long currentMultiplicity = knots.multiplicities[static_cast<size_t>(cursors[k])];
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
      break;
    ++cursors[static_cast<size_t>(candidate)];
    --remaining;

    for (size_t k = 0; k < nbForms; ++k)
    {
      if (static_cast<long>(k) == candidate)
        continue;
      const size_t cursor = static_cast<size_t>(cursors[k]);
      const bool done = exhausted(k);
      const double current = done ? 0.0 : states[k].knots.values[cursor];
      if (!done && current - value <= iTolerance)
      {
        // The same knot: raised at its own value, so that no second knot appears beside it.
        if (states[k].knots.multiplicities[cursor] < multiplicity)
          Insert(iForms[k], states[k], current, multiplicity);
        ++cursors[k];
        --remaining;
      }
      else
      {
        Insert(iForms[k], states[k], value, multiplicity);
        ++cursors[k];
      }
    }
  }
  for (size_t k = 0; k < nbForms; ++k)
    InsertPending(iForms[k], states[k]);
}
} // namespace KORFrFHomogenizationTools
