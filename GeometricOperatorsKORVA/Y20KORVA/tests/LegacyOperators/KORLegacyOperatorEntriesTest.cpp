#include "KORCartesianPoint.h"
#include "KORCornerPCrvPCrvMk1.h"
#include "KORCurve.h"
#include "KORDistanceMinCrvCrvKORVA.h"
#include "KORDistanceMinCrvSurKORVA.h"
#include "KORDistanceMinPtCrvKORVA.h"
#include "KORDistanceMinPtSurKORVA.h"
#include "KORDynCreateOperators.h"
#include "KORExtractSameTangentKORVA.h"
#include "KORLegacyOperatorTestSupport.h"
#include "KORMathDirection.h"
#include "KORPoint.h"
#include "KORSurface.h"
#include "KORTOVOutput.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>

using namespace KORLegacyOperatorTest;

namespace
{
// What the modeler's error output receives while it lives: the binding's messages.
class CapturedBindingOutput
{
public:
  CapturedBindingOutput() : _previous(KORTOVOutput::_std_err.SetStream(&_text)) {}
  ~CapturedBindingOutput() { KORTOVOutput::_std_err.SetStream(_previous); }
  CapturedBindingOutput(const CapturedBindingOutput&) = delete;
  CapturedBindingOutput& operator=(const CapturedBindingOutput&) = delete;
  std::string Text() const { return _text.str(); }

private:
  std::ostringstream _text;
  std::ostream* _previous;
};

// Legacy inputs of every kind the six entries take.
struct EntryInputs
{
  explicit EntryInputs(LegacyScene& ioScene)
    : point(ioScene.builder.Point({1.0, 2.0, 3.0}), "KORCartesianPoint"),
      curve(ioScene.builder.Line({0.0, 0.0, 0.0}, {0.6, 0.0, 0.8}, -5.0, 5.0), "KORLine"),
      surface(ioScene.builder.Plane({0.0, 0.0, -1.0}, {1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}), "KORPlane")
  {
  }
  Served<KORPoint> point;
  Served<KORCurve> curve;
  Served<KORSurface> surface;
  KORMathDirection direction{0.0, 0.0, 1.0};
  double radius = 0.5;
};
} // namespace

// Through a factory of a legacy container the creation functions load the legacy library and make its
// operator of each kind, with no binding message.
TEST(KORLegacyOperatorEntriesTest, LegacyContainersMakeEachLegacyOperator)
{
  for (const char* lateType : {"KORGEO3D", "KORSOLCR"})
  {
    SCOPED_TRACE(lateType);
    LegacyScene scene(lateType);
    EntryInputs in(scene);
    KORGeoFactory* factory = scene.Factory();
    struct Case
    {
      const char* name;
      std::function<KORTOVOperator*()> make;
      std::function<bool(KORTOVOperator*)> isLegacy;
    };
    const Case cases[] = {
      {"point/curve", [&] { return KORDynCreateDistanceMin(factory, in.point.it, in.curve.it); },
       [](KORTOVOperator* o) { return dynamic_cast<KORDistanceMinPtCrvKORVA*>(o) != nullptr; }},
      {"point/surface", [&] { return KORDynCreateDistanceMin(factory, in.point.it, in.surface.it, 0); },
       [](KORTOVOperator* o) { return dynamic_cast<KORDistanceMinPtSurKORVA*>(o) != nullptr; }},
      {"curve/curve", [&] { return KORDynCreateDistanceMin(factory, in.curve.it, in.curve.it); },
       [](KORTOVOperator* o) { return dynamic_cast<KORDistanceMinCrvCrvKORVA*>(o) != nullptr; }},
      {"curve/surface", [&] { return KORDynCreateDistanceMin(factory, in.curve.it, in.surface.it); },
       [](KORTOVOperator* o) { return dynamic_cast<KORDistanceMinCrvSurKORVA*>(o) != nullptr; }},
      {"same tangent", [&] { return KORDynCreateExtractSameTangent(factory, in.curve.it, in.direction); },
       [](KORTOVOperator* o) { return dynamic_cast<KORExtractSameTangentKORVA*>(o) != nullptr; }},
      {"corner", [&] { return KORDynCreateCornerPCrvPCrv(factory, nullptr, nullptr, nullptr, in.radius); },
       [](KORTOVOperator* o) { return dynamic_cast<KORCornerPCrvPCrvMk1*>(o) != nullptr; }},
    };
    for (const Case& item : cases)
    {
      SCOPED_TRACE(item.name);
      CapturedBindingOutput err;
      std::unique_ptr<KORTOVOperator> made(item.make());
      ASSERT_NE(made, nullptr);
      EXPECT_TRUE(item.isLegacy(made.get()));
      EXPECT_EQ(err.Text(), "");
    }
  }
}

// A legacy model container of another late type leaves the choice to the first geometric argument of
// the distances: legacy geometry makes the legacy operator, which then runs on the kernel; anything
// else, and the operators without that rule, bind nothing.
TEST(KORLegacyOperatorEntriesTest, OtherContainersChooseByTheFirstArgument)
{
  LegacyScene scene("KOR_1001_1");
  EntryInputs in(scene);
  KORGeoFactory* factory = scene.Factory();
  {
    CapturedBindingOutput err;
    std::unique_ptr<KORDistanceMinPtCrv> distance(KORDynCreateDistanceMin(factory, in.point.it, in.curve.it));
    ASSERT_NE(distance, nullptr);
    const int foot = scene.builder.Point({0.0, 0.0, 0.0});
    scene.model.Script("gsoipp", {0, {GetKORVAJele(in.point.it), foot}, {3.75}});
    distance->Run();
    EXPECT_DOUBLE_EQ(distance->GetDistance(), 3.75);
    std::unique_ptr<KORDistanceMinCrvCrv> curves(KORDynCreateDistanceMin(factory, in.curve.it, in.curve.it));
    EXPECT_NE(curves, nullptr);
    EXPECT_EQ(err.Text(), "");
  }
  KORPoint* modelerPoint = scene.Root()->CreateCartesianPoint(1.0, 2.0, 3.0);
  CapturedBindingOutput err;
  EXPECT_EQ(KORDynCreateDistanceMin(factory, modelerPoint, in.curve.it), nullptr);
  EXPECT_EQ(KORDynCreateExtractSameTangent(factory, in.curve.it, in.direction), nullptr);
  EXPECT_EQ(err.Text(), "** GeoOperator Dynamic Binding ERROR : unknown binding \n"
                        "** GeoOperator Dynamic Binding ERROR : unknown binding \n");
}
