#include "KORCSGError.h"
#include "KORIPrtContainer.h"
#include "KORISpecObject.h"
#include "KOROlvRoutines.h"
#include "KORPasteTestSupport.h"

using KORPasteOlv3DElementTest = KORPasteFixture;

// Whatever way a conversion fails, raising or making nothing, the workspace that was current is current
// again, the element is reported failed (level 3), and a conversion that returns answers the part's main
// tool.
TEST_F(KORPasteOlv3DElementTest, EveryFailureRestoresTheWorkspaceAndReportsTheElementKO)
{
  const int line = _model.Line({1, 2, 3}, {0, 0, 1}, 0.0, 4.0);
  const int face = _model.Face(_model.Plane({0, 0, 0}, {1, 0, 0}, {0, 1, 0}),
                               {{Segment({0, 0, 0}, {1, 0, 0}), Segment({1, 0, 0}, {0, 1, 0}),
                                 Segment({0, 1, 0}, {0, 0, 0})}});
  struct Case
  {
    const char* what;
    int element;
    const char* routine;
    const char* nullFeature;
    bool raises;
  };
  const Case cases[] = {
    {"no workspace", line, "gircur", nullptr, true},
    {"line not read", line, "girmat", nullptr, true},
    {"no tolerance for the engine", face, "girtol", nullptr, true},
    {"face walk failed", face, "lecpas", nullptr, true},
    {"no line made", line, nullptr, "Line", false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    GetStaticSpaceReport()->Clear();
    // The element's model is not the current one.
    KOROlvModelBuilder current;
    if (c.routine)
      KOROlvModel::Instance().InjectFailure(c.routine, 1, 99);
    if (c.nullFeature)
      _part->ScriptNullAnswer(c.nullFeature, 1);
    KORListValKORBaseUnknown_var result;
    bool raised = false;
    try
    {
      result = Convert(c.element, "KORVA_SPEC");
    }
    catch (const KORCSGError&)
    {
      raised = true;
    }
    KOROlvModel::Instance().ClearInjections();
    EXPECT_EQ(raised, c.raises);
    EXPECT_EQ(KOROlvModel::Instance().GetCurrentModel(), current.Model());
    const std::vector<KORSpaceReport::Line>& lines = GetStaticSpaceReport()->GetLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, 3);
    if (!c.raises)
    {
      ASSERT_EQ(result.Size(), 1);
      EXPECT_EQ(result[1].GetPointer(), KORIPrtContainer_var(static_cast<KORBaseUnknown*>(_part))->GetMainTool());
    }
  }
}
