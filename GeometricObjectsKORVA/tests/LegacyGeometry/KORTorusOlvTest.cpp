#include "KORMathAxis.h"
#include "KORMathConstants.h"
#include "KOROlvCodes.h"
#include "KOROlvSurfaceTestSupport.h"
#include "KORSurParam.h"
#include "KORTorus.h"
#include "KORTorusOlv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>

using namespace KOROlvSurfaceTest;

TEST(KORTorusOlv, TiltedTorusMatchesItsClosedFormAcrossBothSeams)
{
  KOROlvModelBuilder builder;
  const Frame f;
  const Xyz c{-6.0, 4.0, 9.0};
  const double major = 5.0, minor = 1.5, minorStart = -1.0, minorEnd = 4.0;
  const Xyz axis = Scale(3.0, f.a);
  const int element =
    AddCanonical(builder,
                 {11.0, c[0], c[1], c[2], axis[0], axis[1], axis[2], major, minor, f.d[0], f.d[1], f.d[2], 0.0, KOR2PI,
                  minorStart, minorEnd},
                 {0.0, KOR2PI, minorStart, minorEnd});
  Served<KORTorus> torus(element, "KORTorus");
  ASSERT_NE(torus.it, nullptr);
  EXPECT_EQ(torus->GetMajorRadius(), major);
  EXPECT_EQ(torus->GetMinorRadius(), minor);
  EXPECT_EQ(torus->GetMajorEndAngle(), KOR2PI);
  EXPECT_EQ(torus->GetMinorStartAngle(), minorStart);
  EXPECT_EQ(torus->GetMinorEndAngle(), minorEnd);
  const KORMathAxis frame = torus->GetAxis();
  EXPECT_LT(Gap(frame.GetOrigin(), c), 1e-15);
  EXPECT_LT(Gap(frame.GetFirstDirection(), f.d), 1e-12);
  EXPECT_LT(Gap(frame.GetSecondDirection(), f.e), 1e-12);
  EXPECT_LT(Gap(frame.GetThirdDirection(), f.a), 1e-12);
  EXPECT_EQ(torus->GetStartLimit().GetParamV(), minorStart);
  EXPECT_EQ(torus->GetEndLimit().GetParamU(), KOR2PI);
  EXPECT_TRUE(torus->IsClosedU());
  EXPECT_FALSE(torus->IsClosedV());
  EXPECT_TRUE(torus->IsATypeOf(0x6054005u));
  for (int i = 0; i <= 16; ++i)
    for (int j = 0; j <= 12; ++j)
    {
      const double u = -0.2 + (KOR2PI + 0.4) * i / 16.0, v = -0.5 + (KOR2PI + 1.0) * j / 12.0;
      const Xyz w = Add(Scale(std::cos(u), f.d), Scale(std::sin(u), f.e));
      const Xyz expected = Add(Add(c, Scale(major + minor * std::cos(v), w)), Scale(minor * std::sin(v), f.a));
      EXPECT_LT(Gap(torus->EvalPoint(torus->CreateParam(u, v)), expected), 1e-12) << u << " " << v;
    }
  EXPECT_EQ(LegacyCodeOf([&] { torus->GetVScale(); }), 4818);
  EXPECT_EQ(LegacyCodeOf([&] { torus->SetVScale(2.0); }), 4818);
}

TEST(KORTorusOlv, CanonicalBlockCopiedNoFurtherThanTheBlockAndTheBuffer)
{
  KOROlvModelBuilder builder;
  std::vector<double> longBlock(40);
  for (size_t k = 0; k < longBlock.size(); ++k)
    longBlock[k] = 100.0 + static_cast<double>(k);
  longBlock[0] = 11.0;
  const int longElement = AddCanonical(builder, longBlock, {0.0, 1.0, 0.0, 1.0});
  const int shortElement = AddCanonical(builder, {11.0, 1.0, 2.0}, {0.0, 1.0, 0.0, 1.0});
  const int plain = builder.Point({1.0, 2.0, 3.0});
  double buffer[20];
  std::fill(std::begin(buffer), std::end(buffer), -1.0);
  int count = -1, code = -1;
  // A block longer than the buffer: the buffer's capacity only, the words after it untouched.
  EXPECT_EQ(bmcano(longElement, buffer, 16, count, code), 0);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(count, 16);
  EXPECT_EQ(buffer[15], 115.0);
  EXPECT_EQ(buffer[16], -1.0);
  // A block shorter than the buffer: the block only.
  std::fill(std::begin(buffer), std::end(buffer), -1.0);
  EXPECT_EQ(bmcano(shortElement, buffer, 16, count, code), 0);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(buffer[2], 2.0);
  EXPECT_EQ(buffer[3], -1.0);
  // No canonical block, no element: answered 1 with the code.
  EXPECT_EQ(bmcano(plain, buffer, 16, count, code), 1);
  EXPECT_EQ(code, 27);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(bmcano(987654, buffer, 16, count, code), 1);
  EXPECT_EQ(code, KOROlvCode::UnknownElement);
  // A torus whose block is too short to decode is refused, not read past its end.
  Served<KORTorus> shortTorus(shortElement, "KORTorus");
  ASSERT_NE(shortTorus.it, nullptr);
  EXPECT_EQ(LegacyCodeOf([&] { shortTorus->GetMajorRadius(); }), KOROlvCode::BadBlock);
}
