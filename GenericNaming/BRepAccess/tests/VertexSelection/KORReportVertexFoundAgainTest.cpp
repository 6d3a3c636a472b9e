#include "KORBRepVertex.h"
#include "KORBrpObject.h"
#include "KORFaceSceneTestSupport.h"
#include "KORReportVertex.h"

#include <algorithm>
#include <memory>
#include <string>

namespace
{
// A corner picked on the scope's body, stored as its text form.
std::string KORVertexStored(KORBRepVertex* iVertex, KORBrpScope* iScope)
{
  KORReportVertex vertex(KORBaseUnknown_var(iVertex), iScope);
  std::unique_ptr<KORString> text(vertex.GetExtendedLabel());
  return text->GetText();
}

bool KORVertexEnds(const KORBRepEdge* iEdge, const KORBRepVertex* iVertex)
{
  return iEdge->GetBRepVertex(1) == iVertex || iEdge->GetBRepVertex(-1) == iVertex;
}
} // namespace

class KORReportVertexFoundAgainTest : public KORFaceScene
{
protected:
  std::vector<unsigned long> Found(const std::string& iStored)
  {
    KORReportVertex vertex{KORString(iStored)};
    std::unique_ptr<KORListValKORBaseUnknown_var> cells(vertex.GetBrep(Scope(), _graph));
    return Tags(cells.get());
  }
};

// Stored before a fillet: a corner away from the filleted edge gives itself; a corner at its end gives
// the connexity error 0x20002, its two side faces now meeting only through the fillet face.
TEST_F(KORReportVertexFoundAgainTest, BoxCornersAfterAFillet)
{
  NameBox();
  KORBRepEdge* edge = _body->GetEdges()[0];
  KORBRepVertex* removed = edge->GetBRepVertex(1);
  KORBRepVertex* away = nullptr;
  for (KORBRepVertex* corner : _body->GetVertices())
  {
    bool touches = false;
    for (const KORBRepEdge* around : _body->GetEdges())
      touches = touches || (KORVertexEnds(around, corner) && KORVertexEnds(around, removed));
    if (corner != removed && corner != edge->GetBRepVertex(-1) && !touches)
      away = corner;
  }
  ASSERT_TRUE(away && removed);
  const std::string keptLabel = KORVertexStored(away, Scope());
  const std::string removedLabel = KORVertexStored(removed, Scope());
  const unsigned long awayTag = away->GetPersistentTag();

  Operate([&](KORTOVJournalList* iJournal) { KORBRepOperations::FilletEdge(_body, edge, 2., iJournal); });
  for (const KORBRepVertex* corner : _body->GetVertices())
    ASSERT_NE(corner, removed) << "the fillet keeps the corner it should remove";
  EXPECT_EQ(Found(keptLabel), std::vector<unsigned long>{awayTag});
  EXPECT_EQ(KORFaceRaised<KORReportConnexityError>([&] { Found(removedLabel); }), 0x20002u);
}

// The faces around a corner all answering one graph node: one support is kept and the selection
// fails with 0x20003.
TEST_F(KORReportVertexFoundAgainTest, FacesOfOneNodeAreTooFewSupports)
{
  NameBox();
  KORBRepVertex* corner = _body->GetVertices().front();
  std::vector<KORBRepFace*> faces;
  for (KORBRepFace* face : _body->GetFaces())
    for (const KORBRepEdge* edge : _body->GetEdges())
    {
      const std::vector<KORBRepFace*> around = FacesAround(edge);
      if (KORVertexEnds(edge, corner) && std::count(around.begin(), around.end(), face) &&
          !std::count(faces.begin(), faces.end(), face))
        faces.push_back(face);
    }
  ASSERT_EQ(faces.size(), 3u);
  KORBrpScope* scope = Scope();
  KORListPtrKORBrpObject first;
  ASSERT_EQ(scope->FindNodesAssociatedToObject(KORBaseUnknown_var(faces[0]), first), 1);
  for (size_t i = 1; i < faces.size(); ++i)
  {
    KORListPtrKORBrpObject own;
    ASSERT_EQ(scope->FindNodesAssociatedToObject(KORBaseUnknown_var(faces[i]), own), 1);
    own[1]->RemoveAssociatedObject(KORBaseUnknown_var(faces[i]));
    first[1]->AddAssociatedObject(KORBaseUnknown_var(faces[i]));
  }
  EXPECT_EQ(KORFaceRaised<KORReportConnexityError>([&] { KORReportVertex picked(KORBaseUnknown_var(corner), scope); }),
            0x20003u);
}
