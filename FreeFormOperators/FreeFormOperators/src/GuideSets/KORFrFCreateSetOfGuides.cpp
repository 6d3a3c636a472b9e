#include "KORFrFOpeInputError.h"
#include "KORFrFSetOfGuidesMk2.h"

namespace
{
constexpr const char* FrFGuidesCreator = "CreateFrFSetOfGuides";

// A negative count, or a positive count without its array or with a null entry, cannot make a set.
template <class Item>
void FrFCheckGuideArray(long iCount, Item* const* iItems, const char* iType)
{
  if (iCount < 0)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Guides");
  if (iCount > 0 && !iItems)
    KORFrFRaise(0x20003, __FILE__, __LINE__, FrFGuidesCreator, iType);
  for (long i = 0; i < iCount; ++i)
  {
    if (!iItems[i])
      KORFrFRaise(0x20003, __FILE__, __LINE__, FrFGuidesCreator, iType);
  }
}

template <class Guide>
void FrFCheckGuides(long iNbLimit, Guide** iLimit, long iNbMiddle, Guide** iMiddle, long iNbFunctional,
                    KORGeometry** iFunctional, const char* iType)
{
  FrFCheckGuideArray(iNbLimit, iLimit, iType);
  FrFCheckGuideArray(iNbMiddle, iMiddle, iType);
  FrFCheckGuideArray(iNbFunctional, iFunctional, "KORGeometry");
}
} // namespace

KORFrFSetOfGuides* CreateSetOfGuides(long iNbLimit, long iNbMiddle, long iNbFunctional, KORCurve** iLimit,
                                     KORCurve** iMiddle, KORGeometry** iFunctional)
{
  if (!iLimit && !iMiddle && !iFunctional)
    KORFrFRaise(0x20003, __FILE__, __LINE__, FrFGuidesCreator, "KORCurve");
  FrFCheckGuides(iNbLimit, iLimit, iNbMiddle, iMiddle, iNbFunctional, iFunctional, "KORCurve");
  return new KORFrFSetOfGuidesMk2(iNbLimit, iLimit, iNbMiddle, iMiddle, iNbFunctional, iFunctional);
}

KORFrFSetOfGuides* CreateSetOfGuides(long iNbLimit, long iNbMiddle, long iNbFunctional,
                                     KORFrFCompositeCurve** iLimit, KORFrFCompositeCurve** iMiddle,
                                     KORGeometry** iFunctional)
{
  if (!iLimit && !iMiddle && !iFunctional)
    KORFrFRaise(0x20003, __FILE__, __LINE__, FrFGuidesCreator, "KORFrFCompositeCurve");
  return CreateSetOfGuides(iNbLimit, iLimit, iNbMiddle, iMiddle, iNbFunctional, iFunctional);
}

KORFrFSetOfGuides* CreateSetOfGuides(long iNbLimit, KORFrFCompositeCurve** iLimit, long iNbMiddle,
                                     KORFrFCompositeCurve** iMiddle, long iNbFunctional, KORGeometry** iFunctional)
{
  FrFCheckGuides(iNbLimit, iLimit, iNbMiddle, iMiddle, iNbFunctional, iFunctional, "KORFrFCompositeCurve");
  return new KORFrFSetOfGuidesMk2(iNbLimit, iLimit, iNbMiddle, iMiddle, iNbFunctional, iFunctional);
}

void Remove(KORFrFSetOfGuides*& ioGuides)
{
  delete ioGuides;
  ioGuides = nullptr;
}
