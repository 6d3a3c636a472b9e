#include "KORSegmentation.h"

#include "KORSegmentationLoopMk2.h"
#include "KORSegmentationMk2.h"

#include "KORFrFOpeInputError.h"
#include "Support/KORFrFRunAtCreation.h"

#include <memory>
#include <new>

namespace
{
void SegCheckInput(KORGeoFactory* iFactory, const void* iCurve)
{
  if (!iCurve)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORSegmentation", "KORCurve");
  if (!iFactory)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORSegmentation", "KORGeoFactory");
}

void SegCheckList(KORGeoFactory* iFactory, KORListPtrKORCurve& iCurves)
{
  SegCheckInput(iFactory, iCurves.Size() > 0 ? iCurves[1] : nullptr);
  for (int i = 1; i <= iCurves.Size(); ++i)
    SegCheckInput(iFactory, iCurves[i]);
}

template <class Make>
KORSegmentation* SegCreate(Make iMake, KORSkillValue iSkill)
{
  KORSegmentation* segmentation = nullptr;
  try
  {
    segmentation = iMake();
  }
  catch (const std::bad_alloc&)
  {
    KORFrFRaise(0x20002, __FILE__, __LINE__, "KORSegmentation");
  }
  return KORFrFRunAtCreation(segmentation, iSkill);
}
} // namespace

KORSegmentation* CreateSegmentation(KORGeoFactory* iFactory, KORCurve* iCurve, long iNbArcs, KORSkillValue iSkill)
{
  SegCheckInput(iFactory, iCurve);
  return SegCreate([&] { return new KORSegmentationMk2(iFactory, iCurve, iNbArcs, 0, nullptr); }, iSkill);
}

KORSegmentation* CreateSegmentation(KORGeoFactory* iFactory, KORCurve* iCurve, long iNbArcs, long& iNbImposed,
                                    KORCrvParam* iImposed, KORSkillValue iSkill)
{
  SegCheckInput(iFactory, iCurve);
  return SegCreate([&] { return new KORSegmentationMk2(iFactory, iCurve, iNbArcs, iNbImposed, iImposed); }, iSkill);
}

KORSegmentation* CreateSegmentation(KORGeoFactory* iFactory, KORCurve* iCurve, double& iTolerance,
                                    KORSkillValue iSkill)
{
  SegCheckInput(iFactory, iCurve);
  long none = 0;
  return SegCreate([&] { return new KORSegmentationLoopMk2(iFactory, iCurve, iTolerance, none, nullptr); }, iSkill);
}

KORSegmentation* CreateSegmentation(KORGeoFactory* iFactory, KORCurve* iCurve, double& iTolerance, long& iNbImposed,
                                    KORCrvParam* iImposed, KORSkillValue iSkill)
{
  SegCheckInput(iFactory, iCurve);
  return SegCreate([&] { return new KORSegmentationLoopMk2(iFactory, iCurve, iTolerance, iNbImposed, iImposed); },
                   iSkill);
}

KORSegmentation* CreateSegmentation(KORGeoFactory* iFactory, KORListPtrKORCurve& iCurves, long iNbArcs,
                                    KORSkillValue iSkill)
{
  SegCheckList(iFactory, iCurves);
  return SegCreate([&] { return new KORSegmentationMk2(iFactory, iCurves, iNbArcs); }, iSkill);
}

KORSegmentation* CreateSegmentation(KORGeoFactory* iFactory, KORListPtrKORCurve& iCurves, double& iTolerance,
                                    KORSkillValue iSkill)
{
  SegCheckList(iFactory, iCurves);
  long none = 0;
  return SegCreate([&] { return new KORSegmentationLoopMk2(iFactory, iCurves, iTolerance, none, nullptr); }, iSkill);
}

void Remove(KORSegmentation*& ioOperator)
{
  delete ioOperator;
  ioOperator = nullptr;
}
