#include "KORReportServices.h"
#include "Primitives/KORCSGSweepFixture.h"

#include <numbers>
#include <string>
#include <vector>

namespace
{
// A 3D centre curve pasted by the legacy elements' own converters: a line and a quarter circle. When the
// part makes no datum for the circle, its converter answers the part's main tool in its place.
struct KORSweepPastedScene : KORSweepScene
{
  int line = 0;
  int arc = 0;

  KORSweepPastedScene()
  {
    const KORMathPoint end = KORSweepS0 + 4.0 * KORSweepT;
    line = Line(KORSweepS0, end);
    // A quarter circle of radius 2 leaving the line's end along T and bending out of the reference plane.
    arc = builder.Conic(20, KORSweepXyzOf(end - 2.0 * KORSweepN), KORSweepXyzOf(KORSweepN), KORSweepXyzOf(KORSweepT),
                        0.0, 2.0, 0.0, 0.0, 0.0, 0.0, std::numbers::pi / 2);
    builder.Element(arc).identifier = "CENTRE_ARC";
    GetStaticSpaceReport()->Clear();
  }
  ~KORSweepPastedScene() { GetStaticSpaceReport()->Clear(); }

  int LevelOf(const std::string& iIdentifier) const
  {
    for (const KORSpaceReport::Line& reported : GetStaticSpaceReport()->GetLines())
      if (reported.name == iIdentifier)
        return reported.level;
    return 0;
  }
  int MessagesNaming(const std::string& iIdentifier) const
  {
    int count = 0;
    for (int i = 0; i < container->GetMessageCount(); ++i)
      if (std::string(container->GetMessageText(i)).find(iIdentifier) != std::string::npos)
        ++count;
    return count;
  }
};
} // namespace

// A centre element that does not paste fails the sweep, whether it is the only one or joined with a
// line that did paste: no rib, no join holding the part's body, and the element reported KO and told
// not pasted by its name.
TEST(CSGSweep, CentreCurveWithAnElementThatDoesNotPasteFailsTheNode)
{
  struct Case
  {
    const char* name;
    bool lineFirst;
    bool lineLast;
  };
  for (const Case& shape : {Case{"alone", false, false}, Case{"after a line", true, false},
                            Case{"before a line", false, true}})
  {
    SCOPED_TRACE(shape.name);
    KORSweepPastedScene scene;
    std::vector<int> centre;
    if (shape.lineFirst)
      centre.push_back(scene.line);
    centre.push_back(scene.arc);
    if (shape.lineLast)
      centre.push_back(scene.line);
    const int sweep = scene.Sweep({scene.Circle(0, 0, 1)}, centre, 0);
    KORCSGSweep* node = scene.Node(sweep);
    scene.solid->SetWF3DFactory(KORIQEFFactory_var(static_cast<KORBaseUnknown*>(scene.container)));
    ASSERT_EQ(0, node->GetCenterPlanar());
    // The circle's datum is the first the part makes, or the second after the line's.
    scene.container->ScriptNullAnswer("Datum", shape.lineFirst ? 2 : 1);

    EXPECT_EQ(0, node->Migre(1));
    EXPECT_TRUE(scene.Features("Rib").empty());
    EXPECT_TRUE(scene.Features("Join").empty());
    EXPECT_EQ(3, scene.LevelOf("CENTRE_ARC"));
    EXPECT_EQ(1, scene.MessagesNaming("CENTRE_ARC"));
  }
}

// The same centre curve pasted whole: both curves joined under the rib, nothing told.
TEST(CSGSweep, CentreCurveOfPastedCurvesIsJoinedUnderTheRib)
{
  KORSweepPastedScene scene;
  const int sweep = scene.Sweep({scene.Circle(0, 0, 1)}, {scene.line, scene.arc}, 0);
  KORCSGSweep* node = scene.Node(sweep);
  scene.solid->SetWF3DFactory(KORIQEFFactory_var(static_cast<KORBaseUnknown*>(scene.container)));

  ASSERT_EQ(1, node->Migre(1));
  ASSERT_EQ(1u, scene.Features("Rib").size());
  KORISpecObject* wire = KORMmPartContainer::GetFeatureArgument(scene.Features("Rib")[0], 2);
  ASSERT_NE(nullptr, wire);
  EXPECT_EQ(std::string("Join"), wire->GetType().ConvertToChar());
  EXPECT_EQ(0, scene.MessagesNaming("CENTRE_ARC"));
}

// The pipe shares the centre curve's conversion: a centre out of one plane (a line, the circle, a line
// on out of their plane) whose circle does not paste fails the pipe the same way.
TEST(CSGPipe, CentreCurveWithAnElementThatDoesNotPasteFailsThePipe)
{
  for (const bool pastes : {true, false})
  {
    SCOPED_TRACE(pastes ? "every curve pastes" : "the circle does not paste");
    KORSweepPastedScene scene;
    const KORMathPoint arcEnd = KORSweepS0 + 4.0 * KORSweepT + 2.0 * KORSweepT - 2.0 * KORSweepN;
    const int onwards = scene.Line(arcEnd, arcEnd + 3.0 * KORSweepA);
    const int pipe = scene.Pipe({scene.line, scene.arc, onwards}, 0.5);
    KORCSGSolid& solid = scene.Solid({pipe});
    solid.SetWF3DFactory(KORIQEFFactory_var(static_cast<KORBaseUnknown*>(scene.container)));
    auto* node = new KORCSGPipe(pipe, &solid);
    solid.AdoptNode(node);
    node->InitInternalValues();
    ASSERT_EQ(0, node->GetCenterPlanar());
    if (!pastes)
      scene.container->ScriptNullAnswer("Datum", 2);

    EXPECT_EQ(pastes ? 1 : 0, node->Migre(1));
    EXPECT_EQ(pastes ? 1u : 0u, scene.Features("Rib").size());
    EXPECT_EQ(pastes ? 1u : 0u, scene.Features("Join").size());
    EXPECT_EQ(pastes ? 0 : 3, scene.LevelOf("CENTRE_ARC"));
    EXPECT_EQ(pastes ? 0 : 1, scene.MessagesNaming("CENTRE_ARC"));
  }
}
