#include "KORFrFHomogenization.h"

#include "KORFrFHomogenizationTools.h"
#include "KORFrFNurbsBipar.h"
#include "KORFrFNurbsMultiForm.h"

namespace
{
// The forms in the order of the merge: bi-parametric forms first, each in its direction, then the
// multi-forms.
std::vector<KORFrFHomogenizationTools::Form> FormsOf(const std::vector<KORFrFNurbsBipar*>& iBipars,
                                                     const std::vector<long>& iDirections,
                                                     const std::vector<KORFrFNurbsMultiForm*>& iMultiForms)
{
  std::vector<KORFrFHomogenizationTools::Form> forms;
  forms.reserve(iBipars.size() + iMultiForms.size());
  for (size_t k = 0; k < iBipars.size(); ++k)
  {
    KORFrFHomogenizationTools::Form form;
    form.bipar = iBipars[k];
    form.alongV = iDirections[k] == 2;
    forms.push_back(form);
  }
  for (KORFrFNurbsMultiForm* multiForm : iMultiForms)
  {
    KORFrFHomogenizationTools::Form form;
    form.multiForm = multiForm;
    forms.push_back(form);
  }
  return forms;
}
} // namespace

KORFrFHomogenization::KORFrFHomogenization() = default;

KORFrFHomogenization::KORFrFHomogenization(KORFrFNurbsBipar& ioFirst, KORFrFNurbsBipar& ioSecond,
                                           const long* iDirections, const KORSkillValue& iSkill)
{
  _bipars = {&ioFirst, &ioSecond};
  _biparCount = 2;
  Initialise(iDirections, iSkill);
}

KORFrFHomogenization::KORFrFHomogenization(KORFrFNurbsMultiForm* ioMultiForms, const long& iMultiFormCount,
                                           KORFrFNurbsBipar* ioBipars, const long& iBiparCount,
                                           const long* iDirections, const KORSkillValue& iSkill)
{
  for (long k = 0; ioMultiForms && k < iMultiFormCount; ++k)
    _multiForms.push_back(ioMultiForms + k);
  for (long k = 0; ioBipars && k < iBiparCount; ++k)
    _bipars.push_back(ioBipars + k);
  _multiFormCount = static_cast<long>(_multiForms.size());
  _biparCount = static_cast<long>(_bipars.size());
  Initialise(iDirections, iSkill);
}

KORFrFHomogenization::KORFrFHomogenization(KORFrFNurbsMultiForm** ioMultiForms, const long& iMultiFormCount,
                                           KORFrFNurbsBipar** ioBipars, const long& iBiparCount,
                                           const long* iDirections, const KORSkillValue& iSkill)
{
  for (long k = 0; ioMultiForms && k < iMultiFormCount; ++k)
    _multiForms.push_back(ioMultiForms[k]);
  for (long k = 0; ioBipars && k < iBiparCount; ++k)
    _bipars.push_back(ioBipars[k]);
  _multiFormCount = static_cast<long>(_multiForms.size());
  _biparCount = static_cast<long>(_bipars.size());
  Initialise(iDirections, iSkill);
}

KORFrFHomogenization::~KORFrFHomogenization() = default;

void KORFrFHomogenization::Initialise(const long* iDirections, const KORSkillValue& iSkill)
{
  // A bi-parametric form without a direction is taken along u.
  _directions.reserve(static_cast<size_t>(_biparCount));
  for (long k = 0; k < _biparCount; ++k)
    _directions.push_back(iDirections ? iDirections[k] : 1);
  // The forms never change after construction: listed once for every step.
  _forms = FormsOf(_bipars, _directions, _multiForms);
  _degree = KORFrFHomogenizationTools::HighestDegree(_forms);
  if (iSkill == BASIC)
    Compute(1);
}

void KORFrFHomogenization::SetReferenceMultiForm(const long& iIndex)
{
  _referenceMultiForm = iIndex;
  _referenceBipar = -1;
}

void KORFrFHomogenization::SetReferenceBipar(const long& iIndex)
{
  _referenceBipar = iIndex;
  _referenceMultiForm = -1;
}

void KORFrFHomogenization::Compute(const long& iHomogenizeKnots)
{
  KORFrFHomogenizationTools::HomogenizeDegrees(_forms, _degree);
  if (iHomogenizeKnots)
    HomogenizeKnotVectors();
}

void KORFrFHomogenization::HomogenizeKnotVectors()
{
  long reference = -1;
  if (_referenceMultiForm >= 0 && _referenceMultiForm < _multiFormCount)
    reference = _biparCount + _referenceMultiForm;
  else if (_referenceBipar >= 0 && _referenceBipar < _biparCount)
    reference = _referenceBipar;
  KORFrFHomogenizationTools::HomogenizeKnots(_forms, _tolerance, reference);
}
