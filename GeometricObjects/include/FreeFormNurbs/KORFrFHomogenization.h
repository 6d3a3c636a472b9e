#ifndef KORFrFHomogenization_h
#define KORFrFHomogenization_h

#include "KORSkillValue.h"

#include <vector>

class KORFrFNurbsBipar;
class KORFrFNurbsMultiForm;
namespace KORFrFHomogenizationTools
{
struct Form;
}

// Brings a set of multi-forms and bi-parametric forms (each in one direction: 1 for u, 2 for v) to a
// common degree and, on request, to one common knot vector, in place and without changing their
// shapes, so that their poles correspond one to one. The forms belong to the caller and must live
// until the tool has run; BASIC runs Compute(1) at construction, ADVANCED lets the caller set the
// degree, the tolerance or a reference first.
class KORFrFHomogenization
{
public:
  KORFrFHomogenization();
  KORFrFHomogenization(KORFrFNurbsBipar& ioFirst, KORFrFNurbsBipar& ioSecond, const long* iDirections,
                       const KORSkillValue& iSkill);
  // Contiguous arrays of forms; either count may be 0 with a null array.
  KORFrFHomogenization(KORFrFNurbsMultiForm* ioMultiForms, const long& iMultiFormCount, KORFrFNurbsBipar* ioBipars,
                       const long& iBiparCount, const long* iDirections, const KORSkillValue& iSkill);
  // Arrays of pointers to forms.
  KORFrFHomogenization(KORFrFNurbsMultiForm** ioMultiForms, const long& iMultiFormCount,
                       KORFrFNurbsBipar** ioBipars, const long& iBiparCount, const long* iDirections,
                       const KORSkillValue& iSkill);
  virtual ~KORFrFHomogenization();
  // The tool only points at forms it does not own: it is not copied.
  KORFrFHomogenization(const KORFrFHomogenization&) = delete;
  KORFrFHomogenization& operator=(const KORFrFHomogenization&) = delete;

  long GetDegree() const { return _degree; }
  void SetDegree(const long& iDegree) { _degree = iDegree; }
  // Knots of different forms closer than this are one knot (1e-10 unless set).
  double GetTolerance() const { return _tolerance; }
  void SetTolerance(const double& iTolerance) { _tolerance = iTolerance; }
  // The form whose parameter range every form takes; setting one clears the other.
  void SetReferenceMultiForm(const long& iIndex);
  void SetReferenceBipar(const long& iIndex);

  // Brings every form to the common degree, then (iHomogenizeKnots not 0) to one knot vector.
  void Compute(const long& iHomogenizeKnots);
  void HomogenizeKnotVectors();

private:
  void Initialise(const long* iDirections, const KORSkillValue& iSkill);

  std::vector<KORFrFNurbsBipar*> _bipars;
  long _biparCount = 0;
  std::vector<long> _directions;
  std::vector<KORFrFNurbsMultiForm*> _multiForms;
  // The bi-parametric forms in their directions, then the multi-forms, as the tools take them.
  std::vector<KORFrFHomogenizationTools::Form> _forms;
  long _multiFormCount = 0;
  long _degree = 0;
  double _tolerance = 1e-10;
  long _referenceMultiForm = -1;
  long _referenceBipar = -1;
};

#endif
