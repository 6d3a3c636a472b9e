#include "KOROlvRoutines.h"

#include "KOROlvRoutineSupport.h"

namespace
{
bool IsSetOfContainers(const KOROlvElement& iHolder) { return iHolder.subtype == 35 || iHolder.subtype == 37; }

// The next element held by the holder after the cursor, by element number (creation order).
void NextHeld(const char* iRoutine, const int& iHolder, bool iSet, int& ioCursor, int& oElement, int& oPresent,
              int& oEnd, int& oCode)
{
  oElement = 0;
  oPresent = 0;
  oEnd = 0;
  if (KOROlvInjected(iRoutine, oCode))
    return;
  const KOROlvElement* holder = KOROlvAnyElement(iHolder, oCode);
  if (!holder)
    return;
  if (holder->type != 0 || (iSet && !IsSetOfContainers(*holder)) || ioCursor < 0)
  {
    oCode = ioCursor < 0 ? KOROlvCode::BadIndex : KOROlvCode::WrongType;
    return;
  }
  KOROlvModel& model = KOROlvModel::Instance();
  for (int number : model.GetElements(holder->model))
  {
    if (number <= ioCursor)
      continue;
    const KOROlvElement* element = model.FindElement(number);
    if (!element || element->container != iHolder)
      continue;
    ioCursor = number;
    oElement = number;
    oPresent = 1;
    return;
  }
  oEnd = 1;
}
} // namespace

void gircur(int& oWorkspace, int& oCode)
{
  oWorkspace = 0;
  if (KOROlvInjected("gircur", oCode))
    return;
  oWorkspace = KOROlvModel::Instance().GetCurrentModel();
  oCode = oWorkspace ? KOROlvCode::Ok : KOROlvCode::UnknownModel;
}

void gisels(const int& iContainer, int& ioCursor, int& oElement, int& oPresent, int& oEnd, int& oCode)
{
  NextHeld("gisels", iContainer, false, ioCursor, oElement, oPresent, oEnd, oCode);
}

void gisset(const int& iSet, int& ioCursor, int& oMember, int& oPresent, int& oEnd, int& oCode)
{
  NextHeld("gisset", iSet, true, ioCursor, oMember, oPresent, oEnd, oCode);
}
