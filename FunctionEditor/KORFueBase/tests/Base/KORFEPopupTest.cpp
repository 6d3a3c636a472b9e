#include "KORFEPopup.h"

#include "KOREventLoop.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Records which virtual ran, then does what the base does.
class RecordingPopup : public KORFEPopup
{
public:
  RecordingPopup(std::string& ioLog) : KORFEPopup(nullptr, "RecordingPopup", 0), _log(ioLog) {}
  void ApplyAndExit() override
  {
    _log += "ApplyAndExit ";
    KORFEPopup::ApplyAndExit();
  }
  void Apply() override
  {
    _log += "Apply ";
    KORFEPopup::Apply();
  }
  void Cancel() override
  {
    _log += "Cancel ";
    KORFEPopup::Cancel();
  }
  void CloseWindow() override
  {
    _log += "CloseWindow ";
    KORFEPopup::CloseWindow();
  }

private:
  std::string& _log;
};
} // namespace

TEST(KORFEPopup, EachButtonRunsItsVirtual)
{
  struct Row
  {
    KORUserEvent::Kind kind;
    const char* log;
    bool destroyed;
  };
  const Row rows[] = {
    {KORUserEvent::Close, "CloseWindow ", true},
    {KORUserEvent::OK, "ApplyAndExit CloseWindow ", true},
    {KORUserEvent::Cancel, "Cancel CloseWindow ", true},
    {KORUserEvent::Apply, "Apply ", false},
  };
  for (const Row& row : rows)
  {
    SCOPED_TRACE(row.log);
    KOREventLoop loop;
    std::string log;
    auto* popup = new RecordingPopup(log);
    popup->SetVisibility(2);
    KORUserEvent event = KORUserEvent::On("", row.kind);
    event.target = popup;
    loop.Post(event);
    loop.Run();
    EXPECT_EQ(log, row.log);
    EXPECT_TRUE(loop.GetFailures().empty());
    EXPECT_EQ(loop.IsAlive(popup), !row.destroyed);
    if (!row.destroyed)
      delete popup;
  }
}
