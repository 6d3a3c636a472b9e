#include "KORApplicationFrame.h"
#include "KORDlgEditor.h"
#include "KORDlgSelectorList.h"
#include "KORDlgWindow.h"
#include "KOREventLoop.h"
#include "KORFeature.h"
#include "KORFeatureDocument.h"
#include "KORFrmEditor.h"
#include "KORISiList.h"
#include "KORISiListSearchable.h"
#include "KORISiTemporaryObject.h"
#include "KORMathTransformation.h"
#include "KORMathVector.h"
#include "KORSiLaList_SiList.h"
#include "KORSiLaNameChangeFrame2.h"
#include "KORSiMuExitCommand.h"
#include "KORSiMuInitCommand.h"
#include "KORSiMuListSelectionFrame.h"
#include "KORSiMuObjectChangeNotification.h"
#include "KORSiMuProduct.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// A document in the current editor of a frame, with a product and the frames under test on the main
// window; what the frames send is recorded.
class KORSimulationFramesTest : public testing::Test
{
protected:
  KORSimulationFramesTest()
  {
    _frame->CreateEditor(_document);
    KORSiMuSphere sphere;
    sphere.radius = 1.;
    _product = KORSiMuProduct::Create(_document, "Product.A", KORMathTransformation(KORMathVector(1., 2., 3.)), sphere,
                                      nullptr, 0);
    _holder = _document->CreateFeature("Holder", "Holder.1");
  }
  ~KORSimulationFramesTest() override
  {
    _frame.reset();
    _document->Release();
  }
  void Record(KORCommand* iFrame, const char* iEvent)
  {
    _recorder.AddCallbackFunction(
      iFrame, iEvent,
      [this](KORCallbackEvent, void*, KORNotification* iNotification, KORCallbackData, KORCallback) {
        const auto* change = dynamic_cast<const KORSiMuObjectChangeNotification*>(iNotification);
        _sent.push_back(change ? change->GetObject() : nullptr);
      },
      nullptr);
  }
  static std::vector<KORBaseUnknown*> ObjectsOf(KORBaseUnknown* iList)
  {
    std::vector<KORBaseUnknown*> objects;
    KORISiList_var list(iList);
    KORListValKORBaseUnknown_var found;
    if (list)
      list->GetListOfObjects(found);
    for (const KORBaseUnknown_var& object : found)
      objects.push_back(object->GetImpl(0));
    return objects;
  }

  std::unique_ptr<KORApplicationFrame> _frame = std::make_unique<KORApplicationFrame>();
  KORFeatureDocument* _document = new KORFeatureDocument();
  KORFeature* _product = nullptr;
  KORFeature* _holder = nullptr;
  KOREventSubscriber _recorder;
  std::vector<KORBaseUnknown_var> _sent;
};
} // namespace

// Picks fill the list while the frame is active: the first makes a temporary, unsearchable list; a
// second pick of a product takes it out; what does not move, a removed product, an inactive or
// cleaned frame change nothing.
TEST_F(KORSimulationFramesTest, TheListFrameFillsItsListByPicks)
{
  auto* frame = new KORSiMuListSelectionFrame(_frame->GetMainWindow(), "List", 0x80000, 0x402, "");
  Record(frame, "KORSiMuObjectChangeNotification");
  frame->SetListFactory(_holder);
  EXPECT_EQ(frame->TakePick(_product), 0);
  EXPECT_EQ(frame->GetList(), nullptr);
  frame->Activate(nullptr, nullptr);
  EXPECT_EQ(frame->TakePick(_holder), 0);
  EXPECT_EQ(frame->TakePick(nullptr), 0);
  ASSERT_EQ(frame->TakePick(_product), 1);
  KORBaseUnknown* list = frame->GetList();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(ObjectsOf(list), std::vector<KORBaseUnknown*>{_product});
  EXPECT_EQ(frame->GetLines()->GetLineCount(), 1);
  ASSERT_EQ(_sent.size(), 1u);
  EXPECT_EQ(_sent[0]->GetImpl(0), list->GetImpl(0));
  KORISiTemporaryObject_var temporary(list);
  ASSERT_TRUE(temporary);
  EXPECT_EQ(temporary->IsTemporary(), 1);
  EXPECT_FALSE(KORISiListSearchable_var(list));
  EXPECT_EQ(frame->TakePick(_product), 1);
  EXPECT_EQ(ObjectsOf(list), std::vector<KORBaseUnknown*>{});
  EXPECT_EQ(frame->GetLines()->GetLineCount(), 0);

  KORFeature* removed = KORSiMuProduct::Create(_document, "Product.B", KORMathTransformation(), KORSiMuSphere(), nullptr, 0);
  removed->AddRef();
  _document->RemoveFeature(removed);
  EXPECT_EQ(frame->TakePick(removed), 0);
  removed->Release();
  frame->Desactivate(nullptr, nullptr);
  EXPECT_EQ(frame->TakePick(_product), 0);
  frame->Activate(nullptr, nullptr);
  frame->Clean();
  EXPECT_EQ(frame->TakePick(_product), 0);
  EXPECT_EQ(frame->GetList(), nullptr);
  EXPECT_EQ(_sent.size(), 2u);
}

// A named list stands on its own (searchable, by its name); a list starts permanent.
TEST_F(KORSimulationFramesTest, OnlyANamedListIsSearchable)
{
  KORISiList* named = KORSiLaList_SiList::CreateList(_document, "Engine", 1);
  ASSERT_NE(named, nullptr);
  KORISiListSearchable_var searchable(static_cast<KORBaseUnknown*>(named));
  ASSERT_TRUE(searchable);
  EXPECT_EQ(std::string(searchable->GetSearchName()), "Engine");
  EXPECT_EQ(KORISiTemporaryObject_var(static_cast<KORBaseUnknown*>(named))->IsTemporary(), 0);
  named->Release();
}

// The rename frame renames the feature and its alias by the user's text; a blank text renames nothing
// and shows the name again; a cleaned frame renames nothing.
TEST_F(KORSimulationFramesTest, TheNameFrameRenamesByTheUsersText)
{
  auto* dialog = new KORDlgWindow(_frame->GetMainWindow(), "Host");
  auto* frame = new KORSiLaNameChangeFrame2(dialog, "name", 0x80000, _holder);
  Record(frame, "KORSiLaNameChangeNotification");
  EXPECT_EQ(frame->GetEditor()->GetText().GetText(), "Holder.1");
  KOREventLoop& loop = _frame->GetEventLoop();
  const auto type = [&loop](const char* iText) {
    KORUserEvent event = KORUserEvent::On("NameEditor", KORUserEvent::Modify);
    event.text = iText;
    loop.Post(event);
    loop.Run();
  };
  type("Gearbox");
  EXPECT_EQ(_holder->GetName().GetText(), "Gearbox");
  EXPECT_EQ(_holder->GetAlias().GetText(), "Gearbox");
  EXPECT_EQ(_sent.size(), 1u);
  type(" \t ");
  EXPECT_EQ(_holder->GetName().GetText(), "Gearbox");
  EXPECT_EQ(frame->GetEditor()->GetText().GetText(), "Gearbox");
  frame->Clean();
  type("Other");
  EXPECT_EQ(_holder->GetName().GetText(), "Gearbox");
  EXPECT_EQ(_sent.size(), 1u);
  EXPECT_EQ(loop.GetFailures(), std::vector<std::string>{});
}

// Each simulation command started is counted until it exits.
TEST(KORSiMuCommandServices, StartsAndExitsAreCounted)
{
  const int running = KORSiMuGetRunningCommandCount();
  EXPECT_EQ(KORSiMuInitCommand(), 1);
  EXPECT_EQ(KORSiMuGetRunningCommandCount(), running + 1);
  KORSiMuExitCommand();
  EXPECT_EQ(KORSiMuGetRunningCommandCount(), running);
}
