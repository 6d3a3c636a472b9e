#include "KORCommand.h"
#include "KORCommandHeader.h"
#include "KOREventLoop.h"

#include <gtest/gtest.h>

namespace
{
// A started command that reports, when activated, the document its starter set after the start.
class HeaderProbeCommand : public KORCommand
{
public:
  HeaderProbeCommand() : KORCommand("HeaderProbe", 0) {}
  KORStatusChangeRC Activate(KORCommand*, KORNotification*) override
  {
    if (seen)
      *seen = document;
    RequestDelayedDestruction();
    return 0;
  }
  int document = 0;
  int* seen = nullptr;
};

KORCommand* fctCreateHeaderProbe() { return new HeaderProbeCommand(); }
} // namespace

TEST(KORCommandHeader, StartsItsCommandForTheLoopToActivateAfterTheCallerSetItUp)
{
  KOREventLoop loop;
  int argument = 7;
  int seen = -1;
  KORCommand* started = nullptr;
  {
    KORCommandHeader older("FileSave", fctCreateHeaderProbe);
    KORCommandHeader header("FileSave", fctCreateHeaderProbe);
    EXPECT_EQ(KORCommandHeader::GetHeaderFromList("FileSave"), &header) << "the latest header of a name";
    started = header.StartCommand(&argument);
    ASSERT_NE(started, nullptr);
    EXPECT_EQ(header.GetArgument(), &argument);
    auto* probe = static_cast<HeaderProbeCommand*>(started);
    probe->seen = &seen;
    probe->document = 3;
    EXPECT_EQ(seen, -1) << "activated before its starter set it up";
    loop.Run();
  }
  EXPECT_EQ(seen, 3);
  EXPECT_FALSE(loop.IsAlive(started));
  EXPECT_EQ(KORCommandHeader::GetHeaderFromList("FileSave"), nullptr) << "a header leaves the list when it ends";
}

TEST(KORCommandHeader, StartsNothingWhenUnavailableWithoutCommandOrWithAnUnknownLibrary)
{
  KOREventLoop loop;
  KORCommandHeader header("Probe", fctCreateHeaderProbe);
  header.SetAvailability(0);
  KORCommandHeader plain("FileNew");
  KORCommandHeader missing("Missing", "KORNoSuchLibrary", "NoSuchCommand");
  KORCommandHeader unknownEntry("Unknown", "KORApplicationFrame", "NoSuchCommand");
  KORCommandHeader outside("Outside", "../KORApplicationFrame", "Anything");
  for (KORCommandHeader* h : {&header, &plain, &missing, &unknownEntry, &outside})
    EXPECT_EQ(h->StartCommand(), nullptr) << h->GetName();
  EXPECT_EQ(KORCommandHeader::GetHeaderFromList(nullptr), nullptr);
  EXPECT_EQ(loop.Run(), 0);
}
