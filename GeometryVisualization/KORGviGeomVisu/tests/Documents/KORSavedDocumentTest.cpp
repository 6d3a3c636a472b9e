#include "KORFaceSceneTestSupport.h"

#include "KORBRepBodySection.h"
#include "KORBrpGraphSection.h"
#include "KORDocument.h"
#include "KORExtIVisProperties.h"
#include "KORRep.h"
#include "KORFeature.h"
#include "KORI3DGeoVisu.h"
#include "KORIDocRoots.h"
#include "KORGeoFactory.h"
#include "KORIPersistent.h"
#include "KORIProperty.h"
#include "KORReportSelect.h"
#include "KORRootContainerTOV.h"
#include "KORSession.h"
#include "KORStorageManager.h"
#include "KORString.h"
#include "KORTOVContainerSection.h"
#include "KORTOVEntryPoints.h"
#include "KORTOVObject.h"
#include "_SEQUENCE_octet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace
{
using KORSavedBytes = std::vector<unsigned char>;

KORSavedBytes KORSavedRead(const std::filesystem::path& iPath)
{
  std::ifstream stream(iPath, std::ios::binary);
  return KORSavedBytes(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

void KORSavedWrite(const std::filesystem::path& iPath, const KORSavedBytes& iBytes)
{
  std::filesystem::remove(iPath);
  std::ofstream(iPath, std::ios::binary)
    .write(reinterpret_cast<const char*>(iBytes.data()), static_cast<std::streamsize>(iBytes.size()));
}

KORSavedBytes KORSavedProperty(const KORFeature* iFeature, const char* iName)
{
  CORBAAny value;
  _SEQUENCE_octet octets;
  if (FAILED(iFeature->GetProperty(iName, value)) || !value.Get(octets))
    return {};
  return KORSavedBytes(octets.get_buffer(), octets.get_buffer() + octets.length());
}

KORTOVContainer* KORSavedImplicit(KORGeoFactory* iFactory)
{
  auto* root = dynamic_cast<KORRootContainerTOV*>(KORTOVObject::GetImpl(iFactory));
  return root ? root->GetImplicitContainer() : nullptr;
}

// The tags of a body and of every cell it has, sorted.
std::vector<unsigned long> KORSavedTags(const KORBRepBody* iBody)
{
  std::vector<unsigned long> tags{iBody->GetPersistentTag()};
  KORListPtrKORCell cells;
  iBody->GetCells(cells);
  for (const KORCell* cell : cells)
    tags.push_back(cell->GetPersistentTag());
  std::sort(tags.begin(), tags.end());
  return tags;
}

// A session and a folder of its own; the scene's box is named in a document of the session, its graph
// in the document's naming context.
class KORSavedDocumentTest : public KORFaceScene
{
protected:
  void SetUp() override
  {
    std::string pattern = (std::filesystem::temp_directory_path() / "korsaveddoc.XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    _folder = pattern;
    KORSession::Delete_Session();
    _session = KORSession::Create_Session("saved documents");
    KORFaceScene::SetUp();
    _path = (_folder / "part.KORSavedPart").string();
    _document = static_cast<KORFeatureDocument*>(KORDocument::Create("KORSavedPart", _path.c_str()));
    KORINamingContext_var context(static_cast<KORBaseUnknown*>(_document));
    _graph->Release();
    _graph = new KORBrpGraph(context, context);
  }
  void TearDown() override
  {
    KORFaceScene::TearDown();
    KORSession::Delete_Session();
    std::filesystem::remove_all(_folder);
  }

  // The document closed: its graph let go (it holds the document) and the session's reference ended.
  void CloseDocument()
  {
    _graph->Release();
    _graph = new KORBrpGraph;
    ASSERT_EQ(_session->RemoveDocument(_document), 1);
    _document = nullptr;
  }

  // Reads the file as the Open command does: a document of the file's type, then its load.
  HRESULT Open(KORFeatureDocument*& oDocument) const
  {
    oDocument = nullptr;
    KORStorageManager* manager = KORStorageManager::CreateStorageManager(_path.c_str());
    const std::vector<KORDocument*> documents = manager->ProvideDocToLoad();
    KORStorageManager::RemoveStorageManager(manager);
    if (documents.empty())
      return E_FAIL;
    oDocument = dynamic_cast<KORFeatureDocument*>(documents.front());
    return oDocument ? KORIPersistent_var(oDocument)->Load(_path.c_str(), 0) : E_FAIL;
  }

  // The golden container of every type but the foreign geometry, whose data classes only the
  // container's own tests define.
  static KORSavedBytes GoldenBytes()
  {
    return KORSavedRead(std::filesystem::path(KOR_SOURCE_DIR) / "fuzz/corpus/golden-every-type");
  }

  std::filesystem::path _folder;
  std::string _path;
  KORSession* _session = nullptr;
  KORFeatureDocument* _document = nullptr;
};
} // namespace

// The golden container, a feature carrying visualisation records, and a filleted box with its naming
// graph, saved in a document's file, the document closed and the file opened: the container streams
// to the golden bytes again and differs in nothing from the golden file read directly, the records
// are the same octets, the body has the same tags, and the labels stored before the save find their
// cells in the body read back.
TEST_F(KORSavedDocumentTest, WhatADocumentKeepsComesBackEqualThroughItsFile)
{
  // The golden container, taken over by the document.
  const KORSavedBytes golden = GoldenBytes();
  ASSERT_GT(golden.size(), 1000u);
  KORGeoFactory* container = nullptr;
  ASSERT_EQ(KORLoadTOVContainerSection(golden.data(), golden.size(), container), 0);
  ASSERT_EQ(KORSetDocumentTOVContainer(_document, container), 1);

  // A feature with a line record of two entries and a global record.
  KORFeature* curve = _document->CreateFeature("Curve", "Curve.1");
  const long curveId = 1;
  ASSERT_EQ(_document->FindFeature(curveId), curve);
  {
    auto* properties = new KORExtIVisProperties(curve);
    KORVisPropertiesValues red;
    red.SetColor(255, 0, 1);
    ASSERT_EQ(properties->SetPropertiesAtt(red, KORVPColor, 3, 0, 0), S_OK);
    KORVisPropertiesValues faint;
    faint.SetOpacity(60);
    ASSERT_EQ(properties->SetPropertiesAtt(faint, KORVPOpacity, 3, 1, 0), S_OK);
    KORVisPropertiesValues hidden;
    hidden.SetShow(KORNoShowAttr);
    ASSERT_EQ(properties->SetPropertiesAtt(hidden, KORVPShow, 0, 0, 0), S_OK);
    properties->Release();
  }
  const KORSavedBytes line = KORSavedProperty(curve, "VPLine");
  const KORSavedBytes global = KORSavedProperty(curve, "VPGlobal");
  ASSERT_FALSE(line.empty());
  ASSERT_FALSE(global.empty());

  // The box, named, filleted along one edge and named again; its cells registered with the document.
  NameBox();
  ASSERT_EQ(KORAddDocumentBody(_document, _body), 1);
  KORCell* round = nullptr;
  Operate([&](KORTOVJournalList* iJournal) {
    round = KORBRepOperations::FilletEdge(_body, SharedEdge(_body->GetFaces()[1], _body->GetFaces()[2]), 2., iJournal);
  });
  ASSERT_NE(round, nullptr);
  EXPECT_EQ(KORAddDocumentBody(_document, _body), 0) << "held once; its new cells registered";
  struct Stored
  {
    std::string text;
    unsigned long tag;
  };
  std::vector<Stored> stored;
  for (auto [kind, cell] : {std::pair<int, KORGeometry*>{1, static_cast<KORGeometry*>(round)},
                            {1, _body->GetFaces()[0]}, {2, _body->GetEdges()[0]}})
  {
    std::unique_ptr<KORReportSelect> select(KORReportSelect::GetSelect(Scope(), KORBaseUnknown_var(cell), kind));
    ASSERT_TRUE(select) << kind;
    stored.push_back({std::unique_ptr<KORString>(select->GetExtendedLabel())->CastToCharPtr(), cell->GetPersistentTag()});
  }
  const std::vector<unsigned long> tags = KORSavedTags(_body);
  const int scopes = _graph->GetNbScopes();
  const int nodes = _graph->GetNbNodes();

  ASSERT_EQ(KORIPersistent_var(_document)->Save(), S_OK);
  const KORSavedBytes saved = KORSavedRead(_path);
  CloseDocument();

  KORFeatureDocument* read = nullptr;
  ASSERT_EQ(Open(read), S_OK);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->StorageName(), _path);

  // The container: the golden stream again, and no object differing from the golden file's.
  KORGeoFactory* readContainer = KORGetDocumentTOVContainer(read);
  ASSERT_NE(readContainer, nullptr);
  KORSavedBytes again;
  ASSERT_EQ(KORSaveTOVContainerSection(readContainer, again), 0);
  EXPECT_TRUE(again == golden) << "the container's stream changed through the document";
  KORGeoFactory* direct = nullptr;
  ASSERT_EQ(KORLoadTOVContainerSection(golden.data(), golden.size(), direct), 0);
  EXPECT_EQ(KORSavedImplicit(direct)->Diff(KORSavedImplicit(readContainer)), 0);
  KORCloseTOVContainer(direct);

  // The root holding the container stands for it: it answers the container's visualisation, a bag of
  // the objects' representations, which the document's preview draws.
  {
    KORListValKORBaseUnknown_var roots;
    KORIDocRoots_var(static_cast<KORBaseUnknown*>(read))->GiveDocRoots(roots);
    std::size_t drawn = 0;
    for (int i = 1; i <= roots.Size(); ++i)
    {
      void* found = nullptr;
      if (roots[i]->QueryInterface(IID_KORI3DGeoVisu, &found) != S_OK || !found)
        continue;
      auto* visu = static_cast<KORI3DGeoVisu*>(found);
      if (const KORRep* rep = visu->GiveRep())
      {
        std::vector<const KORRep*> children;
        rep->ListChildren(children);
        drawn = std::max(drawn, children.size());
      }
      visu->Release();
    }
    EXPECT_GT(drawn, 10u) << "no root draws the golden container's objects";
  }

  // The records.
  KORFeature* readCurve = read->FindFeature(curveId);
  ASSERT_NE(readCurve, nullptr);
  EXPECT_EQ(KORSavedProperty(readCurve, "VPLine"), line);
  EXPECT_EQ(KORSavedProperty(readCurve, "VPGlobal"), global);
  {
    auto* properties = new KORExtIVisProperties(readCurve);
    KORVisPropertiesValues values;
    unsigned int r = 0, g = 0, b = 0;
    EXPECT_EQ(properties->GetPropertiesAtt(values, KORVPColor, 3, 0, 0), S_OK);
    EXPECT_TRUE(values.GetColor(r, g, b) && r == 255 && g == 0 && b == 1);
    properties->Release();
  }

  // The body and its graph: same tags; each stored label finds its cell of the body read back.
  const std::vector<KORBRepBody*> bodies = KORGetDocumentBodies(read);
  ASSERT_EQ(bodies.size(), 1u);
  EXPECT_EQ(KORSavedTags(bodies[0]), tags);
  KORBrpGraph* graph = KORFindDocumentNamingGraph(read);
  ASSERT_NE(graph, nullptr);
  EXPECT_EQ(graph->GetNbScopes(), scopes);
  EXPECT_EQ(graph->GetNbNodes(), nodes);
  for (const Stored& entry : stored)
  {
    KORString label(entry.text);
    std::unique_ptr<KORReportSelect> select(KORReportSelect::GetSelect(&label));
    ASSERT_TRUE(select) << entry.text;
    std::unique_ptr<KORListValKORBaseUnknown_var> found(select->GetBrep(graph->FindScope(2L), graph));
    ASSERT_TRUE(found) << entry.text;
    ASSERT_EQ(found->Size(), 1) << entry.text;
    EXPECT_EQ(KORGeometry_var((*found)[1])->GetPersistentTag(), entry.tag) << entry.text;
    EXPECT_EQ(KORBRepBody::BodyOf((*found)[1]), bodies[0]) << entry.text;
  }

  // Saved twice under its name, the file keeps the same bytes. (The first file differs: its graph still
  // named the cells the fillet removed, which no body saved holds and a read finds no more.)
  ASSERT_EQ(KORIPersistent_var(read)->Save(), S_OK);
  const KORSavedBytes resaved = KORSavedRead(_path);
  ASSERT_EQ(KORIPersistent_var(read)->Save(), S_OK);
  EXPECT_TRUE(KORSavedRead(_path) == resaved) << "a second save changed the file";
  graph->Release();
}

// A file cut anywhere, or with a byte flipped in its middle, is refused, and the document read into
// is left without container, body or graph.
TEST_F(KORSavedDocumentTest, ADamagedFileGivesTheDocumentNothing)
{
  const KORSavedBytes golden = GoldenBytes();
  KORGeoFactory* container = nullptr;
  ASSERT_EQ(KORLoadTOVContainerSection(golden.data(), golden.size(), container), 0);
  ASSERT_EQ(KORSetDocumentTOVContainer(_document, container), 1);
  NameBox();
  ASSERT_EQ(KORAddDocumentBody(_document, _body), 1);
  ASSERT_EQ(KORIPersistent_var(_document)->Save(), S_OK);
  const KORSavedBytes saved = KORSavedRead(_path);
  CloseDocument();

  std::vector<KORSavedBytes> damaged;
  for (std::size_t length = 0; length < saved.size(); length += 1 + saved.size() / 97)
    damaged.emplace_back(saved.begin(), saved.begin() + static_cast<std::ptrdiff_t>(length));
  for (std::size_t at : {saved.size() / 3, saved.size() / 2, saved.size() - saved.size() / 5})
  {
    damaged.push_back(saved);
    damaged.back()[at] ^= 0xFF;
  }
  for (const KORSavedBytes& bytes : damaged)
  {
    SCOPED_TRACE(bytes.size());
    KORSavedWrite(_path, bytes);
    auto* document = new KORFeatureDocument;
    const HRESULT loaded = KORIPersistent_var(document)->Load(_path.c_str(), 0);
    if (bytes.size() == saved.size() && loaded == S_OK)
    {
      // A flip inside a real's bytes may be a sound file; it must still hold a whole document.
      EXPECT_NE(KORGetDocumentTOVContainer(document), nullptr);
      EXPECT_EQ(KORGetDocumentBodies(document).size(), 1u);
      KORBrpGraph* graph = KORFindDocumentNamingGraph(document);
      EXPECT_NE(graph, nullptr);
      if (graph)
        graph->Release();
    }
    else
    {
      EXPECT_NE(loaded, S_OK);
      EXPECT_EQ(KORGetDocumentTOVContainer(document), nullptr);
      EXPECT_TRUE(KORGetDocumentBodies(document).empty());
      EXPECT_EQ(KORFindDocumentNamingGraph(document), nullptr);
    }
    document->Release();
  }
}
