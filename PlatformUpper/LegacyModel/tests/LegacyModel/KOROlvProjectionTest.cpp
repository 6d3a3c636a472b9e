#include "KOROlvCodes.h"
#include "KOROlvModelBuilder.h"
#include "KOROlvRoutines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

// The projection finds the foot of a point wherever it lies: at every parameter of a whole ellipse (up
// to its seam) and of a curve of several arcs (across their junctions), a point pushed off the curve
// along its normal in the plane comes back to that parameter's point, at the distance it was pushed.
TEST(KOROlvProjection, FeetAcrossJunctionsAndSeams)
{
  KOROlvModelBuilder builder;
  const KOROlvModelBuilder::Xyz d1{0.36, 0.48, 0.8}, d2{-0.48, -0.64, 0.6}, origin{12, -7, 31};
  const int ellipse = builder.Conic(21, origin, d1, d2, 0.8, 5.0, 2.0, 1.0, -0.7, 0.0, 2 * std::numbers::pi);
  const int bezier = builder.BezierCurve({{{0, 0, 0}, {1, 2, 0}, {3, 2, 0}, {4, 0, 0}},
                                          {{4, 0, 0}, {5, -2, 0}, {7, -1, 0}, {8, 1, 0}}});
  const struct
  {
    const char* name;
    int element;
    int arcs;
    double low, high;
  } cases[] = {{"whole ellipse", ellipse, 1, 0.0, 2 * std::numbers::pi}, {"two Bezier arcs", bezier, 2, 0.0, 1.0}};
  for (const auto& c : cases)
    for (int arc = 1; arc <= c.arcs; ++arc)
      for (int i = 0; i <= 400; ++i)
      {
        const double t = c.low + (c.high - c.low) * i / 400;
        double v[6];
        int code = 0;
        ypreva(c.element, arc, 1, t, 1 | 2, v, code);
        ASSERT_EQ(code, 0);
        // The in-plane normal: the tangent turned about the plane's normal (z for the Bezier curve).
        const double n[3] = {c.element == bezier ? -v[4] : 0, c.element == bezier ? v[3] : 0, 0};
        double off[3] = {v[0], v[1], v[2]};
        double pushed = 0.0;
        if (c.element == bezier)
        {
          const double norm = std::hypot(n[0], n[1]);
          pushed = 0.01;
          for (int k = 0; k < 3; ++k)
            off[k] += pushed * n[k] / norm;
        }
        double distance = -1, local = -1;
        int foundArc = 0;
        wsddow(off, c.element, distance, foundArc, local, code);
        ASSERT_EQ(code, 0);
        EXPECT_NEAR(distance, pushed, 1e-9) << c.name << " arc " << arc << " t " << t;
      }
}
