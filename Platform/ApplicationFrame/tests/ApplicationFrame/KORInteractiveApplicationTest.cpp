#include "KORDlgDocument.h"
#include "KORDlgIconBox.h"
#include "KORDlgPushButton.h"
#include "KOREventLoop.h"
#include "KORInteractiveApplication.h"
#include "KORPrinterManager.h"

#include <gtest/gtest.h>

namespace
{
class CountingApplication : public KORInteractiveApplication
{
public:
  CountingApplication(int* ioEnds, bool* oDeleted) : KORInteractiveApplication(nullptr, "Counting"), _ends(ioEnds), _deleted(oDeleted) {}
  ~CountingApplication() override { *_deleted = true; }
  int EndApplication() override
  {
    ++*_ends;
    return 7;
  }

private:
  int* _ends;
  bool* _deleted;
};
} // namespace

TEST(KORInteractiveApplication, DestroyEndsOnceAndTheLoopDeletesItAfterTheEvent)
{
  KOREventLoop loop;
  int ends = 0;
  bool deleted = false;
  auto* application = new CountingApplication(&ends, &deleted);
  auto* window = new KORDlgDocument(application, "Window");
  EXPECT_EQ(window->GetFather(), application);
  EXPECT_EQ(window->GetVisibility(), 4);
  application->Destroy();
  application->Destroy();
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(application->GetEndCode(), 7);
  EXPECT_FALSE(deleted);
  loop.FlushDelayedDestruction();
  EXPECT_TRUE(deleted);
  delete window;
}

TEST(KORInteractiveApplication, PrinterManagerCountsMatchedBeginsAndNeverGoesBelowZero)
{
  const int before = KORPrinterManager::GetOpenCount();
  KORPrinterManager::Begin();
  EXPECT_EQ(KORPrinterManager::GetOpenCount(), before + 1);
  KORPrinterManager::End();
  KORPrinterManager::End();
  EXPECT_EQ(KORPrinterManager::GetOpenCount(), before > 0 ? before - 1 : 0);
}

TEST(KORDlgIconBox, SelectionIsAnEntryOrNone)
{
  KOREventLoop loop;
  KORDlgIconBox box(nullptr, "Box");
  new KORDlgPushButton(&box, "A");
  new KORDlgPushButton(&box, "B");
  EXPECT_EQ(box.GetSelect(), -1);
  box.SetSelect(1);
  EXPECT_EQ(box.GetSelect(), 1);
  box.SetSelect(2);
  EXPECT_EQ(box.GetSelect(), -1);
}
