#ifndef KORFrFMultiFormResult_h
#define KORFrFMultiFormResult_h

#include "KORFrFShapeResult.h"

#include <memory>

class KORFrFNurbsMultiForm;
class KORGeoFactory;
class KORMathSetOfPointsND;

// The section-by-section output of a free-form operator: n multi-forms with, for all of them or none,
// tangent, parameter and second-derivative sets. The result owns its arrays; the multi-forms and sets
// belong to whoever built them until DeletePointedObject. Add moves the other result's objects here,
// so that every object has one holder.
class KORFrFMultiFormResult : public KORFrFShapeResult
{
public:
  KORFrFMultiFormResult();
  explicit KORFrFMultiFormResult(KORFrFNurbsMultiForm* iForm);
  KORFrFMultiFormResult(KORFrFNurbsMultiForm** iForms, long iCount);
  KORFrFMultiFormResult(KORFrFNurbsMultiForm** iForms, KORMathSetOfPointsND** iTangents, long iCount);
  KORFrFMultiFormResult(KORFrFNurbsMultiForm** iForms, KORMathSetOfPointsND** iParameters,
                        KORMathSetOfPointsND** iTangents, KORMathSetOfPointsND** iSecondDerivatives, long iCount);
  ~KORFrFMultiFormResult() override;
  KORFrFMultiFormResult(const KORFrFMultiFormResult&) = delete;
  KORFrFMultiFormResult& operator=(const KORFrFMultiFormResult&) = delete;

  long GetType() const override { return 1; }
  // Appends another multi-form result (other kinds are ignored); the other result is emptied. A kind
  // of optional set survives only when both results carry it.
  void Add(KORFrFShapeResult* iOther) override;

  KORFrFNurbsMultiForm** GetNurbsMultiForm() const { return _forms.get(); }
  KORFrFNurbsMultiForm* GetNurbsMultiForm(long iIndex) const { return _forms[iIndex]; }
  KORMathSetOfPointsND** GetTang() const { return _tangents.get(); }
  KORMathSetOfPointsND* GetTang(long iIndex) const { return _tangents[iIndex]; }
  KORMathSetOfPointsND** GetParam() const { return _parameters.get(); }
  KORMathSetOfPointsND* GetParam(long iIndex) const { return _parameters[iIndex]; }
  KORMathSetOfPointsND** GetSecondDeriv() const { return _secondDerivatives.get(); }
  KORMathSetOfPointsND* GetSecondDeriv(long iIndex) const { return _secondDerivatives[iIndex]; }
  long GetNumberOfMultiForm() const { return _count; }
  long HasTangents() const { return _hasTangents; }
  long HasParameters() const { return _hasParameters; }
  long HasSecondDerivatives() const { return _hasSecondDerivatives; }

  // Takes the array (allocated with new[]) and its count; the optional sets stay as they are.
  void SetNurbsMultiForm(KORFrFNurbsMultiForm** iForms, long iCount);
  // Deletes the sets and the multi-forms, each object once, and empties the result.
  void DeletePointedObject(KORGeoFactory* iUnused);

private:
  using FormArray = std::unique_ptr<KORFrFNurbsMultiForm*[]>;
  using SetArray = std::unique_ptr<KORMathSetOfPointsND*[]>;

  long _count = 0;
  FormArray _forms;
  SetArray _tangents;
  SetArray _parameters;
  SetArray _secondDerivatives;
  long _hasTangents = 0;
  long _hasParameters = 0;
  long _hasSecondDerivatives = 0;
};

#endif
