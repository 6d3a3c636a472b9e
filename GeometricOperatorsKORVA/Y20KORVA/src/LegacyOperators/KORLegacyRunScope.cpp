#include "LegacyOperators/KORLegacyRunScope.h"

#include "KOROlvModel.h"
#include "KOROlvRoutines.h"
#include "LegacyOperators/KORLegacyOperatorFrame.h"

KORLegacyRunScope::KORLegacyRunScope() : _current(KOROlvModel::Instance().GetCurrentModel()) {}

KORLegacyRunScope::~KORLegacyRunScope()
{
  Erase();
  KOROlvModel& model = KOROlvModel::Instance();
  if (model.GetCurrentModel() != _current)
    model.SetCurrentModel(model.HasModel(_current) ? _current : 0);
}

void KORLegacyRunScope::AddTemporary(const KORLegacyIdentity& iIdentity)
{
  if (iIdentity.temporary && iIdentity.element)
    AddTemporary(iIdentity.model, iIdentity.element);
}

void KORLegacyRunScope::AddTemporary(int iModel, int iElement)
{
  if (iElement)
    _temporaries.push_back({iModel, iElement});
}

int KORLegacyRunScope::Erase()
{
  int first = 0;
  for (const Temporary& temporary : _temporaries)
  {
    int status = 0;
    gieras(temporary.model, temporary.element, status);
    if (!first)
      first = status;
  }
  _temporaries.clear();
  return first;
}
