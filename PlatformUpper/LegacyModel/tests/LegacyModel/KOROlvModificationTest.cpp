#include "KOROlvCodes.h"
#include "KOROlvModelBuilder.h"
#include "KOROlvRoutines.h"

#include <gtest/gtest.h>

// A Bezier curve limited through a working copy: the element takes the copy's limits, the copy goes;
// limits outside the arcs or backwards are refused with the copy unchanged.
TEST(KOROlvModification, CurveLimitedThroughAWorkingCopy)
{
  KOROlvModelBuilder builder;
  const int model = builder.Model();
  const int curve = builder.BezierCurve({{{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, {{2, 0, 0}, {3, -1, 0}, {4, 0, 1}}});
  const int count = KOROlvModel::Instance().GetElementCount(model);
  int work = 0, code = -1;
  ymiopt(curve, work, code);
  EXPECT_EQ(code, KOROlvCode::BadIndex) << "no modification open";
  ymicgm(code);
  ASSERT_EQ(code, 0);
  ymiopt(curve, work, code);
  ASSERT_EQ(code, 0);
  EXPECT_EQ(KOROlvModel::Instance().GetElementCount(model), count + 1);
  const struct
  {
    int startArc, endArc;
    double start, end;
    int code;
  } refused[] = {{1, 3, 0.0, 0.5, KOROlvCode::BadIndex},
                 {2, 1, 0.2, 0.5, KOROlvCode::BadShape},
                 {1, 1, 0.5, 0.2, KOROlvCode::BadShape},
                 {1, 2, -0.1, 0.5, KOROlvCode::BadShape},
                 {1, 2, 0.0, 1.5, KOROlvCode::BadShape}};
  for (const auto& r : refused)
  {
    ysmlim(work, r.startArc, r.endArc, r.start, r.end, code);
    EXPECT_EQ(code, r.code) << r.startArc << " " << r.start;
  }
  ysmlim(work, 1, 2, 0.25, 0.5, code);
  ASSERT_EQ(code, 0);
  int firstArc = 0, lastArc = 0;
  double start = 0, end = 0;
  yprlel(curve, firstArc, start, lastArc, end, code);
  EXPECT_EQ(start, 0.0) << "the element is unchanged until the copy is put back";
  ymeele(work, curve, code);
  ASSERT_EQ(code, 0);
  ymeras(work, code);
  ymikgm(code);
  ASSERT_EQ(code, 0);
  yprlel(curve, firstArc, start, lastArc, end, code);
  EXPECT_EQ(firstArc, 1);
  EXPECT_EQ(start, 0.25);
  EXPECT_EQ(lastArc, 2);
  EXPECT_EQ(end, 0.5);
  EXPECT_EQ(KOROlvModel::Instance().GetElementCount(model), count);
  ymikgm(code);
  EXPECT_EQ(code, KOROlvCode::BadIndex) << "nothing left open";
  const int line = builder.Line({0, 0, 0}, {1, 0, 0}, 0, 1);
  ysmlim(line, 1, 1, 0.0, 0.5, code);
  EXPECT_EQ(code, KOROlvCode::WrongType);
}
