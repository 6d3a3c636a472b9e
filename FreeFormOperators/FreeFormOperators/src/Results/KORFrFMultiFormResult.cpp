#include "KORFrFMultiFormResult.h"

#include "KORFrFNurbsMultiForm.h"
#include "KORMathSetOfPointsND.h"

#include <algorithm>
#include <set>

namespace
{
template <class T>
std::unique_ptr<T*[]> FrFResultCopy(T** iSource, long iCount)
{
  if (!iSource || iCount <= 0)
    return nullptr;
  std::unique_ptr<T*[]> copy(new T*[static_cast<size_t>(iCount)]);
  std::copy_n(iSource, iCount, copy.get());
  return copy;
}

// This result's a entries followed by the other's b entries.
template <class T>
std::unique_ptr<T*[]> FrFResultJoin(T** iFirst, long iA, T** iSecond, long iB)
{
  std::unique_ptr<T*[]> joined(new T*[static_cast<size_t>(std::max(1L, iA + iB))]);
  if (iA > 0)
    std::copy_n(iFirst, iA, joined.get());
  if (iB > 0)
    std::copy_n(iSecond, iB, joined.get() + iA);
  return joined;
}

// Deletes the distinct non-null objects of an array once.
template <class T>
void FrFResultDeleteOnce(T** iObjects, long iCount)
{
  if (!iObjects)
    return;
  std::set<T*> done;
  for (long i = 0; i < iCount; ++i)
    if (iObjects[i] && done.insert(iObjects[i]).second)
      delete iObjects[i];
}
} // namespace

KORFrFMultiFormResult::KORFrFMultiFormResult() = default;

KORFrFMultiFormResult::KORFrFMultiFormResult(KORFrFNurbsMultiForm* iForm)
    : _count(1), _forms(new KORFrFNurbsMultiForm*[1]{iForm})
{
}

KORFrFMultiFormResult::KORFrFMultiFormResult(KORFrFNurbsMultiForm** iForms, long iCount)
    : _count(iCount > 0 ? iCount : 0), _forms(FrFResultCopy(iForms, iCount))
{
}

KORFrFMultiFormResult::KORFrFMultiFormResult(KORFrFNurbsMultiForm** iForms, KORMathSetOfPointsND** iTangents,
                                             long iCount)
    : KORFrFMultiFormResult(iForms, iCount)
{
  _tangents = FrFResultCopy(iTangents, iCount);
  _hasTangents = _tangents ? 1 : 0;
}

KORFrFMultiFormResult::KORFrFMultiFormResult(KORFrFNurbsMultiForm** iForms, KORMathSetOfPointsND** iParameters,
                                             KORMathSetOfPointsND** iTangents,
                                             KORMathSetOfPointsND** iSecondDerivatives, long iCount)
    : KORFrFMultiFormResult(iForms, iTangents, iCount)
{
  _parameters = FrFResultCopy(iParameters, iCount);
  _hasParameters = _parameters ? 1 : 0;
  _secondDerivatives = FrFResultCopy(iSecondDerivatives, iCount);
  _hasSecondDerivatives = _secondDerivatives ? 1 : 0;
}

KORFrFMultiFormResult::~KORFrFMultiFormResult() = default;

void KORFrFMultiFormResult::SetNurbsMultiForm(KORFrFNurbsMultiForm** iForms, long iCount)
{
  if (_forms.get() != iForms)
    _forms.reset(iForms);
  _count = iCount;
}

void KORFrFMultiFormResult::Add(KORFrFShapeResult* iOther)
{
  if (!iOther || iOther == this || iOther->GetType() != 1)
    return;
  auto* other = static_cast<KORFrFMultiFormResult*>(iOther);
  const long a = _count, b = other->_count;
  _forms = FrFResultJoin(_forms.get(), a, other->_forms.get(), b);
  struct Kind
  {
    SetArray& mine;
    long& flag;
    SetArray& theirs;
    long theirFlag;
  };
  Kind kinds[3] = {{_tangents, _hasTangents, other->_tangents, other->_hasTangents},
                   {_parameters, _hasParameters, other->_parameters, other->_hasParameters},
                   {_secondDerivatives, _hasSecondDerivatives, other->_secondDerivatives,
                    other->_hasSecondDerivatives}};
  for (Kind& kind : kinds)
  {
    if (a == 0 && kind.theirFlag)
      kind.flag = 1;
    if (kind.flag && !kind.theirFlag)
    {
      kind.mine.reset();
      kind.flag = 0;
    }
    if (kind.flag)
      kind.mine = FrFResultJoin(kind.mine.get(), a, kind.theirs.get(), b);
  }
  _count = a + b;
  // The objects now belong to this result alone.
  other->_count = 0;
  other->_forms.reset();
  other->_tangents.reset();
  other->_parameters.reset();
  other->_secondDerivatives.reset();
  other->_hasTangents = other->_hasParameters = other->_hasSecondDerivatives = 0;
}

void KORFrFMultiFormResult::DeletePointedObject(KORGeoFactory*)
{
  FrFResultDeleteOnce(_parameters.get(), _count);
  FrFResultDeleteOnce(_tangents.get(), _count);
  FrFResultDeleteOnce(_secondDerivatives.get(), _count);
  FrFResultDeleteOnce(_forms.get(), _count);
  for (SetArray* sets : {&_parameters, &_tangents, &_secondDerivatives})
    if (*sets)
      std::fill_n(sets->get(), _count, nullptr);
  if (_forms)
    std::fill_n(_forms.get(), _count, nullptr);
  _count = 0;
}
