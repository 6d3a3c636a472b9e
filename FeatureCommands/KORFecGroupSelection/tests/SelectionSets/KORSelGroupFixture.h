#ifndef KORSelGroupFixture_h
#define KORSelGroupFixture_h

#include "KORApplicationFrame.h"
#include "KORBRepBody.h"
#include "KORBRepBodySection.h"
#include "KORBRepEdge.h"
#include "KORBRepFace.h"
#include "KORBRepFactory.h"
#include "KORBRepMakers.h"
#include "KOREventLoop.h"
#include "KORFeature.h"
#include "KORFeatureDocument.h"
#include "KORFrmEditor.h"
#include "KORISpecObject.h"
#include "KORMsgCatalog.h"
#include "KORPathElement.h"
#include "KORSelSetsContext.h"
#include "KORSelectionSetPath.h"
#include "KORUniqueTempFile.h"
#include "KORXSO.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

// A part document shown in the current editor of a frame, holding a feature and a box body whose cells
// the document finds again by their tags; what the editor highlights is set by the test as paths from
// the feature through the body down to a face or an edge.
class KORSelGroupFixture : public testing::Test
{
protected:
  KORSelGroupFixture()
  {
    _editor = _frame->CreateEditor(_document);
    _pad = _document->CreateFeature("Pad", "Pad.1");
    _body = KORBRepMakers::MakeBox(_factory, KORMathPoint(1., 2., 3.), 2., 3., 4.);
    KORAddDocumentBody(_document, _body);
  }
  ~KORSelGroupFixture() override
  {
    KORMsgCatalog::ClearSearchDirectories();
    if (!_catalogs.empty())
      std::filesystem::remove_all(_catalogs);
    // The panels go with the frame's main window, then the editors, before what they show.
    _frame.reset();
    _highlightPaths.clear();
    _body->Release();
    _document->Release();
  }

  // The panel's texts, from a catalog the test writes.
  void WritePanelTexts(const std::string& iText)
  {
    _catalogs = KORUniqueTempFile("selgroup-catalogs");
    std::filesystem::create_directories(_catalogs);
    std::ofstream(_catalogs + "/KORSelGroupDialog.msgcat") << iText;
    KORMsgCatalog::AddSearchDirectory(_catalogs.c_str());
  }

  KORBaseUnknown* Face(int iIndex) const { return _body->GetFaces()[static_cast<size_t>(iIndex)]; }
  KORBaseUnknown* Edge(int iIndex) const { return _body->GetEdges()[static_cast<size_t>(iIndex)]; }

  // The editor highlights exactly these cells, each at the end of a path feature > body > cell.
  void Highlight(const std::vector<KORBaseUnknown*>& iCells)
  {
    KORXSO* highlight = _editor->GetHSO();
    highlight->Empty();
    for (KORBaseUnknown* cell : iCells)
    {
      auto* path = new KORPathElement();
      path->AddChildElement(_pad);
      path->AddChildElement(_body);
      path->AddChildElement(cell);
      highlight->AddElement(path);
      _highlightPaths.emplace_back(path);
      path->Release();
    }
  }

  // The leaves of the paths the editor highlights.
  std::multiset<KORBaseUnknown*> HighlightedLeaves() const
  {
    std::multiset<KORBaseUnknown*> leaves;
    KORXSO* highlight = _editor->GetHSO();
    for (int i = 0; i < highlight->GetSize(); ++i)
    {
      KORBaseUnknown* element = (*highlight)[i];
      if (element && element->IsAKindOf("KORPathElement"))
        leaves.insert(static_cast<KORPathElement*>(element)->GetLeaf());
    }
    return leaves;
  }

  // The leaves of the members of a set, as the model rebuilds them.
  static std::multiset<KORBaseUnknown*> MemberLeaves(const KORSelSetsContext& iContext, const KORIEarlySpec_var& iSet)
  {
    std::multiset<KORBaseUnknown*> leaves;
    for (int position = 1; position <= KORSelSetsContext::GetPositionCount(iSet); ++position)
    {
      KORIEarlySpec_var member = KORSelSetsContext::GetMember(iSet, position);
      if (!member)
        continue;
      if (KORSelectionSetPath* path = iContext.BuildMemberPath(member))
      {
        leaves.insert(path->GetLeaf());
        path->Release();
      }
    }
    return leaves;
  }

  // How many features of that type the document holds (member paths left over show here).
  int CountOfType(const char* iType) const
  {
    KORListValKORBaseUnknown_var members;
    _document->ListMembersHere(nullptr, members);
    int count = 0;
    for (const KORBaseUnknown_var& member : members)
    {
      KORISpecObject_var feature(member);
      count += feature && feature->GetType() == KORUnicodeString(iType) ? 1 : 0;
    }
    return count;
  }
  int MemberPathFeatures() const { return CountOfType("KOREarlySelSetPathSpec"); }
  // The member paths that the sets of the context hold.
  static int HeldMembers(const KORSelSetsContext& iContext)
  {
    int held = 0;
    for (const KORBaseUnknown_var& item : iContext.ListSets())
    {
      KORIEarlySpec_var set(item);
      for (int position = 1; position <= KORSelSetsContext::GetPositionCount(set); ++position)
        held += KORSelSetsContext::GetMember(set, position) ? 1 : 0;
    }
    return held;
  }

  std::unique_ptr<KORApplicationFrame> _frame = std::make_unique<KORApplicationFrame>();
  KORFeatureDocument* _document = new KORFeatureDocument();
  KORFrmEditor* _editor = nullptr;
  KORFeature* _pad = nullptr;
  KORBRepFactory _factory;
  KORBRepBody* _body = nullptr;
  std::vector<KORBaseUnknown_var> _highlightPaths;
  std::string _catalogs;
};

#endif
