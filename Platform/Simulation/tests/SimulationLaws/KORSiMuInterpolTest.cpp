#include "KORIASiSiLaw.h"
#include "KORMathLine.h"
#include "KORMathPoint.h"
#include "KORMathTransformation.h"
#include "KORMathVector.h"
#include "KORSiMuInterpol.h"
#include "KORSiMuStateValue.h"
#include "KORSiMuTableLaw.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>

namespace
{
using Frame = std::array<double, 12>;

// The rotation by iAngle about a line through iPoint along iDirection, followed by a translation.
Frame Turn(double iAngle, const KORMathPoint& iPoint, const KORMathVector& iDirection,
           const KORMathVector& iShift = KORMathVector(0, 0, 0))
{
  const KORMathTransformation turn = KORMathTransformation(iShift) * KORMathTransformation(iAngle, KORMathLine(iPoint, iDirection));
  Frame frame{};
  turn.GetCoef(frame.data());
  return frame;
}

void ExpectFrame(const Frame& iExpected, const Frame& iActual, double iTolerance)
{
  for (int i = 0; i < 12; ++i)
    EXPECT_NEAR(iExpected[i], iActual[i], iTolerance) << "coefficient " << i;
}

Frame Interpolate(const Frame& iFrom, const Frame& iTo, double iT)
{
  Frame frame{};
  KORSiMuInterpol(iFrom.data(), iTo.data(), iT, frame.data());
  return frame;
}
} // namespace

// Two turns about one tilted axis through the origin: every frame between them is the turn by the
// interpolated angle, whichever arc (below half a turn) and whichever axis; origins move linearly.
TEST(KORSiMuInterpol, TurnsAtConstantSpeedAboutTheCommonAxis)
{
  const KORMathPoint origin(0, 0, 0);
  const std::array<KORMathVector, 3> axes{KORMathVector(1, 1, 2), KORMathVector(0, 0, 1), KORMathVector(-3, 0.5, 0.2)};
  const std::array<std::array<double, 2>, 4> arcs{{{0.1, 1.6}, {-2.0, 1.0}, {3.0, 2.9}, {-0.7, -3.5}}};
  for (const KORMathVector& axis : axes)
    for (const auto& arc : arcs)
    {
      Frame from = Turn(arc[0], origin, axis), to = Turn(arc[1], origin, axis);
      from[9] = 1, from[10] = 2, from[11] = 3;
      to[9] = -4, to[10] = 0.5, to[11] = 7;
      for (int k = 0; k <= 16; ++k)
      {
        const double t = k / 16.0;
        Frame expected = Turn(arc[0] + t * (arc[1] - arc[0]), origin, axis);
        for (int i = 9; i < 12; ++i)
          expected[i] = (1 - t) * from[i] + t * to[i];
        ExpectFrame(expected, Interpolate(from, to, t), 1e-12);
      }
    }
}

TEST(KORSiMuInterpol, HalfwayOfAQuarterTurnIsAnEighthTurn)
{
  const KORMathVector axis(0, 0, 1);
  const Frame half = Interpolate(Turn(0, KORMathPoint(), axis), Turn(std::numbers::pi / 2, KORMathPoint(), axis), 0.5);
  const double c = std::sqrt(0.5);
  ExpectFrame({c, c, 0, -c, c, 0, 0, 0, 1, 0, 0, 0}, half, 1e-15);
}

// A turn of 270 degrees is reached the short way, by -90 degrees; 170 to -170 degrees passes 180.
TEST(KORSiMuInterpol, TakesTheShorterArc)
{
  const KORMathVector axis(1, 1, 2);
  const KORMathPoint origin;
  const double pi = std::numbers::pi;
  ExpectFrame(Turn(-pi / 4, origin, axis), Interpolate(Turn(0, origin, axis), Turn(1.5 * pi, origin, axis), 0.5), 1e-12);
  const double d = 170.0 * pi / 180.0;
  ExpectFrame(Turn(pi, origin, axis), Interpolate(Turn(d, origin, axis), Turn(-d, origin, axis), 0.5), 1e-12);
}

TEST(KORSiMuInterpol, NullArraysWriteNothing)
{
  const Frame identity = Turn(0, KORMathPoint(), KORMathVector(0, 0, 1));
  Frame out{};
  out.fill(7.0);
  KORSiMuInterpol(nullptr, identity.data(), 0.5, out.data());
  KORSiMuInterpol(identity.data(), nullptr, 0.5, out.data());
  for (double value : out)
    EXPECT_EQ(7.0, value);
  KORSiMuInterpol(identity.data(), identity.data(), 0.5, nullptr);
}

namespace
{
std::array<double, 24> State(const Frame& iAnchor, const Frame& iAxis)
{
  std::array<double, 24> state{};
  std::copy(iAnchor.begin(), iAnchor.end(), state.begin());
  std::copy(iAxis.begin(), iAxis.end(), state.begin() + 12);
  return state;
}
} // namespace

// Rows at 0, 2 and 3 (added out of order): between rows both frames are interpolated, at a row and
// beyond the ends the row holds; the next parameter walks the rows and stays at the last.
TEST(KORSiMuTableLaw, InterpolatesBothFramesBetweenRows)
{
  const KORMathPoint p(1, 2, 3);
  const KORMathVector d(1, 1, 2);
  auto* law = new KORSiMuTableLaw();
  const auto s0 = State(Turn(0, p, d), Turn(0.2, p, d, KORMathVector(1, 0, 0)));
  const auto s2 = State(Turn(1, p, d), Turn(0.6, p, d, KORMathVector(0, 1, 0)));
  const auto s3 = State(Turn(2, p, d), Turn(1.0, p, d));
  ASSERT_TRUE(law->AddState(3, s3.data()));
  ASSERT_TRUE(law->AddState(0, s0.data()));
  ASSERT_TRUE(law->AddState(2, s2.data()));
  EXPECT_FALSE(law->AddState(NAN, s2.data()));
  EXPECT_FALSE(law->AddState(1, nullptr));
  EXPECT_EQ(3, law->GetRowCount());

  KORIASiSiLaw_var handle(static_cast<KORBaseUnknown*>(law));
  ASSERT_TRUE(handle);
  double start = -1, end = -1, next = -1;
  EXPECT_EQ(S_OK, handle->GetStartParameter(start));
  EXPECT_EQ(S_OK, handle->GetEndParameter(end));
  EXPECT_EQ(0.0, start);
  EXPECT_EQ(3.0, end);
  handle->GetNextParameter(0.5, next);
  EXPECT_EQ(2.0, next);
  handle->GetNextParameter(3.0, next);
  EXPECT_EQ(3.0, next);

  struct Case
  {
    double parameter;
    std::array<double, 24> expected;
  };
  const Case cases[] = {{-1, s0}, {0, s0}, {2, s2}, {3, s3}, {5, s3},
                        {1, State(Interpolate(Turn(0, p, d), Turn(1, p, d), 0.5),
                                  Interpolate(Turn(0.2, p, d, KORMathVector(1, 0, 0)),
                                              Turn(0.6, p, d, KORMathVector(0, 1, 0)), 0.5))}};
  for (const Case& c : cases)
  {
    ASSERT_EQ(S_OK, handle->SetParameter(c.parameter));
    ASSERT_EQ(S_OK, handle->Evaluate());
    KORSiMuStateValue value;
    ASSERT_EQ(S_OK, handle->GetStateValue(value));
    ASSERT_EQ(24, value.GetSize());
    for (int i = 0; i < 24; ++i)
      EXPECT_NEAR(c.expected[i], value.GetValue(i + 1), 1e-12) << "parameter " << c.parameter << " value " << i + 1;
  }
  // Halfway between rows 0 and 2 the anchor is turned by 0.5 about the axis; its origin moves on the
  // chord, not on the circle.
  handle->SetParameter(1);
  handle->Evaluate();
  KORSiMuStateValue value;
  handle->GetStateValue(value);
  const Frame half = Turn(0.5, p, d);
  for (int i = 0; i < 9; ++i)
    EXPECT_NEAR(half[i], value.GetValue(i + 1), 1e-12);
  law->Release();
}

TEST(KORSiMuTableLaw, EmptyLawFailsAndWritesNothing)
{
  auto* law = new KORSiMuTableLaw();
  double start = 9, end = 9, next = 9;
  KORSiMuStateValue value;
  value.Initialize(1, 2);
  EXPECT_EQ(E_FAIL, law->GetStartParameter(start));
  EXPECT_EQ(E_FAIL, law->GetEndParameter(end));
  EXPECT_EQ(E_FAIL, law->GetNextParameter(0, next));
  EXPECT_EQ(E_FAIL, law->Evaluate());
  EXPECT_EQ(E_FAIL, law->GetStateValue(value));
  EXPECT_EQ(E_FAIL, law->SetParameter(NAN));
  EXPECT_EQ(9.0, start + end + next - 18.0);
  EXPECT_EQ(2, value.GetSize());
  law->Release();
}

TEST(KORSiMuStateValue, ReadsAndWritesInsideTheRowOnly)
{
  KORSiMuStateValue value;
  value.Initialize(3, 4);
  const double four[4] = {1, 2, 3, 4};
  EXPECT_TRUE(value.SetValues(1, four, 4));
  EXPECT_FALSE(value.SetValues(2, four, 4));
  EXPECT_FALSE(value.SetValue(0, 9));
  EXPECT_FALSE(value.SetValue(5, 9));
  EXPECT_EQ(0.0, value.GetValue(5));
  double out[4] = {0, 0, 0, 0};
  EXPECT_FALSE(value.GetValues(3, out, 3));
  EXPECT_EQ(0.0, out[0]);
  EXPECT_TRUE(value.GetValues(2, out, 3));
  EXPECT_EQ(4.0, out[2]);
  value.Initialize(3, -2);
  EXPECT_EQ(0, value.GetSize());
}
