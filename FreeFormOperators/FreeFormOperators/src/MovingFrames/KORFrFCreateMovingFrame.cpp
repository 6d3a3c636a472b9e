#include "KORFrFCreateMovingFrame.h"

#include "KORFrFMovingFrameMk2.h"
#include "KORFrFOpeInputError.h"
#include "KORMovingFrameStruct.h"
#include "KORMvFrOrtho2CrvMk2.h"
#include "KORMvFrOrthoMk2.h"
#include "KORMvFrPlaneMk2.h"
#include "KORMvFrPseudoOrtho2CrvMk2.h"
#include "KORMvFrPseudoOrthoMk2.h"

namespace
{
void KORMvFrCheckGuide(const KORFrFCompositeCurve* iGuide)
{
  if (!iGuide)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "CreateFrFMovingFrame", "KORFrFCompositeCurve");
}

void KORMvFrCheckCoupling(const KORFrFCompositeCurve* iGuide, const KORFrFCoupling* iCoupling)
{
  KORMvFrCheckGuide(iGuide);
  if (!iCoupling)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "CreateFrFMovingFrame", "KORFrFCoupling");
}
} // namespace

void Remove(KORFrFMovingFrame*& ioFrame)
{
  delete ioFrame;
  ioFrame = nullptr;
}

KORFrFMovingFrame* CreateMovingFrame(KORFrFMovingFrame* iFrame, unsigned char iCloneMapping)
{
  if (!iFrame)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "MovingFrame", "KORFrFMovingFrame");
  auto* frame = dynamic_cast<KORFrFMovingFrameMk2*>(iFrame);
  if (!frame)
    KORFrFRaise(0x20002, __FILE__, __LINE__, "KORFrFMovingFrameMk2");
  if (iCloneMapping)
    return frame->Duplicate();
  const unsigned char clone = frame->GetCloneMapping();
  frame->CloneMapping(0);
  KORFrFMovingFrame* duplicate = nullptr;
  try
  {
    duplicate = frame->Duplicate();
  }
  catch (...)
  {
    frame->CloneMapping(clone);
    throw;
  }
  frame->CloneMapping(clone);
  return duplicate;
}

KORFrFMovingFrame* CreateOrthoMovingFrame(const KORFrFCompositeCurve* iGuide)
{
  KORMvFrCheckGuide(iGuide);
  return new KORMvFrOrthoMk2(iGuide);
}

KORFrFMovingFrame* CreatePseudoOrthoMovingFrame(const KORFrFCompositeCurve* iGuide)
{
  KORMvFrCheckGuide(iGuide);
  return new KORMvFrPseudoOrthoMk2(iGuide);
}

KORFrFMovingFrame* CreateParallelToPlaneMovingFrame(const KORFrFCompositeCurve* iGuide, const KORMathDirection* iN0)
{
  KORMvFrCheckGuide(iGuide);
  if (!iN0)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "CreateFrFMovingFrame", "KORMathDirection");
  return new KORMvFrPlaneMk2(iGuide, iN0);
}

KORFrFMovingFrame* CreateOrthoCrvCrvMovingFrame(const KORFrFCompositeCurve* iGuide, const KORFrFCoupling* iCoupling)
{
  KORMvFrCheckCoupling(iGuide, iCoupling);
  return new KORMvFrOrtho2CrvMk2(iGuide, iCoupling);
}

KORFrFMovingFrame* CreatePseudoOrthoCrvCrvMovingFrame(const KORFrFCompositeCurve* iGuide,
                                                      const KORFrFCoupling* iCoupling)
{
  KORMvFrCheckCoupling(iGuide, iCoupling);
  return new KORMvFrPseudoOrtho2CrvMk2(iGuide, iCoupling);
}

KORFrFMovingFrame* CreateMovingFrame(const KORFrFCompositeCurve* iGuide, const KORMovingFrameStruct& iDescription)
{
  KORFrFMovingFrame* frame = nullptr;
  if (iDescription._type == KORMovingFrameOrthogonal)
    frame = CreateOrthoMovingFrame(iGuide);
  else if (iDescription._type == KORMovingFramePseudoOrthogonal)
    frame = CreatePseudoOrthoMovingFrame(iGuide);
  if (frame && iDescription._viewingDirection)
    frame->SetViewingDirection(*iDescription._viewingDirection);
  return frame;
}
