#include "KORCrvEvalCommand.h"
#include "KORCrvEvalLocal.h"
#include "KORCrvEvalResult.h"
#include "KORGeometricObjectsInputError.h"
#include "KORMathGridOfPoints.h"
#include "KORMathGridOfVectors.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPoints.h"
#include "KORMathSetOfVectors.h"
#include "KORMathVector.h"
#include "KORSurEvalCommand.h"
#include "KORSurEvalLocal.h"
#include "KORSurEvalResult.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{
// Runs iCall and checks that it raises input error 0x2000d for (iOperation, iRecord), reported from
// the record's own source.
void ExpectNotOrdered(const std::function<void()>& iCall, const char* iOperation, const char* iRecord)
{
  SCOPED_TRACE(iOperation);
  try
  {
    iCall();
    ADD_FAILURE() << "not raised";
  }
  catch (KORGeometricObjectsInputError& error)
  {
    EXPECT_EQ(error.GetId(), 0x2000du);
    EXPECT_STREQ(error.GetStringParameter(1), iOperation);
    EXPECT_STREQ(error.GetStringParameter(2), iRecord);
    EXPECT_EQ(std::string(error.GetFile()), std::string("GeometricObjects\\GeometricImpl.m\\src\\") + iRecord);
    EXPECT_GT(error.GetLine(), 0);
    EXPECT_EQ(error.GetNLSDiagnostic(), std::string("The ") + iOperation + " must be inside the infinite box.");
  }
}
} // namespace

TEST(KORCrvEvalCommand, MasksAndConstants)
{
  EXPECT_EQ(KORCrvEvalCommand().GetMask(), 1);
  EXPECT_EQ(KORCrvEvalCommand(0x1F).GetMask(), 15);
  EXPECT_EQ(KORCrvEvalCommand(0x30).GetMask(), 0);

  const long constants[] = {KORCrvEvalCommand::EvalPoint.GetMask(),
                            KORCrvEvalCommand::EvalFirstDerivative.GetMask(),
                            KORCrvEvalCommand::EvalSecondDerivative.GetMask(),
                            KORCrvEvalCommand::EvalThirdDerivative.GetMask(),
                            KORCrvEvalCommand::EvalUpToFirstDerivative.GetMask(),
                            KORCrvEvalCommand::EvalUpToSecondDerivative.GetMask(),
                            KORCrvEvalCommand::EvalUpToThirdDerivative.GetMask()};
  const long expected[] = {1, 2, 4, 8, 3, 7, 15};
  for (int i = 0; i < 7; ++i)
    EXPECT_EQ(constants[i], expected[i]) << i;

  KORCrvEvalCommand command;
  command.Reset();
  EXPECT_EQ(command.IsSetToEvalPoint(), 0);
  command.OrderEvalSecondDeriv();
  command.OrderEval(KORCrvEvalCommand::ThirdDeriv);
  EXPECT_EQ(command.GetMask(), 12);
  EXPECT_EQ(command.IsSetToEvalSecondDeriv(), 1);
  EXPECT_EQ(command.IsSetToEvalThirdDeriv(), 1);
  EXPECT_EQ(command.IsSetToEvalFirstDeriv(), 0);
  EXPECT_EQ(command.IsSetToEval(KORCrvEvalCommand::Point), 0);
  command.OrderEvalPoint();
  command.OrderEvalFirstDeriv();
  EXPECT_EQ(command.GetMask(), 15);
}

TEST(KORSurEvalCommand, CurveBitsMapToSurfaceFlags)
{
  EXPECT_EQ(KORSurEvalCommand().GetMask(), 1);
  EXPECT_EQ(KORSurEvalCommand(15).GetMask(), 27);
  EXPECT_EQ(KORSurEvalCommand(4).GetMask(), 8);
  EXPECT_EQ(KORSurEvalCommand(8).GetMask(), 16);
  EXPECT_EQ(KORSurEvalCommand(0xF0).GetMask(), 0);

  KORSurEvalCommand command(2);
  EXPECT_EQ(command.IsSetToEval(KORSurEvalCommand::FirstDerivU), 1);
  EXPECT_EQ(command.IsSetToEval(KORSurEvalCommand::FirstDerivV), 1);
  EXPECT_EQ(command.IsSetToEvalNormal(), 0);
  command.OrderEval(KORSurEvalCommand::SecondDerivUV);
  command.OrderEvalNormal();
  EXPECT_EQ(command.GetMask(), 2 + 4 + 8);
  EXPECT_EQ(command.IsSetToEval(KORSurEvalCommand::SecondDerivV2), 1);
  EXPECT_EQ(command.IsSetToEval(KORSurEvalCommand::ThirdDerivU2V), 0);
  command.OrderEvalThirdDeriv();
  EXPECT_EQ(command.IsSetToEval(KORSurEvalCommand::ThirdDerivV3), 1);
}

TEST(KORCrvEvalLocal, GuardsFollowTheCommand)
{
  KORCrvEvalLocal empty;
  KORMathPoint point;
  KORMathVector vector;
  ExpectNotOrdered([&] { empty.GetPoint(point); }, "GetPoint", "KORCrvEvalLocal");

  KORCrvEvalLocal local(KORCrvEvalCommand::EvalUpToFirstDerivative);
  local.SetPoint(KORMathPoint(1., 2., 3.));
  local.SetFirstDeriv(KORMathVector(4., 5., 6.));
  local.GetPoint(point);
  local.GetFirstDeriv(vector);
  EXPECT_EQ(point, KORMathPoint(1., 2., 3.));
  EXPECT_EQ(vector.GetZ(), 6.);
  ExpectNotOrdered([&] { local.SetSecondDeriv(vector); }, "EvalSecondDeriv", "KORCrvEvalLocal");
  ExpectNotOrdered([&] { local.SetThirdDeriv(vector); }, "EvalThirdDeriv", "KORCrvEvalLocal");
  ExpectNotOrdered([&] { local.GetSecondDeriv(vector); }, "GetSecondDeriv", "KORCrvEvalLocal");
  ExpectNotOrdered([&] { local.GetThirdDeriv(vector); }, "GetThirdDeriv", "KORCrvEvalLocal");

  // Unguarded triples, stored in result order.
  local.SetValue(KORCrvEvalCommand::ThirdDeriv, 7., 8., 9.);
  const double second[3] = {-1., -2., -3.};
  local.SetValue(KORCrvEvalCommand::SecondDeriv, second);
  const double expected[12] = {1., 2., 3., 4., 5., 6., -1., -2., -3., 7., 8., 9.};
  for (int i = 0; i < 12; ++i)
    EXPECT_EQ(local.GetValues()[i], expected[i]) << i;
  EXPECT_EQ(local.GetValue(KORCrvEvalCommand::ThirdDeriv)[1], 8.);

  // A new command opens the stored values without touching them; copies carry both.
  local.SetCommand(KORCrvEvalCommand::EvalThirdDerivative);
  const KORCrvEvalLocal copy = local;
  copy.GetThirdDeriv(vector);
  EXPECT_EQ(vector, KORMathVector(7., 8., 9.));
  ExpectNotOrdered([&] { copy.GetPoint(point); }, "GetPoint", "KORCrvEvalLocal");
  ExpectNotOrdered([&] { local.SetPoint(point); }, "EvalPoint", "KORCrvEvalLocal");
  ExpectNotOrdered([&] { KORCrvEvalLocal().SetFirstDeriv(vector); }, "EvalFirstDeriv", "KORCrvEvalLocal");
}

TEST(KORSurEvalLocal, EachResultGuardedByItsFlagAndName)
{
  using Setter = void (KORSurEvalLocal::*)(const KORMathVector&);
  using Getter = void (KORSurEvalLocal::*)(KORMathVector&) const;
  struct Case
  {
    KORSurEvalCommand::Evaluations evaluation;
    Setter set;
    Getter get;
    const char* setName;
    const char* getName;
  };
  const Case cases[] = {
    {KORSurEvalCommand::FirstDerivU, &KORSurEvalLocal::SetFirstDerivU, &KORSurEvalLocal::GetFirstDerivU,
     "EvalFirstDerivU", "GetFirstDerivU"},
    {KORSurEvalCommand::FirstDerivV, &KORSurEvalLocal::SetFirstDerivV, &KORSurEvalLocal::GetFirstDerivV,
     "SetFirstDerivV", "GetFirstDerivV"},
    {KORSurEvalCommand::Normal, &KORSurEvalLocal::SetNormal, &KORSurEvalLocal::GetNormal, "EvalNormal", "GetNormal"},
    {KORSurEvalCommand::SecondDerivU2, &KORSurEvalLocal::SetSecondDerivU2, &KORSurEvalLocal::GetSecondDerivU2,
     "SetSecondDerivU2", "GetSecondDerivU2"},
    {KORSurEvalCommand::SecondDerivUV, &KORSurEvalLocal::SetSecondDerivUV, &KORSurEvalLocal::GetSecondDerivUV,
     "SetSecondDerivUV", "GetSecondDerivUV"},
    {KORSurEvalCommand::SecondDerivV2, &KORSurEvalLocal::SetSecondDerivV2, &KORSurEvalLocal::GetSecondDerivV2,
     "SetSecondDerivV2", "GetSecondDerivV2"},
    {KORSurEvalCommand::ThirdDerivU3, &KORSurEvalLocal::SetThirdDerivU3, &KORSurEvalLocal::GetThirdDerivU3,
     "SetThirdDerivU3", "GetThirdDerivU3"},
    {KORSurEvalCommand::ThirdDerivU2V, &KORSurEvalLocal::SetThirdDerivU2V, &KORSurEvalLocal::GetThirdDerivU2V,
     "SetThirdDerivU2V", "GetThirdDerivU2V"},
    {KORSurEvalCommand::ThirdDerivUV2, &KORSurEvalLocal::SetThirdDerivUV2, &KORSurEvalLocal::GetThirdDerivUV2,
     "SetThirdDerivUV2", "GetThirdDerivUV2"},
    {KORSurEvalCommand::ThirdDerivV3, &KORSurEvalLocal::SetThirdDerivV3, &KORSurEvalLocal::GetThirdDerivV3,
     "SetThirdDerivV3", "GetThirdDerivV3"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.getName);
    KORSurEvalCommand ordered;
    ordered.Reset();
    ordered.OrderEval(c.evaluation);
    KORSurEvalLocal local(ordered);
    const KORMathVector written(c.evaluation, 0.5, -c.evaluation);
    (local.*c.set)(written);
    KORMathVector read;
    (local.*c.get)(read);
    EXPECT_EQ(read, written);
    EXPECT_EQ(local.GetValue(c.evaluation)[0], c.evaluation);

    // Every other result ordered: the guard looks at this result's flag only.
    KORSurEvalCommand others;
    others.Reset();
    for (int e = 0; e < KORSurEvalCommand::NumberOfEvaluations; ++e)
    {
      const auto evaluation = static_cast<KORSurEvalCommand::Evaluations>(e);
      if (KORSurEvalCommand::FlagOf(evaluation) != KORSurEvalCommand::FlagOf(c.evaluation))
        others.OrderEval(evaluation);
    }
    KORSurEvalLocal refusing(others);
    ExpectNotOrdered([&] { (refusing.*c.set)(written); }, c.setName, "KORSurEvalLocal");
    ExpectNotOrdered([&] { (refusing.*c.get)(read); }, c.getName, "KORSurEvalLocal");
  }

  KORSurEvalLocal pointOnly(KORSurEvalCommand(1));
  pointOnly.SetPoint(KORMathPoint(1., 2., 3.));
  KORMathPoint point;
  pointOnly.GetPoint(point);
  EXPECT_EQ(point, KORMathPoint(1., 2., 3.));
  ExpectNotOrdered([] { KORSurEvalLocal().SetPoint(KORMathPoint()); }, "EvalPoint", "KORSurEvalLocal");
  KORMathPoint unread;
  ExpectNotOrdered([&] { KORSurEvalLocal().GetPoint(unread); }, "GetPoint", "KORSurEvalLocal");

  // Mask 2 opens both first derivatives and nothing of the second order.
  KORSurEvalLocal first(KORSurEvalCommand(2));
  first.SetFirstDerivV(KORMathVector(0., 1., 0.));
  ExpectNotOrdered([&] { first.SetSecondDerivUV(KORMathVector()); }, "SetSecondDerivUV", "KORSurEvalLocal");
  const double normal[3] = {0., 0., 1.};
  first.SetValue(KORSurEvalCommand::Normal, normal);
  EXPECT_EQ(first.GetValues()[3 * KORSurEvalCommand::Normal + 2], 1.);
}

TEST(KORCrvEvalResult, SetsFollowCommandCountAndCompress)
{
  KORCrvEvalResult result;
  ExpectNotOrdered([&] { result.GetPoints(); }, "GetPoints", "KORCrvEvalResult");

  result.SetNumberOfPoints(10);
  result.SetCommand(KORCrvEvalCommand::EvalUpToSecondDerivative);
  EXPECT_EQ(result.GetPoints().GetNumberOfPoints(), 10);
  EXPECT_EQ(result.GetFirstDeriv().GetNumberOfVectors(), 10);
  EXPECT_EQ(result.GetSecondDeriv().GetNumberOfVectors(), 10);
  ExpectNotOrdered([&] { result.GetThirdDeriv(); }, "GetThirdDeriv", "KORCrvEvalResult");
  result.GetFirstDeriv().SetVector(KORMathVector(1., 2., 3.), 9);

  // Lowering the command keeps the sets but closes them, also to resizing.
  result.SetCommand(KORCrvEvalCommand::EvalPoint);
  ExpectNotOrdered([&] { result.GetFirstDeriv(); }, "GetFirstDeriv", "KORCrvEvalResult");
  ExpectNotOrdered([&] { result.GetSecondDeriv(); }, "GetSecondDeriv", "KORCrvEvalResult");
  result.SetNumberOfPoints(12);
  EXPECT_EQ(result.GetPoints().GetNumberOfPoints(), 12);
  result.SetCommand(KORCrvEvalCommand::EvalUpToFirstDerivative);
  EXPECT_EQ(result.GetFirstDeriv().GetNumberOfVectors(), 10);
  EXPECT_EQ(result.GetFirstDeriv().GetVector(9), KORMathVector(1., 2., 3.));

  // Compress frees what is not ordered: the second derivatives come back new, at the current count.
  result.SetCommand(KORCrvEvalCommand::EvalPoint);
  result.Compress();
  result.SetCommand(KORCrvEvalCommand::EvalUpToSecondDerivative);
  EXPECT_EQ(result.GetFirstDeriv().GetNumberOfVectors(), 12);
  EXPECT_EQ(result.GetFirstDeriv().GetVector(9), KORMathVector());
  EXPECT_EQ(result.GetSecondDeriv().GetNumberOfVectors(), 12);
}

TEST(KORSurEvalResult, GridsAndLocalResults)
{
  KORSurEvalResult result;
  using Getter = void (*)(KORSurEvalResult&);
  const std::pair<Getter, const char*> getters[] = {
    {[](KORSurEvalResult& r) { r.GetPoints(); }, "GetPoints"},
    {[](KORSurEvalResult& r) { r.GetFirstDerivU(); }, "GetFirstDerivU"},
    {[](KORSurEvalResult& r) { r.GetFirstDerivV(); }, "GetFirstDerivV"},
    {[](KORSurEvalResult& r) { r.GetNormals(); }, "GetNormals"},
    {[](KORSurEvalResult& r) { r.GetSecondDerivU2(); }, "GetSecondDerivU2"},
    {[](KORSurEvalResult& r) { r.GetSecondDerivUV(); }, "GetSecondDerivUV"},
    {[](KORSurEvalResult& r) { r.GetSecondDerivV2(); }, "GetSecondDerivV2"},
    {[](KORSurEvalResult& r) { r.GetThirdDerivU3(); }, "GetThirdDerivU3"},
    {[](KORSurEvalResult& r) { r.GetThirdDerivU2V(); }, "GetThirdDerivU2V"},
    {[](KORSurEvalResult& r) { r.GetThirdDerivUV2(); }, "GetThirdDerivUV2"},
    {[](KORSurEvalResult& r) { r.GetThirdDerivV3(); }, "GetThirdDerivV3"},
  };
  for (const auto& [getter, name] : getters)
    ExpectNotOrdered([&, &getter = getter] { getter(result); }, name, "KORSurEvalResult");

  KORSurEvalCommand command(3);
  command.OrderEvalNormal();
  result.SetCommand(command);
  result.SetNumberOfPoints(2, 3);
  EXPECT_EQ(result.GetPoints().GetNumberOfRows(), 2);
  EXPECT_EQ(result.GetNormals().GetNumberOfColumns(), 3);
  ExpectNotOrdered([&] { result.GetSecondDerivUV(); }, "GetSecondDerivUV", "KORSurEvalResult");

  // The local record's own command is not consulted, and results the grid lacks are not copied.
  KORSurEvalLocal local;
  for (int e = 0; e < KORSurEvalCommand::NumberOfEvaluations; ++e)
  {
    const double xyz[3] = {double(e), 10. + e, 20. + e};
    local.SetValue(static_cast<KORSurEvalCommand::Evaluations>(e), xyz);
  }
  result.SetLocalResult(1, 2, local);
  EXPECT_EQ(result.GetPoints().GetPoint(1, 2), KORMathPoint(0., 10., 20.));
  EXPECT_EQ(result.GetFirstDerivV().GetVector(1, 2), KORMathVector(2., 12., 22.));
  EXPECT_EQ(result.GetNormals().GetVector(1, 2), KORMathVector(3., 13., 23.));
  EXPECT_EQ(result.GetFirstDerivU().GetVector(0, 0), KORMathVector());

  KORSurEvalLocal read;
  result.GetLocalResult(1, 2, read);
  KORMathVector normal;
  read.GetNormal(normal);
  EXPECT_EQ(normal, KORMathVector(3., 13., 23.));
  KORMathVector derivative;
  read.GetFirstDerivU(derivative);
  EXPECT_EQ(derivative, KORMathVector(1., 11., 21.));
  ExpectNotOrdered([&] { read.GetSecondDerivU2(derivative); }, "GetSecondDerivU2", "KORSurEvalLocal");
  EXPECT_EQ(read.GetValue(KORSurEvalCommand::SecondDerivU2)[0], 0.);

  // Normals dropped from the command go at Compress and come back empty.
  result.SetCommand(KORSurEvalCommand(3));
  result.Compress();
  result.SetCommand(command);
  EXPECT_EQ(result.GetNormals().GetNumberOfRows(), 0);
  EXPECT_EQ(result.GetPoints().GetPoint(1, 2), KORMathPoint(0., 10., 20.));
}
