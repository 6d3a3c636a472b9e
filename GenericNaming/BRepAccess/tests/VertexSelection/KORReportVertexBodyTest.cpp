#include "KORBRepBody.h"
#include "KORBRepFactory.h"
#include "KORBRepMakers.h"
#include "KORBRepVertex.h"
#include "KORBrpGraph.h"
#include "KORBrpScope.h"
#include "KORMathPoint.h"
#include "KORProcReport.h"
#include "KORReportAppliElt.h"
#include "KORReportErrors.h"
#include "KORReportTopoAccess.h"
#include "KORReportVertex.h"
#include "KORBRepFace.h"
#include "KORTOVJournalList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

TEST(KORReportVertexBodyTest, ACornerOfANamedBoxIsNamedByItsThreeFacesAndFoundAgain)
{
  KORReportTopoAccess::GetTopoReportType(KORReportTopoAccess::NewTopoReport);
  KORBrpGraph* graph = new KORBrpGraph;
  KORBRepFactory factory;
  KORBRepBody* body = nullptr;
  std::unique_ptr<KORReportAppliElt> feature;
  {
    KORProcReport report(graph, nullptr, 0);
    body = KORBRepMakers::MakeBox(factory, KORMathPoint(3., -2., 5.), 10., 20., 30.,
                                  report.GetTOVJournal()->CastToReportList());
    feature = std::make_unique<KORReportAppliElt>(1L, KORBaseUnknown_var(body), 1);
    report.Store(feature.get(), nullptr, 0);
  }
  KORBrpScope* scope = graph->FindScope(1L);
  ASSERT_TRUE(scope);
  KORBRepVertex* corner = body->GetVertices().front();
  KORReportVertex vertex(KORBaseUnknown_var(corner), scope);
  ASSERT_EQ(vertex.GetSupports().Size(), 3);
  std::unique_ptr<KORString> text(vertex.GetExtendedLabel());
  EXPECT_EQ(std::string(text->CastToCharPtr()).substr(0, 4), "1.V.");

  // Read back from its text, it resolves to the corner alone; twice changes nothing.
  KORReportVertex read{*text};
  EXPECT_EQ(read.IsEqual(&vertex), 1);
  std::unique_ptr<KORListValKORBaseUnknown_var> cells(read.GetBrep(scope, graph));
  ASSERT_EQ(cells->Size(), 1);
  EXPECT_TRUE((*cells)[1] == KORBaseUnknown_var(corner));
  EXPECT_EQ(read.GetConnexity(), KORReportSelect::Connex);
  KORRawCollint* counts = nullptr;
  std::unique_ptr<KORListValKORBaseUnknown_var> faces(read.GetRsurBrep(scope, counts));
  std::unique_ptr<KORRawCollint> held(counts);
  ASSERT_EQ(counts->Size(), 3);
  EXPECT_EQ(faces->Size(), 3);

  // Three faces without a common vertex (two opposite faces among them): the connexity error 0x20002.
  std::string noCorner = "1.V.";
  const std::vector<KORBRepFace*>& all = body->GetFaces();
  int taken = 0;
  for (KORBRepFace* face : all)
  {
    std::unique_ptr<KORReportSelect> select(KORReportSelect::GetSelect(scope, KORBaseUnknown_var(face), 1));
    std::unique_ptr<KORString> label(select->GetExtendedLabel());
    noCorner += std::to_string(label->GetLengthInChar()) + "." + label->CastToCharPtr();
    if (++taken == 3)
      break;
  }
  KORReportVertex lost{KORString(noCorner)};
  unsigned int id = 0;
  try
  {
    std::unique_ptr<KORListValKORBaseUnknown_var>(lost.GetBrep(scope, graph));
  }
  catch (const KORReportConnexityError& iError)
  {
    id = iError.GetId();
  }
  EXPECT_EQ(id, 0x20002u) << "the box's first three faces are not all around one corner";
  body->Release();
  graph->Release();
}
