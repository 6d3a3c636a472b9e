#ifndef KOROleSiteFixture_h
#define KOROleSiteFixture_h

#include "KORApplicationFrame.h"
#include "KORDocument.h"
#include "KOREventLoop.h"
#include "KORFeature.h"
#include "KORFeatureDocument.h"
#include "KORFrmEditor.h"
#include "KORIOleInsertion.h"
#include "KORListValKORISpecObject_var.h"
#include "KOROleCreation.h"
#include "KOROleInsertedObject.h"
#include "KOROleScriptedObject.h"
#include "KOROleSiteEvents.h"
#include "KOROleUIScript.h"
#include "KORSession.h"

#include <gtest/gtest.h>

#include <list>
#include <memory>

// A session with one document shown by the current editor of a frame, and an OLE script alive.
class KOROleSiteFixture : public ::testing::Test
{
protected:
  void SetUp() override
  {
    KORSession::Delete_Session();
    ASSERT_NE(KORSession::Create_Session("ole"), nullptr);
    _document = static_cast<KORFeatureDocument*>(KORDocument::Create("Drawing", "ole.drawing"));
    ASSERT_NE(_document, nullptr);
    _frame = std::make_unique<KORApplicationFrame>();
    _editor = _frame->CreateEditor(_document);
    _script = std::make_unique<KOROleUIScript>();
  }
  void TearDown() override
  {
    _script.reset();
    _frame.reset();
    KORSession::Delete_Session();
    _objects.clear();
  }

  // A scripted OLE object that lives until the document has ended.
  KOROleScriptedObject& NewObject(bool iIsLink = false) { return _objects.emplace_back(iIsLink); }

  // A site of the document on the object, as an insertion leaves it.
  KORFeature* AddSite(KOROleScriptedObject& iObject, int iIsLink, const char* iName = "Site")
  {
    KORFeature* site = _document->CreateFeature("KOROleSite", iName);
    KORDeclareOleSiteAttributes(site);
    auto* inserted = new KOROleInsertedObject(&iObject, iIsLink, iName);
    site->AddDelegatedInterface(IID_KORIOleInsertedObject, inserted);
    inserted->Release();
    KOROleSiteEvents::Attach(site);
    return site;
  }
  static KOROleInsertedObject* InsertedOf(KORBaseUnknown* iSite)
  {
    void* found = nullptr;
    if (!iSite || FAILED(iSite->QueryInterface(IID_KORIOleInsertedObject, &found)))
      return nullptr;
    auto* inserted = static_cast<KORIOleInsertedObject*>(found);
    inserted->Release();
    return static_cast<KOROleInsertedObject*>(inserted);
  }
  int EmbeddedCount() const
  {
    void* found = nullptr;
    if (FAILED(_document->QueryInterface(IID_KORIOleInsertion, &found)))
      return -1;
    auto* insertion = static_cast<KORIOleInsertion*>(found);
    std::unique_ptr<KORListValKORISpecObject_var> objects(insertion->GetEmbeddedObjects());
    insertion->Release();
    return objects ? objects->Size() : -1;
  }
  static KORISpecAttrKey_var Key(const KORFeature* iSite, const char* iName)
  {
    KORISpecAttrKey_var key(iSite->GetAttrKey(iName));
    if (key.GetPointer())
      key->Release();
    return key;
  }
  static void SetDouble(KORFeature* iSite, const char* iName, double iValue)
  {
    iSite->SetDouble(Key(iSite, iName), iValue, 0);
  }
  static double GetDouble(const KORFeature* iSite, const char* iName) { return iSite->GetDouble(Key(iSite, iName), 0); }

  KORFeatureDocument* _document = nullptr;
  std::unique_ptr<KORApplicationFrame> _frame;
  KORFrmEditor* _editor = nullptr;
  std::unique_ptr<KOROleUIScript> _script;
  std::list<KOROleScriptedObject> _objects;
};

#endif
