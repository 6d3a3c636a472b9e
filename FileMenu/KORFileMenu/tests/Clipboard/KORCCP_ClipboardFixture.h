#ifndef KORCCP_ClipboardFixture_h
#define KORCCP_ClipboardFixture_h

#include "KORApplicationFrame.h"
#include "KORDocument.h"
#include "KOREventLoop.h"
#include "KORFeature.h"
#include "KORFeatureDocument.h"
#include "KORFrmEditor.h"
#include "KORGetObjectClipboard.h"
#include "KORISpecAttrKey.h"
#include "KORPathElement.h"
#include "KORSession.h"
#include "KORSpecAttrKind.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// A session with one part document edited in a frame: its editor edits the document, whose features
// "Pad.1" and "Hole.1" carry attributes and a property of known values.
class KORCCP_ClipboardFixture : public ::testing::Test
{
protected:
  void SetUp() override
  {
    KORSession::Delete_Session();
    ASSERT_NE(KORSession::Create_Session("clipboard"), nullptr);
    _frame = std::make_unique<KORApplicationFrame>();
    _document = static_cast<KORFeatureDocument*>(KORDocument::Create("Part", "clip.part"));
    ASSERT_NE(_document, nullptr);
    _editor = _frame->CreateEditor(_document);
    KORPathElement path;
    path.AddChildElement(_document);
    _editor->SetActivePath(path);
    _pad = MakeFeature(*_document, "Pad", "Pad.1", 20.5, 3, "sketch A");
    _hole = MakeFeature(*_document, "Hole", "Hole.1", -4.25, 7, "sketch B");
  }
  void TearDown() override
  {
    _frame.reset();
    KORSession::Delete_Session();
  }

  static KORFeature* MakeFeature(KORFeatureDocument& ioDocument, const char* iType, const char* iName, double iDepth,
                                 long iCount, const char* iSketch)
  {
    KORFeature* feature = ioDocument.CreateFeature(iType, iName);
    feature->AddAttribute("Depth", tk_double, 0);
    feature->AddAttribute("Count", tk_integer, 0);
    feature->AddAttribute("Sketch", tk_string, 0);
    feature->AddAttribute("Offsets", tk_double, 1);
    SetValues(*feature, iDepth, iCount, iSketch);
    return feature;
  }
  static void SetValues(KORFeature& ioFeature, double iDepth, long iCount, const char* iSketch)
  {
    ioFeature.SetDouble(Key(ioFeature, "Depth").get(), iDepth, 0);
    ioFeature.SetInteger(Key(ioFeature, "Count").get(), iCount, 0);
    ioFeature.SetString(Key(ioFeature, "Sketch").get(), KORUnicodeString(iSketch), 0);
    for (int rank = 1; rank <= 3; ++rank)
      ioFeature.SetDouble(Key(ioFeature, "Offsets").get(), iDepth * rank, rank);
  }
  struct KeyRelease
  {
    void operator()(KORISpecAttrKey* iKey) const
    {
      if (iKey)
        iKey->Release();
    }
  };
  static std::unique_ptr<KORISpecAttrKey, KeyRelease> Key(const KORFeature& iFeature, const char* iName)
  {
    return std::unique_ptr<KORISpecAttrKey, KeyRelease>(iFeature.GetAttrKey(iName));
  }

  // The feature holds the values given to MakeFeature (in a copy as well as in the source).
  static void ExpectValues(const KORFeature& iFeature, const char* iType, const char* iName, double iDepth,
                           long iCount, const char* iSketch)
  {
    EXPECT_EQ(iFeature.GetType().GetText(), iType);
    EXPECT_EQ(iFeature.GetName().GetText(), iName);
    EXPECT_EQ(iFeature.GetDouble(Key(iFeature, "Depth").get(), 0), iDepth);
    EXPECT_EQ(iFeature.GetInteger(Key(iFeature, "Count").get(), 0), iCount);
    EXPECT_EQ(iFeature.GetString(Key(iFeature, "Sketch").get(), 0).GetText(), iSketch);
    ASSERT_EQ(iFeature.GetListSize(Key(iFeature, "Offsets").get()), 3);
    for (int rank = 1; rank <= 3; ++rank)
      EXPECT_EQ(iFeature.GetDouble(Key(iFeature, "Offsets").get(), rank), iDepth * rank);
  }

  // The object the feature's attribute names (released here: only its address is compared).
  static const void* Target(const KORFeature& iFeature, const char* iName)
  {
    KORISpecObject* target = iFeature.GetSpecObject(Key(iFeature, iName).get(), 0);
    if (target)
      target->Release();
    return target;
  }

  // The features of the document, by id.
  std::vector<KORFeature*> Members() const
  {
    KORListValKORBaseUnknown_var members;
    _document->ListMembersHere(nullptr, members);
    std::vector<KORFeature*> features;
    for (const KORBaseUnknown_var& member : members)
      features.push_back(static_cast<KORFeature*>(member.GetPointer()));
    return features;
  }

  // Makes the command by its factory and lets the loop run it.
  static void RunCommand(KORCommand* (*iFactory)())
  {
    ASSERT_NE(iFactory(), nullptr);
    KOREventLoop::Current().Run();
  }

  std::unique_ptr<KORApplicationFrame> _frame;
  KORFeatureDocument* _document = nullptr;
  KORFrmEditor* _editor = nullptr;
  KORFeature* _pad = nullptr;
  KORFeature* _hole = nullptr;
};

#endif
