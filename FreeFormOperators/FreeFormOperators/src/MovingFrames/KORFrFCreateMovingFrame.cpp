#include "KORFrFCreateMovingFrame.h"

#include "KORFrFMovingFrameMk2.h"
#include "KORFrFOpeInputError.h"
#include "KORMovingFrameStruct.h"
#include "KORMvFrOrthoMk2.h"

namespace
{
void KORMvFrCheckGuide(const KORFrFCompositeCurve* iGuide)
{
  if (!iGuide)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "CreateFrFMovingFrame", "KORFrFCompositeCurve");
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
