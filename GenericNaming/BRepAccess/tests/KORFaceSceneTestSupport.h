#ifndef KORFaceSceneTestSupport_h
#define KORFaceSceneTestSupport_h

#include "KORBRepBody.h"
#include "KORBRepEdge.h"
#include "KORBRepFace.h"
#include "KORBRepFactory.h"
#include "KORBRepMakers.h"
#include "KORBRepOperations.h"
#include "KORBrpGraph.h"
#include "KORBrpScope.h"
#include "KORBrpStream.h"
#include "KORCell.h"
#include "KORFeatureDocument.h"
#include "KORINamingContext.h"
#include "KORListPtrKORCell.h"
#include "KORGeometry.h"
#include "KORMathPoint.h"
#include "KORProcReport.h"
#include "KORReportAppliElt.h"
#include "KORReportErrors.h"
#include "KORReportTopoAccess.h"
#include "KORTOVJournalList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

// The id of the report error of class Error that iCall raises, 0 when none.
template <class Error, class Call>
unsigned int KORFaceRaised(Call&& iCall)
{
  try
  {
    iCall();
  }
  catch (const Error& iError)
  {
    return iError.GetId();
  }
  return 0;
}

// A body named feature after feature in one graph: feature 1 makes it, every operation is a further
// feature on the previous one.
class KORFaceScene : public testing::Test
{
protected:
  void SetUp() override
  {
    KORReportTopoAccess::GetTopoReportType(KORReportTopoAccess::NewTopoReport);
    _graph = new KORBrpGraph;
  }
  void TearDown() override
  {
    _features.clear();
    if (_body)
      _body->Release();
    _graph->Release();
  }

  template <class Make>
  void Name(Make&& iMake)
  {
    KORProcReport report(_graph, nullptr, 0);
    _body = iMake(report.GetTOVJournal()->CastToReportList());
    _features.push_back(Element(1L));
    report.Store(_features.back().get(), nullptr, 0);
  }
  void NameBox()
  {
    Name([this](KORTOVJournalList* iJournal) {
      return KORBRepMakers::MakeBox(_factory, KORMathPoint(3., -2., 5.), 10., 20., 30., iJournal);
    });
  }
  template <class Operation>
  void Operate(Operation&& iOperation)
  {
    KORReportAppliElt* operands[] = {_features.back().get()};
    KORProcReport report(_graph, operands, 1);
    iOperation(report.GetTOVJournal()->CastToReportList());
    const long id = static_cast<long>(_features.size()) + 1;
    _features.push_back(Element(id));
    report.Store(_features.back().get(), nullptr, 0);
  }
  // The element that names the body as feature iId: which of its cells carry nodes.
  virtual std::unique_ptr<KORReportAppliElt> Element(long iId) const
  {
    return std::make_unique<KORReportAppliElt>(iId, KORBaseUnknown_var(_body), 1);
  }
  KORBaseUnknown_var Body() const { return KORBaseUnknown_var(_body); }
  KORBrpScope* Scope() const { return _graph->FindScope(static_cast<long>(_features.size())); }

  // The edge shared by two faces, null when none.
  KORBRepEdge* SharedEdge(const KORBRepFace* iFirst, const KORBRepFace* iSecond) const
  {
    for (KORBRepEdge* edge : _body->GetEdges())
    {
      bool first = false;
      bool second = false;
      for (const auto& up : _body->GetUpward(edge))
      {
        first = first || up.first == iFirst;
        second = second || up.first == iSecond;
      }
      if (first && second)
        return edge;
    }
    return nullptr;
  }
  std::vector<KORBRepFace*> FacesAround(const KORBRepEdge* iEdge) const
  {
    std::vector<KORBRepFace*> faces;
    for (const auto& up : _body->GetUpward(iEdge))
      faces.push_back(static_cast<KORBRepFace*>(up.first));
    return faces;
  }

  static std::vector<unsigned long> Tags(const KORListValKORBaseUnknown_var* iCells)
  {
    std::vector<unsigned long> tags;
    if (iCells)
      for (const KORBaseUnknown_var& cell : *iCells)
        tags.push_back(KORGeometry_var(cell)->GetPersistentTag());
    std::sort(tags.begin(), tags.end());
    return tags;
  }
  static std::vector<unsigned long> Tags(std::initializer_list<const KORGeometry*> iCells)
  {
    std::vector<unsigned long> tags;
    for (const KORGeometry* cell : iCells)
      tags.push_back(cell->GetPersistentTag());
    std::sort(tags.begin(), tags.end());
    return tags;
  }

  KORBRepFactory _factory;
  KORBrpGraph* _graph = nullptr;
  KORBRepBody* _body = nullptr;
  std::vector<std::unique_ptr<KORReportAppliElt>> _features;
};

// The scene's graph in a document of features, the naming context through which a graph read back
// finds its cells again: they are registered with the document after each operation.
class KORFaceDocumentScene : public KORFaceScene
{
protected:
  void SetUp() override
  {
    KORFaceScene::SetUp();
    _document = new KORFeatureDocument;
    _context = KORINamingContext_var(static_cast<KORBaseUnknown*>(_document));
    _graph->Release();
    _graph = new KORBrpGraph(_context, _context);
  }
  void TearDown() override
  {
    KORFaceScene::TearDown();
    _context = nullptr;
    _document->Release();
  }
  // The body and every cell it has now, for the document to find.
  void RegisterCells()
  {
    _document->RegisterLinkable(_body);
    KORListPtrKORCell cells;
    _body->GetCells(cells);
    for (KORCell* cell : cells)
      _document->RegisterLinkable(cell);
  }
  // A new graph read from what the scene's graph writes, in the same document.
  KORBrpGraph* SavedAndRead() const
  {
    KORBrpStream stream;
    _graph->Stream(stream);
    auto* read = new KORBrpGraph(_context, _context);
    stream.ResetPosition();
    read->UnStream(stream);
    return read;
  }

  KORFeatureDocument* _document = nullptr;
  KORINamingContext_var _context;
};

#endif
