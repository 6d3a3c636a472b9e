#include "KOR3DBagRep.h"
#include "KOR3DCustomRep.h"
#include "KOR3DLineGP.h"
#include "KOR3DPointRep.h"
#include "KORGraphicAttributeSet.h"
#include "KORIASiSiLaw.h"
#include "KORISiShuttle_SiMuSimulate.h"
#include "KORMathLine.h"
#include "KORMathPoint.h"
#include "KORMathTransformation.h"
#include "KORMathVector.h"
#include "KORSiMuActor.h"
#include "KORSiMuTableLaw.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace
{
using State = std::array<double, 24>;

State MakeState(const KORMathTransformation& iAnchor, const KORMathTransformation& iAxis)
{
  State state{};
  iAnchor.GetCoef(state.data());
  iAxis.GetCoef(state.data() + 12);
  return state;
}

// A law over the given states at parameters 0, 1, 2, ...
struct Law
{
  explicit Law(const std::vector<State>& iStates)
  {
    for (size_t k = 0; k < iStates.size(); ++k)
      table->AddState(static_cast<double>(k), iStates[k].data());
    handle = KORIASiSiLaw_var(static_cast<KORBaseUnknown*>(table));
  }
  ~Law() { table->Release(); }
  KORSiMuTableLaw* table = new KORSiMuTableLaw();
  KORIASiSiLaw_var handle;
};

struct Trace
{
  std::vector<const KOR3DPointRep*> points;
  std::vector<const KOR3DCustomRep*> segments;
  const KOR3DBagRep* marks = nullptr;
};

// Reads what BuildLawRep put in the outer bag: points, segments and, last, the bag of guide marks.
Trace Read(const KOR3DBagRep& iBag)
{
  Trace trace;
  const auto& children = iBag.GetChildren();
  for (size_t i = 0; i < children.size(); ++i)
  {
    const KORRep* child = children[i].get();
    if (auto* point = dynamic_cast<const KOR3DPointRep*>(child))
      trace.points.push_back(point);
    else if (auto* segment = dynamic_cast<const KOR3DCustomRep*>(child))
      trace.segments.push_back(segment);
    else if (i + 1 == children.size())
      trace.marks = dynamic_cast<const KOR3DBagRep*>(child);
  }
  return trace;
}

const KOR3DLineGP* Line(const KORRep* iRep)
{
  auto* custom = dynamic_cast<const KOR3DCustomRep*>(iRep);
  return custom && custom->GetGPCount() == 1 ? dynamic_cast<const KOR3DLineGP*>(custom->GetGP(0)) : nullptr;
}

std::unique_ptr<KOR3DBagRep> Build(KORIASiSiLaw* iLaw)
{
  auto* hooks = new KORISiShuttle_SiMuSimulate();
  std::unique_ptr<KOR3DBagRep> bag(hooks->BuildLawRep(iLaw, nullptr));
  hooks->Release();
  return bag;
}

const KORMathPoint AxisPoint(1, 2, 3);
const KORMathVector AxisDirection(1, 1, 2);

KORMathTransformation Turn(double iAngle) { return KORMathTransformation(iAngle, KORMathLine(AxisPoint, AxisDirection)); }

// The axis system at (1, 2, 3) turned by iAngle about the axis, and the anchor at a fixed offset
// from it (tilted, off the axis).
State TurnedState(double iAngle)
{
  const KORMathTransformation axis = Turn(iAngle) * KORMathTransformation(KORMathVector(1, 2, 3));
  const KORMathTransformation offset = KORMathTransformation(KORMathVector(2, -1, 0.5)) *
                                       KORMathTransformation(0.3, KORMathLine(KORMathPoint(0, 0, 0), KORMathVector(0, 1, 1)));
  return MakeState(axis * offset, axis);
}

// Height along the axis and distance from it of a point.
std::array<double, 2> Cylindrical(const float iPoint[3])
{
  const double n = std::sqrt(6.0);
  const double d[3] = {1 / n, 1 / n, 2 / n};
  const double v[3] = {iPoint[0] - 1.0, iPoint[1] - 2.0, iPoint[2] - 3.0};
  const double height = v[0] * d[0] + v[1] * d[1] + v[2] * d[2];
  const double r2 = v[0] * v[0] + v[1] * v[1] + v[2] * v[2] - height * height;
  return {height, std::sqrt(std::fmax(0.0, r2))};
}
} // namespace

// A shuttle translating along a tilted line: a point per state on that line, plain segments between
// consecutive points with the primitive-kind bits cleared, and no guide marks.
TEST(KORISiShuttle_SiMuSimulate, TranslatingLawGivesPointsOnItsLineAndPlainSegments)
{
  const KORMathTransformation tilt(0.7, KORMathLine(KORMathPoint(0, 0, 0), KORMathVector(1, -2, 0.5)));
  std::vector<State> states;
  for (int k = 0; k < 6; ++k)
  {
    const KORMathTransformation at = KORMathTransformation(KORMathVector(5 + k * 0.3, -2 - k * 1.1, 1 + k * 2.0)) * tilt;
    states.push_back(MakeState(at, at));
  }
  Law law(states);
  const auto bag = Build(law.handle);
  const Trace trace = Read(*bag);
  ASSERT_EQ(6u, trace.points.size());
  ASSERT_EQ(5u, trace.segments.size());
  ASSERT_NE(nullptr, trace.marks);
  EXPECT_TRUE(trace.marks->GetChildren().empty());
  for (size_t k = 0; k < 6; ++k)
  {
    const auto& p = trace.points[k]->GetPoint();
    EXPECT_FLOAT_EQ(static_cast<float>(5 + k * 0.3), p[0]);
    EXPECT_FLOAT_EQ(static_cast<float>(-2 - k * 1.1), p[1]);
    EXPECT_FLOAT_EQ(static_cast<float>(1 + k * 2.0), p[2]);
    EXPECT_EQ(8, trace.points[k]->GetSymbol());
    EXPECT_EQ(0u, trace.points[k]->GetGraphicPrimitiveAttribut(0)->GetWord(0) & 0x30u);
  }
  for (size_t k = 0; k < 5; ++k)
  {
    const KOR3DLineGP* line = Line(trace.segments[k]);
    ASSERT_NE(nullptr, line);
    ASSERT_EQ(2, line->GetPointCount());
    // From this state's anchor back to the previous one.
    for (int c = 0; c < 3; ++c)
    {
      EXPECT_EQ(trace.points[k + 1]->GetPoint()[c], line->GetPoints()[c]);
      EXPECT_EQ(trace.points[k]->GetPoint()[c], line->GetPoints()[3 + c]);
    }
    EXPECT_EQ(KORGraphicAttributeSet::DefaultWord0 & ~0x30u, trace.segments[k]->GetGraphicPrimitiveAttribut(0)->GetWord(0));
  }
}

// Turning about the axis through (1, 2, 3) along (1, 1, 2) with the anchor at a fixed offset: each
// step draws a 20-point path on the anchor's circle (floats: 1e-6 relative), ending exactly at the
// anchor, and green guide marks; the trace holds the points only.
TEST(KORISiShuttle_SiMuSimulate, TurningLawGivesPathsOnTheAnchorsCircle)
{
  const std::vector<double> angles{0.0, 0.4, 1.1, 2.9, 3.0};
  std::vector<State> states;
  for (double angle : angles)
    states.push_back(TurnedState(angle));
  Law law(states);
  law.table->SetParameter(1.5);
  const auto bag = Build(law.handle);
  const Trace trace = Read(*bag);
  ASSERT_EQ(angles.size(), trace.points.size());
  EXPECT_TRUE(trace.segments.empty());
  ASSERT_NE(nullptr, trace.marks);
  double parameter = 0;
  law.handle->GetParameter(parameter);
  EXPECT_EQ(1.5, parameter);

  const float start[3] = {static_cast<float>(states[0][9]), static_cast<float>(states[0][10]),
                          static_cast<float>(states[0][11])};
  const auto circle = Cylindrical(start);
  std::vector<const KOR3DLineGP*> paths;
  for (const auto& child : trace.marks->GetChildren())
  {
    const KOR3DLineGP* line = Line(child.get());
    ASSERT_NE(nullptr, line);
    unsigned red = 9, green = 0, blue = 9, alpha = 0;
    static_cast<const KOR3DCustomRep*>(child.get())->GetGraphicPrimitiveAttribut(0)->GetColorRGBA(red, green, blue, alpha);
    if (line->GetPointCount() == 20)
    {
      paths.push_back(line);
      EXPECT_EQ(0xf8014000u, static_cast<const KOR3DCustomRep*>(child.get())->GetGraphicPrimitiveAttribut(0)->GetWord(0));
      EXPECT_EQ(255u, static_cast<const KOR3DCustomRep*>(child.get())->GetGraphicPrimitiveAttribut(0)->GetWord(1));
      EXPECT_NE(nullptr, child->GetBoundingElement());
    }
    else
      EXPECT_EQ((std::array<unsigned, 4>{0, 200, 0, 255}), (std::array<unsigned, 4>{red, green, blue, alpha}));
  }
  ASSERT_EQ(angles.size() - 1, paths.size());
  for (size_t step = 0; step < paths.size(); ++step)
  {
    const std::vector<float>& points = paths[step]->GetPoints();
    for (int k = 0; k < 20; ++k)
    {
      const auto at = Cylindrical(&points[3 * k]);
      EXPECT_NEAR(circle[0], at[0], 1e-6 * std::fabs(circle[0]) + 1e-6) << "step " << step << " point " << k;
      EXPECT_NEAR(circle[1], at[1], 1e-6 * circle[1]) << "step " << step << " point " << k;
    }
    for (int c = 0; c < 3; ++c)
      EXPECT_EQ(static_cast<float>(states[step + 1][9 + c]), points[57 + c]);
    // The path turns steadily: point 10 is the anchor turned by 10/19 of the step.
    const float* middle = &points[3 * 10];
    const double t = 10.0 / 19.0;
    const KORMathPoint atT =
      Turn(angles[step] + t * (angles[step + 1] - angles[step])) * KORMathPoint(states[0][9], states[0][10], states[0][11]);
    EXPECT_NEAR(atT.GetX(), middle[0], 1e-5);
    EXPECT_NEAR(atT.GetY(), middle[1], 1e-5);
    EXPECT_NEAR(atT.GetZ(), middle[2], 1e-5);
  }
}

// When the anchor leaves its place on the axis between two states, the path goes by the anchor frames.
TEST(KORISiShuttle_SiMuSimulate, PathFollowsTheAnchorWhenItMovesOnTheAxis)
{
  State from = TurnedState(0.0), to = TurnedState(1.0);
  to[9] += 0.5;
  std::unique_ptr<KOR3DCustomRep> path(KORISiShuttle_SiMuSimulate::BuildPathRep(from.data(), to.data()));
  ASSERT_NE(nullptr, path);
  const auto* line = dynamic_cast<const KOR3DLineGP*>(path->GetGP(0));
  ASSERT_NE(nullptr, line);
  for (int k = 0; k < 20; ++k)
  {
    const double t = k / 19.0;
    for (int c = 0; c < 3; ++c)
      EXPECT_NEAR((1 - t) * from[9 + c] + t * to[9 + c], line->GetPoints()[3 * k + c], 1e-5);
  }
  EXPECT_EQ(nullptr, KORISiShuttle_SiMuSimulate::BuildPathRep(nullptr, to.data()));
}

// Degenerate laws: the start at the reference value, no law, repeated states, a law that runs on past
// its last row (its next parameter stops advancing).
TEST(KORISiShuttle_SiMuSimulate, DegenerateLawsGiveShortTraces)
{
  const KORMathTransformation at(KORMathVector(1, 1, 1));
  const KORMathTransformation further(KORMathVector(2, 1, 1));
  const State a = MakeState(at, at), b = MakeState(further, further);
  struct Case
  {
    const char* name;
    std::vector<State> states;
    double reference;
    double end;
    size_t points;
    size_t segments;
  };
  const Case cases[] = {
    {"start at reference", {a, b}, 0.0, NAN, 0, 0},
    {"repeated state", {a, a, b}, -1.0, NAN, 3, 1},
    {"runs past its rows", {a, b}, -1.0, 5.0, 2, 1},
  };
  for (const Case& c : cases)
  {
    Law law(c.states);
    law.table->SetReferenceValue(c.reference);
    if (!std::isnan(c.end))
      law.table->SetEndParameter(c.end);
    const auto bag = Build(law.handle);
    const Trace trace = Read(*bag);
    EXPECT_EQ(c.points, trace.points.size()) << c.name;
    EXPECT_EQ(c.segments, trace.segments.size()) << c.name;
    ASSERT_NE(nullptr, trace.marks) << c.name;
    EXPECT_TRUE(trace.marks->GetChildren().empty()) << c.name;
  }
  const auto bag = Build(nullptr);
  ASSERT_EQ(1u, bag->GetChildren().size());
  EXPECT_TRUE(bag->GetChildren()[0]->GetChildren().empty());
}

namespace
{
struct Actors
{
  ~Actors()
  {
    for (KORSiMuActor* actor : {animation, player, recorder, jogPanel, manipulation})
      if (actor)
        actor->ActorRelease();
  }
  KORSiMuActor* animation = new KORSiMuActor("Animation");
  KORSiMuActor* player = new KORSiMuActor("Player");
  KORSiMuActor* recorder = new KORSiMuActor("StoryBoardRecorder");
  KORSiMuActor* jogPanel = new KORSiMuActor("JogPanel");
  KORSiMuActor* manipulation = new KORSiMuActor("ManipController");
};

std::vector<std::string> Log(const KORSiMuActor* iSender, const Actors& iActors, const KORSiMuActor* iManipulation)
{
  std::vector<std::string> lines;
  for (const KORSiMuActor::Connection& c : iSender->GetConnections())
  {
    const char* receiver = c.receiver == iManipulation ? "manipulation"
                           : c.receiver == iActors.animation ? "animation"
                           : c.receiver == iActors.recorder  ? "recorder"
                           : c.receiver == iActors.jogPanel  ? "jog panel"
                                                             : "other";
    lines.push_back(c.notification + " -> " + receiver + " " + c.method);
  }
  return lines;
}
} // namespace

// The player's array already holds a manipulation actor: it is taken (one more reference), the array
// and count stay, and the actors are connected as the player expects; the end gives the reference back.
TEST(KORISiShuttle_SiMuSimulate, BindsThePlayersManipulationActor)
{
  Actors actors;
  KORSiMuActor* array[2] = {actors.player, actors.manipulation};
  KORSiMuActor** ioActors = array;
  int count = 2;
  auto* hooks = new KORISiShuttle_SiMuSimulate();
  EXPECT_EQ(S_OK, hooks->InitSimulation(actors.animation, actors.player, actors.recorder, actors.jogPanel, ioActors, count));
  EXPECT_EQ(array, ioActors);
  EXPECT_EQ(2, count);
  EXPECT_EQ(actors.manipulation, hooks->GetManipulationActor());
  EXPECT_EQ(2, actors.manipulation->GetReferenceCount());
  EXPECT_EQ((std::vector<std::string>{"Manipulation -> animation KORSiMuAnimation98::cb_FlushBuffer",
                                      "Discont -> recorder KORSiMuStoryBoardRecorder::cb_SetDiscont",
                                      "AutoInsert -> jog panel KORSiMuJogPanel98::cb_Insert"}),
            Log(actors.manipulation, actors, actors.manipulation));
  EXPECT_EQ((std::vector<std::string>{"Stop -> manipulation KORSiMuManipCActor::cb_Undo",
                                      "AnimationDone -> manipulation KORSiMuManipCActor::cb_AnimDone"}),
            Log(actors.animation, actors, actors.manipulation));
  EXPECT_EQ((std::vector<std::string>{"Play -> manipulation KORSiMuManipCActor::cb_Activate"}),
            Log(actors.player, actors, actors.manipulation));
  EXPECT_EQ(S_OK, hooks->EndSimulation());
  EXPECT_EQ(1, actors.manipulation->GetReferenceCount());
  EXPECT_EQ(nullptr, hooks->GetManipulationActor());
  hooks->Release();
}

// Without one, the manipulation controller's actor is made and appended; missing actors leave their
// connections out.
TEST(KORISiShuttle_SiMuSimulate, AddsAManipulationActorWhenThePlayerHasNone)
{
  Actors actors;
  KORSiMuActor** ioActors = nullptr;
  int count = 0;
  auto* hooks = new KORISiShuttle_SiMuSimulate();
  hooks->InitSimulation(nullptr, actors.player, nullptr, nullptr, ioActors, count);
  ASSERT_EQ(1, count);
  ASSERT_NE(nullptr, ioActors);
  KORSiMuActor* made = ioActors[0];
  EXPECT_STREQ("ManipController", made->GetType());
  EXPECT_EQ(made, hooks->GetManipulationActor());
  EXPECT_TRUE(made->GetConnections().empty());
  EXPECT_EQ(1u, actors.player->GetConnections().size());
  hooks->EndSimulation();
  // What is left is the array's reference.
  EXPECT_EQ(1, made->GetReferenceCount());
  made->ActorRelease();
  delete[] ioActors;

  auto* data = new KORSiMuTableLaw();
  data->AddRef();
  hooks->SetSimulationData(data);
  data->AddRef();
  hooks->SetSimulationData(data);
  EXPECT_EQ(2u, data->GetOwnCount());
  EXPECT_EQ(data, hooks->GetSimulationData());
  hooks->Release();
  EXPECT_EQ(1u, data->GetOwnCount());
  data->Release();
}

#include "KORFeature.h"
#include "KORFeatureDocument.h"
#include "KORIMovable.h"
#include "KORISiList.h"
#include "KORISiMuSimulate.h"
#include "KORISiShuttle.h"
#include "KORISiShuttleFactory.h"
#include "KORListValKORBaseUnknown_var.h"
#include "KORSiFiContShuttle.h"
#include "KORSiFiShuttle_SiDrivableObject.h"
#include "KORSiLaList_SiList.h"
#include "KORSiMuManipController.h"
#include "KORSiMuProduct.h"
#include "KORSiMuSphere.h"

namespace
{
// A document with a shuttle of three products, tilted and off the origin.
struct ShuttleDocument
{
  ShuttleDocument()
  {
    KORISiList* list = KORSiLaList_SiList::CreateList(document, KORUnicodeString("Products"), 1);
    for (int i = 0; i < 3; ++i)
    {
      const KORMathTransformation place = KORMathTransformation(KORMathVector(1.0 + i, -2.0, 0.5 * i)) *
                                          KORMathTransformation(0.3 * i, KORMathLine(KORMathPoint(), KORMathVector(1, 1, 2)));
      KORFeature* product = KORSiMuProduct::Create(document, "P", place, KORSiMuSphere{KORMathPoint(0, 0, 0), 0.5 + i},
                                                   nullptr, 1);
      products.push_back(product);
      list->AddObject(product, -1, 0);
    }
    KORISiShuttleFactory* factory = KORSiFiContShuttle::GetFactory(document);
    shuttle = factory ? factory->NewShuttle(KORUnicodeString("Shuttle"), list) : nullptr;
    if (factory)
      factory->Release();
    list->Release();
  }
  ~ShuttleDocument()
  {
    if (shuttle)
      shuttle->Release();
    document->Release();
  }
  KORMathTransformation Place(int iProduct) const
  {
    KORMathTransformation place;
    KORIMovable_var movable{KORBaseUnknown_var(products[static_cast<size_t>(iProduct)])};
    if (movable)
      movable->GetPosition(place, nullptr);
    return place;
  }
  KORFeatureDocument* document = new KORFeatureDocument();
  std::vector<KORFeature*> products;
  KORISiShuttle* shuttle = nullptr;
};
} // namespace

// A run on a shuttle: the controller drives it while the run lasts, its objects are listed, and the
// end puts back what a state value moved.
TEST(KORISiShuttle_SiMuSimulate, EndOfRunPutsTheShuttleBack)
{
  ShuttleDocument doc;
  ASSERT_NE(nullptr, doc.shuttle);
  KORISiMuSimulate_var simulate{KORBaseUnknown_var(doc.shuttle)};
  ASSERT_TRUE(simulate);
  std::unique_ptr<KORListValKORBaseUnknown_var> drivables(simulate->GetDrivableObjects());
  ASSERT_EQ(1, drivables->Size());
  KORIASiSiDrivableObject_var asDrivable{(*drivables)[1]};
  ASSERT_TRUE(asDrivable);
  EXPECT_EQ(doc.shuttle->GetImpl(), asDrivable->GetImpl());
  // Products are not driven by a state value of their own: one null element each.
  std::unique_ptr<KORListValKORBaseUnknown_var> productDrivables(simulate->GetProductDrivableObjects());
  ASSERT_EQ(3, productDrivables->Size());
  for (int i = 1; i <= 3; ++i)
    EXPECT_FALSE((*productDrivables)[i]);

  KORSiMuActor** actors = nullptr;
  int count = 0;
  simulate->InitSimulation(nullptr, nullptr, nullptr, nullptr, actors, count);
  EXPECT_NE(nullptr, KORSiMuManipController::GetManipController(doc.shuttle));

  KORSiFiShuttle_SiDrivableObject* drivable = KORSiFiShuttle_SiDrivableObject::Of(doc.shuttle);
  ASSERT_NE(nullptr, drivable);
  KORMathTransformation anchor;
  doc.shuttle->GetAnchor(anchor, 0);
  const KORMathTransformation places[3] = {doc.Place(0), doc.Place(1), doc.Place(2)};
  // A state value moves the shuttle by a quarter turn about a tilted axis; a final move writes it.
  const KORMathTransformation turn(1.5707963267948966, KORMathLine(KORMathPoint(1, 2, 3), KORMathVector(1, 1, 2)));
  double state[24];
  (turn * anchor).GetCoef(state);
  (turn * anchor).GetCoef(state + 12);
  EXPECT_EQ(S_OK, asDrivable->SetStateValue(1, state, 24));
  drivable->Drive(turn * anchor, 1, 2);
  KORMathTransformation moved;
  doc.shuttle->GetAnchor(moved, 0);
  double a[12], b[12];
  (turn * anchor).GetCoef(a);
  moved.GetCoef(b);
  for (int i = 0; i < 12; ++i)
    ASSERT_NEAR(a[i], b[i], 1e-12);

  simulate->EndSimulation();
  EXPECT_EQ(nullptr, KORSiMuManipController::GetManipController(doc.shuttle));
  KORMathTransformation restored;
  doc.shuttle->GetAnchor(restored, 0);
  anchor.GetCoef(a);
  restored.GetCoef(b);
  for (int i = 0; i < 12; ++i)
    EXPECT_NEAR(a[i], b[i], 1e-12);
  for (int p = 0; p < 3; ++p)
  {
    places[p].GetCoef(a);
    doc.Place(p).GetCoef(b);
    for (int i = 0; i < 12; ++i)
      EXPECT_NEAR(a[i], b[i], 1e-12) << "product " << p;
  }
  for (int i = 0; i < count; ++i)
    actors[i]->ActorRelease();
  delete[] actors;
}
