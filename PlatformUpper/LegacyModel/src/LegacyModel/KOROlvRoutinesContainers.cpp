#include "KOROlvRoutines.h"

#include "KOROlvRoutineSupport.h"

namespace
{
bool IsSetOfContainers(const KOROlvElement& iHolder) { return iHolder.subtype == 35 || iHolder.subtype == 37; }

// The next element held by the holder after the cursor, by element number (creation order); of type
// iType only when it is not negative.
void NextHeld(const char* iRoutine, const int& iHolder, bool iSet, int& ioCursor, int& oElement, int& oPresent,
              int& oEnd, int& oCode, int iType = -1)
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
    if (!element || element->container != iHolder || (iType >= 0 && element->type != iType))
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

void recesc(const int& iContainer, const int& iType, int& ioCursor, int& oElement, int& oEnd, int& oCode)
{
  int present = 0;
  NextHeld("recesc", iContainer, false, ioCursor, oElement, present, oEnd, oCode, iType);
}

void lecdpa(const int& iDitto, int& oElement, int& oCode)
{
  oElement = 0;
  if (KOROlvInjected("lecdpa", oCode))
    return;
  const KOROlvElement* ditto = KOROlvAnyElement(iDitto, oCode);
  if (!ditto)
    return;
  if (ditto->type != 28 || ditto->parents.empty())
  {
    oCode = ditto->type != 28 ? KOROlvCode::WrongType : KOROlvCode::DanglingReference;
    return;
  }
  if (!KOROlvModel::Instance().FindElement(ditto->parents.front()))
  {
    oCode = KOROlvCode::DanglingReference;
    return;
  }
  oElement = ditto->parents.front();
}

void lecpa1(const int& iElement, const int&, int& oParent, int& oCode)
{
  oParent = 0;
  if (KOROlvInjected("lecpa1", oCode))
    return;
  const KOROlvElement* element = KOROlvAnyElement(iElement, oCode);
  if (!element || element->parents.empty())
    return;
  if (!KOROlvModel::Instance().FindElement(element->parents.front()))
  {
    oCode = KOROlvCode::DanglingReference;
    return;
  }
  oParent = element->parents.front();
}
